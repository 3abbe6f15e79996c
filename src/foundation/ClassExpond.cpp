#include "foundation/ClassExpond.h"

#include <algorithm>
#include <climits>

namespace game {

namespace {
bool IsEvenWhole(float whole) { return std::fmod(whole, 2.0f) == 0.0f; }
}  // namespace

float ClassExpond::Round(float x) {
    float whole = std::trunc(x);
    float frac = x - whole;
    if (x >= 0) {
        if (frac == 0.5f) return IsEvenWhole(whole) ? whole : whole + 1.0f;
        return std::floor(x + 0.5f);
    }
    if (frac == -0.5f) return IsEvenWhole(whole) ? whole : whole - 1.0f;
    return std::ceil(x - 0.5f);
}

int ClassExpond::ToInt(float x) {
    // A plain cast of NaN or an out-of-range float is undefined; keep it defined.
    if (std::isnan(x)) return 0;
    if (x >= 2147483648.0f) return INT_MAX;
    if (x <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(x);
}

long long ClassExpond::FloorAsWritten(double x) {
    if (std::isnan(x)) return 0;
    const double whole = std::nearbyint(x);
    // Two float roundings (the stored value, the scaling) stay far below this.
    if (std::fabs(x - whole) <= std::max(1e-4, std::fabs(x) * 1e-6)) x = whole;
    constexpr double kMax = 9.0e18;
    return static_cast<long long>(std::clamp(std::floor(x), -kMax, kMax));
}

std::string ClassExpond::ToDisplayStr(float x) { return std::to_string(ToInt(x)); }

float ClassExpond::CompareTo(float a, float b) {
    float d = a - b;
    if (std::fabs(d) < EPS) return 0.0f;
    return d > 0 ? 1.0f : -1.0f;
}

bool ClassExpond::IsEqual(float a, float b) { return std::fabs(a - b) < EPS; }

std::string ClassExpond::ConvertUnit(int n) {
    std::string s = std::to_string(n);
    size_t len = s.size();
    if (len <= 4) return s;
    // Counted on the text, sign included: each unit spans three text lengths.
    size_t u = (len - 2) / 3;
    const char* unit = u == 1 ? "k" : u == 2 ? "m" : "b";
    size_t keep = len - 3 * u;
    return s.substr(0, keep) + "." + s[keep] + unit;
}

}  // namespace game
