// The compact texts of the configuration tables ("|" between entries, "," between fields):
// the first byte picks the field a text comes from, the rest is the text. Each decoding runs
// the way the game uses it, draws included.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "data/config/ChestConfig.h"
#include "data/config/ConfigUtil.h"
#include "data/config/EqBreakThroughConfig.h"
#include "data/config/EqConfig.h"
#include "data/config/EqPieceConfig.h"
#include "data/config/LevelConfig.h"
#include "data/config/MainTaskConfig.h"
#include "data/config/ShopConfig.h"
#include "data/model/ModelExpond.h"
#include "data/model/ModelUtil.h"
#include "data/model/RoleData.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Random.h"

using namespace game;

namespace {

// For example, "a||b" cut at '|' has to give "a", "" and "b": if the empty middle piece were
// dropped, the join would give "a|b" and the check would fail.
void Splitter(const std::string& text) {
    // Joined again with the separator, the pieces give the text back.
    for (char separator : {'|', ','}) {
        auto parts = ConfigUtil::Split(text, separator);
        std::string joined;
        for (size_t i = 0; i < parts.size(); ++i) {
            // Goes before each piece but the first, so n pieces get n - 1 separators. Empty text
            // passes whether Split returns no piece or one empty piece.
            if (i) joined += separator;
            joined += parts[i];
            (void)ConfigUtil::ParseInt(parts[i]);
            (void)ConfigUtil::ParseFloat(parts[i]);
        }
        FUZZ_CHECK(joined == text);
    }
}

void EqPiece(const std::string& text) {
    EqPieceConfig config;
    config.eqPieceR = text;
    config.eqPieceSR = text;
    (void)config.EqPieceRRandomPick();
    (void)config.EqPieceSRRandomPick();
}

void Chest(const std::string& text) {
    const OfflineEarnRate rate{120, 30};
    for (ChestType type : {ChestType::WeightNotComputedAlone, ChestType::WeightComputedAlone, ChestType::OfflinEarnChest}) {
        // Built anew for each type, so nothing an earlier decoding left in the object can reach
        // the next one.
        ChestConfig config;
        config.chestType = type;
        config.reward = text;
        (void)config.OpenChest(rate);
    }
}

void ShopChest(const std::string& text) {
    ShopTwoChestConfig config;
    config.goldChestWeaponContent = text;
    config.silverChestContent = text;
    (void)config.OpenWeaponGoldChest();
    (void)config.OpenSilverChest();
}

void Stage(const std::string& text) {
    // Both fields get the same text, so each decoder also meets entries laid out for the other.
    LevelConfig config;
    config.monsterAppear = text;
    config.reward = text;
    (void)config.GetMonsterDataList();
    (void)config.GetLevelFinalReward();
}

void TaskReward(const std::string& text) {
    MainTaskConfig task;
    task.rewards = text;
    (void)task.getReward();
    MainTaskChestRewardConfig chest;
    chest.reward = text;
    (void)chest.GetReward();
    (void)ModelUtil::ParseCommonRewardStr(text);
}

void EqProperty(const std::string& text) {
    EqConfig eq;
    eq.property = text;
    (void)ModelExpond::GetBasePropertyDict(eq);
    auto steps = std::make_shared<EqBreakThroughConfig>();
    steps->property = text;
    for (const auto& step : ModelExpond::GetNewPropertyList(steps)) (void)ModelExpond::GetValueStr(step->type, step->value);
    (void)ModelExpond::GetPropertyList(steps);
}

using Reader = void (*)(const std::string&);
// The order is part of the input format: the first byte modulo the table's length is the index, so
// byte 9 gives 9 % 7 = 2, Chest. Moving or adding an entry changes which reader a stored input
// reaches.
constexpr Reader kReaders[] = {Splitter, EqPiece, Chest, ShopChest, Stage, TaskReward, EqProperty};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    // Stage monsters and item names come from the real tables.
    platform::AppPaths::SetAssetsRoot(GAME_SOURCE_ASSETS_DIR);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // Seeded anew for each input, so the random picks don't depend on earlier inputs and a failing
    // input repeats alone. Inputs of equal length share one sequence.
    platform::Random::Seed(size);
    constexpr size_t kCount = sizeof(kReaders) / sizeof(kReaders[0]);
    // An input of one byte is valid: the reader then gets an empty text.
    kReaders[data[0] % kCount](std::string(fuzz::AsText(data + 1, size - 1)));
    return 0;
}
