// The chapter backgrounds "Prefab/Background/Chapter{bgId}Bg", built in code: a sky that stays on
// the screen, cloud, far, middle and near layers that follow less and less of the camera (so the
// far hills crawl and the near trees pass), the road, world-fixed, and the verge at the road's
// front edge, which sits on the battle board. Placeholder shapes until the art arrives.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "battle/bg/BgFollow.h"
#include "battle/bg/BgMainMgr.h"
#include "battle/bg/BgShapes.h"
#include "battle/bg/BgTile.h"
#include "battle/bg/RoadMgr.h"
#include "data/config/PrefabPathConfig.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"

namespace game {
namespace {

using bg_shapes::Jitter;
using bg_shapes::Painter;
using bg_shapes::Shade;
using bg_shapes::WithAlpha;
using platform::Color;
using platform::GameObject;

// Planned heights, world units. Each layer's ground reaches only a little below the top of the
// layer in front of it: a software-drawn frame pays for every pixel drawn over. The battle camera looks at y = 2.6 and shows 7.5 units across;
// the roles stand at about y = -0.3, the board's top edge is near y = -1.2.
constexpr float kSkyY = 2.6f;
constexpr float kRoadTop = 0.4f;
constexpr float kRoadBottom = -4.2f;  // under the whole board, which lets a little through
constexpr float kRoadWidth = 8;
constexpr float kVergeHeight = 0.5f;

// Farther layers draw first; everything stays behind the roles (order 0 and up).
enum Order : int { kSky = -1000, kCloud = -950, kFar = -900, kMid = -800, kNear = -700, kRoad = -500, kVerge = -400 };

struct LayerPlan {
    const char* name;
    float rate;
    bool followCamera = false;
    bool closeToBoard = false;
    float width;   // one tile
    float height;  // the tile's sprite: only the verge's is seen (its lower edge meets the board)
    float y;       // the layer's height
    int order;
    std::function<void(Painter&)> paint;
    Color base = Color::Clear();
};

struct Plan {
    std::vector<LayerPlan> layers;
    Color road;
    std::function<void(Painter&)> paintRoad;
    // The road's decorations: each builds one object that a tile may hide.
    std::vector<std::function<void(Painter&)>> roadItems;
};

// ---- shared scenery pieces ----------------------------------------------------------------

void SkyBands(Painter& p, Color top, Color horizon, float fromY, float toY, int bands) {
    const float h = (toY - fromY) / bands;
    for (int i = 0; i < bands; ++i) {
        float t = static_cast<float>(i) / (bands - 1);
        p.Rect(0, toY - h * (i + 0.5f), 9, h + 0.02f, Lerp(top, horizon, t), 1);
    }
}

void Glow(Painter& p, float x, float y, float r, Color c) {
    p.Blob(x, y, r * 1.4f, WithAlpha(c, 0.12f), 3);
    p.Blob(x, y, r, c, 4);
}

void Cloud(Painter& p, float x, float y, float size, Color c) {
    p.Blob(x - 0.55f * size, y - 0.05f * size, 0.38f * size, c);
    p.Blob(x, y + 0.12f * size, 0.5f * size, c);
    p.Blob(x + 0.6f * size, y, 0.36f * size, c);
    p.Rect(x, y - 0.2f * size, 1.5f * size, 0.3f * size, c);
}

void Mountain(Painter& p, float x, float baseY, float hw, float h, Color c, Color snow, float snowShare) {
    p.Peak(x, baseY, hw, h, c);
    if (snowShare > 0) p.Peak(x, baseY + h * (1 - snowShare), hw * snowShare, h * snowShare, snow, 1);
}

void Pine(Painter& p, float x, float baseY, float h, Color crown, Color trunk, int dz = 0) {
    p.Rect(x, baseY + 0.12f * h, 0.09f * h, 0.3f * h, trunk, dz);
    const float tiers[3][3] = {{0.22f, 0.34f, 0.38f}, {0.45f, 0.27f, 0.32f}, {0.66f, 0.19f, 0.3f}};
    for (int i = 0; i < 3; ++i)
        p.Peak(x, baseY + tiers[i][0] * h, tiers[i][1] * h, tiers[i][2] * h, Shade(crown, 1 + 0.08f * i), dz + 1 + i);
}

void RoundTree(Painter& p, float x, float baseY, float h, Color crown, Color trunk, int dz = 0) {
    p.Rect(x, baseY + 0.25f * h, 0.1f * h, 0.55f * h, trunk, dz);
    p.Blob(x - 0.14f * h, baseY + 0.6f * h, 0.24f * h, Shade(crown, 0.9f), dz + 1);
    p.Blob(x + 0.15f * h, baseY + 0.64f * h, 0.22f * h, Shade(crown, 0.95f), dz + 1);
    p.Blob(x, baseY + 0.76f * h, 0.25f * h, crown, dz + 2);
    p.Blob(x - 0.06f * h, baseY + 0.82f * h, 0.1f * h, Shade(crown, 1.2f), dz + 3);
}

void Bush(Painter& p, float x, float baseY, float r, Color c, int dz = 0) {
    p.Blob(x - r * 0.6f, baseY + r * 0.45f, r * 0.6f, Shade(c, 0.9f), dz);
    p.Blob(x + r * 0.55f, baseY + r * 0.4f, r * 0.55f, Shade(c, 0.95f), dz);
    p.Blob(x, baseY + r * 0.6f, r * 0.7f, c, dz + 1);
}

void Tufts(Painter& p, float fromX, float toX, float y, Color c, int seed, int dz) {
    int i = 0;
    for (float x = fromX; x < toX; x += Jitter(seed + i, 0.25f, 0.55f), ++i)
        p.Peak(x, y, Jitter(seed + 50 + i, 0.05f, 0.09f), Jitter(seed + 90 + i, 0.08f, 0.18f), c, dz);
}

void DeadTree(Painter& p, float x, float baseY, float h, Color c, int dz = 0) {
    p.Rect(x, baseY + 0.4f * h, 0.09f * h, 0.8f * h, c, dz, 3);
    p.Rect(x - 0.16f * h, baseY + 0.62f * h, 0.04f * h, 0.42f * h, c, dz, 38);
    p.Rect(x + 0.14f * h, baseY + 0.7f * h, 0.035f * h, 0.36f * h, c, dz, -42);
    p.Rect(x - 0.26f * h, baseY + 0.86f * h, 0.025f * h, 0.2f * h, c, dz, 70);
    p.Rect(x + 0.24f * h, baseY + 0.9f * h, 0.025f * h, 0.18f * h, c, dz, -15);
    p.Rect(x + 0.04f * h, baseY + 0.9f * h, 0.03f * h, 0.3f * h, c, dz, -20);
}

void Tower(Painter& p, float x, float baseY, float w, float h, Color wall, Color roof, Color window, int dz) {
    p.Rect(x, baseY + h / 2, w, h, wall, dz + 1);
    // The roof stands behind the wall, so only its upper half shows.
    p.Peak(x, baseY + h, w * 0.62f, w * 1.1f, roof, dz);
    p.Rect(x, baseY + h * 0.7f, w * 0.22f, w * 0.32f, window, dz + 2);
}

void Battlements(Painter& p, float x, float topY, float w, Color c, int dz) {
    const int n = static_cast<int>(w / 0.22f);
    for (int i = 0; i < n; i += 2) p.Rect(x - w / 2 + 0.11f + i * 0.22f, topY + 0.09f, 0.2f, 0.18f, c, dz);
}

// ---- chapter 1: the misty forest ------------------------------------------------------------

Plan MistyForest() {
    const Color skyTop{0.46f, 0.64f, 0.74f}, horizon{0.84f, 0.9f, 0.87f};
    const Color far{0.56f, 0.67f, 0.73f}, snow{0.93f, 0.96f, 0.98f};
    const Color mid{0.37f, 0.56f, 0.47f}, midTrees{0.29f, 0.47f, 0.4f};
    const Color grass{0.31f, 0.51f, 0.26f}, pine{0.13f, 0.36f, 0.21f}, leaf{0.27f, 0.52f, 0.23f};
    const Color trunk{0.36f, 0.25f, 0.17f}, mist{1, 1, 1, 0.3f};
    Plan plan;
    plan.layers.push_back({"sky", 1, true, false, 9, 17, kSkyY, kSky, [=](Painter& p) {
        SkyBands(p, skyTop, horizon, 1.5f, 11.1f, 14);
        Glow(p, 1.9f, 6.5f, 0.5f, Color{1, 0.98f, 0.88f});
    }});
    plan.layers.push_back({"cloud", 0.96f, false, false, 12, 4, 6.5f, kCloud, [](Painter& p) {
        const Color c{1, 1, 1, 0.78f};
        Cloud(p, -4, 6.8f, 1.1f, c);
        Cloud(p, 0.5f, 5.6f, 0.8f, c);
        Cloud(p, 3.8f, 7.1f, 1.3f, c);
    }});
    plan.layers.push_back({"far", 0.9f, false, false, 12, 4, 1, kFar, [=](Painter& p) {
        const float peaks[][3] = {{-5, 2.1f, 2.7f}, {-2.6f, 1.6f, 2.1f}, {0.4f, 2.6f, 3.5f}, {3.2f, 1.8f, 2.4f}, {5.4f, 2.0f, 2.9f}};
        int i = 0;
        for (auto& k : peaks) {
            Mountain(p, k[0], 2.6f, k[1], k[2], Shade(far, i % 2 ? 0.94f : 1.0f), snow, k[2] > 2.6f ? 0.2f : 0.13f);
            ++i;
        }
        p.Rect(0, 2.05f, 12, 1.5f, Shade(far, 1.05f), 3);
        p.Rect(0, 2.75f, 12, 0.35f, WithAlpha(horizon, 0.5f), 4);
    }});
    plan.layers.push_back({"mid", 0.6f, false, false, 10, 4, 0.5f, kMid, [=](Painter& p) {
        p.Peak(-3, 1.5f, 3.4f, 1.3f, mid);
        p.Peak(1.6f, 1.5f, 3.0f, 1.0f, Shade(mid, 0.95f));
        p.Peak(4.6f, 1.5f, 2.2f, 1.2f, mid);
        for (int i = 0; i < 9; ++i) {
            float x = -4.6f + i * 1.1f + Jitter(i, -0.3f, 0.3f);
            Pine(p, x, 1.3f + Jitter(20 + i, 0, 0.5f), Jitter(40 + i, 0.8f, 1.3f), midTrees, Shade(midTrees, 0.8f), 2);
        }
        p.Rect(0, 1.1f, 10, 1.0f, Shade(mid, 0.92f), 8);
        p.Rect(0, 1.9f, 10, 0.7f, mist, 9);
        p.Rect(0, 1.35f, 10, 0.35f, WithAlpha(mist, 0.2f), 9);
    }});
    plan.layers.push_back({"near", 0.3f, false, false, 9, 4, 0.2f, kNear, [=](Painter& p) {
        p.Rect(0, 0.6f, 9, 0.6f, grass, 0);
        Pine(p, -3.6f, 0.75f, 2.7f, pine, trunk, 2);
        Pine(p, -1.1f, 0.8f, 3.3f, Shade(pine, 0.9f), trunk, 2);
        RoundTree(p, 0.9f, 0.78f, 2.3f, leaf, trunk, 2);
        Pine(p, 2.7f, 0.76f, 2.9f, pine, trunk, 2);
        RoundTree(p, 4.1f, 0.8f, 2.0f, Shade(leaf, 1.08f), trunk, 2);
        Bush(p, -2.3f, 0.75f, 0.35f, Shade(leaf, 0.85f), 8);
        Bush(p, 1.9f, 0.75f, 0.3f, Shade(leaf, 0.9f), 8);
        Tufts(p, -4.5f, 4.5f, 0.88f, Shade(grass, 1.15f), 300, 7);
        p.Rect(0, 1.6f, 9, 0.5f, WithAlpha(mist, 0.16f), 12);
    }});
    plan.layers.push_back({"verge", 0, false, true, kRoadWidth, kVergeHeight, BgFollow::kDefaultBoardTopY + kVergeHeight / 2,
                           kVerge, [=](Painter& p) {
        Tufts(p, -3.9f, 4, BgFollow::kDefaultBoardTopY + kVergeHeight, Shade(grass, 1.2f), 500, 1);
        for (int i = 0; i < 6; ++i)
            p.Blob(-3.5f + i * 1.35f + Jitter(600 + i, -0.3f, 0.3f), BgFollow::kDefaultBoardTopY + 0.32f, 0.05f,
                   i % 2 ? Color{1, 0.86f, 0.35f} : Color{0.95f, 0.6f, 0.85f}, 2);
    }, Shade(grass, 0.85f)});

    plan.road = {0.56f, 0.43f, 0.31f};
    plan.paintRoad = [=](Painter& p) {
        p.Rect(0, kRoadTop - 0.05f, kRoadWidth, 0.14f, Shade(grass, 1.05f), 1);
        Tufts(p, -3.9f, 4, kRoadTop - 0.1f, Shade(grass, 1.1f), 700, 2);
        p.Rect(0, -0.12f, kRoadWidth, 0.07f, Color{0.48f, 0.36f, 0.26f}, 1);
        p.Rect(0, -0.52f, kRoadWidth, 0.07f, Color{0.48f, 0.36f, 0.26f}, 1);
        for (int i = 0; i < 10; ++i)
            p.Rect(Jitter(800 + i, -3.8f, 3.8f), Jitter(850 + i, -0.6f, 0.2f), Jitter(870 + i, 0.06f, 0.14f), 0.06f,
                   Color{0.68f, 0.62f, 0.56f}, 2);
    };
    plan.roadItems.push_back([](Painter& p) {
        const Color cap{0.86f, 0.22f, 0.2f}, stem{0.96f, 0.93f, 0.86f};
        const float xs[] = {-2.6f, -2.25f, -2.0f};
        const float hs[] = {0.28f, 0.4f, 0.22f};
        for (int i = 0; i < 3; ++i) {
            p.Rect(xs[i], kRoadTop + hs[i] / 2 - 0.05f, 0.07f, hs[i], stem, 4);
            p.Peak(xs[i], kRoadTop + hs[i] - 0.06f, 0.16f, 0.12f, cap, 5);
            p.Rect(xs[i] - 0.04f, kRoadTop + hs[i] - 0.02f, 0.03f, 0.03f, stem, 6);
        }
    });
    plan.roadItems.push_back([](Painter& p) {
        const Color stalk{0.3f, 0.55f, 0.28f};
        const Color petals[] = {{1, 0.85f, 0.3f}, {0.92f, 0.52f, 0.82f}, {1, 1, 1}, {0.6f, 0.7f, 1}};
        for (int i = 0; i < 4; ++i) {
            float x = 1.4f + i * 0.22f, h = 0.22f + 0.06f * (i % 2);
            p.Rect(x, kRoadTop + h / 2 - 0.05f, 0.03f, h, stalk, 4);
            p.Blob(x, kRoadTop + h - 0.05f, 0.06f, petals[i], 5);
        }
    });
    return plan;
}

// ---- chapter 2: the bone canyon ----------------------------------------------------------

void Skull(Painter& p, float x, float y, float s, Color bone, Color hole, int dz) {
    p.Blob(x, y + 0.1f * s, 0.2f * s, bone, dz);
    p.Rect(x, y - 0.08f * s, 0.22f * s, 0.14f * s, bone, dz);
    p.Rect(x - 0.08f * s, y + 0.08f * s, 0.08f * s, 0.07f * s, hole, dz + 1);
    p.Rect(x + 0.08f * s, y + 0.08f * s, 0.08f * s, 0.07f * s, hole, dz + 1);
    p.Rect(x, y - 0.05f * s, 0.03f * s, 0.05f * s, hole, dz + 1);
}

void Bone(Painter& p, float x, float y, float len, float degrees, Color bone, int dz) {
    p.Rect(x, y, len, 0.05f, bone, dz, degrees);
    const float rad = degrees * 3.14159265f / 180;
    for (float side : {-0.5f, 0.5f}) {
        float ex = x + side * len * std::cos(rad), ey = y + side * len * std::sin(rad);
        p.Blob(ex, ey + 0.025f, 0.035f, bone, dz);
        p.Blob(ex, ey - 0.025f, 0.035f, bone, dz);
    }
}

void Cactus(Painter& p, float x, float baseY, float h, Color c, int dz) {
    p.Rect(x, baseY + h / 2, 0.16f * h, h, c, dz);
    p.Rect(x - 0.17f * h, baseY + 0.45f * h, 0.2f * h, 0.07f * h, c, dz);
    p.Rect(x - 0.24f * h, baseY + 0.58f * h, 0.08f * h, 0.3f * h, c, dz);
    p.Rect(x + 0.15f * h, baseY + 0.6f * h, 0.16f * h, 0.07f * h, c, dz);
    p.Rect(x + 0.2f * h, baseY + 0.72f * h, 0.07f * h, 0.26f * h, c, dz);
    p.Rect(x - 0.02f * h, baseY + h * 0.55f, 0.03f * h, 0.8f * h, Shade(c, 1.15f), dz + 1);
}

Plan BoneCanyon() {
    const Color skyTop{0.86f, 0.55f, 0.42f}, horizon{1, 0.86f, 0.62f};
    const Color far{0.84f, 0.6f, 0.5f}, mid{0.72f, 0.42f, 0.29f}, sand{0.83f, 0.67f, 0.43f};
    const Color rock{0.56f, 0.38f, 0.26f}, bone{0.94f, 0.91f, 0.83f}, cactus{0.38f, 0.56f, 0.32f};
    Plan plan;
    plan.layers.push_back({"sky", 1, true, false, 9, 17, kSkyY, kSky, [=](Painter& p) {
        SkyBands(p, skyTop, horizon, 1.5f, 11.1f, 14);
        Glow(p, -1.6f, 6.1f, 0.7f, Color{1, 0.94f, 0.62f});
    }});
    plan.layers.push_back({"cloud", 0.96f, false, false, 12, 4, 6.5f, kCloud, [](Painter& p) {
        const Color c{1, 0.83f, 0.7f, 0.55f};
        p.Rect(-3.2f, 7.0f, 3.4f, 0.16f, c);
        p.Rect(-2.6f, 6.75f, 2.2f, 0.12f, c);
        p.Rect(2.4f, 6.3f, 4.2f, 0.18f, c);
        p.Rect(3.3f, 6.05f, 2.4f, 0.12f, c);
        // A pair of vultures, far up.
        const Color bird{0.35f, 0.2f, 0.16f, 0.8f};
        for (float x : {0.2f, 0.9f}) {
            p.Rect(x - 0.09f, 5.4f + x * 0.3f, 0.2f, 0.035f, bird, 1, 20);
            p.Rect(x + 0.09f, 5.4f + x * 0.3f, 0.2f, 0.035f, bird, 1, -20);
        }
    }});
    plan.layers.push_back({"far", 0.9f, false, false, 12, 4, 1, kFar, [=](Painter& p) {
        p.Mesa(-4, 2.5f, 2.6f, 1.5f, 0.6f, far);
        p.Mesa(0.2f, 2.5f, 1.6f, 2.2f, 0.5f, Shade(far, 0.95f));
        p.Mesa(3.6f, 2.5f, 3.0f, 1.2f, 0.7f, far);
        p.Rect(-4, 3.6f, 2.6f, 0.12f, Shade(far, 0.9f), 1);
        p.Rect(0.2f, 4.3f, 1.6f, 0.12f, Shade(far, 0.88f), 1);
        p.Rect(0, 2.0f, 12, 1.4f, Shade(far, 1.05f), 3);
        p.Rect(0, 2.65f, 12, 0.3f, WithAlpha(horizon, 0.45f), 4);
    }});
    plan.layers.push_back({"mid", 0.6f, false, false, 10, 4, 0.5f, kMid, [=](Painter& p) {
        p.Mesa(-3.4f, 1.5f, 0.7f, 2.6f, 0.45f, mid);
        p.Mesa(-2.5f, 1.5f, 0.5f, 1.7f, 0.35f, Shade(mid, 0.92f));
        // A stone arch.
        p.Rect(1.0f, 2.3f, 0.5f, 1.8f, Shade(mid, 0.96f), 0);
        p.Rect(2.9f, 2.3f, 0.5f, 1.8f, Shade(mid, 0.96f), 0);
        p.Rect(1.95f, 3.3f, 2.4f, 0.45f, Shade(mid, 0.96f), 0);
        p.Mesa(4.4f, 1.5f, 0.6f, 2.1f, 0.4f, mid);
        for (int i = 0; i < 4; ++i) p.Rect(-3.4f, 2.2f + i * 0.5f, 0.7f, 0.06f, Shade(mid, 0.85f), 1);
        p.Rect(0, 1.1f, 10, 1.0f, Shade(mid, 1.08f), 8);
        p.Rect(0, 1.62f, 10, 0.2f, WithAlpha(horizon, 0.25f), 9);
    }});
    plan.layers.push_back({"near", 0.3f, false, false, 9, 4, 0.2f, kNear, [=](Painter& p) {
        p.Rect(0, 0.6f, 9, 0.6f, sand, 0);
        Cactus(p, -3.3f, 0.8f, 1.6f, cactus, 2);
        Cactus(p, 3.3f, 0.8f, 1.1f, Shade(cactus, 1.08f), 2);
        // The ribs of something very large, half in the sand.
        for (int i = 0; i < 5; ++i) {
            float x = -0.9f + i * 0.45f, h = 1.5f + 0.35f * (i == 2) + 0.2f * (i % 2);
            p.Rect(x, 0.8f + h / 2, 0.12f, h, Shade(bone, 0.97f + 0.01f * i), 3, 14 - i * 7);
        }
        p.Rect(0, 0.86f, 2.6f, 0.16f, Shade(bone, 0.9f), 4);
        p.Stone(-2.0f, 0.78f, 0.6f, 0.45f, rock, 2);
        p.Stone(-1.65f, 0.76f, 0.36f, 0.26f, Shade(rock, 1.1f), 3);
        p.Stone(2.2f, 0.78f, 0.44f, 0.3f, rock, 2);
        p.Rect(0, 0.88f, 9, 0.06f, Shade(sand, 0.9f), 1);
    }});
    plan.layers.push_back({"verge", 0, false, true, kRoadWidth, kVergeHeight, BgFollow::kDefaultBoardTopY + kVergeHeight / 2,
                           kVerge, [=](Painter& p) {
        for (int i = 0; i < 9; ++i) {
            float w = Jitter(950 + i, 0.14f, 0.3f);
            p.Stone(-3.7f + i * 0.92f + Jitter(900 + i, -0.2f, 0.2f), BgFollow::kDefaultBoardTopY + kVergeHeight - 0.05f, w,
                    w * 0.6f, Shade(rock, Jitter(980 + i, 0.9f, 1.2f)), 1);
        }
    }, Shade(sand, 0.78f)});

    plan.road = {0.79f, 0.61f, 0.41f};
    plan.paintRoad = [=](Painter& p) {
        p.Rect(0, kRoadTop - 0.04f, kRoadWidth, 0.1f, Shade(sand, 0.85f), 1);
        const Color crack{0.64f, 0.47f, 0.32f};
        for (int i = 0; i < 6; ++i) {
            float x = -3.5f + i * 1.35f, y = Jitter(1000 + i, -0.55f, 0.15f);
            p.Rect(x, y, 0.45f, 0.035f, crack, 1, Jitter(1010 + i, -25, 25));
            p.Rect(x + 0.3f, y - 0.06f, 0.3f, 0.03f, crack, 1, Jitter(1020 + i, -40, 40));
        }
        for (int i = 0; i < 8; ++i)
            p.Rect(Jitter(1030 + i, -3.8f, 3.8f), Jitter(1040 + i, -0.6f, 0.2f), 0.08f, 0.06f, Shade(crack, 1.2f), 2);
    };
    plan.roadItems.push_back([=](Painter& p) {
        Skull(p, -2.2f, kRoadTop + 0.1f, 1, bone, Color{0.25f, 0.17f, 0.13f}, 4);
        Bone(p, -1.75f, kRoadTop - 0.02f, 0.34f, 12, bone, 4);
        Bone(p, -2.65f, kRoadTop - 0.04f, 0.28f, -20, bone, 4);
    });
    plan.roadItems.push_back([=](Painter& p) { Cactus(p, 2.2f, kRoadTop - 0.08f, 0.55f, cactus, 4); });
    return plan;
}

// ---- chapter 3: the castle of the dead ---------------------------------------------------

void Grave(Painter& p, float x, float baseY, float h, Color stone, int dz) {
    p.Rect(x, baseY + h * 0.4f, h * 0.55f, h * 0.8f, stone, dz);
    p.Blob(x, baseY + h * 0.78f, h * 0.28f, stone, dz);
    p.Rect(x, baseY + h * 0.55f, h * 0.06f, h * 0.34f, Shade(stone, 0.7f), dz + 1);
    p.Rect(x, baseY + h * 0.6f, h * 0.22f, h * 0.06f, Shade(stone, 0.7f), dz + 1);
}

Plan DeadCastle() {
    const Color skyTop{0.09f, 0.07f, 0.19f}, horizon{0.36f, 0.23f, 0.43f};
    const Color far{0.22f, 0.16f, 0.3f}, castle{0.15f, 0.11f, 0.22f}, glow{1, 0.8f, 0.36f};
    const Color soil{0.21f, 0.19f, 0.27f}, dead{0.11f, 0.09f, 0.14f}, stone{0.47f, 0.45f, 0.53f};
    Plan plan;
    plan.layers.push_back({"sky", 1, true, false, 9, 17, kSkyY, kSky, [=](Painter& p) {
        SkyBands(p, skyTop, horizon, 1.5f, 11.1f, 14);
        for (int i = 0; i < 28; ++i) {
            float s = Jitter(1200 + i, 0.035f, 0.07f);
            p.Rect(Jitter(1100 + i, -4.4f, 4.4f), Jitter(1150 + i, 4.2f, 9.4f), s, s,
                   Color{1, 1, 0.9f, Jitter(1250 + i, 0.5f, 1)}, 2, 45);
        }
        Glow(p, 1.7f, 6.5f, 0.65f, Color{0.96f, 0.95f, 0.86f});
        p.Blob(1.5f, 6.65f, 0.13f, Color{0.84f, 0.83f, 0.76f}, 5);
        p.Blob(1.95f, 6.3f, 0.09f, Color{0.84f, 0.83f, 0.76f}, 5);
    }});
    plan.layers.push_back({"cloud", 0.96f, false, false, 12, 4, 6.5f, kCloud, [](Painter& p) {
        const Color c{0.27f, 0.21f, 0.36f, 0.85f};
        Cloud(p, -3.6f, 6.2f, 1.2f, c);
        Cloud(p, 2.8f, 7.6f, 0.9f, c);
        const Color bat{0.05f, 0.04f, 0.07f};
        for (auto [x, y] : {std::pair{-0.6f, 5.9f}, {-0.1f, 6.3f}, {0.3f, 5.8f}}) {
            p.Rect(x - 0.07f, y, 0.15f, 0.04f, bat, 1, 28);
            p.Rect(x + 0.07f, y, 0.15f, 0.04f, bat, 1, -28);
        }
    }});
    plan.layers.push_back({"far", 0.9f, false, false, 12, 4, 1, kFar, [=](Painter& p) {
        for (int i = 0; i < 8; ++i)
            p.Peak(-5.5f + i * 1.55f, 2.6f, Jitter(1300 + i, 0.9f, 1.5f), Jitter(1320 + i, 1.2f, 2.6f),
                   Shade(far, i % 2 ? 0.9f : 1.0f));
        p.Rect(0, 2.05f, 12, 1.5f, far, 3);
        p.Rect(0, 2.7f, 12, 0.3f, WithAlpha(horizon, 0.4f), 4);
    }});
    plan.layers.push_back({"mid", 0.6f, false, false, 10, 4, 0.5f, kMid, [=](Painter& p) {
        p.Peak(1, 1.5f, 4.2f, 1.3f, Shade(castle, 1.15f), 0);
        p.Rect(1, 3.05f, 2.0f, 2.1f, castle, 2);
        Battlements(p, 1, 4.1f, 2.0f, castle, 2);
        Tower(p, -0.35f, 2.2f, 0.75f, 2.5f, castle, Shade(castle, 0.8f), glow, 3);
        Tower(p, 2.4f, 2.3f, 0.8f, 2.8f, castle, Shade(castle, 0.8f), glow, 3);
        Tower(p, 1.0f, 4.2f, 0.5f, 0.9f, castle, Shade(castle, 0.8f), glow, 3);
        p.Rect(0.65f, 3.1f, 0.16f, 0.26f, glow, 5);
        p.Rect(1.35f, 3.4f, 0.16f, 0.26f, WithAlpha(glow, 0.8f), 5);
        p.Rect(1, 2.35f, 0.5f, 0.7f, Shade(castle, 0.6f), 5);
        p.Peak(-3.6f, 1.5f, 2.2f, 0.9f, Shade(castle, 1.25f), 1);
        Grave(p, -3.9f, 1.9f, 0.45f, Shade(stone, 0.55f), 2);
        Grave(p, -3.2f, 1.85f, 0.38f, Shade(stone, 0.5f), 2);
        p.Rect(0, 1.1f, 10, 1.0f, Shade(castle, 1.3f), 8);
        p.Rect(0, 1.65f, 10, 0.3f, WithAlpha(horizon, 0.3f), 9);
    }});
    plan.layers.push_back({"near", 0.3f, false, false, 9, 4, 0.2f, kNear, [=](Painter& p) {
        p.Rect(0, 0.6f, 9, 0.6f, soil, 0);
        DeadTree(p, -3.2f, 0.8f, 2.6f, dead, 2);
        DeadTree(p, 2.9f, 0.8f, 3.1f, dead, 2);
        // An iron fence between them, and the graves behind it.
        Grave(p, -0.9f, 0.82f, 0.55f, stone, 2);
        Grave(p, 0.35f, 0.84f, 0.65f, Shade(stone, 0.92f), 2);
        Grave(p, 1.3f, 0.8f, 0.5f, stone, 2);
        for (int i = 0; i < 15; ++i) {
            float x = -1.75f + i * 0.25f;
            p.Rect(x, 1.15f, 0.04f, 0.7f, dead, 5);
            p.Peak(x, 1.5f, 0.04f, 0.08f, dead, 5);
        }
        p.Rect(0, 1.35f, 3.6f, 0.05f, dead, 5);
        p.Rect(0, 1.0f, 3.6f, 0.05f, dead, 5);
        p.Rect(0, 0.86f, 9, 0.06f, Shade(soil, 0.8f), 1);
    }});
    plan.layers.push_back({"verge", 0, false, true, kRoadWidth, kVergeHeight, BgFollow::kDefaultBoardTopY + kVergeHeight / 2,
                           kVerge, [=](Painter& p) {
        const Color shroom{0.7f, 0.46f, 0.96f};
        for (int i = 0; i < 5; ++i) {
            float x = -3.4f + i * 1.6f + Jitter(1400 + i, -0.3f, 0.3f), top = BgFollow::kDefaultBoardTopY + kVergeHeight;
            p.Rect(x, top + 0.02f, 0.03f, 0.1f, Color{0.85f, 0.82f, 0.9f}, 1);
            p.Peak(x, top + 0.06f, 0.08f, 0.07f, shroom, 2);
            p.Blob(x, top + 0.06f, 0.12f, WithAlpha(shroom, 0.2f), 1);
        }
        Tufts(p, -3.9f, 4, BgFollow::kDefaultBoardTopY + kVergeHeight, Shade(soil, 1.4f), 1450, 1);
    }, Shade(soil, 0.8f)});

    plan.road = {0.33f, 0.31f, 0.38f};
    plan.paintRoad = [=](Painter& p) {
        p.Rect(0, kRoadTop - 0.04f, kRoadWidth, 0.1f, Shade(stone, 0.7f), 1);
        // Cobbles, each row shifted by half a stone; thirteen to a tile, so the rows run on
        // across the seams.
        const float step = kRoadWidth / 13;
        int n = 0;
        for (int row = 0; row < 5; ++row) {
            float y = 0.05f - row * 0.52f, first = -kRoadWidth / 2 + (row % 2 ? 0 : step / 2);
            for (int k = 0; k < 13; ++k, ++n)
                p.Rect(first + k * step, y, step - 0.09f, 0.42f, Shade(stone, Jitter(1500 + n, 0.78f, 0.95f)), 1);
        }
    };
    plan.roadItems.push_back([=](Painter& p) { Grave(p, -2.2f, kRoadTop - 0.08f, 0.62f, stone, 4); });
    plan.roadItems.push_back([=](Painter& p) {
        for (int i = 0; i < 3; ++i) {
            float x = 1.7f + i * 0.16f, h = 0.2f - 0.05f * (i % 2);
            p.Rect(x, kRoadTop - 0.06f + h / 2, 0.06f, h, Color{0.95f, 0.92f, 0.82f}, 4);
            p.Blob(x, kRoadTop - 0.01f + h, 0.03f, Color{1, 0.75f, 0.25f}, 5);
            p.Blob(x, kRoadTop - 0.01f + h, 0.1f, WithAlpha(glow, 0.2f), 3);
        }
    });
    return plan;
}

// ---- the template -------------------------------------------------------------------------

void BuildLayer(GameObject& root, BgMainMgr& main, const LayerPlan& plan) {
    GameObject* go = GameObject::Create(plan.name, root.GetTransform());
    // The tile sits at the layer's origin: the bottom alignment moves the layer by the tile's height.
    go->GetTransform()->SetLocalPosition({0, plan.y, 0});
    auto* layer = go->AddComponent<BgFollow>();
    layer->rate = plan.rate;
    layer->isJustFollowCamera = plan.followCamera;
    layer->isNeedToBeCloseToBottomBoardTop = plan.closeToBoard;
    auto paint = plan.paint;
    const float w = plan.width, h = plan.height, y = plan.y;
    const int order = plan.order;
    const Color base = plan.base;
    GameObject* tile = BgTile::Make("template", go->GetTransform(), [=](GameObject& t) {
        bg_shapes::AddSprite(t, w, h, base, order);
        Painter p(t, order, y);
        if (paint) paint(p);
    });
    layer->template_ = tile;
    main.bgFollows.emplace_back(layer);
}

void BuildRoad(GameObject& root, const Plan& plan) {
    GameObject* go = GameObject::Create("road", root.GetTransform());
    auto* road = go->AddComponent<RoadMgr>();
    road->container = GameObject::Create("container", go->GetTransform())->GetTransform();
    auto paint = plan.paintRoad;
    auto items = plan.roadItems;
    const Color colour = plan.road;
    const float y = (kRoadTop + kRoadBottom) / 2;
    GameObject* mock = BgTile::Make("roadMockPrefab", go->GetTransform(), [=](GameObject& t) {
        bg_shapes::AddSprite(t, kRoadWidth, kRoadTop - kRoadBottom, colour, kRoad);
        Painter p(t, kRoad, y);
        if (paint) paint(p);
        auto* tileRoad = t.AddComponent<Road>();
        for (size_t i = 0; i < items.size(); ++i) {
            GameObject* item = p.Group("item" + std::to_string(i));
            Painter inItem = p.Under(*item);
            items[i](inItem);
            tileRoad->mayHideItems.emplace_back(item);
        }
    });
    mock->GetTransform()->SetLocalPosition({0, y, 0});
    road->roadMockPrefab = mock;
}

void BuildBackground(GameObject& root, const Plan& plan) {
    auto* main = root.AddComponent<BgMainMgr>();
    BuildRoad(root, plan);
    for (const LayerPlan& layer : plan.layers) BuildLayer(root, *main, layer);
}

std::string PathOf(int bgId) { return PrefabPathConfig::BACKGROUND_PREFAB_PATH + "/Chapter" + std::to_string(bgId) + "Bg"; }

const bool registered = [] {
    const std::pair<int, Plan (*)()> chapters[] = {{1, MistyForest}, {2, BoneCanyon}, {3, DeadCastle}};
    for (const auto& chapter : chapters) {
        Plan (*plan)() = chapter.second;
        platform::Templates::Register(PathOf(chapter.first), [plan](GameObject& root) { BuildBackground(root, plan()); });
    }
    return true;
}();

}  // namespace
}  // namespace game
