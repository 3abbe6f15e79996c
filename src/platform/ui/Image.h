#pragma once
// A sprite (or a plain colour) filling a node's rectangle, optionally filled only in part:
// horizontally, vertically or radially, by fillAmount from 0 to 1. A sliced image keeps its
// sprite's border (in sprite pixels, one canvas unit each) at its size and stretches the middle,
// so one framed picture serves panels of any size.
#include <memory>
#include <vector>

#include "platform/resources/Resources.h"
#include "platform/ui/Graphic.h"

namespace platform {

struct MeshVertex {
    Vec2 pos;  // in the node's own space
    Vec2 uv;   // 0..1 over the sprite, v up
};

struct ImageMesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;  // triangles
    // Area covered, in the node's units; tests and hit checks read it.
    float Area() const;
};

class Image : public Graphic {
public:
    Image() { AddKind(kind::kImage); }
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1. Radial360: Bottom 0, Right 1, Top 2, Left 3.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Sliced only: the sprite's border in its pixels: left, bottom, right, top.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    } border;

    // Sizes the node to the sprite's pixels (one canvas unit per pixel).
    void SetNativeSize();
    // The triangles to draw for the node's rectangle, fill applied.
    ImageMesh BuildMesh() const;
    static ImageMesh BuildMesh(Rect rect, Type type, FillMethod method, int origin, float amount, bool clockwise);
    // The same into `out`, keeping its buffers: drawing builds every image every frame.
    void BuildMesh(ImageMesh& out) const;
    static void BuildMesh(ImageMesh& out, Rect rect, Type type, FillMethod method, int origin, float amount, bool clockwise);
    // Nine quads: the corners at the border's size (shrunk together when the rectangle is smaller
    // than the two borders), the edges and the middle stretched; `sprite` is the sprite's pixel size.
    static void BuildSlicedMesh(ImageMesh& out, Rect rect, Border border, Vec2 sprite);
};

}  // namespace platform
