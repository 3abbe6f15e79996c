/*
 * Turns a UTF-8 string into coloured, measured lines. LayoutString runs the whole path:
 * ParseRichText splits the text into colour runs, DecodeUtf8 yields code points, TextMeasure gives
 * each an advance, and the line breaker emits lines whose runs are encoded back to UTF-8. The
 * advance function is shared by all text, and a generation counter tells TextLayoutCache when it
 * was replaced. Drawing goes through that cache, while the preferred sizes are laid out anew on
 * each call.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "platform/scene/GameObject.h"

namespace platform {

Vec2 AnchorFactors(TextAnchor a) {
    // Reads the enum value as a cell in rows of three, so the order of the enumerators matters:
    // value 5 is column 2, row 1, and gives {1.0, 0.5}.
    int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

namespace {
TextMeasure::AdvanceFn& AdvanceSlot() {
    // A local static is built on first use, so the slot is ready even if an advance function is
    // installed during static initialization.
    static TextMeasure::AdvanceFn fn;
    return fn;
}
uint64_t& MeasureGeneration() {
    static uint64_t generation = 1;
    return generation;
}
bool IsWide(char32_t c) {
    // Unicode blocks of East Asian scripts and full-width forms, whose glyphs normally fill a
    // whole em.
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6);
}
}  // namespace

void TextMeasure::SetAdvance(AdvanceFn fn) {
    AdvanceSlot() = std::move(fn);
    // The inputs a cache compares don't include the function itself; the new generation is what
    // makes it lay out again.
    ++MeasureGeneration();
}

uint64_t TextMeasure::Generation() { return MeasureGeneration(); }

float TextMeasure::Advance(char32_t c, int fontSize) {
    // An empty function selects the estimate below: at size 20, a wide character advances 20 and
    // any other 11.
    if (auto& fn = AdvanceSlot()) return fn(c, fontSize);
    return fontSize * (IsWide(c) ? 1.0f : 0.55f);
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that can't start one,
        // such as a stray continuation byte.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // A bad lead or a sequence cut off by the end of the string becomes U+FFFD. Only one byte
        // is skipped, so decoding can pick up at the next valid lead.
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits, and each following byte adds six more. E4 BD A0
        // starts as 4, becomes 0x13D, then 0x4F60.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a bad continuation byte only the lead is consumed, so readable bytes behind it
        // survive: E4 41 42 gives U+FFFD, "A", "B".
        i += ok ? len : 1;
    }
    return out;
}

// The inverse of DecodeUtf8: the lead byte carries the length and the top bits, the others six
// bits each. U+00E9 becomes C3 A9.
std::string EncodeUtf8(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) out += static_cast<char>(c);
        else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

namespace {

// Accepts a name from the table, in lower case only, or # with 6 or 8 hex digits, either one in
// matching quotes. out is written only on success.
bool ParseColorValue(std::string_view v, Color& out) {
    struct Named {
        const char* name;
        Color c;
    };
    static const Named kNames[] = {{"white", {1, 1, 1, 1}},   {"black", {0, 0, 0, 1}},      {"red", {1, 0, 0, 1}},
                                   {"green", {0, 0.5f, 0, 1}}, {"blue", {0, 0, 1, 1}},       {"yellow", {1, 0.92f, 0.016f, 1}},
                                   {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
                                   {"cyan", {0, 1, 1, 1}},     {"magenta", {1, 0, 1, 1}},    {"purple", {0.5f, 0, 0.5f, 1}}};
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        std::string_view h = v.substr(1);
        if (h.size() != 6 && h.size() != 8) return false;
        // Alpha starts at 1, so six digits mean opaque: #FF8000 gives about {1, 0.5, 0, 1}.
        float ch[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < h.size(); i += 2) {
            char buf[3] = {h[i], h[i + 1], 0};
            char* end = nullptr;
            long n = std::strtol(buf, &end, 16);
            // strtol must consume both characters, or the whole value is refused.
            if (end != buf + 2) return false;
            ch[i / 2] = n / 255.0f;
        }
        out = {ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    for (auto& n : kNames)
        if (v == n.name) {
            out = n.c;
            return true;
        }
    return false;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view s, Color base) {
    std::vector<TextRun> runs;
    // The base colour lies at the bottom and is never popped, so stack.back() is always valid; a
    // surplus closing tag stays in the text.
    std::vector<Color> stack{base};
    std::string cur;
    auto flush = [&] {
        if (cur.empty()) return;
        // Neighbouring runs of equal colour are merged, so a tag that repeats the current colour
        // doesn't split the text.
        if (!runs.empty() && runs.back().color == stack.back()) runs.back().text += cur;
        else runs.push_back({cur, stack.back()});
        cur.clear();
    };
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '<') {
            size_t close = s.find('>', i);
            if (close != std::string_view::npos) {
                // Bold, italic and size tags are dropped without effect. Other tags, including a
                // colour that doesn't parse, stay as literal text.
                std::string_view tag = s.substr(i + 1, close - i - 1);
                Color c;
                bool known = true;
                if (tag.starts_with("color=") && ParseColorValue(tag.substr(6), c)) {
                    // Text gathered so far belongs to the old colour, so it must be flushed before
                    // the stack changes. "a<color=red>b</color>c" gives three runs.
                    flush();
                    stack.push_back(c);
                } else if (tag == "/color" && stack.size() > 1) {
                    flush();
                    stack.pop_back();
                } else if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag.starts_with("size=") || tag == "/size") {
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only the "<" of an unknown tag is copied before scanning resumes, so a real tag after a
        // loose "<" is still found.
        cur += s[i++];
    }
    flush();
    return runs;
}

TextLayout Text::Layout() const {
    auto* rt = GetRectTransform();
    return Layout(rt ? rt->GetRect().width : std::numeric_limits<float>::infinity());
}

TextLayout Text::Layout(float width) const {
    return LayoutString(text, fontSize, color, richText, horizontalOverflow == Overflow::Wrap, width, lineSpacing);
}

TextLayout LayoutString(std::string_view text, int fontSize, Color color, bool richText, bool wrap, float width, float lineSpacing) {
    TextLayout out;
    std::vector<TextRun> runs = richText ? ParseRichText(text, color) : std::vector<TextRun>{{std::string(text), color}};
    // Code points with their colour, then broken into lines.
    struct Glyph {
        char32_t c;
        Color color;
        float adv;
    };
    std::vector<Glyph> glyphs;
    // A newline gets no advance; it only forces a break and is never emitted.
    for (auto& r : runs)
        for (char32_t c : DecodeUtf8(r.text)) glyphs.push_back({c, r.color, c == U'\n' ? 0 : TextMeasure::Advance(c, fontSize)});

    // Makes one line from the glyphs in [from, to), starting a new run at each colour change and
    // recording its x. An empty range still adds a blank line, which is how consecutive newlines
    // keep their height.
    auto emit = [&](size_t from, size_t to) {
        TextLine line;
        float x = 0;
        for (size_t k = from; k < to; ++k) {
            const Glyph& g = glyphs[k];
            if (g.c == U'\n') continue;
            if (line.runs.empty() || line.runs.back().color != g.color) line.runs.push_back({"", g.color, x, 0});
            line.runs.back().text += EncodeUtf8(std::u32string(1, g.c));
            line.runs.back().width += g.adv;
            x += g.adv;
        }
        line.width = x;
        out.width = std::max(out.width, x);
        out.lines.push_back(std::move(line));
    };
    size_t start = 0;
    float x = 0;
    size_t lastSpace = std::string::npos;
    for (size_t k = 0; k < glyphs.size(); ++k) {
        const Glyph& g = glyphs[k];
        if (g.c == U'\n') {
            emit(start, k);
            start = k + 1;
            x = 0;
            lastSpace = std::string::npos;
            continue;
        }
        // k > start guarantees each line at least one glyph, even when the width is smaller than
        // that glyph. The 0.01 absorbs rounding, so text set to its own measured width doesn't
        // wrap.
        if (wrap && k > start && x + g.adv > width + 0.01f) {
            // Latin words break at their last space; anything else breaks where it is.
            size_t cut = k;
            // At 11 per character and a width of 60, "abc def" overflows at "e". The cut falls
            // after the space, so the first line is "abc " with width 44, and "d" moves down.
            if (g.c != U' ' && g.c < 0x2E80 && lastSpace != std::string::npos && lastSpace > start) cut = lastSpace + 1;
            emit(start, cut);
            start = cut;
            while (start < glyphs.size() && glyphs[start].c == U' ' && start < k) ++start;
            x = 0;
            // Glyphs carried to the new line were already passed by k, so their advances are
            // summed again.
            for (size_t j = start; j < k; ++j) x += glyphs[j].adv;
            lastSpace = std::string::npos;
        }
        if (g.c == U' ') lastSpace = k;
        x += g.adv;
    }
    // Emits what is left. Text ending in a newline also gets a blank last line, so "a\n" has two
    // lines.
    if (start < glyphs.size() || glyphs.empty() || glyphs.back().c == U'\n') emit(start, glyphs.size());
    // Empty text has no lines, and so a height of 0; this must come before the height is computed.
    if (glyphs.empty()) out.lines.clear();
    float lh = TextMeasure::LineHeight(fontSize) * lineSpacing;
    out.height = out.lines.size() * lh;
    return out;
}

const TextLayout& TextLayoutCache::Get(std::string_view text, int fontSize, Color color, bool richText, bool wrap, float width,
                                       float lineSpacing) {
    // Infinity equals itself, so resizing a box that doesn't wrap still hits the cache.
    if (!wrap) width = std::numeric_limits<float>::infinity();  // the width only matters for wrapping
    uint64_t generation = TextMeasure::Generation();
    // Holds a single layout, reused only while every input and the generation match. The returned
    // reference shows new contents after a later call with different inputs.
    if (generation_ != generation || text_ != text || fontSize_ != fontSize || color_ != color || richText_ != richText ||
        wrap_ != wrap || width_ != width || lineSpacing_ != lineSpacing) {
        layout_ = LayoutString(text, fontSize, color, richText, wrap, width, lineSpacing);
        text_.assign(text);
        fontSize_ = fontSize;
        color_ = color;
        richText_ = richText;
        wrap_ = wrap;
        width_ = width;
        lineSpacing_ = lineSpacing;
        generation_ = generation;
    }
    return layout_;
}

const TextLayout& Text::DrawLayout() const {
    auto* rt = GetRectTransform();
    float width = rt ? rt->GetRect().width : std::numeric_limits<float>::infinity();
    return drawLayout_.Get(text, fontSize, color, richText, horizontalOverflow == Overflow::Wrap, width, lineSpacing);
}

// With unlimited width only newlines break, so this is the width of the longest line.
float Text::PreferredWidth() const { return Layout(std::numeric_limits<float>::infinity()).width; }

// Uses the current rectangle's width, so with wrapping on, the width has to be settled before the
// height is asked for.
float Text::PreferredHeight() const {
    auto* rt = GetRectTransform();
    return Layout(rt ? rt->GetRect().width : std::numeric_limits<float>::infinity()).height;
}

}  // namespace platform
