// The home page's idle battle over the whole game in-process: the roles' lock order, the entry at
// 1-1 and later, the monsters' timing and deaths, a missing monster template, the pile of offline
// earnings, hiding, and the picture in docs/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "HomeBattleFixture.h"
#include "battle/hero/HeroAnimationCtrl.h"
#include "framework/WindowMgr.h"
#include "home/main/OfflineEarnWindow.h"
#include "battle/monster/MonsterTemplates.h"
#include "data/config/GameConfig.h"
#include "data/config/MonsterConfigMgr.h"
#include "data/config/PrefabPathConfig.h"
#include "data/model/EqData.h"
#include "data/model/RoleData.h"
#include "data/svr/EqSvr.h"
#include "framework/ResourcesPrefabLoadMgr.h"
#include "platform/audio/Audio.h"
#include "platform/render/RenderSystem.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace game::test {
namespace {

using State = MainPageRoleStateEnum;

// A role with nothing behind it but the state machine: it notes the animations its states ask for.
class ProbeRole : public MainPageBattleRole {
public:
    // Names are kept in the order the states asked for them, so a test can compare the whole
    // sequence as well as count one name.
    std::vector<std::string> played;
    // Probe() calls this as soon as the component is added, so the role stands in Idle before a
    // test reads curState or stateDict.
    void Init() { InitStateMachine(); }
    // The completion callback is dropped. A state that waits for its animation to end is never
    // told so, and the probe stays in a state until the test switches it.
    void PlayAnim(const std::string& animName, bool /*isLoop*/, Action /*complete*/) override { played.push_back(animName); }
    int Played(const std::string& name) const { return static_cast<int>(std::count(played.begin(), played.end(), name)); }
};

// Adds three helpers to the fixture: a bare role for the state machine tests, the name of the
// animation a real role is playing, and a kill that does not wait for the hero's blows.
class HomeBattle : public HomeBattleFixture {
protected:
    // Each call makes a new object, so neither a lock nor the list of played animations carries
    // over from an earlier case.
    ProbeRole* Probe() {
        auto* role = platform::GameObject::Create("probe")->AddComponent<ProbeRole>();
        role->Init();
        return role;
    }
    // Hero and monster share a base class but keep their skeletons in different places, so the
    // casts choose where to look. Any other role, or a track with nothing on it, gives an empty
    // string.
    static std::string CurrentAnim(MainPageBattleRole* role) {
        platform::SkeletonAnimation* ske = nullptr;
        if (auto* hero = dynamic_cast<MainPageBattleHero*>(role)) ske = hero->heroAnimationCtrl->skeAnim.Get();
        if (auto* monster = dynamic_cast<MainPageBattleMonster*>(role)) ske = monster->skeAnim.Get();
        platform::TrackEntry* e = ske ? ske->State().GetCurrent(0) : nullptr;
        return e && e->Animation() ? e->AnimationName() : "";
    }
    // Hits the monster until it dies, in this frame.
    static void Kill(MainPageBattleMonster* monster) {
        while (monster->curState != State::Dead) monster->Hit();
    }
};

// ---- the state machine -----------------------------------------------------------------------

struct LockCase {
    const char* name;
    std::vector<State> before;  // switched to in order from Idle
    State target;
    // Equals target when the switch is allowed. When it is refused, it is the last state in
    // before.
    State expected;
};

// Atk, Skill and Dead lock a role, and a locked role moves only forward in that order: Atk to
// Skill is accepted, Skill to Atk is refused. Idle, Move and BeHit do not lock, so a staggered
// role can walk or attack.
TEST_F(HomeBattle, SwitchStateFollowsTheLockOrder) {
    GoHome();
    const LockCase cases[] = {
        {"walking starts from idle", {}, State::Move, State::Move},
        {"a hit while walking staggers", {State::Move}, State::BeHit, State::BeHit},
        {"a staggered role may walk again", {State::BeHit}, State::Move, State::Move},
        {"a staggered role may attack", {State::BeHit}, State::Atk, State::Atk},
        {"an attack refuses a stagger", {State::Atk}, State::BeHit, State::Atk},
        {"an attack refuses a walk", {State::Atk}, State::Move, State::Atk},
        {"an attack refuses idle", {State::Atk}, State::Idle, State::Atk},
        {"an attack may go on to a skill", {State::Atk}, State::Skill, State::Skill},
        {"an attack may go on to death", {State::Atk}, State::Dead, State::Dead},
        {"a skill refuses an attack", {State::Skill}, State::Atk, State::Skill},
        {"a skill may go on to death", {State::Skill}, State::Dead, State::Dead},
        {"death refuses idle", {State::Dead}, State::Idle, State::Dead},
        {"death refuses a skill", {State::Atk, State::Dead}, State::Skill, State::Dead},
    };
    for (const LockCase& c : cases) {
        // Every row needs its own role: once one has reached Dead, none of the later rows could
        // start from Idle.
        ProbeRole* role = Probe();
        ASSERT_EQ(role->curState, State::Idle) << c.name;
        for (State s : c.before) role->SwitchState(s);
        role->SwitchState(c.target);
        EXPECT_EQ(role->curState, c.expected) << c.name;
        // The enum and the state object must change together. A refused switch has to leave both
        // as they were, so the object is compared with the one stored under the expected state.
        EXPECT_EQ(role->curStateMachine, role->stateDict[c.expected].get()) << c.name;
        // The lock follows from the state the role ended in, not from the one asked for: Atk
        // refusing BeHit stays locked, while BeHit going to Move ends unlocked.
        const bool locked = c.expected == State::Atk || c.expected == State::Skill || c.expected == State::Dead;
        EXPECT_EQ(role->isLockStateByEnumOrder, locked) << c.name;
    }
}

TEST_F(HomeBattle, TheSameStateIsNotEnteredAgainAndLeavingAWalkIdles) {
    GoHome();
    ProbeRole* role = Probe();
    role->SwitchState(State::BeHit);
    role->SwitchState(State::BeHit);
    // Entering a state plays its animation, so a second entry would have put the name in the list
    // twice.
    EXPECT_EQ(role->Played(role->GetBtHitAnimName()), 1) << "a hit during a stagger does not restart it";

    ProbeRole* walker = Probe();
    walker->SwitchState(State::Move);
    EXPECT_EQ(walker->played, std::vector<std::string>{walker->GetWalkAnimName()});
    walker->SwitchState(State::BeHit);
    EXPECT_EQ(walker->played, (std::vector<std::string>{walker->GetWalkAnimName(), walker->GetIdleAnimName(), walker->GetBtHitAnimName()}))
        << "the walk's exit plays the idle animation before the stagger's";
}

// ---- entry and monsters ------------------------------------------------------------------------

TEST_F(HomeBattle, AtStageOneOneTheHeroStandsIdleAndNoMonsterComes) {
    // Stage 1-1 is the exception: the later tests start at 1-2 or 1-3, where the hero walks in and
    // monsters come.
    StartBattleAt(1, 1);
    MainPageBattleHero* hero = Hero();
    ASSERT_TRUE(hero);
    EXPECT_FLOAT_EQ(LocalX(hero), -1);
    // 480 frames are eight seconds, well beyond the first monster's two-second wait and the
    // longest gap of 1.5 s between monsters, so a late start would be caught.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        ASSERT_EQ(hero->curState, State::Idle) << "no walk, attack or buff, frame " << frame;
        host.Step();
    }
    EXPECT_FLOAT_EQ(LocalX(hero), -1);
    EXPECT_EQ(CurrentAnim(hero), HeroAniName::idle1);
    EXPECT_EQ(Mgr().monsterCount, 0);
    EXPECT_TRUE(Mgr().monsterList.empty());
    // Looks in the object tree as well as in the manager's records, so a monster created without
    // being listed or counted would fail too.
    EXPECT_FALSE(battle->GetComponentInChildren<MainPageBattleMonster>(true));
}

TEST_F(HomeBattle, TheFirstMonsterStartsTwoSecondsLateAndTheNextAtOnce) {
    StartBattleAt(1, 2);
    MainPageBattleMonster* first = FirstMonster();
    ASSERT_TRUE(first);
    EXPECT_EQ(Mgr().monsterCount, 1);
    // The monster stands at 1 and the hero fights at -1 on the same height, so the two face each
    // other around the middle.
    EXPECT_FLOAT_EQ(LocalX(first), 1);
    EXPECT_FLOAT_EQ(first->GetTransform()->LocalPosition().y, Hero()->GetTransform()->LocalPosition().y);
    std::set<std::string> shown;  // the models of 1-2's display monsters
    const auto stage = LevelSvr::instance().GetCurLevelConfig();
    // The test cannot know which of the stage's monsters was picked, so it collects all their
    // models and checks only for membership. Monsters that share a model fall together in the set.
    for (int id : stage->displayMonster)
        shown.insert(MonsterConfigMgr::instance().GetMonsterConfigById(id)->ToMonsterData()->monsterIcon);
    EXPECT_TRUE(shown.count(first->monsterData->monsterIcon)) << first->monsterData->monsterIcon;

    const int frames = FramesUntil([first] { return first->curState == State::Atk; }, 4 * 60);
    // The start frame and the two-second wait, at 60 frames a second.
    EXPECT_GE(frames, 119);
    // Two seconds are 120 frames. The range from 119 to 122 leaves room for the start frame and
    // for the rounding of the timer.
    EXPECT_LE(frames, 122);

    // All the hits land between two frames, so the gap below is counted from the moment of death.
    Kill(first);
    const int gap = FramesUntil([] { return Mgr().monsterCount == 2; }, 2 * 60);
    EXPECT_GE(gap, 29) << "the next comes 0.5 s to 1.5 s after a death";
    // At 60 frames a second the gap is 30 to 90 frames, with one frame of slack at each end.
    EXPECT_LE(gap, 91);
    MainPageBattleMonster* second = FirstMonster();
    ASSERT_TRUE(second);
    // The limit of 60 frames is half of the first monster's wait, so a second monster that also
    // waited could not pass.
    const int start = FramesUntil([second] { return second->curState == State::Atk; }, 60);
    EXPECT_GE(start, 0);
    EXPECT_LE(start, 2) << "only the first monster of a home entry waits";
}

// hitTime counts the hits taken: four leave the monster alive and the fifth kills it. An attack
// blocks the stagger, but it must not block the death.
TEST_F(HomeBattle, AFifthHitKillsAMonsterEvenWhileItAttacksAndItStaysDead) {
    StartBattleAt(1, 2);
    // Several monsters in a row, so that both kinds of flight and the death animation come up.
    for (int round = 0; round < 4; ++round) {
        // The list is empty between a death and the next arrival, so the monster is checked for
        // null before its state is read. Four seconds cover both the first wait and the longest
        // gap.
        ASSERT_TRUE(host.RunUntil([] { return FirstMonster() && FirstMonster()->curState == State::Atk; }, 4 * 60)) << round;
        MainPageBattleMonster* monster = FirstMonster();
        // The hero strikes on its own meanwhile, so the monster may already carry hits. Fewer than
        // four leaves at least one for the stagger check below.
        ASSERT_LT(monster->hitTime, 4) << round;
        // Tops the count up to four from wherever it stands: with one hit already taken, the loop
        // adds three.
        while (monster->hitTime < 4) {
            monster->Hit();
            ASSERT_EQ(monster->curState, State::Atk) << "no stagger during an attack, round " << round;
        }
        monster->Hit();
        EXPECT_EQ(monster->curState, State::Dead) << round;
        EXPECT_EQ(FirstMonster(), nullptr) << "it leaves the list at once, round " << round;
        // The reference turns false when the object is destroyed, which a plain pointer could not
        // show.
        platform::Ref<MainPageBattleMonster> dying(monster);
        // Its attack animation still ends meanwhile: that must not bring it back.
        const int gone = FramesUntil([&] {
            if (dying) EXPECT_EQ(dying->curState, State::Dead) << round;
            return !dying;
        }, 3 * 60);
        EXPECT_GE(gone, 0) << "removed within 3 s, round " << round;
    }
    // Each round used up one monster, which makes four. A fifth may have come while the last one
    // was being removed, so more is accepted.
    EXPECT_GE(Mgr().monsterCount, 4);
}

TEST_F(HomeBattle, TheHeroWalksInAndStrikesAtItsAttacksFirstEvent) {
    StartBattleAt(1, 2);
    MainPageBattleHero* hero = Hero();
    EXPECT_LT(LocalX(hero), -4) << "it enters from off the screen";
    EXPECT_EQ(hero->curState, State::Move);
    ASSERT_TRUE(host.RunUntil([hero] { return hero->curState == State::Atk; }, 3 * 60));
    // The walk ends at the same -1 where the hero simply stands at stage 1-1.
    EXPECT_FLOAT_EQ(LocalX(hero), -1);
    MainPageBattleMonster* monster = FirstMonster();
    // Kept as a base, so the checks below count only the blow of this attack.
    const int hitsBefore = monster->hitTime;
    // "Evt1" is 0.4 s into the attack, played at 1.2 times its speed.
    host.RunSeconds(0.25);
    // The event comes 0.4 / 1.2, about 0.33 s, after the attack starts. At 0.25 s the blow is
    // still due, and 0.2 s later, at 0.45 s, it has landed once.
    EXPECT_EQ(monster->hitTime, hitsBefore);
    host.RunSeconds(0.2);
    EXPECT_EQ(monster->hitTime, hitsBefore + 1);
}

TEST_F(HomeBattle, TheHeroWearsTheWornPiecesAndChangesWithThem) {
    StartBattleAt(1, 2);
    host.RunSeconds(0.2);  // dressed 0.1 s after the start
    platform::SkeletonAnimation* ske = Hero()->heroAnimationCtrl->skeAnim.Get();
    EqSvr& eq = EqSvr::instance();
    // The armour's icon doubles as the name of the hero's skin, so the two strings can be compared
    // directly.
    const std::string worn = eq.GetCurWearArmorData()->icon;
    EXPECT_EQ(ske->SkinName(), worn);
    auto item = eq.GainUserEqItem(GameConfig::initNewerArmorId, 1);
    ASSERT_TRUE(item);
    eq.ChangeWearingEqByUserItem(item);
    const std::string now = eq.GetCurWearArmorData()->icon;
    // If both pieces had the same icon, the last check would pass even without a change of skin.
    ASSERT_NE(now, worn);
    // No frame is stepped after the change, so the skin has to follow within the call itself.
    EXPECT_EQ(ske->SkinName(), now) << "the new armour shows at once";
}

// A template that is not there even as the default: the monster is skipped once, not counted, and
// nothing tries again.
TEST_F(HomeBattle, AMissingDefaultTemplateSkipsTheMonsterOnce) {
    GoHome();
    std::set<std::string> icons;
    for (int id : {10001, 10002}) icons.insert(MonsterConfigMgr::instance().GetMonsterConfigById(id)->ToMonsterData()->monsterIcon);
    for (const std::string& icon : icons) platform::Templates::Unregister(PrefabPathConfig::MONSTER_PATH + icon);
    // The loader's own dictionary is emptied as well, since a prefab left there could still supply
    // a monster after its template is gone.
    ResourcesPrefabLoadMgr::instance->MonsterPrefabDict.clear();
    struct Restore {
        std::set<std::string> icons;
        // Runs however the test ends, a failed assertion included, so later tests find the
        // templates again. The builder captures the icon by value because it outlives both the
        // loop and this object.
        ~Restore() {
            for (const std::string& icon : icons)
                platform::Templates::Register(PrefabPathConfig::MONSTER_PATH + icon,
                                              [icon](platform::GameObject& root) { MonsterTemplates::Build(root, icon); });
        }
    } restore{icons};

    // The battle is made only after the templates are gone, because it asks for its first monster
    // during its first frame.
    LevelSvr::instance().userLevelData.curLevel = 2;
    battle = platform::Templates::Instantiate(MainPageBattleMgr::kTemplatePath);
    host.Step();
    EXPECT_EQ(log.CountContaining("monster skipped"), 1);
    // Six seconds are longer than the first wait and the longest gap together, 2 + 1.5 s, so a
    // second try would have left another log line.
    host.RunSeconds(6);
    EXPECT_EQ(log.CountContaining("monster skipped"), 1) << "no retry";
    EXPECT_EQ(Mgr().monsterCount, 0);
    EXPECT_TRUE(Mgr().monsterList.empty());
    EXPECT_FLOAT_EQ(LocalX(Hero()), -1) << "the hero still walks in";
}

// ---- showing and hiding ----------------------------------------------------------------------------

TEST_F(HomeBattle, HiddenItStartsNoAttacksButStillReplacesAMonsterThatDies) {
    StartBattleAt(1, 2);
    ASSERT_TRUE(host.RunUntil([] { return FirstMonster() && FirstMonster()->curState == State::Atk; }, 4 * 60));
    Mgr().Hide();
    EXPECT_TRUE(Mgr().isPause);
    // Hiding moves the battle to kHiddenPos while its timers run on, which is why a dead monster
    // can still be replaced further down.
    EXPECT_EQ(battle->GetTransform()->Position(), MainPageBattleMgr::kHiddenPos);
    host.RunSeconds(1.5);  // the attacks under way end
    // Taken once the last attacks are over. With no blows landing in the loop, the same monster is
    // still there to be killed after it.
    MainPageBattleMonster* monster = FirstMonster();
    for (int frame = 0; frame < 3 * 60; ++frame) {
        // The states are read before every step, so even an attack lasting a single frame would be
        // seen.
        ASSERT_NE(Hero()->curState, State::Atk) << frame;
        ASSERT_NE(Hero()->curState, State::Skill) << frame;
        ASSERT_NE(monster->curState, State::Atk) << frame;
        host.Step();
    }
    Kill(monster);
    ASSERT_TRUE(host.RunUntil([] { return Mgr().monsterCount == 2; }, 2 * 60)) << "replaced while hidden";

    Mgr().Show();
    EXPECT_FALSE(Mgr().isPause);
    EXPECT_EQ(battle->GetTransform()->Position(), (platform::Vec3{0, 0, 0}));
    // This monster is the replacement that came while the battle was hidden, so Show must also set
    // going one that was not there when Hide was called.
    EXPECT_TRUE(host.RunUntil([] { return FirstMonster()->curState == State::Atk; }, 2 * 60)) << "fighting again once shown";
}

// ---- the coin pile -----------------------------------------------------------------------------------

TEST_F(HomeBattle, ThePileShowsHowLongThePlayerWasAway) {
    // Thirty minutes away make the pile visible from the start. Starting from 0 would leave it
    // hidden for every row, since InitCoinPileScale does not bring a hidden pile back.
    StartBattleAt(1, 2, 30);
    MainPageBattleCoinPile* pile = MainPageBattleCoinPile::instance;
    ASSERT_TRUE(pile);
    struct Row {
        int minutes;
        const char* picture;
        bool star;
    };
    // The rows sit on both sides of each limit: 239 and 240 minutes for the middle pile, 479 and
    // 480 for the large one, which alone has the star.
    const Row rows[] = {{1, "coin_pile_small", false},   {239, "coin_pile_small", false}, {240, "coin_pile_middle", false},
                        {479, "coin_pile_middle", false}, {480, "coin_pile_large", true},  {720, "coin_pile_large", true}};
    for (const Row& r : rows) {
        SetOfflineMinutes(r.minutes);
        pile->InitCoinPileScale();
        ASSERT_TRUE(pile->image->sprite) << r.minutes;
        EXPECT_EQ(pile->image->sprite->path, std::string("Texture/home/") + r.picture) << r.minutes;
        EXPECT_EQ(pile->star->ActiveSelf(), r.star) << r.minutes;
        EXPECT_TRUE(pile->GetGameObject()->ActiveSelf()) << r.minutes;
    }
    SetOfflineMinutes(0);
    pile->InitCoinPileScale();
    EXPECT_FALSE(pile->GetGameObject()->ActiveSelf()) << "nothing to collect: no pile";
    EXPECT_FALSE(pile->star->ActiveSelf());
    // 300 minutes would give a middle pile, so it stays hidden only because it was switched off
    // before.
    SetOfflineMinutes(300);
    pile->InitCoinPileScale();
    EXPECT_FALSE(pile->GetGameObject()->ActiveSelf()) << "shown again only at the next home entry";
}

TEST_F(HomeBattle, ANewGameHasNoPileAndAPressOnAPileOpensTheOfflineWindow) {
    StartBattleAt(1, 2, 0);
    EXPECT_FALSE(MainPageBattleCoinPile::instance->GetGameObject()->ActiveSelf());
    // The object goes with the next step. Both instance pointers must then be null, so that
    // nothing reaches the old battle before the second one is made.
    platform::Destroy(battle);
    host.Step();
    EXPECT_EQ(MainPageBattleCoinPile::instance, nullptr);
    EXPECT_EQ(MainPageBattleMgr::instance, nullptr);

    // Set before the battle is made, because the pile decides at its start whether it shows.
    SetOfflineMinutes(90);
    battle = platform::Templates::Instantiate(MainPageBattleMgr::kTemplatePath);
    host.Step();
    int tutorialPresses = 0;  // the tutorial manager listens on the same button
    MainPageBattleCoinPile::instance->btn->onClick.AddListener([&] { ++tutorialPresses; });
    // Forgets the sounds played so far, so a click found below belongs to this press.
    platform::Audio::ClearRecords();
    ASSERT_TRUE(host.Click("MainPageBattle/coinPileCanvas/coinPile/btn"));
    EXPECT_EQ(tutorialPresses, 1);
    bool clicked = false;
    for (const auto& r : platform::Audio::RecordsOf(platform::AudioRecord::Kind::OneShot)) clicked |= r.clip.find("click") != std::string::npos;
    EXPECT_TRUE(clicked) << "the click sound";
    EXPECT_TRUE(WindowMgr::instance->layer1->GetGameObject()->GetComponentInChildren<OfflineEarnWindow>()) << "the offline window opens";
}

// ---- the picture ---------------------------------------------------------------------------------------

// The strip with the hero fighting a monster: written where HOMEBATTLE_PICTURE says (the
// repository's docs/homebattle.png when it is made again), else to a temporary file that is
// checked and removed.
TEST_F(HomeBattle, APictureOfTheHeroFightingAMonster) {
    // Tried before the battle is started, so a machine without a renderer skips the test without
    // running it.
    auto rs = platform::RenderSystem::CreateOffscreen();
    if (!rs) GTEST_SKIP() << "no software renderer";
    // 300 minutes away put the middle pile in the picture.
    StartBattleAt(1, 3, 300);
    MainPageBattleHero* hero = Hero();
    // Waits for a blow that has landed while the hero is still attacking. Between two monsters
    // there is none to ask, hence the null check.
    ASSERT_TRUE(host.RunUntil([hero] { return hero->curState == State::Atk && FirstMonster() && FirstMonster()->hitTime >= 1; }, 10 * 60));
    // Mid-swing, with the sparks and the coins of the hit in the air.
    host.RunSeconds(0.1);

    const char* env = std::getenv("HOMEBATTLE_PICTURE");
    // An empty variable counts as unset. The process id in the temporary name keeps test runs at
    // the same time from writing to one file.
    const std::string file = env && *env ? std::string(env)
                                         : (std::filesystem::temp_directory_path() / ("homebattle-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(rs->SaveScreenshot(host.GetEngine(), file));
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(platform::LoadPngPixels(file, px, w, h));
    EXPECT_EQ(w, 750);
    EXPECT_EQ(h, 1334);
    std::set<uint32_t> colours(px.begin(), px.end());
    // An empty or nearly plain picture would also have the right size, so the number of different
    // colours shows that something was drawn.
    EXPECT_GT(colours.size(), 50u);
    if (!env || !*env) std::filesystem::remove(file);
}

}  // namespace
}  // namespace game::test
