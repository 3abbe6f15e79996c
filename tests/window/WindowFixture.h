#pragma once
// A small stage for window tests: an application object with the time manager (which drives
// the tweens) and the window canvas, at 60 frames a second.
#include <gtest/gtest.h>

#include "framework/TimeMgr.h"
#include "framework/WindowMgr.h"
#include "platform/core/Log.h"
#include "platform/host/TestHost.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"

namespace game::test {

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::TweenManager::KillAll();
        platform::Time::SetTimeScale(1);
        app = platform::GameObject::Create("App");
        app->AddComponent<TimeMgr>();
        WindowMgr::CreateWindowCanvas(app->GetTransform());
        host.Step();
    }
    void TearDown() override { platform::Time::SetTimeScale(1); }

    platform::TestHost host;
    platform::LogCapture log;
    platform::GameObject* app = nullptr;
};

}  // namespace game::test
