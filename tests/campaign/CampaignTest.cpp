// The campaign: a new game played from stage 1-1 to the end of chapter 3 by a simple player. In
// battle the player presses the skill buttons whenever the MP allows; between stages it takes
// what the game hands out through the services (package chests, tasks, the shop's free things,
// offline earnings over the hours it is away), wears its best pieces and strengthens them with
// what it owns. Every stage must fall within a few attempts and a bounded play time.
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../stage/StageFixture.h"
#include "battle/MonsterMgrBase.h"
#include "battle/ui/BattleBoardSkillBtn.h"
#include "data/config/ChestConfigMgr.h"
#include "data/config/EqConfigMgr.h"
#include "data/config/HeroPropertyConfigMgr.h"
#include "data/config/ItemConfigMgr.h"
#include "data/model/EqData.h"
#include "data/model/EqQualityUpRuleConfig.h"
#include "data/model/ModelExpond.h"
#include "data/model/RoleStateValueMgr.h"
#include "data/svr/EqSvr.h"
#include "data/svr/HeroPropertySvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/MainTaskSvr.h"
#include "data/svr/OfflineEarnSvr.h"
#include "data/svr/PackageSvr.h"
#include "data/svr/ShopSvr.h"
#include "data/svr/UserSvr.h"
#include "foundation/EnumExpond.h"
#include "foundation/StringFormat.h"
#include "foundation/ItemIdEnum.h"
#include "platform/core/WallClock.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace game::test {
namespace {

const std::string kLayer1 = "MainMgr/WindowMgr/layer1/";
const std::string kLayer2 = "MainMgr/WindowMgr/layer2/";
const std::string kSkillBtn = "GameUi/BattleBoard/btnList/BattleBoardSkillBtn";

constexpr int kMaxAttempts = 5;
constexpr double kMaxStageSeconds = 240;      // a stage undecided by then is a fault
constexpr double kMaxBattleHours = 3;          // all attempts of the whole campaign
constexpr int64_t kAwayBetweenStages = 25 * 60;  // seconds the player is away after each stage
constexpr int64_t kNightEvery = 6;             // stages between two nights away
constexpr int64_t kNight = 9 * 3600;

class Campaign : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // Another draw of the same campaign, for whoever retunes the content.
        if (const char* seed = std::getenv("CAMPAIGN_SEED")) platform::Random::Seed(static_cast<unsigned>(std::atoi(seed)));
        // Game time drives the wall clock, and the player's time away adds to it: a Monday, 8:00.
        clock_ = std::make_unique<platform::WallClockOverride>(
            [this] {
                if (platform::Engine::TryCurrent()) frames_ = platform::Time::FrameCount();
                return kStartMs + frames_ * 1000 / 60 + awayMs_;
            });
    }
    void TearDown() override {
        clock_.reset();
        StageFixture::TearDown();
    }

    void Away(int64_t seconds) { awayMs_ += seconds * 1000; }

    // ---- in battle -----------------------------------------------------------------------

    // Plays the stage until it is decided; the skill buttons pressed whenever the MP covers them.
    // A revive offer is taken (the advert) when asked, else let run out.
    bool FightUntilOver(bool acceptRevive = false) {
        const int limit = static_cast<int>(kMaxStageSeconds * 60);
        for (int frame = 0; frame < limit; frame += 15) {
            if (StageOver()) return true;
            if (acceptRevive && host.Click(kLayer1 + "ReviveWindow/body/confirmBtn")) ++revives;
            PressAffordableSkills();
            host.Step(15);
        }
        return StageOver();
    }
    void PressAffordableSkills() {
        HeroMain* hero = HeroMain::instance;
        if (!hero || !hero->roleStateValueMgr || hero->IsDie()) return;
        for (int i = 1; i <= 3; ++i) {
            const std::string path = kSkillBtn + std::to_string(i);
            platform::GameObject* go = host.GetEngine().FindByPath(path);
            auto* btn = go ? go->GetComponent<BattleBoardSkillBtn>() : nullptr;
            if (!btn || btn->needMp > hero->roleStateValueMgr->curMp) continue;
            if (host.Click(path + "/btn")) ++skillPresses;
        }
    }
    // From the decided stage back home through the result windows, as a player taps them: the
    // revive offer is let run out, the level-up confirmed, the result window closed.
    bool LeaveBattle() {
        for (int i = 0; i < 120; ++i) {
            if (Scene() == "Home" && !MainMgr::instance->IsSwitchingScene()) return true;
            host.RunSeconds(0.5);
            host.Click(kLayer2 + "LevelUpWindow/body/confirmBtn") || host.Click(kLayer1 + "WinWindow/body/closeBtn") ||
                host.Click(kLayer1 + "LoseWindow/body/closeBtn");
        }
        return false;
    }

    // ---- between stages --------------------------------------------------------------------

    void CollectEverything() {
        ItemSvr& items = ItemSvr::instance();
        std::optional<std::vector<ItemData>> resolved;
        OfflineEarnSvr::instance().ReceiveOfflineEarn(resolved);
        if (OfflineEarnSvr::instance().GetIsHasFreeQuickOfflineEarn()) OfflineEarnSvr::instance().ReceiveFreeQuickOfflineEarn();
        ShopSvr& shop = ShopSvr::instance();
        shop.TrySecondDayResetData();
        if (shop.GetIsCatFree()) shop.AcceptFreeCatDiamond();
        while (shop.GetIsHasFreeGoldChest() ? shop.ReceiveFreeGoldChest() : shop.OpenGoldChestByTicket()) {
            const ShopGoldChestReward reward = shop.GetGoldChestReward();
            shop.PickGoldChestFromGoldChest(BestOf({reward.weapon, reward.armor, reward.subWeapon}));
        }
        for (bool claimed = true; claimed;) {
            claimed = false;
            for (const auto& task : MainTaskSvr::instance().ListCurReceivedTask())
                if (task && task->state == TaskState::FinishAndNotReceiveReward && MainTaskSvr::instance().FinishTaskAndReceiveReward(task))
                    claimed = true;
            if (MainTaskSvr::instance().IsMainTaskChestStarFull() && MainTaskSvr::instance().ReceiveMainTaskChestReward())
                claimed = true;
        }
        for (const auto& item : items.ListAllOwnUserItem()) {
            if (!item || item->num <= 0) continue;
            if (ItemIdEnum::IsResChest(item->itemId)) PackageSvr::instance().OpenResChest(item->itemId, item->num);
        }
        for (int piece = 53001; piece <= 53006; ++piece)
            if (int times = PackageSvr::instance().GetEqPieceCanComposeTimes(piece); times > 0)
                PackageSvr::instance().ComposeEqPiece(piece, times);
        // The silver chest whenever the diamonds cover it.
        while (items.CheckIsItemEnough({ShopSvr::GetOpenSilverChestNeedItem()})) {
            std::optional<std::vector<ItemData>> back;
            if (!shop.ReceiveSilverChest(back)) break;
        }
    }
    // The gold chest's card the player keeps: the piece with the highest battle value.
    static ItemData BestOf(const std::vector<ItemData>& cards) {
        ItemData best = cards.front();
        int bestValue = -1;
        for (const ItemData& card : cards) {
            auto data = EqConfigMgr::instance().GetEqData(
                std::make_shared<EqUserItem>(0, card.itemId, std::max(card.level, 1), 1, card.quality()));
            if (!data) continue;
            const int value = ModelExpond::GetBattleValue(*data);
            if (value > bestValue) bestValue = value, best = card;
        }
        return best;
    }

    // The highest quality first, since it goes further once enhanced; then the battle value.
    void WearTheBest() {
        EqSvr& eq = EqSvr::instance();
        for (EqType type : {EqType::Weapon, EqType::Armor, EqType::SubWeapon}) {
            std::shared_ptr<EqData> best;
            std::pair<int, int> bestRank{-1, -1};
            for (const auto& item : eq.ListEqUserItemByEqType(type)) {
                auto data = eq.GetEqDataByUserItem(item);
                if (!data || !data->userItem) continue;
                const std::pair<int, int> rank{static_cast<int>(data->userItem->quality), ModelExpond::GetBattleValue(*data)};
                if (rank > bestRank) bestRank = rank, best = data;
            }
            if (best && best->userItem && !eq.CheckIsUUidWearing(best->userItem->uuId)) eq.ChangeWearingEq(best);
        }
    }
    static std::string Worn() {
        EqSvr& eq = EqSvr::instance();
        std::string out;
        for (auto item : {eq.GetCurWearWeaponUserEqItem(), eq.GetCurWearArmorUserEqItem(), eq.GetCurWearSubWeaponUserEqItem()})
            if (item) out += (out.empty() ? "" : " ") + std::to_string(item->itemId) + " Lv." + std::to_string(item->level);
        return out;
    }
    // A worn piece merged up in quality whenever enough spare pieces of its kind are owned, the
    // weakest spares used first.
    void QualityUpWorn() {
        EqSvr& eq = EqSvr::instance();
        for (EqType type : {EqType::Weapon, EqType::Armor, EqType::SubWeapon}) {
            for (bool merged = true; merged;) {
                merged = false;
                std::shared_ptr<EqData> target;
                std::vector<std::shared_ptr<EqData>> spares;
                for (const auto& item : eq.ListEqUserItemByEqType(type)) {
                    auto data = eq.GetEqDataByUserItem(item);
                    if (!data || !data->userItem) continue;
                    if (eq.CheckIsUUidWearing(data->userItem->uuId)) target = data;
                    else spares.push_back(data);
                }
                if (!target || !eq.CheckIsCanQualityUp(*target)) break;
                const size_t need = EnumExpond::GetEqQualityUpRuleConfig(target->userItem->quality).itemList.size();
                std::vector<std::shared_ptr<EqData>> use;
                std::sort(spares.begin(), spares.end(), [](const auto& a, const auto& b) {
                    return ModelExpond::GetBattleValue(*a) < ModelExpond::GetBattleValue(*b);
                });
                for (const auto& spare : spares)
                    if (use.size() < need && eq.CheckIsEqCanUseForOtherEqQualityUp(*target, *spare)) use.push_back(spare);
                std::optional<std::vector<ItemData>> refund;
                if (use.size() == need && eq.EqQualityUp(target, use, refund)) merged = true, ++qualityUps;
            }
        }
    }
    // One level at a time on each worn piece in turn, breaking through where a piece has to.
    void StrengthenWorn() {
        EqSvr& eq = EqSvr::instance();
        for (bool progress = true; progress;) {
            progress = false;
            for (auto data : {std::shared_ptr<EqData>(eq.GetCurWearWeaponData()), std::shared_ptr<EqData>(eq.GetCurWearArmorData()),
                              std::shared_ptr<EqData>(eq.GetCurWearSubWeaponData())}) {
                if (!data || !data->userItem) continue;
                auto piece = eq.GetEqDataByUserItem(data->userItem);
                if (!piece) continue;
                if (ModelExpond::CheckIsCanBreakThrough(*piece)) {
                    if (eq.BreakThroughEq(piece)) progress = true, ++breakThroughs;
                } else if (eq.EnhanceEq(piece) == EnhanceResult::Success) {
                    progress = true;
                    ++enhances;
                }
            }
        }
    }
    void Prepare(int chapter, int stage) {
        CollectEverything();
        if (chapter == 1 && stage == 12) EqSvr::instance().TryGetLightWeaponInTutorialC1L12();
        WearTheBest();
        QualityUpWorn();
        StrengthenWorn();
    }

    // ---- the saved game ----------------------------------------------------------------------

    // What a reloaded save must satisfy: every item and piece known to the tables, counts and
    // levels within their bounds, the worn pieces owned.
    void ExpectSaveKeepsTheContentRules() {
        MainSvr::ResetAllForTests();
        MainSvr::instance().Init();
        ItemSvr& items = ItemSvr::instance();
        std::set<int> uuids;
        for (const auto& item : items.ListAllOwnUserItem()) {
            ASSERT_TRUE(item);
            EXPECT_GE(item->num, 0) << item->itemId;
            EXPECT_TRUE(uuids.insert(item->uuId).second) << "uuid " << item->uuId << " twice";
            if (ItemIdEnum::IsEq(item->itemId)) {
                auto config = EqConfigMgr::instance().GetEqConfigById(item->itemId);
                EXPECT_TRUE(config) << "piece " << item->itemId;
                EXPECT_GE(item->level, 1) << item->itemId;
                EXPECT_LE(item->level, EnumExpond::GetEqMaxLevel(item->quality)) << item->itemId;
            } else {
                EXPECT_TRUE(ItemSvr::GetItemConfigById(item->itemId)) << "item " << item->itemId;
            }
        }
        EqSvr& eq = EqSvr::instance();
        for (auto worn : {eq.GetCurWearWeaponUserEqItem(), eq.GetCurWearArmorUserEqItem(), eq.GetCurWearSubWeaponUserEqItem()}) {
            ASSERT_TRUE(worn) << "a slot is empty";
            EXPECT_TRUE(uuids.count(worn->uuId)) << "worn piece " << worn->uuId << " is not owned";
        }
        EXPECT_TRUE(HeroPropertyConfigMgr::instance().GetHeroPropertyConfigByLevel(UserSvr::instance().GetCurLevel()));
        EXPECT_EQ(LevelSvr::instance().GetCurChpaterId(), 3);
        EXPECT_EQ(LevelSvr::instance().GetCurLevelId(), 12) << "past the last stage the progress stays";
    }

    static constexpr int64_t kStartMs = 1830585600000LL;  // 2028-01-03 08:00 UTC, a Monday
    int64_t awayMs_ = 0;
    int64_t frames_ = 0;
    std::unique_ptr<platform::WallClockOverride> clock_;
    std::string lastFight;
    int revives = 0;
    int skillPresses = 0, enhances = 0, breakThroughs = 0, qualityUps = 0;
};

TEST_F(Campaign, ANewGameWinsEveryStageOfTheThreeChapters) {
    StartAndGoHome();
    int battleFrames = 0, totalAttempts = 0;
    for (int chapter = 1; chapter <= 3; ++chapter) {
        for (int stage = 1; stage <= 12; ++stage) {
            ASSERT_EQ(LevelSvr::instance().GetCurChpaterId(), chapter);
            ASSERT_EQ(LevelSvr::instance().GetCurLevelId(), stage);
            const int winsBefore = levelWins;
            int attempts = 0;
            while (levelWins == winsBefore) {
                ASSERT_LT(attempts, kMaxAttempts) << "stage " << chapter << "-" << stage << " not won in " << kMaxAttempts
                                                  << " attempts at level " << UserSvr::instance().GetCurLevel();
                ++attempts;
                Prepare(chapter, stage);
                EnterStage(LevelSvr::instance().GetCurLevelConfig());
                const int start = platform::Time::FrameCount();
                ASSERT_TRUE(FightUntilOver()) << "stage " << chapter << "-" << stage << " undecided";
                battleFrames += platform::Time::FrameCount() - start;
                const bool won = LevelMgrBase::instance->isGameWin;
                const RoleStateValueMgr& hp = *HeroMain::instance->roleStateValueMgr;
                lastFight = Format("{0} s, hp {1}%", {std::to_string((platform::Time::FrameCount() - start) / 60),
                                                    std::to_string(static_cast<int>(100 * hp.curHp / std::max(1.f, hp.curMaxHp)))});
                if (!won)
                    std::printf("  %d-%d lost after %s, %zu monsters left\n", chapter, stage, lastFight.c_str(),
                                MonsterMgrBase::instance ? MonsterMgrBase::instance->monsterList.size() : 0);
                ASSERT_TRUE(LeaveBattle()) << "stuck after stage " << chapter << "-" << stage;
                EXPECT_EQ(won, levelWins > winsBefore);
                Away(kAwayBetweenStages);
            }
            totalAttempts += attempts;
            char line[240];
            std::snprintf(line, sizeof line, "%d-%d: %d attempt(s), last %s, hero level %d, wearing %s, battle value %d\n",
                          chapter, stage, attempts, lastFight.c_str(), UserSvr::instance().GetCurLevel(), Worn().c_str(),
                          HeroPropertySvr::instance().GetHeroCurBattleValue());
            std::printf("%s", line);
            std::fflush(stdout);
            if (((chapter - 1) * 12 + stage) % kNightEvery == 0) Away(kNight);
        }
    }
    std::printf("%d attempts, %.1f min of battle, %d skill presses, %d enhances, %d break-throughs, %d quality-ups\n",
                totalAttempts, battleFrames / 3600.0, skillPresses, enhances, breakThroughs, qualityUps);
    EXPECT_LE(battleFrames / 60.0 / 3600.0, kMaxBattleHours);
    EXPECT_GT(skillPresses, 0);
    ExpectSaveKeepsTheContentRules();
}

// The first boss against a new game's hero at level 1 in its starting pieces falls to neither
// life, the skills pressed as often as the MP allows.
TEST_F(Campaign, TheFirstBossBeatsTheStarterHeroAtLevelOne) {
    StartAndGoHome();
    ASSERT_EQ(UserSvr::instance().GetCurLevel(), 1);
    EnterStage(LevelSvr::instance().GetLevelConfig(1, 12));
    const int start = platform::Time::FrameCount();
    ASSERT_TRUE(FightUntilOver(true)) << "undecided";
    EXPECT_TRUE(LevelMgrBase::instance->isGameLose) << "won " << LevelMgrBase::instance->isGameWin << " after " << (platform::Time::FrameCount() - start) / 60 << " s, hero hp "
        << HeroMain::instance->roleStateValueMgr->curHp << " / " << HeroMain::instance->roleStateValueMgr->curMaxHp;
    EXPECT_GE(revives, 1) << "the second life was offered and taken";
    EXPECT_GT(skillPresses, 0);
}

}  // namespace
}  // namespace game::test
