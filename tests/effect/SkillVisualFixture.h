#pragma once
// The persistent application object as the game builds it for effects (time manager, pools,
// facade), bare roles with a centre marker, and templates a test registers for itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameEffectMgr.h"
#include "battle/role/RoleBase.h"
#include "framework/GameObjectPool.h"
#include "framework/ObjMgr.h"
#include "framework/TimeMgr.h"
#include "platform/core/Log.h"
#include "platform/host/TestHost.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace game {

class SkillVisualFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::GameObject* app = platform::GameObject::Create("MainMgr");
        app->AddComponent<TimeMgr>();
        objs = platform::GameObject::Create("ObjMgr", app->GetTransform())->AddComponent<ObjMgr>();
        fx = platform::GameObject::Create("GameEffectMgr", app->GetTransform())->AddComponent<GameEffectMgr>();
    }
    void TearDown() override {
        for (const std::string& path : registered_) platform::Templates::Unregister(path);
        platform::Time::SetTimeScale(1);
    }

    // A role standing at pos whose centre marker sits centreY above its feet.
    RoleBase* Role(const std::string& name, platform::Vec3 pos, float centreY = 0.8f) {
        platform::GameObject* go = platform::GameObject::Create(name);
        go->GetTransform()->SetPosition(pos);
        platform::GameObject* centre = platform::GameObject::Create("centerPoint", go->GetTransform());
        centre->GetTransform()->SetLocalPosition({0, centreY, 0});
        auto* role = go->AddComponent<RoleBase>();
        role->centerPoint = centre;
        return role;
    }
    void Register(const std::string& path, platform::TemplateBuilder builder) {
        platform::Templates::Register(path, std::move(builder));
        registered_.push_back(path);
    }
    // Back in its pool: inactive and parked under the pool manager.
    bool Parked(const platform::Component* c) const {
        const platform::GameObject* go = c->GetGameObject();
        return !go->ActiveSelf() && go->GetTransform()->Parent() == objs->GetTransform();
    }
    GameObjectPool* KeyPool(const std::string& path) const {
        auto it = objs->stringGameObjPoolDict.find(path);
        return it == objs->stringGameObjPoolDict.end() ? nullptr : it->second.get();
    }
    template <class T>
    GameObjectPool* TypePool() const {
        auto it = objs->objectPoolDict.find(std::type_index(typeid(T)));
        return it == objs->objectPoolDict.end() ? nullptr : it->second.get();
    }
    float Frame() const { return host.StepSeconds(); }

    platform::TestHost host;
    platform::LogCapture log;
    ObjMgr* objs = nullptr;
    GameEffectMgr* fx = nullptr;

private:
    std::vector<std::string> registered_;
};

}  // namespace game
