#pragma once
// Passed tutorials: "svr/user_tutorial_data.json". Keys "<chapter>_<stage>", e.g. "1_7".
#include <map>
#include <string>

#include "foundation/JsonCodec.h"

namespace game {

struct UserTutorialData {
    std::map<std::string, bool> tutorialPassRecord;

    JSON_FIELDS(UserTutorialData, tutorialPassRecord)
};

}  // namespace game
