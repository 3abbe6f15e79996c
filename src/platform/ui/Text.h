#pragma once
// UI text: UTF-8, wrapped to the node's width, aligned in its rectangle, with rich-text
// colour tags (<color=#rrggbb>, <color=#rrggbbaa> or a colour name, closed by </color>;
// <b>, </b>, <i>, </i> and <size=n> are accepted and drawn plainly).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Graphic.h"

namespace platform {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// 0, 0.5 or 1 across and down for an anchor (0 is left / top).
Vec2 AnchorFactors(TextAnchor a);

// How wide text is. The render layer installs the font's metrics; without them an estimate
// is used (a CJK character one font size wide, others a little over half).
class TextMeasure {
public:
    // Advance of one code point at a font size, in the same units as the size.
    using AdvanceFn = std::function<float(char32_t codepoint, int fontSize)>;
    static void SetAdvance(AdvanceFn fn);
    static float Advance(char32_t codepoint, int fontSize);
    // Changes whenever the metrics do, so kept layouts and laid-out canvases know they are stale.
    static uint64_t Generation();
    static float LineHeight(int fontSize) { return fontSize * 1.2f; }
};

struct TextRun {
    std::string text;
    Color color;
    float x = 0;  // from the line's left edge
    float width = 0;
};
struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
};
struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0;   // the widest line
    float height = 0;  // all lines
};

// Lays a string out in lines no wider than `width` (when wrapping), as Text does.
TextLayout LayoutString(std::string_view text, int fontSize, Color color, bool richText, bool wrap, float width, float lineSpacing = 1);

// A layout kept until one of its inputs (or the font's metrics) changes, so that drawing an
// unchanged text every frame lays nothing out again.
class TextLayoutCache {
public:
    const TextLayout& Get(std::string_view text, int fontSize, Color color, bool richText, bool wrap, float width, float lineSpacing = 1);

private:
    std::string text_;
    int fontSize_ = 0;
    Color color_;
    bool richText_ = false, wrap_ = false;
    float width_ = 0, lineSpacing_ = 0;
    uint64_t generation_ = 0;  // 0: nothing laid out yet
    TextLayout layout_;
};

// Runs of one colour each, tags removed. Malformed tags stay as text.
std::vector<TextRun> ParseRichText(std::string_view text, Color base);
// Decodes UTF-8 into code points (invalid bytes become U+FFFD).
std::u32string DecodeUtf8(std::string_view s);
std::string EncodeUtf8(std::u32string_view s);

class Text : public Graphic {
public:
    enum class Overflow { Wrap, Overflow };

    Text() {
        AddKind(kind::kText);
        color = {0.196f, 0.196f, 0.196f, 1};
    }

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    float lineSpacing = 1;
    Overflow horizontalOverflow = Overflow::Wrap;

    // Lines laid out for a width (wrapping only when the overflow setting wraps).
    TextLayout Layout(float width) const;
    TextLayout Layout() const;
    float PreferredWidth() const;
    float PreferredHeight() const;
    // Layout() as drawing reads it every frame: kept until the text or a layout input changes.
    const TextLayout& DrawLayout() const;

private:
    mutable TextLayoutCache drawLayout_;
};

// Draws a text (or image) once more behind itself, offset to every side, in another colour.
class Outline : public Component {
public:
    Outline() { SetWantsUpdate(false); }
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
};

}  // namespace platform
