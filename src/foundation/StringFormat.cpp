/*
 * Fills numbered places such as {0} from args in one pass over the format. Inserted text is not
 * scanned again, so braces inside an argument come out unchanged.
 */
#include "foundation/StringFormat.h"

#include <vector>

namespace game {

std::string Format(std::string_view format, std::initializer_list<std::string_view> args) {
    std::vector<std::string_view> a(args);
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            size_t close = format.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view digits = format.substr(i + 1, close - i - 1);
                bool allDigits = true;
                size_t index = 0;
                for (char c : digits) {
                    if (c < '0' || c > '9') {
                        allDigits = false;
                        break;
                    }
                    index = index * 10 + static_cast<size_t>(c - '0');
                }
                // An index without an argument, or braces around anything but digits, falls
                // through and is copied as written: "{0} {1}" with the single argument "x" gives
                // "x {1}".
                if (allDigits && index < a.size()) {
                    out.append(a[index]);
                    i = close;
                    continue;
                }
            }
        }
        out.push_back(format[i]);
    }
    return out;
}

}  // namespace game
