/*
 * Stacks the cat, the equipment chests and the selections into one page and passes Init on to
 * them. The builder makes each module from its own template and keeps a typed reference to it.
 * Init belongs after the build, and a module that could not be made is passed over.
 */
#include "home/main/ShopPage.h"

#include <string>

#include "home/main/ShopCatModule.h"
#include "home/main/ShopEqChestModule.h"
#include "home/main/ShopSelectionModule.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"

namespace game {

void ShopPage::Init() {
    if (ShopCatModule* cat = catModule.Get()) cat->Init();
    if (ShopEqChestModule* chests = eqChestModule.Get()) chests->Init();
    if (ShopSelectionModule* selections = selectionModule.Get()) selections->Init();
}

namespace {

using platform::GameObject;

template <class T>
T* Place(GameObject& root, const char* path, const std::string& name, float y) {
    // Gives null both when the template yields no object and when that object has no T, so the
    // caller needs only one check.
    GameObject* go = platform::Templates::Instantiate(path, root.GetTransform());
    if (!go) return nullptr;
    go->SetName(name);
    go->GetRectTransform()->SetAnchoredPosition({0, y});
    return go->GetComponent<T>();
}

// Between the top bar (down to y 500) and the bottom bar (up to y -517), top to bottom.
void BuildShopPage(GameObject& root) {
    root.GetRectTransform()->Stretch();
    root.SetName("ShopPage");
    // Added before the modules so that it lies behind them, and it takes no presses.
    platform::UiFactory::AddImage(platform::UiFactory::FullScreen(&root, "bg"), "", {0.2f, 0.14f, 0.25f, 1})->raycastTarget = false;
    auto* page = root.AddComponent<ShopPage>();
    page->catModule = Place<ShopCatModule>(root, ShopCatModule::kTemplatePath, "catModule", 378);
    // The y is the module's middle: at 38 and 420 high, the chests reach from 248 down to -172,
    // which bounds the room for the neighbours.
    page->eqChestModule = Place<ShopEqChestModule>(root, ShopEqChestModule::kTemplatePath, "eqChestModule", 38);
    page->selectionModule = Place<ShopSelectionModule>(root, ShopSelectionModule::kTemplatePath, "selectionModule", -345);
}

REGISTER_TEMPLATE(ShopPage::kTemplatePath, true, BuildShopPage);

}  // namespace
}  // namespace game
