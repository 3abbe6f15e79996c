#pragma once
// Opens windows by their component type from the window table, toasts and arbitrary pages,
// under the two layers of the window canvas (layer2 draws above layer1), and shows the
// full-screen input mask. It keeps no list of open windows: closing destroys them.
//
// The table maps a window type to its template path (WindowPathConfig). A window type joins
// it where the window is built, with REGISTER_WINDOW_TYPE(Type, path); until then Show<Type>
// logs "window type:Type can't find path" and gives null. The full table:
//   WinWindow WIN, LoseWindow Lose, EqEnhanceWindow EQ_ENHANCE, EqQualityUpSuccessWindow,
//   EqDetailWindow EQ_DETAIL_WINDOW ("EqDetailPage"), EqResolveWindow, OfflineEarnWindow,
//   GameToast TOAST ("Toast"), MainTaskWindow, ConfirmQualityUpWindow
//   QUALITY_UP_CONFIRM_WINDOW ("QualityUpConfirmWindow"), EqRecastWindow,
//   QuickOfflineEarnWindow, EntrustTaskWindow, EntrustWinWindow, EntrustLoseWindow,
//   EntrustTaskRefuseConfirmWindow, ResetDataConfirmWindow, FeedBackWindow,
//   CatReceiveDiamondWindow, PackageWindow, PackageItemDetailWindow,
//   PackageItemDetailNumWindow, PauseWindow, ReviveWindow, SettingWindow, RestraintWindow,
//   PackageResChestDetailWindow, LevelUpWindow, LetterWindow,
//   ShopPageOpenGoldChestCongratulationPage CONGRATULATION_GET_ITEM_PAGE,
//   CommonGetItemDataPage COMMON_GET_ITEM_DATA_WINDOW, EqBreakThroughWindow, PlotWindow,
//   MeetBossPage, PresentWindow, ChapterChangeWindow.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "foundation/DebugLogUtil.h"
#include "foundation/StringFormat.h"
#include "foundation/TypeNameUtil.h"
#include "platform/core/Object.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace game {

class WindowMgr : public platform::Component {
public:
    struct WindowEntry {
        std::string name;
        std::string path;
    };
    using TemplatePtr = std::shared_ptr<const platform::TemplateAsset>;

    static inline WindowMgr* instance = nullptr;
    static std::map<std::type_index, WindowEntry>& OBJ_TYPE_2_PATH_DICT();
    template <class T>
    static bool RegisterWindowType(const std::string& path) {
        OBJ_TYPE_2_PATH_DICT()[std::type_index(typeid(T))] = {TypeName<T>(), path};
        return true;
    }

    platform::Ref<platform::RectTransform> layer1;
    platform::Ref<platform::RectTransform> layer2;
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::Image> mask;
    platform::Ref<platform::Transform> windowParent;
    std::vector<platform::Ref<platform::Component>> showingCareWindowList;

    template <class T>
    T* Show(bool isShowInLayer2 = false) {
        auto& dict = OBJ_TYPE_2_PATH_DICT();
        auto it = dict.find(std::type_index(typeid(T)));
        if (it == dict.end()) {
            DebugLogUtil::LogError(Format("window type:{0} can't find path", {TypeName<T>()}));
            return nullptr;
        }
        TemplatePtr tmpl = platform::Resources::LoadTemplate(it->second.path);
        if (!tmpl) {
            DebugLogUtil::LogError("window " + it->second.name + ": no template at " + it->second.path);
            return nullptr;
        }
        return Show<T>(tmpl, isShowInLayer2);
    }

    template <class T>
    T* Show(const TemplatePtr& tmpl, bool isShowInLayer2) {
        platform::GameObject* go = Instantiate(tmpl, isShowInLayer2);
        if (!go) return nullptr;
        T* window = go->GetComponent<T>();
        if (!window) {
            // Left alone the copy would sit on screen with nobody to close it.
            DebugLogUtil::LogError("window template " + tmpl->path + " has no " + TypeName<T>() + "; the copy is destroyed");
            platform::Destroy(go);
            return nullptr;
        }
        go->SetName(TypeName<T>());
        return window;
    }

    void ShowToast(const std::string& context, float duration);
    platform::GameObject* ShowPage(const TemplatePtr& tmpl, bool isShowInLevel2);
    void ShowMask();
    void CloseMask();
    // Height of the window canvas in canvas units.
    float GetViewPortHeight() const;
    // The canvas draws with this camera on the sorting layer "Window".
    void ResetCamera(platform::Camera* camera);
    void PauseAction();
    void ResumeAction();

    // The window canvas "WindowMgr" with layer1, layer2 and the mask, under `parent`.
    static WindowMgr* CreateWindowCanvas(platform::Transform* parent);

    WindowMgr() { SetWantsUpdate(false); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::GameObject* Instantiate(const TemplatePtr& tmpl, bool layer2Parent);
};

// Adds a window type to the window table at static initialisation.
#define REGISTER_WINDOW_TYPE(Type, path) \
    static const bool PLATFORM_CONCAT(windowTypeRegistered_, __LINE__) = ::game::WindowMgr::RegisterWindowType<Type>(path)

}  // namespace game
