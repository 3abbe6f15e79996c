#pragma once
// The whole game in-process over a temporary storage folder and the shipped content, started
// and taken home, with no game server: widgets are made under the window canvas and pressed by
// their paths. There is no main page at home yet, so home flights are skipped.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "../support/GameFixture.h"
#include "../support/NewPlayerGuidance.h"
#include "../config/ConfigTestSupport.h"
#include "data/svr/MainSvr.h"
#include "framework/MainMgr.h"
#include "framework/WindowMgr.h"
#include "platform/core/AppPaths.h"
#include "platform/core/HostSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/host/TestHost.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"

namespace game::test {

class WidgetFixture : public GameFixture {
protected:
    static constexpr const char* kLayer1 = "MainMgr/WindowMgr/layer1/";
    static constexpr const char* kLayer2 = "MainMgr/WindowMgr/layer2/";

    void SetUp() override {
        SetUpGame("widgets");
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

    platform::GameObject* Find(const std::string& path) { return host.GetEngine().FindByPath(path); }
    // A copy of a widget's template on the lower window layer, started.
    template <class T>
    T* Make(const char* templatePath) {
        platform::GameObject* go = platform::Templates::Instantiate(templatePath, WindowMgr::instance->layer1.Get());
        EXPECT_NE(go, nullptr) << templatePath;
        host.Step();
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Children of a node not on their way out.
    static int LiveChildren(platform::GameObject* go, const std::string& name = "") {
        int n = 0;
        platform::Transform* t = go->GetTransform();
        for (int i = 0; i < t->ChildCount(); ++i) {
            platform::GameObject* c = t->GetChild(i)->GetGameObject();
            if (!c->IsDestroying() && (name.empty() || c->Name() == name)) ++n;
        }
        return n;
    }
};

}  // namespace game::test
