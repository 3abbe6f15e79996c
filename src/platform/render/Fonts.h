#pragma once
// The UI font: a Debian CJK font (fonts-wqy-microhei by default), or the file given by the
// host's --font setting. Opening it installs its metrics for text layout.
#include <string>

namespace platform {

class Fonts {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    // Empty restores the default.
    static void SetPath(std::string path);
    static const std::string& Path();
    // Opens the font and installs its metrics; false (with a warning, once) when it cannot.
    static bool Init();
    static bool Ready();
    // Closes every open size.
    static void Shutdown();
    // Internal: the open font (a TTF_Font*) at a pixel size, or null.
    static void* Get(int pixelSize);
};

}  // namespace platform
