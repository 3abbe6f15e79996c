#pragma once
// Automatic layout: groups that place (and optionally size) their active children in a row,
// a column or a grid, and a fitter that sizes a node to what its content prefers. Layout runs
// for every canvas before pointer events and before drawing; ForceRebuildLayoutImmediate runs
// it at once for one subtree.
//
// A child's preferred size: its LayoutElement's, else its own group's, else its text's, else
// its image sprite's, else 0. A group that does not control a child's size uses the child's
// current size.
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

namespace platform {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutElement : public Component {
public:
    LayoutElement() { SetWantsUpdate(false); }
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

protected:
    LayoutGroup() { SetWantsUpdate(false); }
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

private:
    void Counts(int n, float width, int& cols, int& rows) const;
};

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    ContentSizeFitter() { SetWantsUpdate(false); }
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

class LayoutUtility {
public:
    static float GetPreferredWidth(RectTransform* rect);
    static float GetPreferredHeight(RectTransform* rect);
};

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace platform
