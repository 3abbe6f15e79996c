#pragma once
// A hero that a home-scene picture may carry: it never walks and never decides to attack.
#include "battle/hero/HeroMain.h"

namespace game {

class HomeHero : public HeroMain {
public:
    void MoveBySpeed() override {}
    void CheckAndTryAtkOrMove() override {}
};

}  // namespace game
