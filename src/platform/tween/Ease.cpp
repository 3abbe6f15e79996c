/*
 * Maps a tween's progress to eased progress. Evaluate settles the ends and replaces Unset, then
 * EvaluateKnown picks the formula, so the formulas only see values strictly between 0 and 1 and
 * need not be exact at the ends. Many Out curves are their In curve turned about the centre, and
 * InOut curves join two half-size pieces at 0.5. The default ease is one shared global, looked up
 * at each evaluation, so changing it affects whatever still evaluates Unset.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace platform {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;
// Halving a curve would halve its overshoot; the factor makes up for that, so InBack and InOutBack
// both dip to about -0.1.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;
// The in-out elastic stretches its period by half so each half keeps the same feel.
constexpr float kElasticInOutPeriod = kElasticPeriod * 1.5f;

// Never Unset, because SetDefaultEase refuses it; Evaluate can therefore substitute it in one
// step.
Ease g_default = Ease::OutQuad;

float Pow(float x, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= x;
    return r;
}

float InPow(float t, int n) { return Pow(t, n); }
float OutPow(float t, int n) { return 1 - Pow(1 - t, n); }
float InOutPow(float t, int n) { return t < 0.5f ? Pow(2, n - 1) * Pow(t, n) : 1 - Pow(-2 * t + 2, n) / 2; }

// Four parabolas that touch 1 where they join, at 1/d, 2/d and 2.5/d. Each later one is shifted to
// its own centre and lifted, so the dips get shallower: 0.75, 0.9375, 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Amplitude 1, so the phase shift is a quarter period.
float InElastic(float t, float period) {
    // The quarter-period shift puts the sine at -1 when t = 1, so the negated result ends on 1.
    float s = period / 4;
    float u = t - 1;
    return -std::exp2(10 * u) * std::sin((u - s) * 2 * kPi / period);
}

float OutElastic(float t, float period) {
    float s = period / 4;
    return std::exp2(-10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

float EvaluateKnown(Ease ease, float t) {
    switch (ease) {
        // Evaluate has already replaced Unset; the case only completes the switch.
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            // Approaches 1/1024 rather than 0 near the start; the exact 0 comes from Evaluate.
            return std::exp2(10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InElastic:
            return InElastic(t, kElasticPeriod);
        case Ease::OutElastic:
            return OutElastic(t, kElasticPeriod);
        case Ease::InOutElastic:
            return t < 0.5f ? InElastic(2 * t, kElasticInOutPeriod) / 2
                            : (OutElastic(2 * t - 1, kElasticInOutPeriod) + 1) / 2;
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            float u = 2 * t;
            if (t < 0.5f) return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
            // Moves the second half to -1..0, measured back from the end. At t = 0.5, u is -1 and
            // the result is 0.5, where the first half stops.
            u -= 2;
            return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached for numbers outside the enum, which therefore act as Linear.
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are settled before the ease is looked at, so they hold for unknown eases too.
    if (!(t > 0)) return 0;  // also catches NaN
    if (t >= 1) return 1;
    if (ease == Ease::Unset) ease = g_default;
    return EvaluateKnown(ease, t);
}

Ease DefaultEase() { return g_default; }

void SetDefaultEase(Ease ease) {
    int n = static_cast<int>(ease);
    g_default = (n <= 0 || n >= kEaseCount) ? Ease::OutQuad : ease;
}

const char* EaseName(Ease ease) {
    // Indexed by enum value, so the order must match the enum. Raising kEaseCount without adding a
    // name would leave a null entry.
    static const char* const kNames[kEaseCount] = {
        "Unset",      "Linear",       "InSine",     "OutSine",   "InOutSine", "InQuad",     "OutQuad",   "InOutQuad",
        "InCubic",    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",
        "InOutQuint", "InExpo",       "OutExpo",    "InOutExpo", "InCirc",    "OutCirc",    "InOutCirc", "InElastic",
        "OutElastic", "InOutElastic", "InBack",     "OutBack",   "InOutBack", "InBounce",   "OutBounce", "InOutBounce",
    };
    int n = static_cast<int>(ease);
    return (n >= 0 && n < kEaseCount) ? kNames[n] : "Unknown";
}

}  // namespace platform
