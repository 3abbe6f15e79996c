/*
 * Draws the hero's MP as a bar with a number and cuts the bar into points with divider lines. The
 * dividers are built once per Init, from the maximum MP at that moment; a later change of the
 * maximum needs another Init to move them. Update reads the hero's store directly and listens to
 * no event.
 */
#include "battle/ui/BattleMpStrip.h"

#include <cmath>

#include "battle/hero/HeroMain.h"
#include "data/model/RoleStateValueMgr.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace game {

void BattleMpStrip::InitLineInProgressBar() {
    for (auto& line : lines_)
        if (line) platform::Destroy(line.Get());
    lines_.clear();
    HeroMain* hero = HeroMain::instance;
    platform::Image* bar = progressBarImg.Get();
    if (!hero || !hero->roleStateValueMgr || !bar) return;
    if (!linePrefab) linePrefab = platform::Resources::LoadTemplate(LINE_PREFAB);
    if (!linePrefab) return;
    const float w = bar->GetRectTransform()->SizeDelta().x;
    // The cast drops a fraction: a maximum of 5.5 gives 5 dividers. At 0 the loop does not run, so
    // w / n is never computed.
    const int n = static_cast<int>(hero->roleStateValueMgr->curMaxMp);
    for (int i = 1; i <= n; ++i) {
        platform::GameObject* line = linePrefab->Instantiate(GetTransform());
        if (!line) return;
        // Measured from the strip's middle: width 300 and n 3 give x -50, 50 and 150, the last on
        // the right end.
        line->GetRectTransform()->SetAnchoredPosition({w / n * i - w / 2, 0});
        line->SetActive(true);
        lines_.emplace_back(line);
    }
}

void BattleMpStrip::Update() {
    if (++count < 4) return;
    count = 0;
    HeroMain* hero = HeroMain::instance;
    if (!hero || !hero->roleStateValueMgr) return;
    const RoleStateValueMgr& store = *hero->roleStateValueMgr;
    if (platform::Image* bar = progressBarImg.Get()) bar->fillAmount = store.curMaxMp > 0 ? store.curMp / store.curMaxMp : 0;
    const int mp = static_cast<int>(std::floor(store.curMp));
    // Text is rebuilt only for a new whole number; shownMp_ starts at -1, so even a first 0 is
    // written.
    if (platform::Text* t = mpNumText.Get(); t && mp != shownMp_) {
        t->text = std::to_string(mp);
        shownMp_ = mp;
    }
}

namespace {

// A thin dark divider across the strip's height.
REGISTER_TEMPLATE(BattleMpStrip::LINE_PREFAB, true, [](platform::GameObject& root) {
    root.GetRectTransform()->SetSizeDelta({3, 22});
    platform::UiFactory::AddImage(&root, "", {0.05f, 0.08f, 0.2f, 0.9f})->raycastTarget = false;
});

}  // namespace
}  // namespace game
