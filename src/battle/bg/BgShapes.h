#pragma once
// Flat-coloured shapes for the scenery built in code until the art arrives: rectangles, peaks
// (a turned square squashed into a rhombus, whose lower half the layer's ground hides) and
// roundish blobs (four squares turned against each other).
#include <string>

#include "platform/core/Math.h"

namespace platform {
class GameObject;
}

namespace game::bg_shapes {

// The scenery draws behind the roles, on their sorting layer.
inline constexpr const char* kLayer = "Default";

// Adds a sprite renderer of w x h world units to `go` itself.
void AddSprite(platform::GameObject& go, float w, float h, platform::Color c, int order);

// Draws into one tile. Coordinates are in the layer's units: `originY` is the tile's own height
// in its layer, so that shapes can be placed by the heights the scene is planned in.
class Painter {
public:
    Painter(platform::GameObject& tile, int order, float originY) : tile_(tile), order_(order), originY_(originY) {}

    // Centred at (x, y), turned by `degrees`; `dz` orders it among the tile's shapes.
    platform::GameObject* Rect(float x, float y, float w, float h, platform::Color c, int dz = 0, float degrees = 0);
    // A peak standing on baseY: its tip at baseY + height, its sides reaching x +- halfWidth there.
    platform::GameObject* Peak(float x, float baseY, float halfWidth, float height, platform::Color c, int dz = 0);
    platform::GameObject* Blob(float x, float y, float radius, platform::Color c, int dz = 0);
    // A pebble or boulder: a low block with a rounded (peaked) top, standing on baseY.
    void Stone(float x, float baseY, float w, float h, platform::Color c, int dz = 0);
    // A flat-topped rock: a top of topWidth, slopes of slopeWidth, standing on baseY.
    void Mesa(float x, float baseY, float topWidth, float height, float slopeWidth, platform::Color c, int dz = 0);

    // Further shapes go under `group` (a decoration that is shown and hidden as one).
    Painter Under(platform::GameObject& group) const;
    platform::GameObject* Group(const std::string& name) const;
    platform::GameObject& Tile() const { return tile_; }

private:
    platform::GameObject& tile_;
    int order_;
    float originY_;
};

// A stable pseudo-random value in [lo, hi] for index i, so that every copy of a tile is the same.
float Jitter(int i, float lo, float hi);

platform::Color Shade(platform::Color c, float k);
platform::Color WithAlpha(platform::Color c, float a);

}  // namespace game::bg_shapes
