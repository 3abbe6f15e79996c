#pragma once
// What the level-up window shows of one hero level-up (SvrEvent::UserLevelUp).
namespace game {

struct UserLevelUpData {
    int curLevel = 0;
    int battleValueBefore = 0;
    int battleValueAfter = 0;
    int eachMinGetCoinBefore = 0;
    int eachMinGetCoinAfter = 0;
    int eachMinGetOreBefore = 0;
    int eachMinGetOreAfter = 0;
    // The reward of the level the hero left first, once per gain however many levels it made.
    int getDiamondNum = 0;
    int acceptMultiple = 0;
};

}  // namespace game
