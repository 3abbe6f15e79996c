/*
 * Shows one boss's head, HP and shield, and keeps them current through the events of the boss's
 * value store. UpdateData binds the bar to a monster, draws it once and then listens for damage,
 * healing, death and shield changes. Each HP redraw ends with a shield redraw, because the
 * shield's place and length depend on the HP fill. The store is held weakly, so the bar does not
 * keep it alive, and the listeners are dropped on rebinding, on death and on destruction.
 */
#include "battle/ui/BigMonsterBloodBelt.h"

#include <cmath>

#include "battle/monster/MonsterBase.h"
#include "data/config/PrefabPathConfig.h"
#include "data/model/RoleData.h"
#include "data/model/RoleStateValueMgr.h"
#include "foundation/StringFormat.h"
#include "framework/TexMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace game {

void BigMonsterBloodBelt::UpdateData(MonsterBase* monster1) {
    // Has to run while store_ still points to the former boss, or its listeners would stay on that
    // store.
    RemoveEvent();
    // Read before the first UpdateHp, which places the shield with this length.
    if (platform::Image* belt = hpBelt.Get()) bloodBeltLength = belt->GetRectTransform()->SizeDelta().x;
    monster = monster1;
    // With no monster or no store the bar stays unbound: it keeps its last picture and hears no
    // events.
    if (!monster1 || !monster1->roleStateValueMgr) return;
    if (platform::Image* head = headImg.Get(); head && TexMgr::instance && monster1->monsterData)
        head->sprite = TexMgr::instance->GetMonsterHeadIconByIconName(monster1->monsterData->monsterIcon);
    RoleStateValueMgr& store = *monster1->roleStateValueMgr;
    // Set before UpdateHp, which reads its values through store_ and would return at once without
    // it.
    store_ = monster1->roleStateValueMgr;
    UpdateHp();
    store.roleGetHurtEvent.AddListener(this, &BigMonsterBloodBelt::UpdateHp);
    store.roleTreatEvent.AddListener(this, &BigMonsterBloodBelt::UpdateHp);
    store.roleDieEvent.AddListener(this, &BigMonsterBloodBelt::Kill);
    store.hpShieldChangeEvent.AddListener(this, &BigMonsterBloodBelt::OnHpShieldChange);
}

// The event's argument is not used; the HP is read fresh from the store, so the same method serves
// damage, healing and the first draw.
void BigMonsterBloodBelt::UpdateHp(float) {
    auto store = store_.lock();
    if (!store) return;
    if (platform::Image* belt = hpBelt.Get()) belt->fillAmount = store->curMaxHp > 0 ? store->curHp / store->curMaxHp : 0;
    // Rounded up, so a boss with 0.3 HP left shows 1 and not 0 while it still lives.
    if (platform::Text* t = hpText.Get())
        t->text = Format("{0}/{1}", {std::to_string(static_cast<long long>(std::ceil(store->curHp))),
                                     std::to_string(static_cast<long long>(std::ceil(store->curMaxHp)))});
    // The shield part starts where the HP ends, so it follows HP changes too (a heal under a
    // shield would otherwise leave it over the HP fill, and a boss bound with a shield already
    // up would not show it).
    OnHpShieldChange();
}

void BigMonsterBloodBelt::OnHpShieldChange() {
    auto store = store_.lock();
    platform::Image* shield = hpShield.Get();
    platform::Image* over = hpShieldOverFlow.Get();
    // A vanished store counts as no shield, so both shield parts are hidden and the code below can
    // rely on store.
    const float s = store ? store->roleBuffMgr.GetCurHpShield() : 0;
    if (s <= 0) {
        if (shield) shield->GetGameObject()->SetActive(false);
        if (over) over->GetGameObject()->SetActive(false);
        return;
    }
    if (shield) shield->GetGameObject()->SetActive(true);
    if (over) {
        over->GetGameObject()->SetActive(true);
        over->GetTransform()->SetLocalScale({0, 0, 0});  // the boss bar shows no overflow part
    }
    if (!shield) return;
    platform::Image* belt = hpBelt.Get();
    const float hpFill = belt ? belt->fillAmount : 0;
    // The shield fills at most the empty part of the bar. With a maximum of 100 and a shield of
    // 30, HP 50 gives 0.3, while HP 80 passes the maximum and gives 1 - 0.8 = 0.2.
    shield->fillAmount = store->curHp + s > store->curMaxHp ? 1 - hpFill : (store->curMaxHp > 0 ? s / store->curMaxHp : 0);
    platform::Vec3 p = belt ? belt->GetTransform()->LocalPosition() : platform::Vec3{};
    // Turns the HP fill into the x of its right end, counted from the belt's middle: length 540
    // with fill 0.8 gives 432 - 270 = 162. Only x is changed; y and z stay those of the belt.
    p.x = bloodBeltLength * hpFill - bloodBeltLength / 2;
    shield->GetTransform()->SetLocalPosition(p);
}

// Unbinds first, so no further event of the store redraws a bar on its way out. The RemoveEvent in
// OnDestroy then finds an empty store_ and does nothing.
void BigMonsterBloodBelt::Kill() {
    RemoveEvent();
    platform::Destroy(GetGameObject());
}

void BigMonsterBloodBelt::RemoveEvent() {
    if (auto store = store_.lock()) {
        store->roleGetHurtEvent.RemoveListenersOf(this);
        store->roleTreatEvent.RemoveListenersOf(this);
        store->roleDieEvent.RemoveListenersOf(this);
        store->hpShieldChangeEvent.RemoveListenersOf(this);
    }
    // Makes repeated calls harmless and turns UpdateHp into a no-op until the next UpdateData.
    store_.reset();
}

namespace {

// A dark band 640 wide: the head on the left, the red HP fill with its text, the shield part in
// light blue from where the HP ends.
REGISTER_TEMPLATE(PrefabPathConfig::BIG_MONSTER_BLOOD_PATH, true, [](platform::GameObject& root) {
    using platform::UiFactory;
    root.GetRectTransform()->SetSizeDelta({640, 76});
    auto* bar = root.AddComponent<BigMonsterBloodBelt>();
    UiFactory::AddImage(&root, "Texture/ui/hud_pill_640", platform::Color::White())->raycastTarget = false;
    platform::GameObject* head = UiFactory::Node(&root, "headImg", {-280, 0}, {64, 64});
    bar->headImg = UiFactory::AddImage(head, "", {0.9f, 0.5f, 0.3f, 1});
    bar->headImg->raycastTarget = false;
    // The belt sits at local x 0 of its group, so the shield's left edge is x - length / 2.
    platform::GameObject* group = UiFactory::Node(&root, "hp", {40, 0}, {540, 40});
    UiFactory::AddImage(group, "Texture/ui/hud_boss_frame", platform::Color::White())->raycastTarget = false;
    platform::GameObject* belt = UiFactory::Node(group, "hpBelt", {0, 0}, {540, 40});
    platform::Image* hp = UiFactory::AddImage(belt, "Texture/ui/bar_gloss", {0.86f, 0.16f, 0.16f, 1});
    hp->type = platform::Image::Type::Filled;
    hp->fillMethod = platform::Image::FillMethod::Horizontal;
    hp->fillOrigin = platform::Image::Left;
    hp->raycastTarget = false;
    bar->hpBelt = hp;
    platform::GameObject* shield = UiFactory::Node(group, "hpShield", {0, 0}, {540, 40});
    // The pivot on the left edge makes the position set in OnHpShieldChange the shield's start.
    // With a centred pivot the shield would reach back over the HP fill.
    shield->GetRectTransform()->SetPivot({0, 0.5f});
    platform::Image* sh = UiFactory::AddImage(shield, "Texture/ui/bar_gloss", {0.55f, 0.85f, 1, 0.9f});
    // Filled from the left like the HP, so fillAmount alone sets how far the shield runs to the
    // right.
    sh->type = platform::Image::Type::Filled;
    sh->fillMethod = platform::Image::FillMethod::Horizontal;
    sh->fillOrigin = platform::Image::Left;
    sh->raycastTarget = false;
    bar->hpShield = sh;
    // Hidden until OnHpShieldChange finds a shield above 0.
    shield->SetActive(false);
    platform::GameObject* over = UiFactory::Node(group, "hpShieldOverFlow", {270, 0}, {540, 40});
    bar->hpShieldOverFlow = UiFactory::AddImage(over, "", {1, 1, 1, 0.9f});
    bar->hpShieldOverFlow->raycastTarget = false;
    over->SetActive(false);
    platform::GameObject* text = UiFactory::Node(group, "hpText", {0, 0}, {540, 40});
    bar->hpText = UiFactory::AddText(text, "0/0", 28, platform::Color::White());
    bar->hpText->raycastTarget = false;
    text->AddComponent<platform::Outline>();
});

}  // namespace
}  // namespace game
