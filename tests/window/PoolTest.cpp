// Scene-object pools, the effect and keyed pools, and the bullet pools.
#include "WindowFixture.h"
#include "framework/BulletMgr.h"
#include "framework/GameObjectPool.h"
#include "framework/ObjMgr.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Templates.h"

namespace game::test {

using platform::GameObject;
using platform::LogLevel;

namespace {

// The tests take copies from pools, give them back and check which copy returns, which node it
// hangs under and whether it is active. The counter goes up whenever one of the registered
// templates is built, which tells a reused copy from a new one. Two tests drive a pool directly;
// the others go through the managers that keep pools by component type or by string key. Misuse
// and failed loads show up as log entries and null results, so the tests count log lines as well.
int g_made = 0;
// Runs during static initialization, so the templates are known before the first test starts. The
// builders add no components; they just count.
const bool registered = [] {
    for (const char* path : {"Prefab/Test/Spark", "Prefab/Bullet/Arrow1", "Prefab/Bullet/FireBall"})
        platform::Templates::Register(path, [](GameObject&) { ++g_made; });
    return true;
}();

class PoolTest : public ::testing::Test {
protected:
    // The counter is global and still holds the builds of the test before, so it is reset first.
    // Parked copies go under mgrGo, while bullets hang under the bullet manager's own object; the
    // tests tell the two apart by parent.
    void SetUp() override {
        g_made = 0;
        mgrGo = GameObject::Create("Mgr");
        objMgr = mgrGo->AddComponent<ObjMgr>();
        bulletMgr = GameObject::Create("BulletMgr")->AddComponent<BulletMgr>();
        caller = GameObject::Create("caller");
    }
    platform::TestHost host;
    platform::LogCapture log;
    GameObject* mgrGo = nullptr;
    ObjMgr* objMgr = nullptr;
    BulletMgr* bulletMgr = nullptr;
    GameObject* caller = nullptr;
};

// Has no registered template: a test maps it to a path that does not load.
class NoSuchEffect : public platform::Component {};

}  // namespace

TEST_F(PoolTest, CopiesAreReusedLastInFirstOut) {
    GameObjectPool pool(platform::Resources::LoadTemplate("Prefab/Test/Spark"), mgrGo->GetTransform(), 2);
    EXPECT_EQ(g_made, 2);
    EXPECT_EQ(pool.Size(), 2);
    for (auto& r : pool.freeObjList) {
        EXPECT_FALSE(r->ActiveSelf());
        EXPECT_EQ(r->GetTransform()->Parent(), mgrGo->GetTransform());
    }
    // Remembered before Get, which takes the copy from the back of the free list.
    GameObject* last = pool.freeObjList.back().Get();
    GameObject* a = pool.Get(caller->GetTransform());
    EXPECT_EQ(a, last) << "last in, first out";
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->GetTransform()->Parent(), caller->GetTransform());
    GameObject* b = pool.Get(caller->GetTransform());
    // The two copies made ahead went to a and b, so this third request has to build one.
    GameObject* c = pool.Get(caller->GetTransform());
    EXPECT_EQ(g_made, 3) << "an empty pool makes a copy under the caller";
    EXPECT_EQ(c->GetTransform()->Parent(), caller->GetTransform());
    pool.Free(c);
    EXPECT_FALSE(c->ActiveSelf());
    EXPECT_EQ(c->GetTransform()->Parent(), mgrGo->GetTransform()) << "parked under the pool's node";
    // c is already parked and caller never came from the pool. Both calls warn and change nothing,
    // so c is not parked twice and cannot be handed out to two users.
    pool.Free(c);
    pool.Free(caller);
    EXPECT_EQ(log.Count(LogLevel::Warning, "obj not in list!"), 2);
    // A null parent is accepted. The used list then holds a, b and c.
    EXPECT_EQ(pool.Get(nullptr), c);
    EXPECT_EQ(pool.usedObjList.size(), 3u);
    (void)b;
}

TEST_F(PoolTest, ACopyDestroyedWithItsParentLeavesThePool) {
    GameObjectPool pool(platform::Resources::LoadTemplate("Prefab/Test/Spark"), mgrGo->GetTransform(), 1);
    GameObject* scene = GameObject::Create("sceneNode");
    // The copy made ahead is used here and the next two requests build one each, so three exist:
    // two under the scene node and one, kept, that goes back to the pool.
    pool.Get(scene->GetTransform());
    pool.Get(scene->GetTransform());
    GameObject* kept = pool.Get(caller->GetTransform());
    pool.Free(kept);
    platform::Destroy(scene);
    // Destruction takes effect in the step. After it the pool must have dropped both lost copies
    // from its used list, or it would hold on to dead objects and count them in Size.
    host.Step();
    EXPECT_EQ(pool.Size(), 1) << "only the parked copy is left";
    EXPECT_TRUE(pool.usedObjList.empty());
    EXPECT_EQ(pool.Get(caller->GetTransform()), kept);
    GameObject* fresh = pool.Get(caller->GetTransform());
    EXPECT_NE(fresh, nullptr);
    // Three copies from before plus this one; kept was reused and added nothing.
    EXPECT_EQ(g_made, 4) << "a new copy replaces the lost ones";
}

TEST_F(PoolTest, ObjMgrTypePools) {
    ObjMgr::CheckAndAddObjType2Path<NoSuchEffect>("Prefab/Test/Missing");
    // No pool was created for this type beforehand: Get makes it from the type's path.
    GameObject* sprite = objMgr->Get<platform::SpriteRenderer>(caller->GetTransform());
    ASSERT_NE(sprite, nullptr) << "the item sprite is in the table";
    EXPECT_NE(sprite->GetComponent<platform::SpriteRenderer>(), nullptr);
    // The request for 5 copies has no effect because Get has already made the pool. To have copies
    // ready in advance, CreatPool must come before the first Get.
    GameObjectPool* pool = objMgr->CreatPool<platform::SpriteRenderer>(5, caller->GetTransform());
    EXPECT_EQ(pool->Size(), 1) << "made with no copies ahead; a later CreatPool returns it unchanged";
    objMgr->Free<platform::SpriteRenderer>(sprite);
    EXPECT_EQ(sprite->GetTransform()->Parent(), mgrGo->GetTransform());
    // Freeing null is accepted without a warning, as the count of 1 at the end confirms.
    objMgr->Free<platform::SpriteRenderer>(nullptr);

    EXPECT_EQ(objMgr->Get<platform::Camera>(nullptr), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "can find path for type:Camera"), 1);
    EXPECT_EQ(objMgr->Get<NoSuchEffect>(nullptr), nullptr) << "its template does not load";
    // No pool exists for this type, so the call warns and leaves the sprite alone.
    objMgr->Free<platform::Camera>(sprite);
    EXPECT_EQ(log.Count(LogLevel::Warning, "obj not in object pool!"), 1);
}

TEST_F(PoolTest, ObjMgrKeyedPools) {
    // Unlike the pools by type, a keyed pool is not made on demand; TryCreatePool must come first.
    EXPECT_EQ(objMgr->Get("Skill_Fire", caller->GetTransform()), nullptr) << "no pool yet";
    EXPECT_TRUE(objMgr->TryCreatePool("Skill_Fire", "Prefab/Test/Spark", 1));
    EXPECT_EQ(g_made, 1);
    EXPECT_FALSE(objMgr->stringGameObjPoolDict["Skill_Fire"]->freeObjList.front()->ActiveSelf());
    // The key is already there, so the other path and the count of 3 are ignored and the call
    // still reports success.
    EXPECT_TRUE(objMgr->TryCreatePool("Skill_Fire", "Prefab/Test/Other", 3)) << "the second call loads nothing";
    EXPECT_EQ(g_made, 1);
    EXPECT_FALSE(objMgr->TryCreatePool("Skill_Ice", "Prefab/Test/Ice", 1));
    EXPECT_EQ(log.Count(LogLevel::Warning, "try create pool error, load prefab fail, key: Skill_Ice, path: Prefab/Test/Ice"), 1);
    GameObject* obj = objMgr->Get("Skill_Fire", caller->GetTransform());
    ASSERT_NE(obj, nullptr);
    objMgr->Free("Skill_Fire", obj);
    // The failed creation above left no pool under this key, so the free can just warn.
    objMgr->Free("Skill_Ice", obj);
    EXPECT_EQ(log.Count(LogLevel::Warning, "no this obj pool, key: Skill_Ice"), 1);
}

TEST_F(PoolTest, BulletsFallBackToTheArrowOnce) {
    struct Case {
        std::string key;
        const char* warning;
        std::string pool;  // the pool the projectile came from
    } cases[] = {
        {"", "GetBulletBySkillEffect error, key:  is empty", "Arrow1"},
        {"Meteor", "get bullet fail", "Arrow1"},
        {"FireBall", nullptr, "FireBall"},
    };
    for (auto& c : cases) {
        // Each case counts its own warnings, so those of the case before must go.
        log.Clear();
        GameObject* b = bulletMgr->GetBulletBySkillEffect(c.key);
        ASSERT_NE(b, nullptr) << c.key;
        EXPECT_TRUE(b->ActiveSelf());
        EXPECT_EQ(b->GetTransform()->Parent(), bulletMgr->GetTransform());
        if (c.warning) {
            EXPECT_EQ(log.Count(LogLevel::Warning, c.warning), 1) << c.key;
        }
        // The parent is the same for all bullets, so the used list is what shows which pool a
        // bullet came from.
        auto& used = bulletMgr->dict[c.pool]->usedObjList;
        EXPECT_TRUE(std::any_of(used.begin(), used.end(), [b](auto& r) { return r.Get() == b; })) << c.key;
    }
    EXPECT_EQ(bulletMgr->dict["FireBall"]->Size(), 1) << "one copy made ahead, then handed out";
    EXPECT_EQ(bulletMgr->GetDefaultBullet()->GetTransform()->Parent(), bulletMgr->GetTransform());

    // Freed under a key without a pool: destroyed.
    GameObject* b = bulletMgr->GetBulletBySkillEffect("Meteor");
    // Tells whether the object still lives without touching the raw pointer after it is destroyed.
    platform::Ref<GameObject> ref(b);
    bulletMgr->Free("Meteor", b);
    host.Step();
    EXPECT_FALSE(ref);
    GameObject* f = bulletMgr->GetBulletBySkillEffect("FireBall");
    bulletMgr->Free("FireBall", f);
    EXPECT_FALSE(f->ActiveSelf());
}

TEST_F(PoolTest, WithoutTheArrowTemplateTheRequestEndsInNull) {
    platform::Templates::Unregister("Prefab/Bullet/Arrow1");
    // The fallback is tried once: the key fails, then Arrow1 fails, and the request ends without
    // asking for Arrow1 again.
    EXPECT_EQ(bulletMgr->GetBulletBySkillEffect("Nothing"), nullptr);
    EXPECT_EQ(bulletMgr->GetBulletBySkillEffect(""), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning, "get bullet fail"), 3) << "the key, its fallback, the empty key's default";
    // Registration runs once per process, so the template must be put back for the tests that
    // follow.
    platform::Templates::Register("Prefab/Bullet/Arrow1", [](GameObject&) { ++g_made; });
}

}  // namespace game::test
