#pragma once
#include <cmath>
#include <string>

namespace game {

// Extensions of float and int: epsilon comparison, rounding, display texts.
struct ClassExpond {
    static constexpr float EPS = 1e-5f;
    static constexpr float negativeEPS = -1e-5f;

    static bool IsEqual0(float v) { return std::fabs(v) < 1e-5f; }

    // Nearest whole number; exact halves go to the even neighbour.
    static float Round(float x);
    // Truncated toward zero (NaN gives 0, values beyond int are clamped).
    static int ToInt(float x);
    // The whole number below x, where an x within single-precision rounding of a whole number
    // counts as that number: a rate stored as 0.53f shows 53 %, not 52. NaN gives 0, values beyond
    // the range clamp.
    static long long FloorAsWritten(double x);
    // Decimal text of the value truncated toward zero.
    static std::string ToDisplayStr(float x);
    // 0 within EPS, otherwise 1 or -1.
    static float CompareTo(float a, float b);
    static bool IsEqual(float a, float b);
    // Compact text: 12345 -> "12.3k", 12345678 -> "12.3m"; cut, never rounded up.
    static std::string ConvertUnit(int n);
};

}  // namespace game
