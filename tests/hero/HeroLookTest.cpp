// The hero's look and sensors: the skeleton player, dressing, and the front trigger box.
#include "HeroFixture.h"
#include "battle/hero/HeroAniName.h"
#include "battle/hero/HeroColliderInfrontOfBody.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace game {
namespace {

class HeroLookTest : public HeroFixture {
protected:
    platform::SkeletonAnimation* Ske(HeroMain* hero) { return hero->GetSkeAnim(); }
};

TEST_F(HeroLookTest, RegionBecomesASlotPictureAtTwiceTheDataScale) {
    platform::Sprite region;
    region.path = "eq_x";
    region.width = 40;
    region.height = 100;
    platform::Sprite source;
    source.pivot = {0.2f, 0.1f};
    source.width = 7;
    auto attachment = HeroAnimationCtrl::RegionToAttachment(region, &source, 2, 0.01f);
    EXPECT_FLOAT_EQ(attachment->WorldSize().x, 0.8f);
    EXPECT_FLOAT_EQ(attachment->WorldSize().y, 2.0f);
    EXPECT_EQ(attachment->path, "eq_x");
    EXPECT_FLOAT_EQ(attachment->pivot.x, 0.2f);
    EXPECT_EQ(source.width, 7);  // the source attachment is left alone
}

TEST_F(HeroLookTest, DressingFollowsTheWornPiecesAndKeepsPicturesWithoutARegion) {
    HeroMain* hero = MakeHero(20000, 23001, 25000);
    host.RunSeconds(0.2);  // dressed 0.1 s after the hero starts
    platform::Slot* sword = Ske(hero)->FindSlot("sword");
    platform::Slot* shield = Ske(hero)->FindSlot("shield");
    ASSERT_TRUE(sword && sword->Attachment() && shield && shield->Attachment());
    EXPECT_EQ(sword->Attachment()->path, texMgr->weaponAtlas->CutSprite(*texMgr->GetWeaponRegion("eq_20000"))->path);
    // 128 px at 0.01 units per pixel, twice over.
    EXPECT_FLOAT_EQ(sword->Attachment()->WorldSize().x, 2.56f);
    EXPECT_EQ(Ske(hero)->SkinName(), "eq_23001");
    // A piece whose icon has no region leaves the slot as it was.
    const auto before = sword->Attachment();
    auto unknown = std::make_shared<WeaponData>(*hero->weaponData);
    unknown->icon = "no_such_icon";
    hero->aniCtrl->SetWeaponAppear(unknown.get());
    EXPECT_EQ(Ske(hero)->FindSlot("sword")->Attachment(), before);
    // Playing an animation resets the slash slot only; the dressed slots stay dressed.
    hero->PlayAni(HeroAniName::run, true, nullptr);
    EXPECT_EQ(Ske(hero)->FindSlot("sword")->Attachment(), before);
}

TEST_F(HeroLookTest, EventsAndTheEndOnlyWithACompletionAndOnlyForTheLastAnimation) {
    HeroMain* hero = MakeHero();
    host.Step();
    int firstEnds = 0, firstHits = 0, secondEnds = 0, secondHits = 0;
    // An attack whose completion was pending, cut by an animation without one.
    hero->PlayAni("attack1", false, [&] { ++firstEnds; });
    hero->animListener->callBack1.AddListener(this, "a", [&] { ++firstHits; });
    EXPECT_FLOAT_EQ(Ske(hero)->timeScale, 1.2f);
    hero->PlayAni(HeroAniName::run, false, nullptr);
    host.RunSeconds(1);
    EXPECT_EQ(firstEnds + firstHits, 0);

    // Two with completions in a row: only the second's subscriptions remain.
    hero->PlayAni("attack1", false, [&] { ++firstEnds; });
    hero->animListener->callBack1.AddListener(this, "a", [&] { ++firstHits; });
    const float length = hero->aniCtrl->PlayAni("attack2", false, [&] { ++secondEnds; });
    hero->animListener->callBack1.AddListener(this, "b", [&] { ++secondHits; });
    EXPECT_FLOAT_EQ(length, 0.5f);
    host.RunSeconds(1);
    EXPECT_EQ(firstEnds + firstHits, 0);
    EXPECT_EQ(secondEnds, 1);
    EXPECT_EQ(secondHits, 1);
    // The faster skeleton stays once a completion was asked for.
    hero->PlayAni(HeroAniName::idle1, true, nullptr);
    EXPECT_FLOAT_EQ(Ske(hero)->timeScale, 1.2f);
}

TEST_F(HeroLookTest, FrontSensorReportsOnlyItsCampWhileDetecting) {
    HeroMain* hero = MakeHero();
    HeroColliderInfrontOfBody* sensor = hero->heroColliderInfrontOfBody.Get();
    ASSERT_TRUE(sensor);
    EXPECT_FALSE(sensor->GetGameObject()->ActiveSelf());
    EXPECT_EQ(sensor->GetGameObject()->Layer(), 9);
    EXPECT_FLOAT_EQ(sensor->GetTransform()->LocalPosition().x, 1.2f);

    // A second hero body and a monster body inside the box.
    platform::GameObject* other = platform::GameObject::Create("otherHero");
    other->SetTag("Hero");
    other->AddComponent<platform::BoxCollider2D>();
    other->AddComponent<TestRole>();
    other->GetTransform()->SetPosition({1.2f, 0, 0});
    TrainingDummy* dummy = MakeDummy(1.2f);

    std::vector<RoleBase*> entered;
    int stays = 0;
    hero->StartDetectMonsterInFrontOfBody([&](RoleBase* r) { entered.push_back(r); }, [&](RoleBase*) { ++stays; });
    host.RunSeconds(0.1);
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0], dummy);
    EXPECT_GE(stays, 3);

    // Active but not detecting: nothing.
    sensor->isDetecting = false;
    const int staysBefore = stays;
    host.RunSeconds(0.1);
    EXPECT_EQ(stays, staysBefore);

    // Stopped through the role: inactive, and the handlers are gone.
    hero->StopDetectMonsterInFrontOfBodyEvent();
    EXPECT_FALSE(sensor->GetGameObject()->ActiveSelf());
    sensor->StartDetect();
    host.RunSeconds(0.1);
    EXPECT_EQ(stays, staysBefore);
    EXPECT_EQ(entered.size(), 1u);

    // A sensor looking for the hero's camp takes "Hero" and ignores "Monster".
    sensor->UpdateData(CampEnum::Justice, {1.2f, 0}, {0.6f, 1.5f}, 8);
    int heroes = 0;
    sensor->onCollilderEnterMonster.AddListener(this, "h", [&](RoleBase* r) { heroes += r == dummy ? 100 : 1; });
    sensor->StartDetect();
    host.RunSeconds(0.1);
    EXPECT_EQ(heroes, 1);
}

TEST_F(HeroLookTest, DetectHeroGivesAtMostOneHit) {
    HeroMain* hero = MakeHero(20000, 23001, 25000, 0);
    HeroMain* second = MakeHero(20000, 23001, 25000, 0.3f);
    ASSERT_TRUE(hero && second);
    TrainingDummy* dummy = MakeDummy(1);
    host.Step();
    auto found = SkillEffectMgr::DetectHero(0, 3, dummy);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found[0].gameObject == hero->GetGameObject() || found[0].gameObject == second->GetGameObject());
}

}  // namespace
}  // namespace game
