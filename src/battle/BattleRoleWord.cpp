#include "battle/BattleRoleWord.h"

#include <exception>

#include "battle/effect/EffectLooks.h"
#include "data/config/PrefabPathConfig.h"
#include "foundation/DebugLogUtil.h"
#include "framework/ObjMgr.h"
#include "framework/TimeMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace game {

void BattleRoleWord::Show(const std::string& content1, platform::Vec3 localPos, float duration, Action complete1) {
    complete = std::move(complete1);
    content = content1;
    if (platform::Text* t = text.Get()) t->text = content1;
    GetTransform()->SetLocalPosition(localPos);
    const uint64_t play = ++play_;
    if (TimeMgr* time = TimeMgr::instance) {
        time->StopDelayCor(hideRoutine);
        hideRoutine = time->DelayDo(duration, [self = platform::Ref<BattleRoleWord>(this), play] {
            if (BattleRoleWord* word = self.Get()) word->OnShowEnd(play);
        });
    }
}

void BattleRoleWord::OnShowEnd(uint64_t play) {
    if (play != play_) return;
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
    root.GetTransform()->SetLocalScale({0.01f, 0.01f, 1});
    root.GetRectTransform()->SetSizeDelta({320, 76});
    auto* canvas = root.AddComponent<platform::Canvas>();
    canvas->renderMode = platform::RenderMode::WorldSpace;
    canvas->sortingLayerName = effect_looks::kLayer;
    canvas->sortingOrder = effect_looks::kOrder + 10;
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
