#pragma once
// Automatic layout: groups that place (and optionally size) their active children in a row,
// a column or a grid, and a fitter that sizes a node to what its content prefers. Layout runs
// for every canvas before pointer events and before drawing; ForceRebuildLayoutImmediate runs
// it at once for one subtree.
//
// A child's preferred size: its LayoutElement's, else its own group's, else its text's, else
// its image sprite's, else 0. A group that does not control a child's size uses the child's
// current size.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

namespace platform {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutElement : public Component {
public:
    LayoutElement() {
        SetWantsUpdate(false);
        AddKind(kind::kLayoutElement);
    }
    bool ignoreLayout = false;
    float preferredWidth = -1;  // -1: not set
    float preferredHeight = -1;
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The size this group would like for its children, padding included.
    virtual Vec2 PreferredSize() const = 0;
    // Places the children inside this node's current rectangle.
    virtual void SetLayout() = 0;
    // This group's settings as numbers, for telling whether any changed; returns how many.
    virtual int Settings(float* out) const;
    static constexpr int kMaxSettings = 16;

protected:
    LayoutGroup() {
        SetWantsUpdate(false);
        AddKind(kind::kLayoutGroup);
    }
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child's top-left corner at (x, y) from this node's top-left corner (y downwards).
    static void PlaceChild(RectTransform* rect, RectTransform* child, float x, float y, float w, float h);
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    Vec2 PreferredSize() const override;
    void SetLayout() override;
    int Settings(float* out) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    Vec2 PreferredSize() const override;
    void SetLayout() override;
    int Settings(float* out) const override;

private:
    void Counts(int n, float width, int& cols, int& rows) const;
};

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    ContentSizeFitter() {
        SetWantsUpdate(false);
        AddKind(kind::kContentSizeFitter);
    }
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

class LayoutUtility {
public:
    static float GetPreferredWidth(RectTransform* rect);
    static float GetPreferredHeight(RectTransform* rect);
};

// The component fields a layout pass read. They are plain members, so nothing reports their
// changes; a canvas compares them each frame instead (only those its layout read, none for a
// tree without groups or fitters).
class LayoutInputs {
public:
    void Clear() { used_ = 0; }
    void Record(const Component* c, uint32_t kind);
    // Sorts and drops repeats once a pass is done.
    void Finish();
    bool Changed() const;
    size_t Count() const { return used_; }

private:
    struct Entry {
        Ref<Component> ref;
        const Component* raw = nullptr;
        uint32_t kind = 0;
        int count = 0;
        std::array<float, LayoutGroup::kMaxSettings + 2> values{};
        std::string text;
    };
    static int Snapshot(const Component* c, uint32_t kind, float* out);
    std::vector<Entry> entries_;
    size_t used_ = 0;
};

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // The same pass for a root canvas: notes in `inputs` what its last round read, and clears
    // the root's layout mark before that round, so the mark stays only if the round still moved
    // something (then the next frame lays out again, as an unsettled layout always did).
    static void RebuildRoot(RectTransform* root, LayoutInputs& inputs);
};

}  // namespace platform
