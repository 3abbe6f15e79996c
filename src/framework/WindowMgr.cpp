/*
 * Builds the window canvas in code and puts copies of templates under one of its two layers.
 * CreateWindowCanvas comes first: it adds the component and fills in the layer, canvas and mask
 * references that the other methods read. The typed Show in the header finds a template, then
 * comes back here through Instantiate to make the copy. Callers reach the live manager through the
 * static instance, which Awake sets.
 */
#include "framework/WindowMgr.h"

#include "home/common/GameToast.h"
#include "platform/ui/UiFactory.h"

namespace game {

using platform::GameObject;
using platform::Log;

// A function-local static is built on first use, so registrations that run at static
// initialisation in other source files find a ready map, whatever their order.
std::map<std::type_index, WindowMgr::WindowEntry>& WindowMgr::OBJ_TYPE_2_PATH_DICT() {
    static std::map<std::type_index, WindowEntry> dict;
    return dict;
}

void WindowMgr::Awake() {
    instance = this;
    windowParent = GetTransform();
}

void WindowMgr::OnDestroy() {
    // A newer manager may already have taken the pointer, and it must survive the older one's end.
    if (instance == this) instance = nullptr;
}

GameObject* WindowMgr::Instantiate(const TemplatePtr& tmpl, bool layer2Parent) {
    if (!tmpl) return nullptr;
    platform::Transform* parent = layer2Parent ? layer2.Get() : layer1.Get();
    return tmpl->Instantiate(parent);
}

void WindowMgr::ShowToast(const std::string& context, float duration) {
    if (GameToast* toast = Show<GameToast>(false)) toast->Show(context, duration);
}

GameObject* WindowMgr::ShowPage(const TemplatePtr& tmpl, bool isShowInLevel2) { return Instantiate(tmpl, isShowInLevel2); }

void WindowMgr::ShowMask() {
    if (auto* m = mask.Get()) m->GetGameObject()->SetActive(true);
}

void WindowMgr::CloseMask() {
    if (auto* m = mask.Get()) m->GetGameObject()->SetActive(false);
}

// Gives 0 when there is no canvas, so a caller that divides by the height has to check it first.
float WindowMgr::GetViewPortHeight() const {
    auto* c = canvas.Get();
    if (!c) return 0;
    c->Refresh();
    return c->GetGameObject()->GetRectTransform()->Size().y;
}

void WindowMgr::ResetCamera(platform::Camera* camera) {
    auto* c = canvas.Get();
    if (!c) return;
    c->renderMode = platform::RenderMode::ScreenSpaceCamera;
    c->worldCamera = camera;
    c->sortingLayerName = "Window";
    c->Refresh();
}

void WindowMgr::PauseAction() { Log::Info("WindowMgr.PauseAction"); }
void WindowMgr::ResumeAction() { Log::Info("WindowMgr.ResumeAction"); }

WindowMgr* WindowMgr::CreateWindowCanvas(platform::Transform* parent) {
    using platform::UiFactory;
    GameObject* root = GameObject::CreateUi("WindowMgr", parent);
    auto* c = root->AddComponent<platform::Canvas>();
    // Camera space without a camera draws as an overlay until a scene hands over its camera.
    c->renderMode = platform::RenderMode::ScreenSpaceCamera;
    c->sortingLayerName = "Window";
    c->Refresh();
    auto* mgr = root->AddComponent<WindowMgr>();
    mgr->canvas = c;
    // The creation order layer1, layer2, mask is also the stacking order, so a new layer has to be
    // added at the right place here.
    mgr->layer1 = UiFactory::FullScreen(root, "layer1")->GetRectTransform();
    mgr->layer2 = UiFactory::FullScreen(root, "layer2")->GetRectTransform();
    // Above both layers, so that it blocks every window while reward flights run.
    GameObject* maskGo = UiFactory::FullScreen(root, "mask");
    mgr->mask = UiFactory::AddImage(maskGo, "", {0, 0, 0, 0.004f});
    maskGo->SetActive(false);
    return mgr;
}

}  // namespace game
