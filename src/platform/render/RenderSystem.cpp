/*
 * Draws a frame with SDL: it gathers cameras, world renderers and root canvases, puts them in
 * order and turns them into triangles and text quads. Draw runs the frame and picks a method of
 * Impl for each item; shapes end in Mesh, which uses the sprite's image or a flat colour, and text
 * ends in TextTex and TextAt. Impl owns the SDL objects, the texture caches and buffers that are
 * overwritten from one shape to the next. SaveScreenshot chains Draw, ReadPixels and a PNG encoder
 * that writes to memory before the file is made.
 */
#include "platform/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/render/Fonts.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderList.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayer.h"
#include "platform/resources/ResourceSource.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace platform {

namespace {

SDL_Color ToSdl(Color c) {
    // Clamped first, because casting a float outside the byte range is undefined; adding 0.5
    // rounds to the nearest step, so 0.5 becomes 128.
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A cached texture with its size in pixels. In both caches a null tex records a failure, so that
// it is not tried again at each draw.
struct Texture {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
};

struct TextTexture {
    Texture t;
    // The value of Impl::frames at the last lookup; DropOldTexts measures the age from it.
    int64_t lastUsed = 0;
};

// Text textures are found by size and string; a lookup takes a view of the string, so drawing a
// run builds no key.
struct TextKey {
    int px;
    std::string text;
};
struct TextKeyView {
    int px;
    std::string_view text;
};
// is_transparent here and in TextKeyEq is what lets find() take a TextKeyView. A stored key must
// hash exactly like its view, so it is hashed through one.
struct TextKeyHash {
    using is_transparent = void;
    size_t operator()(const TextKeyView& k) const {
        return std::hash<std::string_view>{}(k.text) ^ (static_cast<size_t>(k.px) * 0x9E3779B97F4A7C15ull);
    }
    size_t operator()(const TextKey& k) const { return (*this)(TextKeyView{k.px, k.text}); }
};
struct TextKeyEq {
    using is_transparent = void;
    static TextKeyView View(const TextKey& k) { return {k.px, k.text}; }
    static TextKeyView View(const TextKeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        TextKeyView x = View(a), y = View(b);
        return x.px == y.px && x.text == y.text;
    }
};

// Code points in a string, counted as DecodeUtf8 decodes them (a placeholder's label is sized by it).
size_t CountCodePoints(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: 0xE4 >> 4 is 14, so 3 bytes. A stray continuation byte
        // such as 0x80 matches no case and gets 0.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // A bad lead byte, or one whose sequence runs past the end, counts as one code point and
        // moves on by one byte; continue still runs the ++n.
        if (len == 0 || i + len > s.size()) {
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) ok = false;
        // With a wrong continuation byte only the lead is skipped, so the bytes 0xE4 0x41 0x42
        // count as three.
        i += ok ? len : 1;
    }
    return n;
}

// Where a root canvas puts its world points on the screen (Canvas::WorldToScreen with the
// canvas's camera looked up once per canvas instead of once per point).
struct CanvasProjection {
    // Null means that world x and y are already screen coordinates.
    const Camera* cam;
    Vec2 operator()(Vec3 world) const { return cam ? cam->WorldToScreenPoint(world) : Vec2{world.x, world.y}; }
};

}  // namespace

struct RenderSystem::Impl {
    SDL_Renderer* r = nullptr;
    SDL_Surface* surface = nullptr;  // offscreen target
    // By file name; entries stay until the system is destroyed.
    std::unordered_map<std::string, Texture> textures;
    std::unordered_map<TextKey, TextTexture, TextKeyHash, TextKeyEq> texts;
    // Frames drawn so far, which is also the clock of the text cache.
    int frames = 0;
    // The logical screen size, in which all drawing is done. Draw takes it from Screen again each
    // frame.
    int W = 750, H = 1334;

    // Buffers kept from frame to frame, so that a steady frame allocates nothing.
    struct Item {
        int layer, order;
        float z;
        uint64_t serial;
        // Exactly one of renderer and canvas is set; the sort and the drawing loop tell the two
        // kinds apart by it.
        Renderer* renderer;
        Canvas* canvas;
    };
    // An item with the camera that draws it, in the order of the whole frame.
    struct Drawn {
        Item item;
        Camera* cam;
        size_t camIndex;
    };
    std::vector<Camera*> cams;
    std::vector<Canvas*> canvases;
    std::vector<Renderer*> renderers;
    std::vector<Item> items;
    std::vector<Drawn> frame, lifted;
    std::vector<size_t> camStarts;  // where each camera's items begin in the frame's order
    std::vector<UiDrawItem> uiItems;
    ImageMesh mesh;
    std::vector<Vec2> screen, uv;
    std::vector<SDL_Vertex> verts;
    // Two triangles sharing the diagonal from corner 0 to corner 2. Corners run bottom left, top
    // left, top right, bottom right, and any quad drawn with these indices must list its points in
    // that order.
    const std::vector<int> quadIdx{0, 1, 2, 0, 2, 3};
    const std::vector<Vec2> quadUv{{0, 0}, {0, 1}, {1, 1}, {1, 0}};

    // The order matters: textures belong to the renderer and go before it, and an offscreen
    // renderer draws into the surface, which goes last.
    ~Impl() {
        for (auto& [k, t] : textures)
            if (t.tex) SDL_DestroyTexture(t.tex);
        for (auto& [k, t] : texts)
            if (t.t.tex) SDL_DestroyTexture(t.t.tex);
        if (r) SDL_DestroyRenderer(r);
        if (surface) SDL_FreeSurface(surface);
    }

    // Screen points have y upwards, SDL has it downwards: with H 1334, y 1300 lands at 34.
    SDL_FPoint P(Vec2 s) const { return {s.x, static_cast<float>(H) - s.y}; }

    // Loads an image on first use and remembers the outcome, so a missing or unreadable file is
    // read once and gives null from then on. The pointer stays good while the map grows, because
    // unordered_map does not move its elements.
    const Texture* ImageTexture(const std::string& file) {
        auto it = textures.find(file);
        if (it != textures.end()) return it->second.tex ? &it->second : nullptr;
        Texture t;
        if (auto bytes = Resources::Source().ReadFile(file)) {
            // The stream reads from bytes without copying, so the texture must be made inside this
            // block. The 1 in the next call makes the loader close the stream, also when it fails.
            SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
            t.tex = IMG_LoadTexture_RW(r, rw, 1);
            if (t.tex) {
                SDL_QueryTexture(t.tex, nullptr, nullptr, &t.w, &t.h);
                SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
            } else {
                Log::Warning("render: cannot read the image " + file + ": " + IMG_GetError());
            }
        }
        auto& slot = textures[file] = t;
        return slot.tex ? &slot : nullptr;
    }

    // Renders a run in white once per pixel size and string; TextAt tints it, so one texture
    // serves all colours and the outline. Gives null for empty text, without a font, or when
    // rendering failed.
    const Texture* TextTex(std::string_view s, int px) {
        if (s.empty() || !Fonts::Ready()) return nullptr;
        auto it = texts.find(TextKeyView{px, s});
        if (it == texts.end()) {
            TextTexture tt;
            if (auto* font = static_cast<TTF_Font*>(Fonts::Get(px))) {
                // The font library wants a terminated string, which a view does not promise.
                std::string text(s);
                if (SDL_Surface* surf = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
                    tt.t.tex = SDL_CreateTextureFromSurface(r, surf);
                    tt.t.w = surf->w;
                    tt.t.h = surf->h;
                    SDL_FreeSurface(surf);
                    if (tt.t.tex) SDL_SetTextureBlendMode(tt.t.tex, SDL_BLENDMODE_BLEND);
                }
            }
            it = texts.emplace(TextKey{px, std::string(s)}, tt).first;
        }
        // Failed entries are stamped too, so one in steady use stays cached and is not rendered
        // again each frame.
        it->second.lastUsed = frames;
        return it->second.t.tex ? &it->second.t : nullptr;
    }

    void DropOldTexts() {
        for (auto it = texts.begin(); it != texts.end();) {
            // An entry unused for 120 frames stays, at 121 it goes. Draw calls this after its last
            // item, when no pointer from TextTex is in use any more.
            if (frames - it->second.lastUsed > 120) {
                if (it->second.t.tex) SDL_DestroyTexture(it->second.t.tex);
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
    }

    void TextAt(const Texture* t, SDL_FPoint topLeft, Color c) {
        SDL_Color sc = ToSdl(c);
        // The tint stays on the shared texture after the copy, so colour and alpha are both set
        // before each one.
        SDL_SetTextureColorMod(t->tex, sc.r, sc.g, sc.b);
        SDL_SetTextureAlphaMod(t->tex, sc.a);
        SDL_FRect dst{topLeft.x, topLeft.y, static_cast<float>(t->w), static_cast<float>(t->h)};
        SDL_RenderCopyF(r, t->tex, nullptr, &dst);
    }

    // A sprite's (or a plain colour's) triangles, already on the screen. UVs run 0..1 over the
    // sprite with v upwards.
    void Mesh(const Sprite* sprite, const std::vector<Vec2>& screen, const std::vector<Vec2>& uv, const std::vector<int>& idx, Color color) {
        if (screen.empty()) return;
        const Texture* tex = nullptr;
        if (sprite && !sprite->placeholder && !sprite->imageFile.empty()) tex = ImageTexture(sprite->imageFile);
        // Without an image the sprite's own colour fills the shape, multiplied by the tint. This
        // also covers a sprite whose image could not be loaded.
        if (sprite && !tex) color = Mul(color, sprite->color);
        // Leaving here skips the label as well, so an invisible placeholder shows no name.
        if (color.a <= 0.001f) return;
        std::vector<SDL_Vertex>& v = verts;
        v.resize(screen.size());
        SDL_Color sc = ToSdl(color);
        for (size_t i = 0; i < screen.size(); ++i) {
            v[i].position = P(screen[i]);
            v[i].color = sc;
            v[i].tex_coord = {0, 0};
            if (tex) {
                float sw = sprite->width, sh = sprite->height;
                // The sprite is a rectangle of the image, whose y runs downwards, so v is turned
                // over: v 1 is the row at sprite->y. With x 64 and width 32 in an image 256 wide,
                // u 0.5 gives 80 / 256 = 0.3125.
                v[i].tex_coord = {(sprite->x + uv[i].x * sw) / tex->w, (sprite->y + (1 - uv[i].y) * sh) / tex->h};
            }
        }
        SDL_RenderGeometry(r, tex ? tex->tex : nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
        if (sprite && !tex && !sprite->label.empty()) Label(*sprite, screen, color.a);
    }

    // A placeholder's name in the middle of its shape.
    void Label(const Sprite& s, const std::vector<Vec2>& screen, float alpha) {
        // The bounds start inside out, so the first point sets all four.
        float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
        for (auto& p : screen) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        float w = x1 - x0, h = y1 - y0;
        if (w < 16 || h < 10) return;
        size_t cps = CountCodePoints(s.label);
        // The text may take 35% of the height, its share of the width per code point, and 40 at
        // most. A shape of 200 by 100 with 10 code points gives the least of 35, 25.2 and 40, cut
        // to 25. The max avoids dividing by zero.
        int px = static_cast<int>(std::min({h * 0.35f, w * 0.9f / std::max<size_t>(1, cps) * 1.4f, 40.0f}));
        if (px < 6) return;
        const Texture* t = TextTex(s.label, px);
        if (!t) return;
        // Brightness of the sprite's own colour, without the tint, picks the text colour: yellow
        // (1, 1, 0) gives 0.89 and dark text, blue (0, 0, 1) gives 0.11 and white.
        float lum = 0.3f * s.color.r + 0.59f * s.color.g + 0.11f * s.color.b;
        Color c = lum > 0.55f ? Color{0.1f, 0.1f, 0.1f, alpha} : Color{1, 1, 1, alpha};
        Vec2 mid{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
        SDL_FPoint tl = P(mid);
        TextAt(t, {tl.x - t->w * 0.5f, tl.y - t->h * 0.5f}, c);
    }

    void Clip(const UiDrawItem& d) {
        // The clip stays set on the renderer, so an unclipped item has to remove the one left by
        // the item before it.
        if (!d.clipped) {
            SDL_RenderSetClipRect(r, nullptr);
            return;
        }
        // The clip has its origin at the bottom left, SDL wants the top left: with H 1334, y 100
        // and height 200 the top is 1034. The position is rounded down and the size up.
        SDL_Rect c{static_cast<int>(std::floor(d.clip.x)), static_cast<int>(std::floor(H - d.clip.y - d.clip.height)),
                   static_cast<int>(std::ceil(d.clip.width)), static_cast<int>(std::ceil(d.clip.height))};
        // An empty clip becomes one pixel off the screen, so that nothing of the item shows.
        if (c.w <= 0 || c.h <= 0) c = {-10, -10, 1, 1};
        SDL_RenderSetClipRect(r, &c);
    }

    // `canvas` is a root canvas (UiSystem::Collect hands out its root).
    void DrawCanvas(Canvas* canvas) {
        CanvasProjection proj{canvas->RenderCamera()};
        uiItems.clear();
        UiSystem::Collect(canvas, uiItems);
        for (auto& d : uiItems) {
            if (d.alpha <= 0.001f) continue;
            Clip(d);
            // Graphics that are neither an Image nor a Text draw nothing.
            if (auto* img = dynamic_cast<Image*>(d.graphic)) DrawImage(*img, d, proj);
            else if (auto* text = dynamic_cast<Text*>(d.graphic)) DrawText(*text, d, proj);
        }
        // Otherwise the last item's clip would also cut what is drawn next, such as a sprite
        // sorted after this canvas.
        SDL_RenderSetClipRect(r, nullptr);
    }

    void DrawImage(const Image& img, const UiDrawItem& d, CanvasProjection proj) {
        auto* rt = img.GetRectTransform();
        if (!rt) return;
        img.BuildMesh(mesh);
        screen.clear();
        uv.clear();
        for (auto& v : mesh.vertices) {
            // Mesh vertices are in the node's local space: the transform takes them to the world,
            // the projection to the screen.
            screen.push_back(proj(rt->TransformPoint({v.pos.x, v.pos.y, 0})));
            uv.push_back(v.uv);
        }
        Color c = img.color;
        c.a *= d.alpha;
        Mesh(img.sprite.get(), screen, uv, mesh.indices, c);
    }

    // Screen pixels per local unit of a node.
    static float PixelScale(CanvasProjection proj, const Transform* t) {
        // Measured along the local x axis only. The distance is used rather than the difference in
        // x, so a turned node keeps its scale: ends at (10, 10) and (10, 12) give 2.
        Vec2 a = proj(t->TransformPoint({0, 0, 0}));
        Vec2 b = proj(t->TransformPoint({1, 0, 0}));
        return std::hypot(b.x - a.x, b.y - a.y);
    }

    // Draws laid-out text for both UI texts and text meshes. Positions are worked out in local
    // units with y upwards, and toScreen takes the start of each run to the screen; from there the
    // run is copied upright, at a pixel size that already includes the scale.
    template <class ToScreen>
    void DrawLayout(const TextLayout& layout, Rect rect, TextAnchor anchor, int fontSize, float lineSpacing, float alpha,
                    const ToScreen& toScreen, float scale, const Outline* outline) {
        // Glyphs are rendered at their final size instead of being stretched: font size 24 at
        // scale 1.5 gives 36. Text that rounds to less than one pixel is left out.
        int px = static_cast<int>(std::lround(fontSize * scale));
        if (px < 1 || layout.lines.empty()) return;
        Vec2 f = AnchorFactors(anchor);
        float lh = TextMeasure::LineHeight(fontSize) * lineSpacing;
        // f.y shares out the spare height: 0 puts the block at the top of the rect, 1 at the
        // bottom. A rect from y 0 with height 100, a layout 40 high and f.y 0.5 give 100 - 30 =
        // 70.
        float top = rect.y + rect.height - (rect.height - layout.height) * f.y;
        for (size_t i = 0; i < layout.lines.size(); ++i) {
            const TextLine& line = layout.lines[i];
            float lineTop = top - i * lh;
            // Each line is aligned by its own width, so short lines shift separately.
            float x = rect.x + (rect.width - line.width) * f.x;
            for (const TextRun& run : line.runs) {
                const Texture* t = TextTex(run.text, px);
                if (!t) continue;
                SDL_FPoint p = P(toScreen({x + run.x, lineTop}));
                // P has turned y downwards, so adding half the spare height centres the texture in
                // its line; a texture taller than the line sticks out equally at both ends.
                p.y += (lh * scale - t->h) * 0.5f;
                Color c = run.color;
                c.a *= alpha;
                if (outline && outline->Enabled()) {
                    Color oc = outline->effectColor;
                    oc.a *= alpha;
                    float dx = outline->effectDistance.x * scale, dy = outline->effectDistance.y * scale;
                    // The outline is the same texture copied to the four diagonals, before the
                    // text itself so that the text covers it.
                    for (auto [sx, sy] : {std::pair{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) TextAt(t, {p.x + sx * dx, p.y - sy * dy}, oc);
                }
                TextAt(t, p, c);
            }
        }
    }

    void DrawText(const Text& text, const UiDrawItem& d, CanvasProjection proj) {
        auto* rt = text.GetRectTransform();
        if (!rt || text.text.empty()) return;
        float scale = PixelScale(proj, rt);
        DrawLayout(text.DrawLayout(), rt->GetRect(), text.alignment, text.fontSize, text.lineSpacing, text.color.a * d.alpha,
                   [&](Vec2 local) { return proj(rt->TransformPoint({local.x, local.y, 0})); }, scale, text.GetComponent<Outline>());
    }

    void DrawSprite(const SpriteRenderer& sr, const Camera& cam) {
        const Sprite* s = sr.sprite.get();
        if (!s) return;
        Vec2 size = s->WorldSize();
        // Places the quad so that the pivot falls on the node's origin: pivot 0.5 with width 2
        // starts at -1.
        float x0 = -s->pivot.x * size.x, y0 = -s->pivot.y * size.y;
        const Transform* t = sr.GetTransform();
        screen.clear();
        uv.clear();
        for (auto [u, v] : {std::pair{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}}) {
            screen.push_back(cam.WorldToScreenPoint(t->TransformPoint({x0 + u * size.x, y0 + v * size.y, 0})));
            // A flip mirrors the picture inside the quad and leaves the corners alone, so a sprite
            // with an off-centre pivot does not move.
            uv.push_back({sr.flipX ? 1 - u : u, sr.flipY ? 1 - v : v});
        }
        Mesh(s, screen, uv, quadIdx, sr.color);
    }

    void DrawTextMesh(const TextMesh& tm, const Camera& cam) {
        if (tm.text.empty()) return;
        const TextLayout& l = tm.DrawLayout();
        const Transform* t = tm.GetTransform();
        // The text's own units are hundredths of the node's units.
        auto toScreen = [&](Vec2 local) { return cam.WorldToScreenPoint(t->TransformPoint({local.x / 100, local.y / 100, 0})); };
        // Two points one text unit apart; their distance on the screen is the scale for the
        // glyphs.
        Vec2 a = toScreen({0, 0}), b = toScreen({1, 0});
        float scale = std::hypot(b.x - a.x, b.y - a.y);
        Vec2 f = AnchorFactors(tm.anchor);
        // The rect has the layout's own size and is placed so that the anchor lies on the node's
        // origin: factors of 0.5 with a layout of 200 by 40 give x -100 and y -20.
        Rect rect{-l.width * f.x, -l.height * (1 - f.y), l.width, l.height};
        DrawLayout(l, rect, TextAnchor::UpperLeft, tm.fontSize, 1, tm.color.a, toScreen, scale, tm.GetComponent<Outline>());
    }

    // Skeletons draw their parts through the sprite path: each part a quad about its offset,
    // turned and scaled in the skeleton's own space, so a flipped transform mirrors the turn too.
    std::vector<Vec2> skScreen;
    void DrawSkeleton(SkeletonAnimation& sk, const Camera& cam) {
        const Transform* t = sk.GetTransform();
        sk.ForEachDrawPart([&](const SkeletonAnimation::DrawPart& p) {
            const Sprite* s = p.sprite;
            Vec2 size = s->WorldSize();
            size = {size.x * p.scale.x, size.y * p.scale.y};
            // Taken from the scaled size, so that a part grows, and below also turns, about its
            // pivot.
            float x0 = -s->pivot.x * size.x, y0 = -s->pivot.y * size.y;
            float c = 1, sn = 0;
            if (p.rotation != 0) {
                float rad = p.rotation * 3.14159265f / 180;
                c = std::cos(rad);
                sn = std::sin(rad);
            }
            skScreen.clear();
            for (const Vec2& q : quadUv) {
                float x = x0 + q.x * size.x, y = y0 + q.y * size.y;
                // A counter-clockwise turn about the pivot, then the part's offset: at 90 degrees
                // the point (1, 0) becomes (0, 1). The offset is added last, so the turn does not
                // swing the part around the skeleton.
                Vec3 local{p.offset.x + x * c - y * sn, p.offset.y + x * sn + y * c, 0};
                skScreen.push_back(cam.WorldToScreenPoint(t->TransformPoint(local)));
            }
            Mesh(s, skScreen, quadUv, quadIdx, Mul(p.color, sk.color));
        });
    }

    void DrawParticles(const ParticleSystem& ps, const Camera& cam) {
        for (const Particle& p : ps.Particles()) {
            float h = p.size * 0.5f;
            screen.clear();
            // The corners are offset in world space, so the squares stay upright and keep their
            // size however the node is turned or scaled.
            for (auto [dx, dy] : {std::pair{-h, -h}, {-h, h}, {h, h}, {h, -h}}) screen.push_back(cam.WorldToScreenPoint({p.position.x + dx, p.position.y + dy, 0}));
            Color c = ps.startColor;
            // Fades evenly over the life: age 0.3 of 0.6 leaves half the alpha. The lower bound
            // avoids dividing by a lifetime of zero.
            c.a *= 1 - p.age / std::max(p.lifetime, 1e-3f);
            Mesh(ps.sprite.get(), screen, quadUv, quadIdx, c);
        }
    }
};

RenderSystem::RenderSystem(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
RenderSystem::~RenderSystem() = default;

std::unique_ptr<RenderSystem> RenderSystem::CreateOffscreen(int width, int height) {
    auto impl = std::make_unique<Impl>();
    impl->W = Screen::Width();
    impl->H = Screen::Height();
    // A size of zero or less means the screen's. Another size is fine too, as Draw scales its
    // logical size to the output.
    if (width <= 0) width = impl->W;
    if (height <= 0) height = impl->H;
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!impl->surface) {
        Log::Error(std::string("render: cannot make an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    impl->r = SDL_CreateSoftwareRenderer(impl->surface);
    if (!impl->r) {
        Log::Error(std::string("render: no software renderer: ") + SDL_GetError());
        return nullptr;
    }
    // A font that fails to open does not stop the renderer from being made: TextTex then gives
    // null and frames come out without text.
    Fonts::Init();
    return std::unique_ptr<RenderSystem>(new RenderSystem(std::move(impl)));
}

// The window stays the caller's; only the renderer made for it is kept and destroyed here.
std::unique_ptr<RenderSystem> RenderSystem::CreateForWindow(void* sdlWindow) {
    auto impl = std::make_unique<Impl>();
    auto* win = static_cast<SDL_Window*>(sdlWindow);
    impl->r = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED);
    // Falls back to software drawing where no accelerated renderer can be made.
    if (!impl->r) impl->r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->r) {
        Log::Error(std::string("render: no renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    Fonts::Init();
    return std::unique_ptr<RenderSystem>(new RenderSystem(std::move(impl)));
}

void RenderSystem::Draw(Engine& engine) {
    Impl& m = *impl_;
    m.W = Screen::Width();
    m.H = Screen::Height();
    // SDL scales the logical area to the output and keeps its proportions. The clear covers the
    // whole output, so any bars at the sides are black, while the fill below paints only the
    // logical area.
    SDL_RenderSetLogicalSize(m.r, m.W, m.H);
    SDL_SetRenderDrawBlendMode(m.r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m.r, 0, 0, 0, 255);
    SDL_RenderClear(m.r);
    engine.Service<UiSystem>().Refresh();

    std::vector<Camera*>& cams = m.cams;
    engine.Service<CameraList>().Live(cams);
    std::sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) {
        // Lower depth draws first. The instance id settles ties, because std::sort may otherwise
        // order equal cameras differently from frame to frame.
        return a->Depth() != b->Depth() ? a->Depth() < b->Depth() : a->InstanceId() < b->InstanceId();
    });
    // Only the first camera's background is painted, fully opaque; later cameras draw over what is
    // there.
    SDL_Color bg = ToSdl(cams.empty() ? Color{0.12f, 0.12f, 0.14f, 1} : cams.front()->BackgroundColor());
    SDL_SetRenderDrawColor(m.r, bg.r, bg.g, bg.b, 255);
    SDL_Rect all{0, 0, m.W, m.H};
    SDL_RenderFillRect(m.r, &all);

    // A copy into a kept buffer: drawing may refresh the canvases, which renews the view.
    std::vector<Canvas*>& canvases = m.canvases;
    std::span<Canvas* const> roots = engine.Service<UiSystem>().RootCanvases();
    canvases.assign(roots.begin(), roots.end());
    std::vector<Renderer*>& renderers = m.renderers;
    engine.Service<RenderList>().Live(renderers);
    using Item = Impl::Item;
    using Drawn = Impl::Drawn;
    std::vector<Drawn>& frame = m.frame;
    std::vector<Drawn>& lifted = m.lifted;
    std::vector<size_t>& camStarts = m.camStarts;
    frame.clear();
    lifted.clear();
    camStarts.clear();
    for (Camera* cam : cams) {
        std::vector<Item>& items = m.items;
        items.clear();
        // A renderer joins when the bit of its layer is set in the mask: layer 5 needs the bit
        // worth 32. One that two cameras see is listed for both.
        for (Renderer* r : renderers)
            if ((cam->CullingMask() >> (r->GetGameObject()->Layer() & 31)) & 1u)
                items.push_back({r->SortingLayerIndex(), r->sortingOrder, r->GetTransform()->Position().z, r->Serial(), r, nullptr});
        // A camera's canvas counts as 100 beyond the camera in z: with the camera at -10 it sorts
        // at 90, so at equal layer and order sprites with a lower z are drawn over it.
        for (Canvas* c : canvases)
            if (c->RenderCamera() == cam)
                items.push_back({SortingLayer::IndexOf(c->sortingLayerName), c->sortingOrder, cam->GetTransform()->Position().z + 100,
                                 c->GetSortKey().serial, nullptr, c});
        // The serial comes last and makes the order total, so equal items do not swap between
        // frames. Serials are compared only between two renderers or two canvases, since the
        // canvas test comes first.
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            if (a.z != b.z) return a.z > b.z;  // farther first
            if (!a.canvas != !b.canvas) return b.canvas != nullptr;  // sprites before canvases on a tie
            return a.serial < b.serial;
        });
        const size_t camIndex = camStarts.size();
        // Noted before the camera's items are added; a camera without items shares its start with
        // the next one.
        camStarts.push_back(frame.size());
        for (const Item& it : items) (it.renderer && it.renderer->sortAcrossCameras ? lifted : frame).push_back({it, cam, camIndex});
    }
    // A renderer sorted across cameras goes after the last item, from its own camera on, whose
    // layer and order are not above its own (so last among its own camera's equals).
    for (const Drawn& d : lifted) {
        const size_t from = camStarts[d.camIndex];
        // The scan runs to the end and the last match wins. With orders 0, 5 from this camera and
        // 0, 9 from the next, all in one layer, an item of order 3 goes to index 3, after the 5
        // and the second 0. Without a match it goes to its camera's start. Items inserted earlier
        // are scanned too, so equals from one camera keep their order.
        size_t at = from;
        for (size_t i = from; i < frame.size(); ++i) {
            const Item& o = frame[i].item;
            if (o.layer < d.item.layer || (o.layer == d.item.layer && o.order <= d.item.order)) at = i + 1;
        }
        frame.insert(frame.begin() + static_cast<std::ptrdiff_t>(at), d);
        // Later cameras that began at or after it begin one further on.
        for (size_t c = d.camIndex + 1; c < camStarts.size(); ++c)
            if (camStarts[c] >= at) ++camStarts[c];
    }
    for (const Drawn& d : frame) {
        const Item& it = d.item;
        Camera* cam = d.cam;
        // The list holds base pointers, so the actual type picks the method; a renderer of none of
        // these types is passed over.
        if (it.canvas) m.DrawCanvas(it.canvas);
        else if (auto* sr = dynamic_cast<SpriteRenderer*>(it.renderer)) m.DrawSprite(*sr, *cam);
        else if (auto* tm = dynamic_cast<TextMesh*>(it.renderer)) m.DrawTextMesh(*tm, *cam);
        else if (auto* ps = dynamic_cast<ParticleSystem*>(it.renderer)) m.DrawParticles(*ps, *cam);
        else if (auto* sk = dynamic_cast<SkeletonAnimation*>(it.renderer)) m.DrawSkeleton(*sk, *cam);
    }
    // Overlay canvases come after all cameras and so lie on top, in the order in which
    // RootCanvases gave them.
    for (Canvas* c : canvases)
        if (c->DrawsAsOverlay()) m.DrawCanvas(c);
    ++m.frames;
    m.DropOldTexts();
}

void RenderSystem::Present() { SDL_RenderPresent(impl_->r); }

int RenderSystem::FramesDrawn() const { return impl_->frames; }

bool RenderSystem::ReadPixels(std::vector<uint32_t>& out, int& width, int& height) {
    // The size is that of the real output, which can differ from the logical W by H.
    if (SDL_GetRendererOutputSize(impl_->r, &width, &height) != 0) return false;
    out.assign(static_cast<size_t>(width) * height, 0);
    SDL_RenderSetLogicalSize(impl_->r, 0, 0);  // read the whole output
    int rc = SDL_RenderReadPixels(impl_->r, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), width * 4);
    // Put back before the result is looked at, so a failed read leaves the scaling as it was.
    SDL_RenderSetLogicalSize(impl_->r, impl_->W, impl_->H);
    return rc == 0;
}

namespace {
// A growing memory stream for the PNG encoder.
size_t AppendToVector(SDL_RWops* rw, const void* data, size_t size, size_t n) {
    // SDL counts in items: size * n bytes are added, but the return value is n, which tells the
    // encoder that all was written.
    auto* out = static_cast<std::vector<unsigned char>*>(rw->hidden.unknown.data1);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size * n);
    return n;
}
// The stream came from SDL_AllocRW, so closing has to free it; the vector belongs to the caller
// and stays.
int CloseVectorStream(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

bool EncodePng(SDL_Surface* s, std::vector<unsigned char>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->type = SDL_RWOPS_UNKNOWN;
    // The stream can only be appended to, so asking for its size, seeking and reading report
    // failure.
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = AppendToVector;
    rw->close = CloseVectorStream;
    rw->hidden.unknown.data1 = &out;
    // The 1 hands over the stream for closing, so it must not be freed here as well.
    return IMG_SavePNG_RW(s, rw, 1) == 0;
}

bool WriteWhole(const std::string& path, const std::vector<unsigned char>& bytes, std::string& why) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        why = std::strerror(errno);
        return false;
    }
    // fwrite may only fill the C library's buffer; the flush passes the bytes to the system, so
    // that a full disk shows up here.
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
    if (!ok) why = std::strerror(errno);
    // The file is closed whatever happened, but an error from closing counts only when nothing
    // failed before, so the first reason is kept.
    if (std::fclose(f) != 0 && ok) {
        why = std::strerror(errno);
        ok = false;
    }
    return ok;
}
}  // namespace

bool RenderSystem::SaveScreenshot(Engine& engine, const std::string& path) {
    // Draws a frame of its own, which counts in FramesDrawn but is not presented.
    Draw(engine);
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    if (!ReadPixels(px, w, h)) {
        Log::Error(std::string("screenshot: cannot read the frame: ") + SDL_GetError());
        return false;
    }
    // The surface uses the pixels in px without copying them, so px has to outlive it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    std::vector<unsigned char> png;
    bool ok = s && EncodePng(s, png);
    if (s) SDL_FreeSurface(s);
    // The image library shares SDL's error text, so this also explains a surface that could not be
    // made. It is taken before WriteWhole, which puts in its own reason.
    std::string why = ok ? std::string() : std::string(IMG_GetError());
    // Written here rather than by the image library, which does not report a failed flush
    // (a full disk, /dev/full) or close.
    if (ok) ok = WriteWhole(path, png, why);
    if (!ok) Log::Error("screenshot: cannot write " + path + ": " + why);
    else Log::Info("screenshot: " + path + " (" + std::to_string(w) + "x" + std::to_string(h) + ")");
    return ok;
}

bool LoadPngPixels(const std::string& path, std::vector<uint32_t>& out, int& width, int& height) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return false;
    // Whatever the file held, each pixel becomes one 32-bit ARGB word, the same form that
    // ReadPixels gives. The outputs are untouched until this has worked.
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!conv) return false;
    width = conv->w;
    height = conv->h;
    out.resize(static_cast<size_t>(width) * height);
    // Copied row by row, because the surface may pad its rows to pitch bytes while out is packed
    // at width * 4.
    for (int y = 0; y < height; ++y)
        std::memcpy(out.data() + static_cast<size_t>(y) * width, static_cast<const char*>(conv->pixels) + y * conv->pitch, width * 4);
    SDL_FreeSurface(conv);
    return true;
}

}  // namespace platform
