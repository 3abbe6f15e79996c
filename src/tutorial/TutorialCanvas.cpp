/*
 * Builds the tutorial overlay once and then keeps it in step with the screen. Create makes the
 * nodes from back to front and stores each piece in TutorialMgr, which shows, hides and fills them
 * from then on; the component itself goes on last, when those pieces exist. Every frame LateUpdate
 * moves the tap-to-continue caption to a free height and then takes over the window canvas's
 * camera if it has changed. The caption search works in the overlay root's own units, so graphics
 * at any depth can be compared.
 */
#include "tutorial/TutorialCanvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/WindowMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiFactory.h"
#include "tutorial/TutorialBtnClickTipsLight.h"
#include "tutorial/TutorialMgr.h"

namespace game {

using platform::GameObject;
using platform::UiFactory;

// Attach clears the running state but leaves the overlay pieces alone, so what Create stored
// beforehand survives.
void TutorialCanvas::Awake() { TutorialMgr::instance().Attach(this); }

// Detach does nothing while a different live canvas is attached, so an old overlay going late
// cannot wipe a newer one's state.
void TutorialCanvas::OnDestroy() { TutorialMgr::instance().Detach(this); }

namespace {
constexpr float kCaptionY = -470;  // low on the screen, when nothing is in the way
constexpr float kCaptionGap = 16;
constexpr float kCaptionStep = 20;

// A node's rectangle in the overlay root's units.
platform::Rect RectIn(platform::Transform* root, platform::RectTransform* rt) {
    platform::Vec3 c[4];
    rt->GetWorldCorners(c);
    // The bounds start inside out, so the first corner replaces all four. Taking the minimum and
    // maximum over every corner also gives the enclosing box of a rotated or mirrored node.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const platform::Vec3& w : c) {
        platform::Vec3 p = root->InverseTransformPoint(w);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
// Strict comparisons let touching edges pass: a box from y 0 to 10 does not overlap one that
// starts at 10.
bool Overlaps(const platform::Rect& a, const platform::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
}  // namespace

void TutorialCanvas::PlaceContinueCaption() {
    TutorialMgr& mgr = TutorialMgr::instance();
    platform::Text* text = mgr.clickEveryWhereToContinueText.Get();
    if (!text || !text->GetGameObject()->ActiveInHierarchy()) return;
    platform::Transform* root = GetTransform();
    auto* captionRt = text->GetGameObject()->GetRectTransform();
    auto* rootRt = GetGameObject()->GetRectTransform();
    if (!captionRt || !rootRt) return;
    std::vector<platform::Rect> shown;
    float below = kCaptionY;  // the preferred centre: under the lowest bubble
    bool bubble = false;
    auto collect = [&](platform::Transform* layer) {
        if (!layer) return;
        for (platform::Graphic* g : layer->GetGameObject()->GetComponentsInChildren<platform::Graphic>()) {
            auto* rt = g->GetGameObject()->GetRectTransform();
            // Nearly transparent graphics, such as clear press areas, are no obstacle for the
            // caption.
            if (!rt || !g->Enabled() || g->color.a <= 0.01f) continue;
            const platform::Rect r = RectIn(root, rt);
            if (r.width <= 0 || r.height <= 0 || r.width >= rootRt->Size().x * 0.98f) continue;  // full-screen layers hide nothing
            shown.push_back(r);
            if (g->GetGameObject()->Name() == "bubble") {
                // The caption's centre goes a gap and half its height below the bubble's bottom
                // edge: with the bottom at -100 and a caption 70 high, -100 - 16 - 35 = -151.
                const float y = r.y - kCaptionGap - captionRt->Size().y / 2;
                // The first bubble replaces the default height even when it lies higher; after
                // that the lowest one wins.
                below = bubble ? std::min(below, y) : y;
                bubble = true;
            }
        }
    };
    collect(mgr.container.Get());
    // World-placed fingers are siblings of the template, so its parent is searched; a finger
    // parented to a copied control is already found under the container.
    if (GameObject* finger = mgr.btnClickTipsAnim.Get()) collect(finger->GetTransform()->Parent());
    // The furthest the caption's centre may go from the middle, keeping 8 units of margin: a root
    // 1280 high and a caption 70 high give 640 - 35 - 8 = 597.
    const float half = rootRt->Size().y / 2 - captionRt->Size().y / 2 - 8;
    const platform::Vec3 at = captionRt->LocalPosition();
    // Only the height is tried; x stays where the caption already is.
    auto clear = [&](float y) {
        platform::Rect r{at.x - captionRt->Size().x / 2, y - captionRt->Size().y / 2, captionRt->Size().x, captionRt->Size().y};
        return std::none_of(shown.begin(), shown.end(), [&](const platform::Rect& s) { return Overlaps(r, s); });
    };
    // From the preferred height down to the bottom, then up from it to the top.
    float pick = std::clamp(below, -half, half);
    bool found = false;
    // From -151 this tries -151, -171, -191 and so on; the upward pass then starts at -131. If
    // neither finds room, pick keeps the clamped preferred height and the caption overlaps
    // something rather than vanishing.
    for (float y = std::clamp(below, -half, half); y >= -half && !found; y -= kCaptionStep)
        if (clear(y)) pick = y, found = true;
    for (float y = std::clamp(below, -half, half) + kCaptionStep; y <= half && !found; y += kCaptionStep)
        if (clear(y)) pick = y, found = true;
    if (std::fabs(at.y - pick) > 0.01f) captionRt->SetLocalPosition({at.x, pick, at.z});
}

void TutorialCanvas::LateUpdate() {
    // Comes before the early returns below, so the caption is placed even without a window canvas
    // or a camera change.
    PlaceContinueCaption();
    platform::Canvas* own = canvas.Get();
    platform::Canvas* windows = WindowMgr::instance ? WindowMgr::instance->canvas.Get() : nullptr;
    if (!own || !windows) return;
    platform::Camera* cam = windows->worldCamera.Get();
    if (own->worldCamera.Get() == cam) return;
    own->worldCamera = cam;
    own->Refresh();
}

TutorialCanvas* TutorialCanvas::Create(platform::Transform* parent) {
    TutorialMgr& mgr = TutorialMgr::instance();
    GameObject* root = GameObject::CreateUi("TutorialMgr", parent);
    auto* c = root->AddComponent<platform::Canvas>();
    // Like the window canvas: an overlay until a scene's camera arrives, then on that camera,
    // so a tutorial's copy placed at a window control's world position lands on it.
    c->renderMode = platform::RenderMode::ScreenSpaceCamera;
    c->sortingLayerName = "Window";
    c->sortingOrder = kSortingOrder;
    c->Refresh();

    GameObject* maskGo = UiFactory::FullScreen(root, "mask");
    mgr.mask = UiFactory::AddImage(maskGo, "Texture/tutorial/mask", {1, 1, 1, 0.7f});
    maskGo->SetActive(false);

    mgr.container = UiFactory::FullScreen(root, "container")->GetTransform();

    GameObject* catcher = UiFactory::FullScreen(root, "fullScreenBtn");
    // Clear, but it takes the press.
    auto* catcherImage = UiFactory::AddImage(catcher, "", {0, 0, 0, 0});
    // Has no listener yet; BindFullScreenBtnClickAndShow adds one for each waiting step.
    auto* btn = catcher->AddComponent<platform::Button>();
    btn->targetGraphic = catcherImage;
    mgr.fullScreenBtn = btn;
    catcher->SetActive(false);

    GameObject* caption = UiFactory::Node(root, "clickEveryWhereToContinueText", {0, kCaptionY}, {640, 70});
    platform::Text* text = UiFactory::AddText(caption, "点击任意位置继续", 36, {1, 0.96f, 0.84f, 1});
    // The caption lies above the catcher, so as a raycast target it would swallow taps meant to
    // continue.
    text->raycastTarget = false;
    auto* outline = caption->AddComponent<platform::Outline>();
    outline->effectColor = {0.11f, 0.09f, 0.13f, 0.9f};
    outline->effectDistance = {2, -2};
    mgr.clickEveryWhereToContinueText = text;
    caption->SetActive(false);

    GameObject* tipsLayer = UiFactory::FullScreen(root, "tipsLayer");
    // Built while its layer is off, so the template never starts pulsing.
    tipsLayer->SetActive(false);
    // If the template cannot be loaded the reference stays unset, and world-placed fingers are
    // then refused with a warning.
    if (GameObject* tmpl =
            platform::Templates::Instantiate(TutorialBtnClickTipsLight::PREFAB_PATH, tipsLayer->GetTransform())) {
        tmpl->SetName("btnClickTipsAnim");
        // Must be off before the layer is switched on again below, or the template itself would
        // show.
        tmpl->SetActive(false);
        mgr.btnClickTipsAnim = tmpl;
    }
    tipsLayer->SetActive(true);

    auto* overlay = root->AddComponent<TutorialCanvas>();
    overlay->canvas = c;
    return overlay;
}

}  // namespace game
