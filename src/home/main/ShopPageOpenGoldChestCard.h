#pragma once
// One card of both chest pages. The template shows it face down; it turns face up about its
// vertical axis (or at once) and then shows the quality outline of R and SR items.
#include <functional>
#include <memory>

#include "data/model/ItemData.h"
#include "foundation/CoreEnums.h"
#include "foundation/Event.h"
#include "platform/core/Object.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class ShopPageOpenGoldChestCard : public platform::Component {
public:
    using Action = std::function<void()>;
    static constexpr const char* kTemplatePath = "Prefab/Shop/ShopPageOpenGoldChestCard";
    static constexpr float kHalfTurnSeconds = 0.15f;

    // Raised by a click on the card's own button.
    Event<> onClick;
    platform::Ref<platform::Button> btn;
    platform::Ref<platform::Image> rewardImg;
    platform::Ref<platform::Text> numText;
    platform::Ref<platform::Image> outLightImg;
    platform::Ref<platform::Image> cardBgImg;
    std::shared_ptr<const platform::Sprite> positiveSprite;
    QualityEnum outLightQuality = QualityEnum::None;
    ItemData itemData;

    ShopPageOpenGoldChestCard() { SetWantsUpdate(false); }

    // The callers' spelling.
    void UpdataData(const ItemData& itemData1);
    // A quarter turn, the face shown at the half turn, and back; complete runs at the end.
    void PlayOpenAnim(Action complete);
    // The face-up state at once, without the turn or its sound.
    void OpenImmediately();
    void InitOutLight();
    bool IsFaceUp() const { return faceUp_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowFace();

    bool faceUp_ = false;
};

}  // namespace game
