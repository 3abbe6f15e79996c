// The HUD's top and the boss bars in the real battle scene: one bar per boss that finds the hero
// and none on entrust stages, the bar's HP, shield and end, the stage progress, and a picture of
// the whole HUD through the software renderer.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

#include "HudFixture.h"
#include "battle/MonsterMgrBase.h"
#include "battle/monster/MonsterBase.h"
#include "battle/role/RoleCdMgr.h"
#include "battle/ui/BattleBoard.h"
#include "battle/ui/BattleBoardSkillBtn.h"
#include "battle/ui/BigMonsterBloodBelt.h"
#include "battle/ui/GameUi.h"
#include "battle/ui/StageProgressBar.h"
#include "data/config/BuffConfigMgr.h"
#include "data/model/BuffCustomData.h"
#include "foundation/GameEvent.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game::test {
namespace {

// Keeps every boss announced through GameEvent::BossFoundHero in `found` and reads the bars back
// from the children of GameUi's root, so a test can compare who was announced with who got a bar.
class GameUiTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // Registered under `this` so that TearDown can take it off again. The lambda writes into
        // this fixture, so it must not stay on the event after the fixture is gone.
        GameEvent::BossFoundHero.AddListener(this, "count", [this](MonsterBase* m) { found.emplace_back(m); });
    }
    void TearDown() override {
        GameEvent::BossFoundHero.RemoveListenersOf(this);
        HudFixture::TearDown();
    }
    // A stage of bosses (or of normal monsters) that the hero outlasts.
    void EnterTough(LevelType type, MonsterLevelType rank, int monsters) {
        // Must come first: Stage copies the current level's config, which exists only once
        // start-up has loaded the tables.
        GoHome();
        EnterBattle(Stage(type, rank, monsters));
        // Possible only after EnterBattle, because HeroStore dereferences HeroMain::instance.
        HeroStore().curMaxHp = HeroStore().curHp = 1e7f;
    }
    // Looks at direct children only and returns the bars in child order. A bar already marked for
    // destruction is left out, so it does not count as shown.
    std::vector<BigMonsterBloodBelt*> Bars() const {
        std::vector<BigMonsterBloodBelt*> bars;
        platform::Transform* root = GameUi::instance->GetTransform();
        for (int i = 0; i < root->ChildCount(); ++i) {
            platform::GameObject* go = root->GetChild(i)->GetGameObject();
            if (auto* bar = go->GetComponent<BigMonsterBloodBelt>(); bar && !go->IsDestroying()) bars.push_back(bar);
        }
        return bars;
    }
    static void Kill(RoleBase* role) {
        HitData hit;
        // Asks for 1e9 more than the current HP. Equal minimum and maximum percents of 1 leave the
        // hit no random spread.
        hit.damage = hit.originDamage = role->roleStateValueMgr->curHp + 1e9f;
        hit.type = DamageType::Real;
        hit.minRamdomPercent = hit.maxRandomPercent = 1;
        role->Hit(hit.damage, &hit);
    }

    // Held as Ref, which turns false once its object is destroyed; entries are in the order of the
    // announcements.
    std::vector<platform::Ref<MonsterBase>> found;
};

TEST_F(GameUiTest, EachBossThatFindsTheHeroGetsItsOwnBarAndItGoesWithTheBoss) {
    EnterTough(LevelType::Normal, MonsterLevelType::Boss, 2);
    ASSERT_TRUE(host.RunUntil([this] { return found.size() >= 2; }, 60 * 60)) << "the bosses never found the hero";
    std::vector<BigMonsterBloodBelt*> bars = Bars();
    ASSERT_EQ(bars.size(), 2u);
    // Compared as sets because the bars need not be in announcement order. Two bars bound to the
    // same boss would leave one element here and fail the comparison.
    std::set<MonsterBase*> bound;
    for (auto* bar : bars) bound.insert(bar->monster.Get());
    EXPECT_EQ(bound, (std::set<MonsterBase*>{found[0].Get(), found[1].Get()}));
    EXPECT_NE(bars[0]->GetGameObject()->GetRectTransform()->AnchoredPosition().y, bars[1]->GetGameObject()->GetRectTransform()->AnchoredPosition().y)
        << "the second bar does not hide the first";

    BigMonsterBloodBelt* bar = bars[0];
    // Taken from the bar rather than from `found`, since bars[0] may belong to either boss.
    MonsterBase* boss = bar->monster.Get();
    RoleStateValueMgr& store = *boss->roleStateValueMgr;
    host.Step();
    // Both numbers are rounded up, so 99.2 HP of 120 reads "100/120". The belt's fill below uses
    // the unrounded ratio.
    EXPECT_EQ(bar->hpText->text, std::to_string(static_cast<long long>(std::ceil(store.curHp))) + "/" +
                                     std::to_string(static_cast<long long>(std::ceil(store.curMaxHp))));
    EXPECT_FLOAT_EQ(bar->hpBelt->fillAmount, store.curHp / store.curMaxHp);

    // A shield at half HP starts at the bar's middle; a heal under it moves it along.
    const float max = store.curMaxHp;
    // HP is written straight into the store, and no frame is stepped from here to the last shield
    // check, so the bar has to follow the buff and Treat calls themselves. Treat(0) heals nothing
    // but still goes through the healing call.
    store.curHp = max / 2;
    auto custom = std::make_shared<BuffCustomData>();
    custom->value = max / 10;
    boss->GiveBuffByBuffConfig(BuffConfigMgr::instance().GetBuffConfigById(81001), boss, custom);
    boss->Treat(0, false);
    ASSERT_TRUE(bar->hpShield->GetGameObject()->ActiveSelf());
    // The shield is a tenth of the maximum HP, so it fills 0.1 of the bar.
    EXPECT_NEAR(bar->hpShield->fillAmount, 0.1f, 1e-4);
    // The bar's middle is x = 0, so the shield's start is (HP share - 0.5) * length: 0 at half HP,
    // and a quarter of the length at the 0.75 reached by the next heal.
    EXPECT_NEAR(bar->hpShield->GetTransform()->LocalPosition().x, 0, 1e-2);
    EXPECT_EQ(bar->hpShieldOverFlow->GetTransform()->LocalScale().x, 0) << "the boss bar shows no overflow part";
    boss->Treat(max / 4, false);
    EXPECT_NEAR(bar->hpShield->GetTransform()->LocalPosition().x, bar->bloodBeltLength / 4, 1e-2);
    // Asks for more than is missing, so HP stops at the maximum and the shield's fill is cut from
    // 0.1 to the 0 that remains.
    boss->Treat(max, false);
    EXPECT_NEAR(bar->hpShield->fillAmount, 0, 1e-4) << "full HP: the shield has no room left";

    // Taken before the kill, because `bar` must not be dereferenced after the step that destroys
    // it; the Ref can still be asked.
    platform::Ref<BigMonsterBloodBelt> gone(bar);
    Kill(boss);
    host.Step();
    EXPECT_FALSE(gone) << "the bar goes with its boss";
    EXPECT_EQ(Bars().size(), 1u);
}

TEST_F(GameUiTest, NoBossBarOnAnEntrustStage) {
    EnterTough(LevelType::Entrust, MonsterLevelType::Boss, 1);
    // Waiting for the announcement keeps the check from passing merely because the boss had not
    // met the hero yet. The extra step gives a bar one more frame to appear.
    ASSERT_TRUE(host.RunUntil([this] { return !found.empty(); }, 60 * 60)) << "the boss never found the hero";
    host.Step();
    EXPECT_TRUE(Bars().empty());
}

TEST_F(GameUiTest, TheProgressBarFollowsTheKillsAndIsHiddenOnBossStages) {
    EnterTough(LevelType::Normal, MonsterLevelType::Normal, 4);
    auto* progress = At<StageProgressBar>("StageProgressBar");
    ASSERT_TRUE(progress);
    EXPECT_TRUE(progress->GetGameObject()->ActiveSelf());
    platform::GameObject* point = Find("StageProgressBar/point");
    // Read before any kill, while the point still stands at rate 0; the later position is measured
    // from here.
    const float start = point->GetTransform()->LocalPosition().x;
    ASSERT_TRUE(host.RunUntil([] { return !MonsterMgrBase::instance->monsterList.empty(); }, 600));
    // Read from the manager because HudStage only caps the monster list and does not fill it up to
    // 4. With a single monster one kill would already give rate 1, which could not be told from a
    // full bar.
    const int all = LevelMgrBase::instance->levelMaxMonsterNum;
    ASSERT_GT(all, 1);
    Kill(MonsterMgrBase::instance->monsterList[0].Get());
    host.Step();
    // With 4 monsters one kill gives 0.25: a quarter of the line is filled and the point moves a
    // quarter of lineLength.
    const float rate = 1.0f / static_cast<float>(all);
    EXPECT_FLOAT_EQ(progress->lineImg->fillAmount, rate);
    EXPECT_FLOAT_EQ(point->GetTransform()->LocalPosition().x, start + progress->lineLength * rate);
    EXPECT_FLOAT_EQ(progress->lineLength, progress->lineImg->GetRectTransform()->SizeDelta().x - 10);

    // A separate copy with only the type changed, so the running stage keeps its own config and no
    // second battle has to be entered.
    auto boss = std::make_shared<LevelConfig>(*LevelMgrBase::instance->levelConfig);
    boss->levelType = LevelType::Boss;
    progress->UpdateData(*boss);
    EXPECT_FALSE(progress->GetGameObject()->ActiveSelf());
}

// The picture of a battle with its HUD in docs/: written where HUD_PICTURE says (the repository's
// docs/battle.png when it is made again), else to a temporary file that is checked and removed.
TEST_F(GameUiTest, APictureOfTheBattleWithItsHud) {
    // Created before the stage is entered, so a machine without the renderer skips the test
    // without playing the battle.
    auto rs = platform::RenderSystem::CreateOffscreen();
    if (!rs) GTEST_SKIP() << "no software renderer";
    EnterTough(LevelType::Normal, MonsterLevelType::Boss, 1);
    ASSERT_TRUE(host.RunUntil([this] { return !found.empty(); }, 60 * 60));
    host.RunSeconds(2);
    RoleStateValueMgr& store = HeroStore();
    // Replaces the 1e7 of EnterTough with readable numbers. The shield of 150 fits in the gap, as
    // 815 + 150 is 965 of 1200.
    store.curMaxHp = 1200;
    store.curHp = 815;
    auto custom = std::make_shared<BuffCustomData>();
    custom->value = 150;
    Hero()->GiveBuffByBuffConfig(BuffConfigMgr::instance().GetBuffConfigById(81001), Hero(), custom);
    Hero()->GiveBuffByBuffConfig(BuffConfigMgr::instance().GetBuffConfigById(80101), Hero(), nullptr);
    // The store's fields were assigned directly, so the HP and MP events are raised by hand. The
    // MP event carries the whole points, 4, while the store holds 4.6.
    GameEvent::HeroHpChange.Invoke(store.curHp);
    store.curMp = 4.6f;
    Hero()->mpChangeEvent.Invoke(4);
    // The weapon's skill cooling down, for its sweep and seconds.
    if (auto* cd = BattleBoard::instance->btnList[0]->roleCdMgr) cd->StartCd(false, nullptr);
    host.RunSeconds(1);

    // An empty variable counts as unset, here and at the removal below. The process id in the
    // temporary name keeps parallel runs apart.
    const char* env = std::getenv("HUD_PICTURE");
    const std::string file = env && *env ? std::string(env)
                                         : (std::filesystem::temp_directory_path() / ("hud-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(rs->SaveScreenshot(host.GetEngine(), file));
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(platform::LoadPngPixels(file, px, w, h));
    EXPECT_EQ(w, 750);
    EXPECT_EQ(h, 1334);
    // A blank picture would have a single colour. The count is a loose check that something was
    // drawn, without comparing against a stored image.
    std::set<uint32_t> colours(px.begin(), px.end());
    EXPECT_GT(colours.size(), 20u);
    if (!env || !*env) std::filesystem::remove(file);
}

}  // namespace
}  // namespace game::test
