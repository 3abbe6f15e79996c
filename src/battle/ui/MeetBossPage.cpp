#include "battle/ui/MeetBossPage.h"

namespace game {

void MeetBossPage::UpdateData(const std::string&, Action complete1) {
    if (complete1) complete1();
}

}  // namespace game
