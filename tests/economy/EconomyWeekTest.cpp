// A week of the economy played headless over the shipped content: a new game, stage wins,
// enhancing and breaking through, quality-up, recast and resolve, the shop (selections, the cat,
// both chests), offline earnings, main tasks and their star chest, the entrust board, a daily
// start each morning. The same week is played twice, once with an extra quit and restart in the
// middle of a day; a quit saves everything, so the saved files must come out the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../svr/SvrTestSupport.h"
#include "data/config/ConfigPathConfig.h"
#include "data/config/GameConfig.h"
#include "data/config/LevelConfigMgr.h"
#include "data/config/MainConfigMgr.h"
#include "data/config/SaveDataPath.h"
#include "data/model/EqData.h"
#include "data/model/EqQualityUpRuleConfig.h"
#include "data/svr/EntrustSvr.h"
#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/LevelSvr.h"
#include "data/svr/MainSvr.h"
#include "data/svr/MainTaskSvr.h"
#include "data/svr/OfflineEarnSvr.h"
#include "data/svr/ShopSvr.h"
#include "data/svr/UserSvr.h"
#include "foundation/EnumExpond.h"
#include "foundation/ItemIdEnum.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/WallClock.h"
#include "platform/resources/Resources.h"

namespace game::test {
namespace {

// What a week did, beside the files, to show that every part of the economy was reached.
struct WeekTally {
    int stagesWon = 0;
    int enhanced = 0;
    int brokeThrough = 0;
    int qualityUps = 0;
    int recasts = 0;
    int resolved = 0;
    int selectionsBought = 0;
    int catGifts = 0;
    int goldChests = 0;
    int silverChests = 0;
    int offlineCollections = 0;
    int tasksClaimed = 0;
    int starChests = 0;
    int entrustCollected = 0;
};

class EconomyWeek : public ::testing::Test {
protected:
    void SetUp() override {
        utc_.emplace("UTC");
        oldStorage_ = platform::AppPaths::StorageRoot();
        platform::AppPaths::SetAssetsRoot(GAME_SOURCE_ASSETS_DIR);
        platform::Resources::SetSource(nullptr);
    }

    void TearDown() override {
        MainSvr::ResetAllForTests();
        ResetConfigManagers();
        platform::AppPaths::SetStorageRoot(oldStorage_);
        clock_.reset();
        for (const fs::path& dir : roots_) {
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
        utc_.reset();
    }

    void SetNow(int64_t ms) { clock_.emplace(ms); }

    // An application start: every service loads its record (or starts a new game), then the
    // home scene is entered.
    static void StartGame() {
        MainSvr::ResetAllForTests();
        MainSvr::instance().Init();
        MainSvr::instance().RefreshSvr();
    }
    // Quitting saves every service.
    static void QuitGame() { MainSvr::instance().SaveAllLocalData(); }

    static std::vector<std::shared_ptr<EqData>> OwnPieces() { return EqSvr::instance().ListOwnEqData(true, false); }

    static bool IsStartingPiece(const EqData& eq) {
        const int id = eq.userItem->itemId;
        return id == GameConfig::initNewerWeaponId || id == GameConfig::initNoobSubWeaponId ||
               id == GameConfig::initNoobArmorId;
    }

    static void WinStages(int count, WeekTally& tally) {
        for (int i = 0; i < count; ++i) {
            auto stage = LevelSvr::instance().GetCurLevelConfig();
            ASSERT_NE(stage, nullptr);
            LevelSvr::instance().LevelWin(*stage);
            ++tally.stagesWon;
            MainSvr::instance().RefreshSvr();  // back home after the battle
        }
    }

    static void Strengthen(WeekTally& tally) {
        EqSvr& eq = EqSvr::instance();
        auto weapon = eq.GetCurWearWeaponData();
        ASSERT_NE(weapon, nullptr);
        if (eq.OneClickEnhance(weapon) == EnhanceResult::Success) ++tally.enhanced;
        if (eq.CheckIsEqBreakThoughEnoughRes(weapon) && eq.BreakThroughEq(weapon)) ++tally.brokeThrough;
        for (auto piece : {std::static_pointer_cast<EqData>(eq.GetCurWearArmorData()),
                           std::static_pointer_cast<EqData>(eq.GetCurWearSubWeaponData())})
            if (piece && eq.EnhanceEq(piece) == EnhanceResult::Success) ++tally.enhanced;
    }

    // Raises the first piece that the other owned, unworn pieces can feed.
    static void QualityUp(WeekTally& tally) {
        EqSvr& eq = EqSvr::instance();
        auto pieces = OwnPieces();
        for (const auto& target : pieces) {
            if (!eq.CheckIsCanQualityUp(*target)) continue;
            const size_t need = EnumExpond::GetEqQualityUpRuleConfig(target->userItem->quality).itemList.size();
            std::vector<std::shared_ptr<EqData>> materials;
            for (const auto& m : pieces) {
                if (materials.size() == need) break;
                if (m == target || eq.CheckIsUUidWearing(m->userItem->uuId) || IsStartingPiece(*m)) continue;
                if (eq.CheckIsEqCanUseForOtherEqQualityUp(*target, *m)) materials.push_back(m);
            }
            if (materials.size() != need) continue;
            std::optional<std::vector<ItemData>> refunds;
            if (eq.EqQualityUp(target, materials, refunds)) {
                ++tally.qualityUps;
                return;
            }
        }
    }

    static void RecastAndResolve(WeekTally& tally) {
        EqSvr& eq = EqSvr::instance();
        // The worn weapon carries the battles; any other piece above level 1 may be recast.
        const int weaponUuid = eq.userEqData.wearWeaponUUid;
        for (const auto& piece : OwnPieces()) {
            if (piece->userItem->level > 1 && piece->userItem->uuId != weaponUuid) {
                if (eq.RecastEq(piece)) ++tally.recasts;
                break;
            }
        }
        std::vector<std::shared_ptr<EqData>> unwanted;
        for (const auto& piece : OwnPieces())
            if (EnumExpond::IsQualityCanResolve(piece->userItem->quality) && !IsStartingPiece(*piece) &&
                !eq.CheckIsUUidWearing(piece->userItem->uuId))
                unwanted.push_back(piece);
        if (eq.ResolveEq(unwanted)) tally.resolved += static_cast<int>(unwanted.size());
    }

    static void Shop(WeekTally& tally) {
        ShopSvr& shop = ShopSvr::instance();
        if (shop.GetIsCatFree() && shop.AcceptFreeCatDiamond() > 0) ++tally.catGifts;
        if (!shop.CheckIsReceiveCatAdDiamondInCd() && shop.AcceptAdCatDiamond() > 0) ++tally.catGifts;
        std::optional<std::vector<ItemData>> resolved;
        if (ItemSvr::instance().CheckIsItemEnough({ShopSvr::GetOpenSilverChestNeedItem()}) &&
            shop.ReceiveSilverChest(resolved))
            ++tally.silverChests;
        for (const auto& goods : shop.GetShopSelectionGoodDatas())
            if (goods->state == ShopGoodsState::NotBuy &&
                ItemSvr::instance().CheckIsItemEnough({goods->curMoneyItemData}) && shop.BuyEveryDaySelection(goods))
                ++tally.selectionsBought;
        if (shop.ReceiveFreeGoldChest() || shop.OpenGoldChestByTicket()) {
            ShopGoldChestReward cards = shop.GetGoldChestReward();
            shop.PickGoldChestFromGoldChest(cards.weapon);
            ++tally.goldChests;
        }
    }

    static void Offline(WeekTally& tally) {
        std::optional<std::vector<ItemData>> resolved;
        if (!OfflineEarnSvr::instance().ReceiveOfflineEarn(resolved).empty()) ++tally.offlineCollections;
        OfflineEarnSvr::instance().ReceiveFreeQuickOfflineEarn();
    }

    static void ClaimTasks(WeekTally& tally) {
        MainTaskSvr& tasks = MainTaskSvr::instance();
        for (const auto& task : tasks.ListCurReceivedTask())
            if (task->state == TaskState::FinishAndNotReceiveReward && tasks.FinishTaskAndReceiveReward(task))
                ++tally.tasksClaimed;
        while (tasks.IsMainTaskChestStarFull() && tasks.ReceiveMainTaskChestReward()) ++tally.starChests;
    }

    static void Entrust(WeekTally& tally) {
        EntrustSvr& entrust = EntrustSvr::instance();
        auto board = entrust.GetCurEntrustTaskDataList();  // a copy: accepting takes from the board
        for (size_t i = 0; i < board.size() && i < 2; ++i) entrust.ReceiveTask(board[i]);
        auto accepted = entrust.userEntrustData.receivedEntrustTaskList;
        for (const auto& task : accepted) {
            entrust.StartEntrustLevel(task);
            entrust.FinishEntrustTask(task);
            if (entrust.ReceivedTaskRewardAndClose(task)) ++tally.entrustCollected;
        }
        entrust.FreeRefreshTask();
    }

    // One morning to evening. The extra restart, when asked, comes after the morning's battles.
    void PlayDay(int day, bool restartMidDay, WeekTally& tally) {
        SetNow(UtcMs(2025, 6, 2 + day, 9));
        StartGame();
        Offline(tally);
        WinStages(3, tally);
        SetNow(UtcMs(2025, 6, 2 + day, 11));
        MainSvr::instance().RefreshSvr();
        if (restartMidDay) {
            QuitGame();
            StartGame();
        }
        Strengthen(tally);
        Shop(tally);
        SetNow(UtcMs(2025, 6, 2 + day, 14));
        MainSvr::instance().RefreshSvr();
        WinStages(2, tally);
        Strengthen(tally);
        QualityUp(tally);
        RecastAndResolve(tally);
        ClaimTasks(tally);
        Entrust(tally);
        SetNow(UtcMs(2025, 6, 2 + day, 22));
        QuitGame();
    }

    // Plays the week in a fresh storage folder and returns the saved files by name.
    std::map<std::string, std::string> PlayWeek(bool withRestart, WeekTally& tally) {
        char pattern[] = "/tmp/economy_week_XXXXXX";
        fs::path root = mkdtemp(pattern);
        roots_.push_back(root);
        platform::AppPaths::SetStorageRoot(root.string());
        ResetConfigManagers();
        MainConfigMgr::instance().Init();
        platform::Random::Seed(20250602);
        for (int day = 0; day < 7; ++day) PlayDay(day, withRestart && day == 3, tally);
        MainSvr::ResetAllForTests();

        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(root / "Storage" / "svr"))
            files[e.path().filename().string()] = ReadText(e.path());
        return files;
    }

    // The user id is drawn from the system's entropy at a new game; nothing else may differ.
    static std::string WithoutUserId(const std::string& text) {
        auto json = ParseSaveText(text);
        if (json.is_object() && json.contains("userId")) json["userId"] = "";
        return json.dump();
    }

private:
    std::optional<platform::WallClockOverride> clock_;
    std::optional<ScopedTimeZone> utc_;
    std::string oldStorage_;
    std::vector<fs::path> roots_;
};

TEST_F(EconomyWeek, ARestartInTheMiddleOfADayChangesNoSavedFile) {
    platform::LogCapture log;
    WeekTally straight, restarted;
    const auto a = PlayWeek(false, straight);
    const auto b = PlayWeek(true, restarted);

    // Every part of the economy was reached.
    EXPECT_EQ(straight.stagesWon, 35);
    EXPECT_GT(straight.enhanced, 0);
    EXPECT_GT(straight.brokeThrough, 0);
    EXPECT_GT(straight.qualityUps, 0);
    EXPECT_GT(straight.recasts, 0);
    EXPECT_GT(straight.resolved, 0);
    EXPECT_GT(straight.selectionsBought, 0);
    EXPECT_GE(straight.catGifts, 7);
    EXPECT_GE(straight.goldChests, 1);
    EXPECT_GT(straight.silverChests, 0);
    EXPECT_GT(straight.offlineCollections, 0);
    EXPECT_GT(straight.tasksClaimed, 0);
    EXPECT_GT(straight.entrustCollected, 0);

    // The allowances came back each morning: the last day's start reset the cat's three advert
    // gifts and one was used since.
    auto json = [&](const std::string& name) { return nlohmann::json::parse(WithoutUserId(a.at(name))); };
    EXPECT_EQ(json("user_shop_data.json")["todayRemainWatchAdToGetDiamondItem"], 2);
    EXPECT_EQ(json("user_shop_data.json")["totalOpenGoldChestTime"], straight.goldChests);
    EXPECT_GT(json("user_level_data.json")["curChapter"].get<int>(), 1);

    // The same week, whatever the restart.
    EXPECT_EQ(straight.stagesWon, restarted.stagesWon);
    EXPECT_EQ(straight.tasksClaimed, restarted.tasksClaimed);
    EXPECT_EQ(straight.entrustCollected, restarted.entrustCollected);
    ASSERT_EQ(a.size(), 11u);
    ASSERT_EQ(b.size(), a.size());
    for (const auto& [name, text] : a) {
        ASSERT_TRUE(b.count(name)) << name;
        EXPECT_EQ(WithoutUserId(text), WithoutUserId(b.at(name))) << name;
    }
    for (const auto& e : log.Entries())
        EXPECT_NE(e.level, platform::LogLevel::Error) << e.text;
}

}  // namespace
}  // namespace game::test
