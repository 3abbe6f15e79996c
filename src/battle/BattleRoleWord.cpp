#include "battle/BattleRoleWord.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/effect/EffectLooks.h"
#include "data/config/PrefabPathConfig.h"
#include "foundation/DebugLogUtil.h"
#include "framework/ObjMgr.h"
#include "framework/TimeMgr.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace game {

namespace {
// The bubbles on show, in no order; PlaceAll sorts them by when they were shown.
std::vector<platform::Ref<BattleRoleWord>>& Showing() {
    static std::vector<platform::Ref<BattleRoleWord>> words;
    return words;
}
uint64_t nextShow = 0;
long long placedFrame = -1;
constexpr float kTailHeight = 24;
constexpr float kApart = 0.08f;    // world units between two bubbles
constexpr float kMargin = 0.06f;   // world units from the view's edge
}  // namespace

platform::Vec2 BattleRoleWord::TextSize(const platform::Text& t) {
    // Monsters say the same few lines over and over: each line's size is laid out once.
    struct Measured {
        int fontSize;
        float lineSpacing;
        bool richText, wrap;
        uint64_t generation;
        platform::Vec2 size;
    };
    static auto* sizes = new std::unordered_map<std::string, Measured>;
    const bool wrap = t.horizontalOverflow == platform::Text::Overflow::Wrap;
    const uint64_t generation = platform::TextMeasure::Generation();
    auto it = sizes->find(t.text);
    if (it != sizes->end() && it->second.fontSize == t.fontSize && it->second.lineSpacing == t.lineSpacing &&
        it->second.richText == t.richText && it->second.wrap == wrap && it->second.generation == generation)
        return it->second.size;
    const platform::TextLayout l = t.Layout(kMaxTextWidth);
    if (sizes->size() >= 1024) sizes->clear();
    (*sizes)[t.text] = {t.fontSize, t.lineSpacing, t.richText, wrap, generation, {l.width, l.height}};
    return {l.width, l.height};
}

void BattleRoleWord::FitText() {
    platform::Text* t = text.Get();
    if (!t) return;
    const platform::Vec2 size = TextSize(*t);
    const float w = std::max(120.0f, std::min(kMaxTextWidth, size.x) + 2 * kPadX);
    const float h = std::max(76.0f, size.y + 2 * kPadY);
    GetGameObject()->GetRectTransform()->SetSizeDelta({w, h});
    if (auto* bg = GetTransform()->Find("bg")) bg->GetGameObject()->GetRectTransform()->SetSizeDelta({w, h});
    t->GetGameObject()->GetRectTransform()->SetSizeDelta({w - 2 * kPadX + 4, h - 2 * kPadY + 8});
    if (auto* tail = GetTransform()->Find("tail")) tail->SetLocalPosition({0, -h / 2 - kTailHeight / 2 + 4, 0});
}

platform::Rect BattleRoleWord::WorldRect() const {
    const platform::Vec3 p = GetTransform()->Position();
    const platform::Vec3 scale = GetTransform()->LossyScale();
    const platform::Vec2 sd = GetGameObject()->GetRectTransform()->SizeDelta();
    const platform::Vec2 size{sd.x * std::fabs(scale.x), sd.y * std::fabs(scale.y)};
    return {p.x - size.x / 2, p.y - size.y / 2, size.x, size.y};
}

void BattleRoleWord::PlaceAll() {
    const long long frame = static_cast<long long>(platform::Time::FrameCount());
    if (frame == placedFrame) return;
    placedFrame = frame;
    auto& words = Showing();
    words.erase(std::remove_if(words.begin(), words.end(), [](const platform::Ref<BattleRoleWord>& w) { return !w; }), words.end());
    // Kept across frames, so that placing allocates nothing once they have grown.
    static std::vector<BattleRoleWord*> order;
    static std::vector<platform::Rect> placed;
    order.clear();
    placed.clear();
    for (const auto& w : words) order.push_back(w.Get());
    std::sort(order.begin(), order.end(), [](BattleRoleWord* a, BattleRoleWord* b) { return a->shownAt_ < b->shownAt_; });
    platform::Camera* cam = platform::Camera::Main();
    for (BattleRoleWord* w : order) {
        platform::Transform* t = w->GetTransform();
        t->SetLocalPosition(w->anchor_);
        const platform::Vec3 speaker = t->Position();
        platform::Rect r = w->WorldRect();
        float dx = 0, dy = 0;
        float top = 1e9f;
        if (cam) {
            const platform::Vec3 c = cam->GetTransform()->Position();
            const float halfH = cam->OrthographicSize(), halfW = halfH * cam->Aspect();
            const float left = c.x - halfW + kMargin, right = c.x + halfW - kMargin;
            if (r.x < left) dx = left - r.x;
            else if (r.x + r.width > right) dx = right - (r.x + r.width);
            r.x += dx;
            top = c.y + halfH - kMargin;
        }
        // Raised clear of every earlier bubble it meets, until it meets none.
        for (bool moved = true; moved;) {
            moved = false;
            for (const platform::Rect& o : placed)
                if (r.x < o.x + o.width + kApart && o.x < r.x + r.width + kApart && r.y < o.y + o.height + kApart &&
                    o.y < r.y + r.height + kApart) {
                    const float up = o.y + o.height + kApart - r.y;
                    r.y += up;
                    dy += up;
                    moved = true;
                }
        }
        // Never off the top: a bubble with no room above stays at the edge.
        if (r.y + r.height > top) {
            const float down = r.y + r.height - top;
            r.y -= down;
            dy -= down;
        }
        t->SetPosition({speaker.x + dx, speaker.y + dy, speaker.z});
        // The tail still points at the speaker, within the bubble's rounded body.
        if (auto* tail = t->Find("tail")) {
            const float half = w->GetGameObject()->GetRectTransform()->SizeDelta().x / 2 - 30;
            const platform::Vec3 at = tail->LocalPosition();
            const float sx = t->LossyScale().x;
            tail->SetLocalPosition({std::clamp(sx != 0 ? -dx / sx : 0.0f, -half, half), at.y, at.z});
        }
        placed.push_back(r);
    }
}

void BattleRoleWord::LateUpdate() { PlaceAll(); }

void BattleRoleWord::OnDisable() {
    auto& words = Showing();
    words.erase(std::remove_if(words.begin(), words.end(), [this](const platform::Ref<BattleRoleWord>& w) { return !w || w.Get() == this; }),
                words.end());
}

void BattleRoleWord::Show(const std::string& content1, platform::Vec3 localPos, float duration, Action complete1) {
    complete = std::move(complete1);
    content = content1;
    if (platform::Text* t = text.Get()) t->text = content1;
    FitText();
    anchor_ = localPos;
    GetTransform()->SetLocalPosition(localPos);
    shownAt_ = ++nextShow;
    auto& words = Showing();
    if (std::none_of(words.begin(), words.end(), [this](const platform::Ref<BattleRoleWord>& w) { return w.Get() == this; }))
        words.emplace_back(this);
    placedFrame = -1;
    PlaceAll();
    hidePlay_ = ++play_;
    if (TimeMgr* time = TimeMgr::instance) {
        // The earlier play's hide is stopped here, so the wait needs only the bubble: a
        // reference alone fits in the callback without an allocation.
        time->StopDelayCor(hideRoutine);
        hideRoutine = time->DelayDo(duration, [self = platform::Ref<BattleRoleWord>(this)] {
            if (BattleRoleWord* word = self.Get()) word->OnShowEnd();
        });
    }
}

void BattleRoleWord::OnShowEnd() {
    if (hidePlay_ != play_) return;
    hideRoutine = {};
    Action done = std::move(complete);
    complete = nullptr;
    if (done) done();
    Hide();
}

void BattleRoleWord::Hide() {
    // A bubble going with its role has nothing to return; the pool would only warn.
    if (effect_looks::Gone(this) || !ObjMgr::instance) return;
    try {
        ObjMgr::instance->Free<BattleRoleWord>(GetGameObject());
    } catch (const std::exception& e) {
        DebugLogUtil::LogWarning(e.what());
    }
}

void BattleRoleWord::Stop() {
    if (hideRoutine && TimeMgr::instance) TimeMgr::instance->StopDelayCor(hideRoutine);
    hideRoutine = {};
    // A stopped speech never completes, and a due hide of this play must not reach the next one.
    complete = nullptr;
    ++play_;
    Hide();
}

namespace {

// The bubble picture's rounded corners, in its pixels.
constexpr platform::Image::Border kBubbleBorder{24, 24, 24, 24};

const bool wordInTable = ObjMgr::CheckAndAddObjType2Path<BattleRoleWord>(PrefabPathConfig::BATTLE_ROLE_WORD);

// A world-space bubble: 1 canvas unit is one hundredth of a world unit, so the 28-unit text is
// as tall as 28 design pixels in the battle's 7.5-unit-wide view.
REGISTER_TEMPLATE(PrefabPathConfig::BATTLE_ROLE_WORD, true, [](platform::GameObject& root) {
    root.GetTransform()->SetLocalScale({BattleRoleWord::kUnit, BattleRoleWord::kUnit, 1});
    root.GetRectTransform()->SetSizeDelta({320, 76});
    auto* canvas = root.AddComponent<platform::Canvas>();
    canvas->renderMode = platform::RenderMode::WorldSpace;
    canvas->sortingLayerName = effect_looks::kLayer;
    canvas->sortingOrder = effect_looks::kOrder + 10;  // under the damage numbers
    // The drawn bubble: its body sliced over the box, its tail under the middle pointing at the
    // speaker (plain pale shapes while the pictures are missing).
    platform::GameObject* bg = platform::UiFactory::Node(&root, "bg", {0, 0}, {320, 76});
    platform::Image* body = platform::UiFactory::AddImage(bg, "Texture/fx/WordBubble", {1, 1, 0.94f, 0.92f});
    body->type = platform::Image::Type::Sliced;
    body->border = kBubbleBorder;
    body->raycastTarget = false;
    platform::GameObject* tail = platform::UiFactory::Node(&root, "tail", {0, -46}, {32, 24});
    platform::UiFactory::AddImage(tail, "Texture/fx/WordBubbleTail", {1, 1, 0.94f, 0.92f})->raycastTarget = false;
    platform::GameObject* label = platform::UiFactory::Node(&root, "text", {0, 0}, {300, 68});
    platform::Text* t = platform::UiFactory::AddText(label, "", 28, {0.15f, 0.12f, 0.1f, 1});
    t->raycastTarget = false;
    root.AddComponent<BattleRoleWord>()->text = t;
});

}  // namespace
}  // namespace game
