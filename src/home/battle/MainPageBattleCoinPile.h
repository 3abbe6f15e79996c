#pragma once
// The coin pile beside the idle battle: its size shows how long the player has been away, and a
// press opens the offline earnings window.
#include <memory>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace platform {
class Button;
class GameObject;
class Image;
struct Sprite;
}  // namespace platform

namespace game {

class MainPageBattleCoinPile : public platform::Component {
public:
    using SpritePtr = std::shared_ptr<const platform::Sprite>;
    // Offline minutes from which the middle and the largest pile show.
    static constexpr int kFourHours = 240;
    static constexpr int kEightHours = 480;

    static inline MainPageBattleCoinPile* instance = nullptr;

    platform::Ref<platform::Button> btn;
    platform::Ref<platform::Image> image;  // the pile's own image
    SpritePtr lessThanFourHourSprite, eightHourSprite, greaterThanEightHourSprite;
    platform::Ref<platform::GameObject> star;

    void InitCoinPileScale();
    void OnClick();

protected:
    void Awake() override;
    void Start() override { InitCoinPileScale(); }
    void OnDestroy() override;
    void OnMouseDown() override { OnClick(); }
};

}  // namespace game
