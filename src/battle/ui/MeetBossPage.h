#pragma once
// The banner shown when a boss first finds the hero: the game is paused for its whole life,
// the boss's figure sits on the marker, and after a second on real time the page fades out,
// closes and resumes the game.
#include <functional>
#include <string>

#include "framework/WindowBase.h"
#include "home/common/MonsterUI.h"
#include "platform/core/Object.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

class MeetBossPage : public PageBase {
public:
    static constexpr float kShowSeconds = 1;
    static constexpr float kFadeSeconds = 0.5f;

    platform::Ref<platform::GameObject> titleImgGameObj;
    platform::Ref<platform::Transform> middle;
    platform::Ref<platform::Transform> bossUIPosMarkPoint;
    platform::Ref<MonsterUI> monsterUi;
    Action complete;

    void UpdateData(const std::string& bossIcon, Action complete1);
    // Places the figure "Prefab/MonsterUI/" + icon with its centre on the marker; none without a
    // template.
    void InitBossSkeUi(const std::string& bossIcon);

private:
    void FadeOutAndClose();
};

}  // namespace game
