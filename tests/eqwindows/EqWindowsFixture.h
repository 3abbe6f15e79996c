#pragma once
// The whole game in-process over a temporary storage folder and the shipped content, started and
// taken home (a new game), with no game server. The equipment windows open through the window
// table under the window canvas and are pressed by their paths, as a player presses them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../support/GameFixture.h"
#include "../support/NewPlayerGuidance.h"
#include "../config/ConfigTestSupport.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/MainSvr.h"
#include "framework/MainMgr.h"
#include "framework/TexMgr.h"
#include "framework/WindowMgr.h"
#include "home/common/CommonGetItemDataPage.h"
#include "home/common/EqUiItem.h"
#include "home/common/GameToast.h"
#include "platform/core/AppPaths.h"
#include "platform/core/HostSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/host/TestHost.h"
#include "platform/input/PointerDriver.h"
#include "platform/render/RenderSystem.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"

namespace game::test {

class EqWindowsFixture : public GameFixture {
protected:
    static constexpr const char* kLayer1 = "MainMgr/WindowMgr/layer1/";

    void SetUp() override {
        SetUpGame("eqwindows");
        ASSERT_TRUE(host.LoadScene("Init"));
        // The prologue and the tutorials would cover or take over the screens under test.
        SkipNewPlayerGuidance(host);
        ASSERT_TRUE(host.RunUntil(
            [] { return platform::SceneManager::ActiveSceneName() == "Home" && MainMgr::instance && !MainMgr::instance->IsSwitchingScene(); },
            600));
    }
    void TearDown() override {
        TearDownGame();
    }

    // A window through the window table, its opening transition over.
    template <class T>
    T* Open() {
        T* w = WindowMgr::instance->Show<T>(false);
        EXPECT_NE(w, nullptr);
        host.RunSeconds(0.4);
        return w;
    }
    platform::GameObject* Find(const std::string& path) { return host.GetEngine().FindByPath(path); }
    bool Live(const std::string& path) {
        platform::GameObject* go = Find(path);
        return go && !go->IsDestroying();
    }
    bool Shown(const std::string& path) {
        platform::GameObject* go = Find(path);
        return go && !go->IsDestroying() && go->ActiveInHierarchy();
    }
    bool Press(const std::string& path) { return host.Click(kLayer1 + path); }

    // A press near the screen's corner, beside any window's body: what closes a panel.
    void PressBeside() {
        platform::PointerDriver::ClickAt({40, 40});
        host.Step(2);
    }
    // The newest toast's text, or empty.
    std::string ToastText() {
        platform::Transform* layer = WindowMgr::instance->layer1.Get();
        for (int i = layer->ChildCount(); i-- > 0;) {
            platform::GameObject* go = layer->GetChild(i)->GetGameObject();
            GameToast* toast = go->IsDestroying() ? nullptr : go->GetComponent<GameToast>();
            if (toast && toast->contextText) return toast->contextText->text;
        }
        return "";
    }
    CommonGetItemDataPage* ItemsPage() {
        platform::GameObject* go = Find(std::string(kLayer1) + "CommonGetItemDataPage");
        return go && !go->IsDestroying() && go->ActiveSelf() ? go->GetComponent<CommonGetItemDataPage>() : nullptr;
    }

    static std::shared_ptr<EqData> Gain(int id, int level = 1) {
        auto record = EqSvr::instance().GainUserEqItem(id, level);
        EXPECT_TRUE(record) << id;
        return record ? EqSvr::instance().GetEqDataByUserItem(record) : nullptr;
    }
    static int Uuid(const std::shared_ptr<EqData>& piece) { return piece && piece->userItem ? piece->userItem->uuId : -1; }
    static std::string Cell(int uuid) { return EqUiItem::kNamePrefix + std::to_string(uuid); }
    static int Own(int itemId) { return ItemSvr::instance().GetOwnItemNumById(itemId); }

    // The screen as a picture in docs/: written where the variable `env` says (the repository's
    // picture when it is made again), else to a temporary file that is checked and removed.
    void Picture(const char* env, const char* name) {
        auto rs = platform::RenderSystem::CreateOffscreen();
        if (!rs) GTEST_SKIP() << "no software renderer";
        const char* to = std::getenv(env);
        const std::string file = to && *to ? std::string(to)
                                           : (std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()) + ".png")).string();
        ASSERT_TRUE(rs->SaveScreenshot(host.GetEngine(), file));
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        ASSERT_TRUE(platform::LoadPngPixels(file, px, w, h));
        EXPECT_EQ(w, 750);
        EXPECT_EQ(h, 1334);
        EXPECT_GT(std::set<uint32_t>(px.begin(), px.end()).size(), 20u);
        if (!to || !*to) std::filesystem::remove(file);
    }
};

}  // namespace game::test
