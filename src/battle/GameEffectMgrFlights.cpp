// The reward flights and the drop that flies off, and their gathering at a scene switch.
#include <typeindex>

#include "battle/GameEffectMgr.h"
#include "battle/effect/GameEffectDropItem.h"
#include "battle/effect/GameEffectFlyRes.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/AudioEnums.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/GameEvent.h"
#include "foundation/TypeNameUtil.h"
#include "framework/AudioMgr.h"
#include "framework/ObjMgr.h"
#include "framework/TexMgr.h"
#include "framework/TimeMgr.h"
#include "home/main/MainPage.h"
#include "home/main/MainPageTopBar.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

namespace {

// Same contract as the manager's TakeFromTypePool, whose template body is in GameEffectMgr.cpp and
// so cannot be instantiated from here. The result is null or a copy the caller must start.
template <class T>
T* TakeUnder(platform::Transform* parent) {
    if (!ObjMgr::instance) return nullptr;
    platform::GameObject* go = ObjMgr::instance->Get<T>(parent);
    if (!go) return nullptr;
    T* effect = go->GetComponent<T>();
    if (!effect) {
        DebugLogUtil::LogWarning("effect copy without its component: " + TypeName<T>());
        ObjMgr::instance->Free<T>(go);
    }
    return effect;
}

void PlayRewardSound() {
    if (AudioMgr::instance) AudioMgr::instance->PlayEffectSound(EffectSoundEnum::GetResReward, 1);
}

// Null without a texture manager; the flights pass the icon on unchecked.
GameEffectMgr::SpritePtr ItemIcon(int itemId) {
    return TexMgr::instance ? TexMgr::instance->GetItemIconById(itemId) : nullptr;
}

// Copies of T handed out and still under `parent`.
template <class T>
std::vector<T*> OutUnder(platform::Transform* parent) {
    // Filled completely before it is returned, so the caller may give copies back while looping
    // over it. The pointers are plain, so use the list at once and do not keep it.
    std::vector<T*> out;
    if (!ObjMgr::instance) return out;
    auto it = ObjMgr::instance->objectPoolDict.find(std::type_index(typeid(T)));
    if (it == ObjMgr::instance->objectPoolDict.end()) return out;
    for (const auto& ref : it->second->usedObjList) {
        platform::GameObject* go = ref.Get();
        // Skips copies that are gone, being destroyed or parented elsewhere, so that nothing is
        // returned to a pool on behalf of another owner.
        if (!go || go->IsDestroying() || go->GetTransform()->Parent() != parent) continue;
        if (T* e = go->GetComponent<T>()) out.push_back(e);
    }
    return out;
}

}  // namespace

GameEffectMgr::DropGather::DropGather(GameEffectMgr* owner) {
    // Listens under its own address, apart from the sparks' helper, so removing one listener
    // leaves the other in place.
    GameEvent::SceneSwitch.AddListener(this, "GatherDropsAndFlights", [owner](SceneEnum) { owner->GatherDropsAndFlights(); });
}

GameEffectMgr::DropGather::~DropGather() { GameEvent::SceneSwitch.RemoveListenersOf(this); }

// Ends the two drop kinds and the curve flights still out under this manager; the coin and
// many-resource flights are not touched here.
void GameEffectMgr::GatherDropsAndFlights() {
    // Collected first: giving back edits the pools' lists.
    for (auto* e : OutUnder<GameEffectDropAndFadeOutItem>(GetTransform())) e->Recover();
    for (auto* e : OutUnder<GameEffectDropAndFlyItem>(GetTransform())) e->Recover();
    // Curve flights are ended through EndNow, where the drops above use Recover.
    for (auto* e : OutUnder<FlyDiffResEffect>(GetTransform())) e->EndNow();
}

// Takes no completion, unlike the fading drop: the effect is given null, so a caller cannot wait
// for its end.
void GameEffectMgr::PlayDropItemAndFlyEffect(platform::Vec3 pos, const std::vector<int>& fallItemIdList,
                                             platform::Vec3 v3ToZero, float scale) {
    if (fallItemIdList.empty()) return;
    if (auto* e = TakeUnder<GameEffectDropAndFlyItem>(GetTransform()))
        e->PlayEffect(pos, {2, 0.7f}, fallItemIdList, v3ToZero, scale, nullptr);
}

void GameEffectMgr::PlayFlyCoinEffect(platform::Vec3 flyPos, SpritePtr sprite, int num, platform::Vec3 fromPos,
                                      Action totalComplete, Action eachComplete) {
    // Recorded before the effect is taken, so a flight that finds no copy still leaves its trace.
    flightRecords.push_back({"FlyCoin", flyPos, num, fromPos});
    PlayRewardSound();
    if (auto* e = TakeUnder<FlyCoinEffect>(GetTransform()))
        e->PlayGameEffect(flyPos, std::move(sprite), num, fromPos, std::move(totalComplete), std::move(eachComplete));
}

void GameEffectMgr::PlayFlyManyResEffect(platform::Vec3 flyPos, Action totalComplete, Action eachComplete) {
    flightRecords.push_back({"FlyManyRes", flyPos, 0, {}});
    // The sound comes 0.7 after launch and is skipped without a time manager. A plain function is
    // passed, so the wait holds no object.
    if (TimeMgr::instance) TimeMgr::instance->DelayDo(0.7f, PlayRewardSound);
    if (auto* e = TakeUnder<FlyManyResEffect>(GetTransform()))
        e->playManyResEffect(flyPos, std::move(totalComplete), std::move(eachComplete));
}

void GameEffectMgr::PlayDiffResEffect(platform::Vec3 flyPos, SpritePtr sprite, float scale, Action totalComplete,
                                      Action eachComplete) {
    flightRecords.push_back({"DiffRes", flyPos, 0, {}});
    // Plays no sound itself, so a caller that wants one plays it, as FlyManyOreAndCoinEffect does
    // once for its two flights.
    if (auto* e = TakeUnder<FlyDiffResEffect>(GetTransform()))
        e->PlayGameEffect(flyPos, std::move(sprite), scale, std::move(totalComplete), std::move(eachComplete));
}

// Sends coins to the top bar's coin counter and, 0.3 later, the enhance resource to its head
// button. Each arrival pulses the target at scale 1.3.
void GameEffectMgr::FlyManyOreAndCoinEffect() {
    MainPageTopBar* bar = MainPageTopBar::instance;
    if (!bar) {
        DebugLogUtil::LogWarning("FlyManyOreAndCoinEffect: no home top bar, flight skipped");
        return;
    }
    PlayRewardSound();
    // Held by Ref because the flight may outlast the home page; the callback checks it and skips
    // the pulse when the counter is gone.
    platform::Ref<platform::Transform> coinText = bar->coinTextTransform;
    PlayDiffResEffect(bar->GetCoinTextPos(), ItemIcon(ItemIdEnum::Coin), 0.7f, nullptr, [this, coinText] {
        if (platform::Transform* t = coinText.Get()) PlayBreathEffect(t, nullptr, 1.3f);
    });
    // Without a time manager the coin flight above still runs and the second one is dropped.
    if (!TimeMgr::instance) return;
    TimeMgr::instance->DelayDo(0.3f, [this] {
        // Looked up again, not captured, since the top bar may have gone or been replaced during
        // the delay.
        MainPageTopBar* top = MainPageTopBar::instance;
        if (!top) return;
        platform::Ref<platform::Transform> button = top->HeadTransform();
        PlayDiffResEffect(top->GetHeadPos(), ItemIcon(ItemIdEnum::EnhanceRes), 0.7f, nullptr, [this, button] {
            if (platform::Transform* t = button.Get()) PlayBreathEffect(t, nullptr, 1.3f);
        });
    });
}

// Both halves need the home page: outside it (a test screen) the flight is skipped.
void GameEffectMgr::FlyALittleCoinAndOreEffect() {
    MainPageTopBar* bar = MainPageTopBar::instance;
    MainPage* page = MainPage::instance;
    // Checked together before either half starts, so the two flights are launched as a pair or not
    // at all.
    if (!bar || !page) {
        // This kind marks a skipped launch. One that goes ahead leaves two "FlyCoin" records
        // instead, each with num 7.
        flightRecords.push_back({"FlyALittleCoinAndOre", {}, 0, {}});
        DebugLogUtil::LogWarning("FlyALittleCoinAndOreEffect: no coin counter or package button to fly to, flight skipped");
        return;
    }
    platform::Ref<platform::Transform> coinText = bar->coinTextTransform;
    // PlayFlyCoinEffect plays the reward sound itself, so the two calls here ask for it twice and
    // none is added.
    PlayFlyCoinEffect(bar->GetCoinTextPos(), ItemIcon(ItemIdEnum::Coin), 7, {}, nullptr, [this, coinText] {
        if (platform::Transform* t = coinText.Get()) PlayBreathEffect(t, nullptr, 1.3f);
    });
    platform::Ref<platform::Transform> package;
    // Without a button the Ref stays empty: the flight still goes to the package position, and its
    // arrival pulses nothing.
    if (platform::Button* b = page->packageWindowBtn.Get()) package = b->GetTransform();
    PlayFlyCoinEffect(page->GetPackagePosition(), ItemIcon(ItemIdEnum::EnhanceRes), 7, {}, nullptr, [this, package] {
        if (platform::Transform* t = package.Get()) PlayBreathEffect(t, nullptr, 1.3f);
    });
}

}  // namespace game
