#pragma once
// The home page's top bar: the player's level, the battle value, the head button (the settings)
// and the coin and diamond counters that reward flights aim at, with fixed points for where no
// top bar exists (battle).
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

struct UserLevelUpData;

class MainPageTopBar : public platform::Component {
public:
    static inline MainPageTopBar* instance = nullptr;

    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Text> battleValueText;
    platform::Ref<platform::Button> settingBtn;
    platform::Ref<platform::Transform> coinTextTransform;
    platform::Ref<platform::Transform> diamondTransform;

    void UpdateLevelText();
    void UpdateBattleValue();
    void OnSettingBtnClick();
    platform::Vec3 GetHeadPos() const;
    platform::Vec3 GetDiamondPos() const;
    platform::Vec3 GetCoinTextPos() const;
    // The head button's node, which the flights pulse.
    platform::Ref<platform::Transform> HeadTransform() const;
    // The top bar's point, or where it would stand on this screen when there is none.
    static platform::Vec3 GetHeadIconPos();
    static platform::Vec3 GetDiamondIconPos();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnBattleValueChange(int) { UpdateBattleValue(); }
    void OnHeroLevelUp(const UserLevelUpData&) { UpdateLevelText(); }
};

}  // namespace game
