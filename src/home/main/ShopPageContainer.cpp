/*
 * Makes a new shop page each time the tab is shown and destroys it when the tab is hidden. The
 * template is loaded once in Build and reused by each Show, while the reference to the current
 * page links Show and Hide.
 */
#include "home/main/ShopPageContainer.h"

#include "data/svr/RedPointSvr.h"
#include "foundation/DebugLogUtil.h"
#include "framework/AnalysisMgr.h"
#include "home/main/ShopPage.h"
#include "platform/ui/UiFactory.h"

namespace game {

void ShopPageContainer::Show() {
    RedPointSvr::instance().CleanShopRedPoint();
    // A page left from a show without its hide would otherwise stay under the new one.
    if (platform::GameObject* old = shopPageIns.Get()) platform::Destroy(old);
    // Activated before the page is made, since Init may start the chest countdown and waits end
    // with deactivation.
    GetGameObject()->SetActive(true);
    platform::GameObject* go = shopPagePrefab ? shopPagePrefab->Instantiate(GetGameObject()->GetTransform()) : nullptr;
    shopPageIns = go;
    if (ShopPage* page = go ? go->GetComponent<ShopPage>() : nullptr) page->Init();
    else DebugLogUtil::LogError("ShopPageContainer: no shop page");
    if (AnalysisMgr::instance) AnalysisMgr::instance->NormalOpenShop();
}

void ShopPageContainer::Hide() {
    // Its routines and countdowns end with it.
    if (platform::GameObject* go = shopPageIns.Get()) platform::Destroy(go);
    // Cleared so that the next Show finds no old page to remove.
    shopPageIns = nullptr;
    GetGameObject()->SetActive(false);
}

platform::GameObject* ShopPageContainer::Build(platform::GameObject* root) {
    platform::GameObject* tab = platform::UiFactory::FullScreen(root, "ShopPageContainer");
    auto* container = tab->AddComponent<ShopPageContainer>();
    container->shopPagePrefab = platform::Resources::LoadTemplate(ShopPage::kTemplatePath);
    // Starts hidden and without a page; Show supplies both.
    tab->SetActive(false);
    return tab;
}

}  // namespace game
