#include "battle/BattleRoleWord.h"

namespace game {

void BattleRoleWord::Show(const std::string& content1, platform::Vec3, float, Action complete1) {
    content = content1;
    complete = std::move(complete1);
}

void BattleRoleWord::Hide() {}

void BattleRoleWord::Stop() {
    complete = nullptr;
    Hide();
}

}  // namespace game
