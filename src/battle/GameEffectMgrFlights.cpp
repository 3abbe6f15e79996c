// The reward flights, recorded only until their effects come with the drops.
#include "battle/GameEffectMgr.h"

namespace game {

namespace {
void Finish(const GameEffectMgr::Action& totalComplete) {
    if (totalComplete) totalComplete();
}
}  // namespace

void GameEffectMgr::PlayFlyCoinEffect(platform::Vec3 flyPos, SpritePtr, int num, platform::Vec3 fromPos, Action totalComplete,
                                      Action) {
    flightRecords.push_back({"FlyCoin", flyPos, num, fromPos});
    Finish(totalComplete);
}

void GameEffectMgr::PlayFlyManyResEffect(platform::Vec3 flyPos, Action totalComplete, Action) {
    flightRecords.push_back({"FlyManyRes", flyPos, 0, {}});
    Finish(totalComplete);
}

void GameEffectMgr::PlayDiffResEffect(platform::Vec3 flyPos, SpritePtr, float, Action totalComplete, Action) {
    flightRecords.push_back({"DiffRes", flyPos, 0, {}});
    Finish(totalComplete);
}

void GameEffectMgr::FlyManyOreAndCoinEffect() { flightRecords.push_back({"FlyManyOreAndCoin", {}, 0, {}}); }

void GameEffectMgr::FlyALittleCoinAndOreEffect() { flightRecords.push_back({"FlyALittleCoinAndOre", {}, 0, {}}); }

}  // namespace game
