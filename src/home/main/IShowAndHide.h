#pragma once
// A page of the home scene that its owner shows and hides (the bottom tabs, the prepare page).
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace game {

class IShowAndHide {
public:
    virtual ~IShowAndHide() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// A page shown and hidden by activating its object.
class ActivePage : public platform::Component, public IShowAndHide {
public:
    ActivePage() { SetWantsUpdate(false); }
    void Show() override { GetGameObject()->SetActive(true); }
    void Hide() override { GetGameObject()->SetActive(false); }
};

}  // namespace game
