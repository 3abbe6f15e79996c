// The chapter map of the home page in the whole game (the stage fixture): the points' looks, the
// chest preview pressed by path, the flag standing or jumping after a won battle and the
// battle-prepare page that follows, the templates per chapter, the clamps and the missing pieces,
// the scene-placed variant, and the picture docs/chaptermap.png.
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../stage/StageFixture.h"
#include "battle/monster/MonsterBase.h"
#include "data/config/ChestConfig.h"
#include "data/config/ChestConfigMgr.h"
#include "data/config/LevelConfigMgr.h"
#include "foundation/ItemIdEnum.h"
#include "framework/TexMgr.h"
#include "home/common/CommonUiItem.h"
#include "home/equipment/BattlePreparePageMain.h"
#include "home/main/MainPage.h"
#include "home/main/MainPageChapterMap.h"
#include "home/main/MainPageMap.h"
#include "home/main/MainPageMapContainer.h"
#include "home/main/MainPageMapReward.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace game::test {
namespace {

using platform::GameObject;
using platform::Vec3;
using A = AfterGoMainPageHandleType;

// Root of the scene paths used below. Lookups and presses go by path, so a renamed object in the
// home page breaks them here.
const std::string kArea = "HomeUi/MainPage/MainPageMapContainer";

// Starts each test on the home page and counts how often the battle-prepare page is asked for, and
// when. The static helpers read MainPageMapContainer::instance afresh on each call, so they follow
// the new page that GoHomeAt brings. A reference kept from before a GoHomeAt belongs to the page
// that was left.
class ChapterMap : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        StartAndGoHome();
        // The event is static and the lambda captures this fixture, so the listener has to go
        // before the fixture does. Its owner is `this`, which is what TearDown removes it by.
        BattlePreparePageMain::showBattlePreparePageEvent.AddListener(this, "count", [this] {
            ++prepareOpened;
            prepareOpenedAt = platform::Time::UnscaledTime();
        });
    }
    void TearDown() override {
        // Taken off before the base class tears the game down, so that nothing raised on the way
        // out reaches the counter.
        BattlePreparePageMain::showBattlePreparePageEvent.RemoveListenersOf(this);
        StageFixture::TearDown();
    }

    // Home again at a stage after a battle that ended with `result`, and the after-home action a
    // result window would leave. Returns at the frame the map was built (the home entry's Init).
    void GoHomeAt(int chapter, int stage, LastGameResult result = LastGameResult::None, A action = A::None) {
        // The stage, result and action are all written before GoHome, because the map is built
        // from them in the new page's first frame. Changing them after this helper returns no
        // longer affects how that map was set up.
        LevelSvr::instance().userLevelData.curChapter = chapter;
        LevelSvr::instance().userLevelData.curLevel = stage;
        MainMgr::instance->lastGameResult = result;
        MainMgr::instance->afterGoMainPageHandleType = action;
        // A battle that a prepare page started is entered first.
        ASSERT_TRUE(host.RunUntil([] { return !MainMgr::instance->IsSwitchingScene(); }, 600));
        // By reference, not address: the new page may take the old one's memory.
        const platform::Ref<MainPageMapContainer> old(MainPageMapContainer::instance);
        // Reset after the wait above and right before leaving, so the count covers this home visit
        // only. prepareOpenedAt is not reset and means something only once the count is above 0.
        prepareOpened = 0;
        MainMgr::instance->GoHome(nullptr);
        // The scene name alone would hold at once when the game is already at home. Waiting for a
        // different container proves that the page was really replaced.
        ASSERT_TRUE(host.RunUntil([old] { return Scene() == "Home" && MainPageMapContainer::instance && MainPageMapContainer::instance != old.Get(); }, 600));
        // The new page's first frame, where the home entry builds the map.
        host.Step();
        // Read after the step, so it is the time of the frame that built the map. The wait below
        // then uses up some of that time, which is why the tests ask for moments since initAt and
        // not for a pause after this call.
        initAt = platform::Time::UnscaledTime();
        ASSERT_TRUE(host.RunUntil([] { return !MainMgr::instance->IsSwitchingScene(); }, 600));
    }
    static GameObject* Find(const std::string& path) { return platform::Engine::Current().FindByPath(path); }
    // False both for a missing object and for an inactive one, so a false result does not prove
    // that the object exists.
    static bool Shown(const std::string& path) {
        GameObject* go = Find(path);
        return go && go->ActiveInHierarchy();
    }
    static MainPageMapContainer& Container() { return *MainPageMapContainer::instance; }
    // Stages count from 1 and the list from 0: stage 12 is entry 11. Without a map, or for a stage
    // outside the list, the result is null and the caller has to check it.
    static GameObject* Point(int stage) {
        MainPageMap* map = Container().mainPageMap.Get();
        return map && stage >= 1 && stage <= static_cast<int>(map->GetPointList().size()) ? map->GetPointList()[stage - 1].Get() : nullptr;
    }
    // `map` is the template number, not the chapter: chapter 4 is drawn with template 3, so its
    // points lie under ChapterMap3.
    static std::string PointPath(int stage, int map = 1) {
        return kArea + "/container/ChapterMap" + std::to_string(map) + "/markPointContainer/mark" + std::to_string(stage) + "/point";
    }
    static GameObject* Flag() { return Container().flagImg.Get(); }
    static Vec3 FlagPos() { return Flag()->GetTransform()->Position(); }
    // True only for a visible flag within 1e-4 of the point in x and y; z is left out. A flag in
    // the air, a hidden flag and a stage without a point all give false.
    static bool FlagOn(int stage) {
        GameObject* p = Point(stage);
        if (!p || !Flag()->ActiveInHierarchy()) return false;
        const Vec3 a = FlagPos(), b = p->GetTransform()->Position();
        return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f;
    }
    // A hidden label reads as an empty string, so comparing with "" covers the time before the
    // flag has landed.
    static std::string Label() {
        const platform::Text* t = Container().levelTextUnderFlag.Get();
        return t && t->GetGameObject()->ActiveInHierarchy() ? t->text : "";
    }
    double SinceInit() const { return platform::Time::UnscaledTime() - initAt; }
    // Runs only the time still left up to that moment: a call for 1.7 after one for 1.0 runs about
    // 0.7 s. A moment already past runs nothing, since the difference is held at 0.
    void RunUntilSinceInit(double seconds) { host.RunSeconds(std::max(0.0, seconds - SinceInit())); }
    // A chapter map template replaced for one test, put back afterwards.
    struct TemplateSwap {
        int number;
        // The standard builder goes first. With a null builder nothing takes its place, and the
        // number stays without a template for as long as the swap lives.
        TemplateSwap(int n, platform::TemplateBuilder builder) : number(n) {
            platform::Templates::Unregister(MainPageMap::TemplatePath(n));
            if (builder) platform::Templates::Register(MainPageMap::TemplatePath(n), std::move(builder), true);
        }
        // Runs at the end of the test body, also when an ASSERT leaves it early, and so before
        // TearDown. The number is copied into a local because the registered builder outlives this
        // object and must not refer to it.
        ~TemplateSwap() {
            const int n = number;
            platform::Templates::Register(MainPageMap::TemplatePath(n), [n](GameObject& root) { MainPageMap::BuildTemplate(root, n); }, true);
        }
    };

    // Openings since the last GoHomeAt.
    int prepareOpened = 0;
    // Unscaled time of the latest opening, on the same clock as initAt, so the two can be
    // subtracted.
    double prepareOpenedAt = 0;
    double initAt = 0;
};

// ---- the points --------------------------------------------------------------------------------

TEST_F(ChapterMap, EachPointShowsItsStagesLookAndOnlyChestsTakePresses) {
    GoHomeAt(1, 5);
    const MainPageMapContainer& c = Container();
    // Boss stands apart from the other looks: it is a model and not a sprite, and the loop below
    // checks it in a branch of its own.
    enum Look { NormalPass, NormalNotPass, ElitePass, ChestNotOpen, Boss };
    struct Case {
        int stage;
        Look look;
        bool button;
    };
    // Chapter 1: chests on 1-4, 7, 8, 11 and the boss's 12; elites 4, 8, 11; 1-5 is next.
    const std::vector<Case> cases{
        {1, NormalPass, true},     {2, NormalPass, true},     {3, NormalPass, true},     {4, ElitePass, true},
        {5, NormalNotPass, false}, {6, NormalNotPass, false}, {7, ChestNotOpen, true},   {8, ChestNotOpen, true},
        {9, NormalNotPass, false}, {10, NormalNotPass, false}, {11, ChestNotOpen, true}, {12, Boss, false},
    };
    // Checked before the loop, so that a marker added or lost shows up as a wrong count and not as
    // a row of wrong looks.
    ASSERT_EQ(c.mainPageMap->GetPointList().size(), cases.size());
    for (const Case& k : cases) {
        SCOPED_TRACE("stage " + std::to_string(k.stage));
        GameObject* point = Point(k.stage);
        ASSERT_TRUE(point);
        // Ties the two ways of reaching a point together: the list entry and the path must give
        // the same object, as later tests press by path and measure by list.
        EXPECT_EQ(point, Find(PointPath(k.stage)));
        // The marker's own dot is gone; what is left is the point's.
        GameObject* marker = point->GetTransform()->Parent()->GetGameObject();
        EXPECT_FALSE(marker->GetComponent<platform::Image>());
        EXPECT_EQ(point->GetComponent<platform::Button>() != nullptr, k.button);
        const float scale = point->GetTransform()->LocalScale().x;
        // The boss point has no image, so the branch ends with `continue` before the sprite
        // checks. The model must be on the "UI" sorting layer with order 1 and loop its idle
        // animation on track 0.
        if (k.look == Boss) {
            EXPECT_FALSE(point->GetComponent<platform::Image>());
            MonsterBase* boss = point->GetComponentInChildren<MonsterBase>();
            ASSERT_TRUE(boss);
            EXPECT_FLOAT_EQ(boss->GetTransform()->LocalScale().x, MainPageMap::kBossModelScale);
            platform::SkeletonAnimation* ske = boss->skeAnim.Get();
            ASSERT_TRUE(ske);
            EXPECT_EQ(ske->sortingLayerName, "UI");
            EXPECT_EQ(ske->sortingOrder, 1);
            platform::TrackEntry* e = ske->State().GetCurrent(0);
            ASSERT_TRUE(e);
            EXPECT_EQ(e->AnimationName(), MonsterAniName::idle);
            EXPECT_TRUE(e->loop);
            continue;
        }
        const platform::Image* img = point->GetComponent<platform::Image>();
        ASSERT_TRUE(img);
        // The boss has already left the loop, so the last arm of this chain can only be
        // ChestNotOpen.
        const std::shared_ptr<const platform::Sprite> expected = k.look == NormalPass      ? c.normalMapPointPassImg
                                                                 : k.look == NormalNotPass ? c.normalMapPointNotPassImg
                                                                 : k.look == ElitePass     ? c.eliteMapPointPassImg
                                                                                           : c.chestNotOpenMapPoingImg;
        ASSERT_TRUE(expected && !expected->placeholder);
        EXPECT_EQ(img->sprite, expected);
        EXPECT_EQ(point->GetRectTransform()->SizeDelta(), (platform::Vec2{float(expected->width), float(expected->height)}));
        // An unopened chest keeps its sprite's full size in SizeDelta and is made smaller by scale
        // alone: a sprite 100 wide would be drawn 80 wide.
        EXPECT_FLOAT_EQ(scale, k.look == ChestNotOpen ? 0.8f : 1.f);
    }
}

TEST_F(ChapterMap, AChestPointOpensItsRewardsAndAPressAnywhereClosesThem) {
    GoHomeAt(1, 5);
    const std::string preview = kArea + "/rewardContainer";
    EXPECT_FALSE(Shown(preview));
    EXPECT_FALSE(Shown(kArea + "/fullScreenBtn"));
    // Not yet passed: 1-7 holds one stack of ore; the preview stands on the chest.
    ASSERT_TRUE(host.Click(PointPath(7)));
    ASSERT_TRUE(Shown(preview));
    EXPECT_TRUE(Shown(kArea + "/fullScreenBtn"));
    const Vec3 at = Find(preview)->GetTransform()->Position(), chest = Point(7)->GetTransform()->Position();
    EXPECT_NEAR(at.x, chest.x, 1e-4f);
    EXPECT_NEAR(at.y, chest.y, 1e-4f);
    const MainPageMapReward& reward = *Container().rewardContainer;
    ASSERT_EQ(reward.rewardItemGameObjList.size(), 1u);
    // A cell's name is made from its item id, so finding the path already proves which item is
    // shown.
    const std::string cell = preview + "/body/container/" + CommonUiItem::CellName(52001);
    ASSERT_TRUE(Shown(cell));
    const auto* item = Find(cell)->GetComponent<MainPageMapRewardItem>();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->bgImg->sprite, TexMgr::instance->GetNormalItemBgByQuality(ItemIdEnum::GetItemQuality(52001)));
    EXPECT_EQ(item->itemiconImg->sprite, ItemIdEnum::GetIconSprite(52001));
    EXPECT_FALSE(Shown(cell + "/CommonUiItem/numText"));  // the count is not shown

    // While it is open every press lands on the full-screen button: another chest is not
    // reached, the press closes the preview.
    EXPECT_FALSE(host.Click(PointPath(8)));
    EXPECT_FALSE(Shown(preview));
    EXPECT_FALSE(Shown(kArea + "/fullScreenBtn"));

    // A passed chest still opens: 1-1's piece and coins, in the chest's order.
    ASSERT_TRUE(host.Click(PointPath(1)));
    // Comparing the whole list of names checks the number of cells and their order in one go.
    std::vector<std::string> names;
    for (const auto& ref : reward.rewardItemGameObjList) names.push_back(ref->Name());
    EXPECT_EQ(names, (std::vector<std::string>{CommonUiItem::CellName(23001), CommonUiItem::CellName(50001)}));
    // A second opening from code replaces the cells and moves the preview; one press closes it.
    Container().OnChestClick(55104, Point(4)->GetTransform()->Position());
    host.Step();
    EXPECT_EQ(reward.rewardItemGameObjList.size(), 3u);
    // The list and the scene are counted separately. If the two cells of 1-1 stayed in the scene
    // beside the three new ones, the list could still say 3 while the container held 5.
    EXPECT_EQ(Find(preview + "/body/container")->GetTransform()->ChildCount(), 3);
    EXPECT_NEAR(Find(preview)->GetTransform()->Position().x, Point(4)->GetTransform()->Position().x, 1e-4f);
    ASSERT_TRUE(host.Click(kArea + "/fullScreenBtn"));
    EXPECT_FALSE(Shown(preview));
}

// ---- the flag ----------------------------------------------------------------------------------

TEST_F(ChapterMap, WithoutAWonBattleOrOnAChaptersFirstStageTheFlagStandsAtOnce) {
    struct Case {
        const char* name;
        LastGameResult result;
        int chapter, stage;
    };
    // The third case is a win, yet stage 1 has no earlier stage in its chapter for the flag to
    // start from, so it must behave like the two cases without one.
    const std::vector<Case> cases{
        {"a first start", LastGameResult::None, 1, 5},
        {"a lost battle", LastGameResult::Lose, 1, 5},
        {"the chapter's first stage after winning the last", LastGameResult::Win, 2, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // GoHomeAt leaves this flag alone, so it is set here to show that the home entry clears it
        // even when no jump follows.
        MainMgr::instance->isLaseGameWin = true;
        GoHomeAt(k.chapter, k.stage, k.result, A::WinAndContinue);
        EXPECT_FALSE(MainMgr::instance->isLaseGameWin);
        EXPECT_TRUE(FlagOn(k.stage));
        EXPECT_EQ(Label(), std::to_string(k.chapter) + "-" + std::to_string(k.stage));
        // Longer than the roughly 2.6 s a jump and the opening after it would take, so a late one
        // would be caught.
        host.RunSeconds(3);
        EXPECT_TRUE(FlagOn(k.stage)) << "no jump";
        EXPECT_EQ(prepareOpened, 0);
        // The continue is still pending, because only the end of a jump uses it up and there was
        // none.
        EXPECT_EQ(MainMgr::instance->afterGoMainPageHandleType, A::WinAndContinue);
    }
}

TEST_F(ChapterMap, AfterAWinTheFlagJumpsFromTheStageBeforeAndThePreparePageFollowsAbout2_6sLater) {
    MainMgr::instance->isLaseGameWin = true;
    GoHomeAt(1, 5, LastGameResult::Win, A::WinAndContinue);
    RunUntilSinceInit(1.0);
    EXPECT_FALSE(MainMgr::instance->isLaseGameWin);
    EXPECT_TRUE(FlagOn(4)) << "on the stage just won until the jump starts";
    EXPECT_EQ(Label(), "");
    RunUntilSinceInit(1.7);  // in the air
    // The flag must be 0.3 above the higher of the two points. A straight slide from 4 to 5 could
    // never get above both, so this proves an arc.
    EXPECT_GT(FlagPos().y, std::max(Point(4)->GetTransform()->Position().y, Point(5)->GetTransform()->Position().y) + 0.3f);
    RunUntilSinceInit(2.2);
    EXPECT_TRUE(FlagOn(5));
    EXPECT_EQ(Label(), "1-5");
    // The flag has landed and the label is back by 2.2 s, but the page waits a little longer,
    // until about 2.6 s.
    EXPECT_EQ(prepareOpened, 0);
    ASSERT_TRUE(host.RunUntil([this] { return prepareOpened > 0; }, 120));
    EXPECT_NEAR(prepareOpenedAt - initAt, 2.6, 0.1);
    // The page is prepared for the stage the flag landed on, not for the one just won.
    EXPECT_EQ(LevelSvr::instance().curLevelConfig->levelId, 5);
    EXPECT_EQ(prepareOpened, 1);
}

TEST_F(ChapterMap, TheJumpOpensThePreparePageOnlyForAContinueOnTheMainTab) {
    // No continue: the flag jumps, nothing opens; the next home entry after that win jumps again.
    GoHomeAt(1, 5, LastGameResult::Win, A::None);
    RunUntilSinceInit(3.2);
    EXPECT_TRUE(FlagOn(5));
    EXPECT_EQ(Label(), "1-5");
    EXPECT_EQ(prepareOpened, 0);
    GoHomeAt(1, 5, LastGameResult::Win, A::None);
    RunUntilSinceInit(1.0);
    EXPECT_TRUE(FlagOn(4));

    // Another tab during the jump: its end clears the continue and opens nothing.
    GoHomeAt(1, 5, LastGameResult::Win, A::WinAndContinue);
    // The press comes during the wait before the jump or the jump itself, so the main tab is no
    // longer shown when it ends.
    ASSERT_TRUE(host.Click("HomeUi/bottomBar/bottomBtn0"));
    RunUntilSinceInit(3.2);
    EXPECT_EQ(prepareOpened, 0);
    EXPECT_EQ(MainMgr::instance->afterGoMainPageHandleType, A::None);

    // The start button during the jump opens the page at once; the jump's end adds nothing.
    GoHomeAt(1, 5, LastGameResult::Win, A::WinAndContinue);
    RunUntilSinceInit(0.8);
    ASSERT_TRUE(host.Click("HomeUi/MainPage/startBtn"));
    EXPECT_EQ(prepareOpened, 1);
    // From about 0.8 s this runs to about 3.3 s, well past the 2.6 s at which the jump would have
    // opened the page a second time.
    host.RunSeconds(2.5);
    EXPECT_EQ(prepareOpened, 1);
}

TEST_F(ChapterMap, TheFlagsPointsAreClampedIntoTheMap) {
    struct Case {
        const char* name;
        LastGameResult result;
        int stage;
        int standsOn;  // after any jump
        int startsOn;  // before the jump, 0 without one
    };
    // Both ends of the jump are held within markers 1 to 12. For stage 14 the target 14 and the
    // start 13 both become 12, so the flag jumps on the spot; for stage 13 only the target has to
    // be moved. Stage 0 is raised to 1 and has no jump.
    const std::vector<Case> cases{
        {"a stage past the last marker", LastGameResult::None, 14, 12, 0},
        {"a win at a stage past the markers", LastGameResult::Win, 14, 12, 12},
        {"a win at the first stage past them", LastGameResult::Win, 13, 12, 12},
        {"stage 0", LastGameResult::Win, 0, 1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GoHomeAt(1, k.stage, k.result, A::WinAndContinue);
        if (k.startsOn) {
            RunUntilSinceInit(1.0);
            EXPECT_TRUE(FlagOn(k.startsOn));
        }
        // Chosen to fall after the landing, which is over by 2.2 s, and before the prepare page
        // opens at about 2.6 s.
        RunUntilSinceInit(2.3);
        EXPECT_TRUE(FlagOn(k.standsOn));
        // Only the position is clamped. The label keeps the real stage, so the flag on marker 12
        // reads "1-14".
        EXPECT_EQ(Label(), "1-" + std::to_string(k.stage));
    }
}

TEST_F(ChapterMap, AMapWithoutPointsShowsNoFlagButStillAnswersTheContinue) {
    // A map component with an empty marker container: the map itself exists but has no point for
    // the flag. Chapter 2 is used below because it is drawn with template 2.
    TemplateSwap swap(2, [](GameObject& root) {
        root.GetRectTransform()->Stretch();
        auto* map = root.AddComponent<MainPageMap>();
        map->markPointContainer = platform::GameObject::CreateUi("markPointContainer", root.GetTransform())->GetTransform();
    });
    GoHomeAt(2, 5);
    host.Step();
    // Makes sure the swapped template is really the one in use, or the hidden flag would prove
    // nothing.
    EXPECT_TRUE(Container().mainPageMap->GetPointList().empty());
    EXPECT_FALSE(Flag()->ActiveInHierarchy());
    GoHomeAt(2, 5, LastGameResult::Win, A::WinAndContinue);
    RunUntilSinceInit(2.3);
    EXPECT_FALSE(Flag()->ActiveInHierarchy());
    ASSERT_TRUE(host.RunUntil([this] { return prepareOpened > 0; }, 60));
    // The same 2.6 s as with a visible flag: the continue keeps its timing even though there is
    // nothing to see.
    EXPECT_NEAR(prepareOpenedAt - initAt, 2.6, 0.1);
}

TEST_F(ChapterMap, AMissingTemplateLeavesTheHomePageWithoutAMapOrFlag) {
    TemplateSwap swap(1, nullptr);
    // Cleared before going home, so the message found below comes from this visit.
    log.Clear();
    GoHomeAt(1, 5, LastGameResult::Win, A::WinAndContinue);
    EXPECT_TRUE(log.Contains("chapterMapPrefab is null, chapter id: 1"));
    EXPECT_EQ(Find(kArea + "/container")->GetTransform()->ChildCount(), 0);
    host.RunSeconds(3);
    EXPECT_FALSE(Flag()->ActiveInHierarchy());
    // Unlike a map without points, a missing map starts no jump sequence at all, so the continue
    // is never answered.
    EXPECT_EQ(prepareOpened, 0);
    EXPECT_EQ(Scene(), "Home");
}

TEST_F(ChapterMap, ABossStageWithoutDisplayMonstersShowsTheBossMarkInsteadOfAModel) {
    // Guards the next line, where `at` throws if the key is absent. Keys are chapter and stage
    // joined by an underscore.
    ASSERT_TRUE(LevelConfigMgr::instance().GetLevelConfig(1, 12));
    // Emptied before GoHomeAt, because the points take their looks while the map is being built.
    LevelConfigMgr::instance().levelConfigDict.at("1_12")->displayMonster.clear();
    GoHomeAt(1, 12);
    GameObject* boss = Point(12);
    ASSERT_TRUE(boss);
    EXPECT_FALSE(boss->GetComponentInChildren<MonsterBase>());
    const platform::Image* img = boss->GetComponent<platform::Image>();
    ASSERT_TRUE(img);
    EXPECT_EQ(img->sprite, Container().bossMapPointImg);
    EXPECT_TRUE(FlagOn(12));
}

// ---- the templates ------------------------------------------------------------------------------

TEST_F(ChapterMap, ChaptersFromThreeOnUseTemplateThree) {
    // Pairs of chapter and template: the template number is the chapter held to at most 3, so 4
    // and 5 both give 3.
    const std::vector<std::pair<int, int>> cases{{1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 3}};
    for (const auto& [chapter, number] : cases) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        GoHomeAt(chapter, 3);
        const std::string map = kArea + "/container/ChapterMap" + std::to_string(number);
        ASSERT_TRUE(Shown(map));
        // Exactly one child, so no map from an earlier chapter is left beside the new one.
        EXPECT_EQ(Find(kArea + "/container")->GetTransform()->ChildCount(), 1);
        EXPECT_EQ(Container().mainPageMap->GetGameObject(), Find(map));
        // Chapter 5 has no records of its own: its points stand on template 3's markers.
        EXPECT_EQ(Find(map + "/markPointContainer/mark12/point"), Point(12));
        EXPECT_TRUE(FlagOn(3));
        EXPECT_EQ(Label(), std::to_string(chapter) + "-3");
    }
    // Each drawn map names its own picture.
    std::set<const platform::Sprite*> art;
    for (int n = 1; n <= MainPageMap::kTemplateCount; ++n) {
        // Built straight from the template under HomeUi, without the container choosing it, and
        // destroyed again at the end of each round so that the three do not pile up.
        GameObject* map = platform::Templates::Instantiate(MainPageMap::TemplatePath(n), Find("HomeUi")->GetTransform());
        const platform::Image* img = map->GetTransform()->Find("map")->GetGameObject()->GetComponent<platform::Image>();
        ASSERT_TRUE(img->sprite && !img->sprite->placeholder);
        art.insert(img->sprite.get());
        EXPECT_EQ(map->GetTransform()->Find("markPointContainer")->ChildCount(), 12);
        platform::Destroy(map);
    }
    EXPECT_EQ(art.size(), 3u);
}

// ---- the scene-placed variant -------------------------------------------------------------------

class PlacedChapterMap : public ChapterMap {
protected:
    // placedAt is read before the step, while initAt in GoHomeAt is read after one, so times
    // measured from placedAt include the map's first frame.
    MainPageChapterMap* Place() {
        GameObject* go = platform::Templates::Instantiate(MainPageChapterMap::kTemplatePath, Find("HomeUi")->GetTransform());
        placedAt = platform::Time::UnscaledTime();
        host.Step();
        return go ? go->GetComponent<MainPageChapterMap>() : nullptr;
    }
    // Hides the base class's PointPath, so calls in these tests mean the placed map's points and
    // take no template number.
    static std::string PointPath(int stage) { return "HomeUi/MainPageChapterMap/MainPageMapPoint" + std::to_string(stage); }
    double placedAt = 0;
};

TEST_F(PlacedChapterMap, PointsTakeTheirLooksAndAPassedChestOpensItsRewards) {
    GoHomeAt(1, 5);
    MainPageChapterMap* map = Place();
    ASSERT_TRUE(map);
    TexMgr& tex = *TexMgr::instance;
    for (int stage = 1; stage <= 12; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const MainPageMapPoint& p = *map->mapPointList[stage - 1];
        // Stages 7, 8 and 11 carry chests too, but this variant shows a chest only once its stage
        // is passed. At stage 5 they look like any other point not yet passed.
        const bool chestPassed = stage <= 4;  // 1-1 to 1-4 carry chests
        const auto expected = chestPassed ? tex.GetMapPointChestImg() : tex.GetMapPointImgByLevelType(stage < 5);
        ASSERT_TRUE(p.pointImg->sprite);
        // The boss keeps the look it was placed with.
        if (stage == 12) EXPECT_EQ(p.pointImg->sprite->path, "Texture/chaptermap/point_boss");
        else EXPECT_EQ(p.pointImg->sprite, expected);
        EXPECT_EQ(p.GetGameObject()->GetComponent<platform::Button>() != nullptr, chestPassed);
        EXPECT_EQ(Shown(PointPath(stage) + "/levelText"), stage == 5);
    }
    EXPECT_EQ(map->mapPointList[4]->levelText->text, "1-5");
    ASSERT_TRUE(map->flagImg->GetGameObject()->ActiveInHierarchy());
    EXPECT_NEAR(map->flagImg->GetTransform()->Position().x, map->mapPointList[4]->GetTransform()->Position().x, 1e-4f);

    // Not-passed chests take no press; a passed one opens 1-1's chest on its quality bottoms.
    EXPECT_FALSE(host.Click(PointPath(7)) && Shown("HomeUi/MainPageChapterMap/chestContent"));
    ASSERT_TRUE(host.Click(PointPath(1)));
    ASSERT_TRUE(Shown("HomeUi/MainPageChapterMap/chestContent"));
    const MainPageChapterMapChestContent& content = *map->chestContent;
    // The same two rewards of 1-1 as in the container's preview, in the same order, so index 1 is
    // the coins.
    ASSERT_EQ(content.itemGameObjIns.size(), 2u);
    const auto* coins = content.itemGameObjIns[1]->GetComponent<MainPageChapterMapItem>();
    EXPECT_EQ(coins->bgImg->sprite, tex.GetEqUiItemBottomByQuality(ItemIdEnum::GetItemQuality(50001)));
    EXPECT_EQ(coins->itemImg->sprite, tex.GetItemIconById(50001));
    ASSERT_TRUE(host.Click("HomeUi/MainPageChapterMap/chestContent/fullScreenButton"));
    EXPECT_FALSE(Shown("HomeUi/MainPageChapterMap/chestContent"));
    host.Step();
    // Closing hides the preview, and by the next frame its cells are gone from both the list and
    // the scene. The next opening therefore starts empty.
    EXPECT_TRUE(content.itemGameObjIns.empty());
    EXPECT_EQ(Find("HomeUi/MainPageChapterMap/chestContent/body/body/container")->GetTransform()->ChildCount(), 0);
}

TEST_F(PlacedChapterMap, AfterAWinItsFlagJumpsSoonerAndAMissingPreviewIsWarnedAbout) {
    GoHomeAt(1, 5);
    // The home page's own map placed its flag already; only the placed map jumps.
    MainMgr::instance->lastGameResult = LastGameResult::Win;
    MainMgr::instance->afterGoMainPageHandleType = A::WinAndContinue;
    MainMgr::instance->isLaseGameWin = true;
    MainPageChapterMap* map = Place();
    ASSERT_TRUE(map);
    EXPECT_FALSE(MainMgr::instance->isLaseGameWin);
    host.RunSeconds(0.5);
    const Vec3 before = map->flagImg->GetTransform()->Position();
    // Still on stage 4, entry 3 of the list, half a second after placing: the first 0.1 s and 1 s
    // of the sequence are not over yet.
    EXPECT_NEAR(before.x, map->mapPointList[3]->GetTransform()->Position().x, 1e-4f);
    ASSERT_TRUE(host.RunUntil([this] { return prepareOpened > 0; }, 240));
    // The four parts add up to 2.1 s, half a second less than the container's own flag needs.
    EXPECT_NEAR(prepareOpenedAt - placedAt, 2.1, 0.1);  // 0.1 s, 1 s, 0.8 s, 0.2 s

    GoHomeAt(1, 5);
    log.Clear();
    GameObject* go = platform::Templates::Instantiate(MainPageChapterMap::kTemplatePath, Find("HomeUi")->GetTransform());
    // Has to happen between Instantiate and the first step, so that the component starts with no
    // preview. Place cannot be used here because it steps before it returns.
    go->GetComponent<MainPageChapterMap>()->chestContent = nullptr;
    host.Step();
    EXPECT_TRUE(log.Contains("mainPageChapterMapChestContent is null"));
}

// ---- the picture -------------------------------------------------------------------------------

TEST_F(ChapterMap, APictureOfTheHomePageWithTheMapOfChapterOne) {
    // Null where no software renderer is available; the test is then skipped and not failed.
    auto rs = platform::RenderSystem::CreateOffscreen();
    if (!rs) GTEST_SKIP() << "no software renderer";
    GoHomeAt(1, 6);
    host.RunSeconds(1.5);  // the cover open, the idle battle under way
    const char* env = std::getenv("CHAPTERMAP_PICTURE");
    // A path given in the environment is used and the picture kept there. Otherwise it goes to the
    // temporary directory with the process id in its name, so that runs side by side do not
    // overwrite each other.
    const std::string file = env && *env ? std::string(env)
                                         : (std::filesystem::temp_directory_path() / ("chaptermap-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(rs->SaveScreenshot(host.GetEngine(), file));
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    // Reading the file back checks what was really written, not only that the save reported
    // success.
    ASSERT_TRUE(platform::LoadPngPixels(file, px, w, h));
    EXPECT_EQ(w, 750);
    EXPECT_EQ(h, 1334);
    std::set<uint32_t> colours(px.begin(), px.end());
    // A blank or single-colour picture would have the right size as well; more than 50 different
    // colours shows that something was drawn.
    EXPECT_GT(colours.size(), 50u);
    // Only the temporary file is deleted; one asked for by name stays.
    if (!env || !*env) std::filesystem::remove(file);
}

}  // namespace
}  // namespace game::test
