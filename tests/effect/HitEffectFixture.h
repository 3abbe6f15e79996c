/*
 * Plays hits and numbers through the real facade and reads the result straight from the pools.
 * SetUp lets the role fixture build its world first, then hangs ObjMgr and GameEffectMgr under the
 * time manager's object, which survives scene loads. A test makes roles with Role, builds a
 * HitData with Hit, plays it on `facade`, moves time on with Seconds, then counts or fetches
 * copies with Out and Last. Both read a pool's usedObjList, so a copy that has gone back is no
 * longer found.
 */
#pragma once
// The real effect facade on a persistent application object with the pools and the time
// manager, over roles from the shipped hero table (each with a centre marker 0.8 above its feet).
// The real facade takes over `instance` from the role fixture's recorder.
#include <gtest/gtest.h>

#include <string>
#include <typeindex>

#include "../role/RoleFixture.h"
#include "battle/GameEffectMgr.h"
#include "framework/GameObjectPool.h"
#include "framework/ObjMgr.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace game::test {

class HitEffectFixture : public RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        // TimeMgr::instance is already set here by the base SetUp, so that call has to come first.
        platform::GameObject* app = TimeMgr::instance->GetGameObject();
        platform::DontDestroyOnLoad(app);
        objMgr = platform::GameObject::Create("ObjMgr", app->GetTransform())->AddComponent<ObjMgr>();
        facade = platform::GameObject::Create("GameEffectMgr", app->GetTransform())->AddComponent<GameEffectMgr>();
        ASSERT_EQ(GameEffectMgr::instance, facade);
        platform::Random::Seed(7);
    }
    void TearDown() override {
        // A test that stops in the middle of a pause would otherwise leave the time scale at 0.
        platform::Time::SetTimeScale(1);
        RoleFixture::TearDown();
    }

    RoleBase* Role(const std::string& name, CampEnum camp, platform::Vec3 pos) {
        RoleBase* role = MakeRole(name, camp);
        role->GetTransform()->SetPosition(pos);
        platform::GameObject* center = platform::GameObject::Create("centerPoint", role->GetTransform());
        center->GetTransform()->SetLocalPosition({0, 0.8f, 0});
        role->centerPoint = center;
        return role;
    }
    static platform::Vec3 Center(RoleBase* role) { return role->centerPoint->GetTransform()->Position(); }

    static HitData Hit(RoleBase* from, RoleBase* target, const std::string& effect = "Def") {
        HitData hit;
        hit.fromRole = from;
        hit.targetRole = target;
        hit.beHitEffect = effect;
        // 1 is the neutral factor: clearly above it a hit shows the Suppress number, below it the
        // BeSuppress one.
        hit.suppressValue = 1;
        return hit;
    }

    // Null until a pool for the type exists; Out and Last take that as no copies.
    GameObjectPool* TypePool(std::type_index type) const {
        auto it = objMgr->objectPoolDict.find(type);
        return it == objMgr->objectPoolDict.end() ? nullptr : it->second.get();
    }
    template <class T>
    GameObjectPool* Pool() const {
        return TypePool(typeid(T));
    }
    GameObjectPool* KeyPool(const std::string& key) const {
        auto it = objMgr->stringGameObjPoolDict.find(key);
        return it == objMgr->stringGameObjPoolDict.end() ? nullptr : it->second.get();
    }
    // Copies handed out and still alive.
    static int Out(GameObjectPool* pool) {
        if (!pool) return 0;
        int n = 0;
        for (const auto& r : pool->usedObjList)
            if (r && !r->IsDestroying()) ++n;
        return n;
    }
    template <class T>
    int Out() const {
        return Out(Pool<T>());
    }
    // The copy handed out last, by its component.
    template <class T>
    static T* Last(GameObjectPool* pool) {
        if (!pool || pool->usedObjList.empty()) return nullptr;
        platform::GameObject* go = pool->usedObjList.back().Get();
        return go ? go->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* Last() const {
        return Last<T>(Pool<T>());
    }

    // Under a pause `s` still passes in unscaled time, while scaled time stands still.
    void Seconds(double s) { host.RunSeconds(s); }

    ObjMgr* objMgr = nullptr;
    GameEffectMgr* facade = nullptr;
};

}  // namespace game::test
