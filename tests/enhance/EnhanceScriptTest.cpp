// The real executable run with a script on a prepared save: a game at stage 2-3 wearing a
// weapon that is no starting piece. The script opens the equipment tab, picks the weapon,
// enhances it with the enhance button and with one-click enhance, and at level 20 breaks it
// through in the break-through window; the saved level, coin and materials must be what the
// equipment service's prices leave.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "../support/RealExecutable.h"
#include "EnhanceFixture.h"
#include "data/svr/MainSvr.h"
#include "platform/core/AppPaths.h"

namespace game::test {
namespace {

class EnhanceScript : public EnhanceFixture {};

TEST_F(EnhanceScript, TheRealGameEnhancesAndBreaksThroughTheWornWeapon) {
    // The save: stage 2-3, a level-1 R sword worn, enough for twenty levels and a break-through.
    GoHomeAt(2, 3);
    auto sword = Gain(20001, 1);
    EqSvr::instance().ChangeWearingEqByUserItem(sword);
    const int coin = 20000, ore = 3000, stones = 50;
    SetOwned(ItemIdEnum::Coin, coin);
    SetOwned(ItemIdEnum::EnhanceRes, ore);
    SetOwned(ItemIdEnum::BreakThroughRes, stones);
    MainSvr::instance().SaveAllLocalData();
    const int uuid = sword->uuId;
    const std::string windows = WindowMgr::instance->layer1->GetGameObject()->Path();

    // What the service charges: levels 1 to 19 one by one, then the break-through at 20.
    const std::vector<ItemData> toTwenty = EqSvr::instance().GetEnhanceTotalNeedResData(20, 1);
    auto at20 = EqSvr::instance().GetEqDataByUserItem(sword);
    at20->userItem = std::make_shared<EqUserItem>(*sword);
    at20->userItem->level = 20;
    const std::vector<ItemData> breakThrough = EqSvr::instance().GetBreakThroughNeedResourcesItemData(*at20);
    auto spent = [&](int id) {
        int n = 0;
        for (const auto& list : {toTwenty, breakThrough})
            for (const ItemData& i : list) n += i.itemId == id ? i.num : 0;
        return n;
    };
    ASSERT_LE(spent(ItemIdEnum::Coin), coin);
    ASSERT_LE(spent(ItemIdEnum::EnhanceRes), ore);

    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("enhance-script-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(storage, dir / "s", fs::copy_options::recursive);

    const std::string panel = std::string(kPanel) + "/";
    std::ofstream(dir / "flow.txt") << "# the weapon from level 1 to 21\n"
                                    << "at 4 click HomeUi/bottomBar/bottomBtn3\n"
                                    << "at 5 click " << CellPath(uuid) << "\n"
                                    << "at 6 click " << panel << "enhanceBtn\n"
                                    << "at 7 click " << panel << "oneClickEnhanceBtn\n"
                                    << "at 8 click " << panel << "breakThroughBtn\n"
                                    << "at 9.5 click " << windows << "/EqBreakThroughWindow/body/breakThroughBtn\n"
                                    << "at 11 quit\n";
    RunResult run = RunGame("--headless --seconds 20 --storage " + (dir / "s").string() + " --script " + (dir / "flow.txt").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("covered by"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("no such object"), std::string::npos) << run.output;

    // The save the run left, read back by the services.
    MainSvr::ResetAllForTests();
    platform::AppPaths::SetStorageRoot((dir / "s").string());
    MainSvr::instance().Init();
    std::shared_ptr<UserItem> saved;
    for (const auto& piece : EqSvr::instance().ListOwnEqData(true, false))
        if (piece->userItem && piece->userItem->uuId == uuid) saved = piece->userItem;
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->level, 21);
    EXPECT_EQ(EqSvr::instance().GetCurWearWeaponUserEqItem()->uuId, uuid);
    ItemSvr& items = ItemSvr::instance();
    EXPECT_EQ(items.GetUserOwnItemNumById(ItemIdEnum::Coin), coin - spent(ItemIdEnum::Coin));
    EXPECT_EQ(items.GetUserOwnItemNumById(ItemIdEnum::EnhanceRes), ore - spent(ItemIdEnum::EnhanceRes));
    EXPECT_EQ(items.GetUserOwnItemNumById(ItemIdEnum::BreakThroughRes), stones - spent(ItemIdEnum::BreakThroughRes));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace game::test
