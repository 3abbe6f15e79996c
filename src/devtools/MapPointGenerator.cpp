/*
 * Spreads markers along a chain of preset points and builds the scene in which a developer tries
 * this out. A run reads the points from one container, measures the chain, walks it segment by
 * segment and puts the markers into a second container. The measurements and the walked distance
 * live in public fields that each run resets, while markers of earlier runs stay until one of the
 * two clearing methods is called. Three buttons in the scene start the run and the two ways of
 * clearing.
 */
#include "devtools/MapPointGenerator.h"

#include <cmath>

#include "devtools/DevScenes.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiFactory.h"

namespace game {

namespace {
float Length(platform::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
// One pass never needs more steps than this; more means the chain is broken.
constexpr int kMaxStepsPerPass = 101;
}  // namespace

// The position is copied unchanged from the preset points' frame, so the marker container has to
// share the origin of the preset container for the markers to lie on the road.
void MapPointGenerator::CreateOnePoint(platform::Vec2 pos) {
    platform::GameObject* go = platform::Templates::Instantiate(blackPoint, blackPointContainer.Get());
    if (!go) {
        platform::Log::Error("map point generator: no marker template " + blackPoint);
        return;
    }
    go->SetActive(true);
    if (auto* rt = go->GetRectTransform()) rt->SetAnchoredPosition(pos);
}

// The map takes the road image's size before any check, so it is resized even when the run then
// places nothing. In the scene below it grows from 600 by 980 to 660 by 1040.
void MapPointGenerator::GenBlackPoint() {
    if (auto* map = chapterMapContainer.Get())
        if (auto* road = roadImgRT.Get()) map->SetSizeDelta(road->SizeDelta());

    // Each run starts afresh: carrying the last run's points and distances over would place a
    // second run's markers elsewhere.
    preSetPoint.clear();
    totalDistance = 0;
    averageDistance = 0;
    accumulateDistance = 0;
    if (auto* c = container.Get())
        for (int i = 0; i < c->ChildCount(); ++i)
            if (auto* rt = c->GetChild(i)->GetGameObject()->GetRectTransform()) preSetPoint.emplace_back(rt);
    const int n = static_cast<int>(preSetPoint.size());
    if (n == 0) {
        platform::Log::Warning("map point generator: the container has no preset points, nothing placed");
        return;
    }
    if (pointNum < 2) {
        platform::Log::Warning("map point generator: pointNum " + std::to_string(pointNum) + " is below 2, nothing placed");
        return;
    }
    std::vector<platform::Vec2> p;
    p.reserve(n);
    // A reference that has gone empty counts as the origin, which keeps the indices of p in step
    // with preSetPoint.
    for (auto& r : preSetPoint) p.push_back(r.Get() ? r->AnchoredPosition() : platform::Vec2{});

    // The last segment stays out of the total; the road images were authored with it so.
    for (int k = 1; k <= n - 2; ++k) totalDistance += Length(p[k] - p[k - 1]);
    // The two ends get their markers separately, which leaves pointNum - 2 for the walk. Taking
    // 0.01 off each spacing keeps rounding from pushing the walk beyond the measured length: with
    // pointNum 24, the 22 passes use up the total less 0.22. With pointNum 2 this divides by zero,
    // but the floating-point result is never used, since the loop below makes no pass.
    averageDistance = totalDistance / static_cast<float>(pointNum - 2) - 0.01f;

    CreateOnePoint(p[0]);
    // s is the end point of the next segment to walk. It lives outside the passes, so each one
    // goes on where the last stopped.
    int s = 1;
    for (int r = 1; r <= pointNum - 2; ++r) {
        int steps = 0;
        while (accumulateDistance < averageDistance) {
            if (steps >= kMaxStepsPerPass) {
                platform::Log::Warning("while count max");
                return;
            }
            // Giving up here keeps the markers placed so far and leaves out the end marker.
            if (s >= n) {
                platform::Log::Warning("map point generator: the walk ran past the last preset point");
                return;
            }
            ++steps;
            const platform::Vec2 seg = p[s] - p[s - 1];
            const float len = Length(seg);
            accumulateDistance += len;
            if (accumulateDistance > averageDistance) {
                const platform::Vec2 unit = len > 0 ? seg * (1.0f / len) : platform::Vec2{};
                // The overshoot is taken back from the segment's end. With spacing 9 and segments
                // of 4, the third segment brings the sum to 12, which is 3 too far, so the marker
                // goes 1 into that segment.
                CreateOnePoint(p[s - 1] + unit * (len - (accumulateDistance - averageDistance)));
            }
            ++s;
        }
        // The overshoot counts towards the next marker; in that example the next pass starts at 3
        // and places its marker at 18 along the road. Resetting to zero would stretch the spacing.
        accumulateDistance -= averageDistance;
    }
    CreateOnePoint(p[n - 1]);
}

void MapPointGenerator::ClearBlackPointAndMark() {
    auto* c = blackPointContainer.Get();
    if (!c) return;
    // Hidden at once; the objects themselves go at the end of the frame.
    std::vector<platform::GameObject*> children;
    // The children are collected first, so that hiding and destroying them cannot disturb the walk
    // by index.
    for (int i = 0; i < c->ChildCount(); ++i) children.push_back(c->GetChild(i)->GetGameObject());
    for (auto* go : children) {
        go->SetActive(false);
        platform::Destroy(go);
    }
}

// Takes away only the pictures: the marker objects stay in the container and keep their positions.
void MapPointGenerator::ClearBlackPointAndSaveMark() {
    auto* c = blackPointContainer.Get();
    if (!c) return;
    for (auto* image : c->GetGameObject()->GetComponentsInChildren<platform::Image>(false)) platform::Destroy(image);
}

// ---- templates and scene ----

namespace {

using platform::GameObject;
using platform::UiFactory;

REGISTER_TEMPLATE(MapPointGenerator::kBlackPointPath, true, [](GameObject& root) {
    root.GetRectTransform()->SetSizeDelta({14, 14});
    UiFactory::AddImage(&root, "", {0.08f, 0.07f, 0.07f, 1});
});

// A winding road of preset points over the map area, as a chapter map is drawn.
void BuildMapPointGeneratorScene() {
    GameObject* canvas = devtools::BuildDevCanvas("地图点生成器");
    auto* gen = canvas->AddComponent<MapPointGenerator>();
    GameObject* map = UiFactory::Node(canvas, "chapterMapContainer", {0, 10}, {600, 980});
    UiFactory::AddPanel(map, {0.62f, 0.78f, 0.5f, 1});
    GameObject* road = UiFactory::Node(map, "roadImg", {0, 0}, {660, 1040});
    UiFactory::AddImage(road, "", {0.85f, 0.72f, 0.5f, 0.25f});
    GameObject* points = UiFactory::Node(map, "container", {0, 0}, {660, 1040});
    // Preset points close together, as a drawn road has them: markers land within segments.
    constexpr int kPresetPoints = 60;
    for (int i = 0; i < kPresetPoints; ++i) {
        const float t = static_cast<float>(i) / (kPresetPoints - 1);
        // The road climbs from -470 to 470 while x swings up to 230 to either side. Neighbouring
        // points are at most about 39 units apart and the spacing for 24 markers comes to more
        // than 41, so no segment is longer than one spacing.
        const platform::Vec2 pt{230 * std::sin(t * 9.0f), -470 + 940 * t};
        GameObject* dot = UiFactory::Node(points, "p" + std::to_string(i), pt, {12, 12});
        UiFactory::AddImage(dot, "", {0.85f, 0.3f, 0.2f, 1});
    }
    // Same place and size as the preset container, as CreateOnePoint needs.
    GameObject* markers = UiFactory::Node(map, "blackPointContainer", {0, 0}, {660, 1040});
    gen->container = points->GetTransform();
    gen->blackPointContainer = markers->GetTransform();
    gen->chapterMapContainer = map->GetRectTransform();
    gen->roadImgRT = road->GetRectTransform();
    gen->pointNum = 24;

    auto* genBtn = UiFactory::MakeButton(canvas->GetTransform(), "genBlackPointBtn", "生成", {-230, -570}, {200, 72});
    auto* clearBtn = UiFactory::MakeButton(canvas->GetTransform(), "clearBlackPointAndMarkBtn", "清除", {0, -570}, {200, 72});
    auto* keepBtn = UiFactory::MakeButton(canvas->GetTransform(), "clearBlackPointAndSaveMarkBtn", "清除图片", {230, -570}, {200, 72});
    // Passing gen as the second argument ties the listener to the component whose pointer it
    // captures.
    genBtn->onClick.AddListener([gen] { gen->GenBlackPoint(); }, gen);
    clearBtn->onClick.AddListener([gen] { gen->ClearBlackPointAndMark(); }, gen);
    keepBtn->onClick.AddListener([gen] { gen->ClearBlackPointAndSaveMark(); }, gen);
}

const bool registered = platform::SceneRegistry::Register("MapPointGenerator", BuildMapPointGeneratorScene);

}  // namespace
}  // namespace game
