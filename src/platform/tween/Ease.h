#pragma once
// Easing curves for tweens. The numbering is fixed: saved data and tables refer to eases by number.
namespace platform {

enum class Ease : int {
    Unset = 0,  // use the tween manager's default ease
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
};

inline constexpr int kEaseCount = 32;

// Eased progress for t in [0, 1]. Exactly 0 at t <= 0 and exactly 1 at t >= 1, so tweens land
// on their end values. Unset evaluates the default ease; unknown values evaluate as Linear.
float Evaluate(Ease ease, float t);

// The ease that Unset stands for (OutQuad until changed). Setting Unset restores OutQuad.
Ease DefaultEase();
void SetDefaultEase(Ease ease);

// "OutQuad" and so on; "Unknown" for values outside the enum.
const char* EaseName(Ease ease);

}  // namespace platform
