#pragma once
// An info panel that a press anywhere on its closer hides.
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Selectable.h"

namespace game {

class UiTips : public platform::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/Common/UiTips";

    platform::Ref<platform::Button> clickToCloseBtn;
    platform::Ref<platform::GameObject> uiTips;

    void UiTipsClose();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
