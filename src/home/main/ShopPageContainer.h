#pragma once
// The shop tab: a fresh shop page from its template on every show, destroyed when hidden, so
// each visit starts from the shop service's current state.
#include <memory>

#include "home/main/IShowAndHide.h"
#include "platform/core/Object.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace game {

class MainPage;

class ShopPageContainer : public platform::Component, public IShowAndHide {
public:
    std::shared_ptr<const platform::TemplateAsset> shopPagePrefab;
    platform::Ref<platform::GameObject> shopPageIns;

    ShopPageContainer() { SetWantsUpdate(false); }

    void Show() override;
    void Hide() override;

    // The tab object of the home page, built hidden.
    static platform::GameObject* Build(platform::GameObject* root);
};

}  // namespace game
