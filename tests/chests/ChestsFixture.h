#pragma once
// The whole game in-process over a temporary storage folder and the shipped content, started
// and taken home, with no game server, and a test screen: a canvas "ShopScreen" holding
// the shop's chest module from its template, as the shop page will place it (a camera canvas
// on the home page's layer). Controls are
// pressed by path; the chest pages open on the lower window layer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "../config/ConfigTestSupport.h"
#include "../support/GameFixture.h"
#include "../support/NewPlayerGuidance.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/MainSvr.h"
#include "framework/MainMgr.h"
#include "framework/RewardAdBtnCdMgr.h"
#include "framework/WindowMgr.h"
#include "home/main/ShopEqChestModule.h"
#include "platform/core/AppPaths.h"
#include "platform/core/HostSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/WallClock.h"
#include "platform/host/TestHost.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"

namespace game::test {

class ChestsFixture : public GameFixture {
protected:
    static constexpr const char* kLayer1 = "MainMgr/WindowMgr/layer1/";
    static constexpr const char* kModule = "ShopScreen/ShopEqChestModule/";
    static constexpr const char* kGold = "ShopScreen/ShopEqChestModule/goldChest/shopEqChestModuleGoldItem/";

    void SetUp() override {
        SetUpGame("chests", seed);
        if (RewardAdBtnCdMgr::instance) RewardAdBtnCdMgr::instance->dict.clear();
        ASSERT_TRUE(host.LoadScene("Init"));
        // The prologue and the tutorials would cover or take over the screens under test.
        SkipNewPlayerGuidance(host);
        ASSERT_TRUE(host.RunUntil(
            [] { return platform::SceneManager::ActiveSceneName() == "Home" && MainMgr::instance && !MainMgr::instance->IsSwitchingScene(); },
            600));
        // The home page's own screens are not under test.
        if (platform::GameObject* home = Find("HomeUi")) platform::Destroy(home);
        platform::GameObject* screen = platform::GameObject::CreateUi("ShopScreen");
        // Where the home page's canvas is: below the window canvas, as the shop tab will be.
        auto* canvas = screen->AddComponent<platform::Canvas>();
        canvas->renderMode = platform::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = platform::Camera::Main();
        canvas->sortingLayerName = "UI";
        platform::GameObject* go = platform::Templates::Instantiate(ShopEqChestModule::kTemplatePath, screen->GetTransform());
        ASSERT_NE(go, nullptr);
        go->GetRectTransform()->SetAnchoredPosition({0, 200});
        module = go->GetComponent<ShopEqChestModule>();
        ASSERT_NE(module, nullptr);
        module->Init();
        host.Step();
    }
    void TearDown() override {
        if (RewardAdBtnCdMgr::instance) RewardAdBtnCdMgr::instance->dict.clear();
        TearDownGame();
    }

    platform::GameObject* Find(const std::string& path) { return host.GetEngine().FindByPath(path); }
    bool Shown(const std::string& path) {
        platform::GameObject* go = Find(path);
        return go && !go->IsDestroying() && go->ActiveInHierarchy();
    }
    template <class T>
    T* Live(const std::string& path) {
        platform::GameObject* go = Find(path);
        return go && !go->IsDestroying() ? go->GetComponent<T>() : nullptr;
    }
    // A saved record as it is on disk now.
    nlohmann::json SavedFile(const std::string& name) const {
        std::ifstream in(std::filesystem::path(storage) / "Storage" / "svr" / name);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        return nlohmann::json::parse(text, nullptr, false);
    }
    static int Owned(int itemId) { return ItemSvr::instance().GetOwnItemNumById(itemId); }

protected:
    uint32_t seed = 5;
    ShopEqChestModule* module = nullptr;
};

}  // namespace game::test
