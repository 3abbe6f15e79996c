/*
 * Keeps one process-wide font open at the pixel sizes asked for and feeds its glyph advances to
 * text layout. Init opens a probe size and installs a measuring callback, which asks Get for the
 * font at the size it measures; Get opens further sizes on demand. Shutdown drops both caches and
 * the callback, and SetPath goes through it, so a new path takes effect at the next Init.
 */
#include "platform/render/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {
struct State {
    std::string path = Fonts::kDefaultPath;
    bool triedInit = false;
    bool ready = false;
    std::map<int, TTF_Font*> sizes;
    std::unordered_map<uint64_t, float> advances;  // code point and size
};
State& St() {
    static State s;
    return s;
}
}  // namespace

void Fonts::SetPath(std::string path) {
    Shutdown();
    St().path = path.empty() ? kDefaultPath : std::move(path);
    St().triedInit = false;
}

const std::string& Fonts::Path() { return St().path; }

bool Fonts::Ready() { return St().ready; }

bool Fonts::Init() {
    auto& s = St();
    if (s.ready) return true;
    // A failed attempt is remembered, so the warning comes once until Shutdown or SetPath allows
    // another try.
    if (s.triedInit) return false;
    s.triedInit = true;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Warning(std::string("text: cannot start the font library: ") + TTF_GetError());
        return false;
    }
    TTF_Font* probe = TTF_OpenFont(s.path.c_str(), 32);
    if (!probe) {
        Log::Warning("text: cannot open the font " + s.path + " (" + TTF_GetError() + "); texts are measured roughly and not drawn");
        return false;
    }
    s.sizes[32] = probe;
    s.ready = true;
    TextMeasure::SetAdvance([](char32_t c, int size) {
        auto& st = St();
        // The size fills the low 16 bits, the code point those above: U+0041 at 32 gives 0x410020.
        uint64_t key = (static_cast<uint64_t>(c) << 16) | static_cast<uint16_t>(size);
        if (auto it = st.advances.find(key); it != st.advances.end()) return it->second;
        // Rough width for when font or metrics are lacking: 17.6 at size 32.
        float adv = size * 0.55f;
        if (auto* f = static_cast<TTF_Font*>(Fonts::Get(std::max(1, size)))) {
            int minx, maxx, miny, maxy, a;
            if (TTF_GlyphMetrics32(f, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &a) == 0) adv = static_cast<float>(a);
        }
        st.advances[key] = adv;
        return adv;
    });
    Log::Info("text: font " + s.path);
    return true;
}

void* Fonts::Get(int pixelSize) {
    auto& s = St();
    if (!s.ready) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    if (auto it = s.sizes.find(pixelSize); it != s.sizes.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(s.path.c_str(), pixelSize);
    // A failed open is kept as null, so the size is not tried again.
    s.sizes[pixelSize] = f;
    return f;
}

void Fonts::Shutdown() {
    auto& s = St();
    for (auto& [size, f] : s.sizes)
        if (f) TTF_CloseFont(f);
    s.sizes.clear();
    s.advances.clear();
    if (s.ready) TextMeasure::SetAdvance(nullptr);
    s.ready = false;
    s.triedInit = false;
}

}  // namespace platform
