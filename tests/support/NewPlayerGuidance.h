#pragma once
// Fixtures that test screens rather than the new player's guidance start as a player who has seen
// it: the prologue counts as shown and every scripted tutorial as passed, so neither covers or
// takes over the screens under test. Call it once the Init scene has loaded: it runs the frame
// in which the services load, so the passes are not read over.
#include <utility>

#include "data/svr/TutorialSvr.h"
#include "framework/MainMgr.h"
#include "platform/host/TestHost.h"

namespace game::test {

inline constexpr std::pair<int, int> kScriptedTutorialStages[] = {{1, 1}, {1, 2},  {1, 3},  {1, 4},
                                                                  {1, 7}, {1, 11}, {1, 12}, {2, 1}};

inline void SkipNewPlayerGuidance(platform::TestHost& host) {
    host.Step();
    if (MainMgr::instance) MainMgr::instance->isPlotWindowShown = true;
    for (auto [chapter, stage] : kScriptedTutorialStages) TutorialSvr::instance().RecordTutorialHasPass(chapter, stage);
}

}  // namespace game::test
