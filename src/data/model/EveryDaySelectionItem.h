#pragma once
// One weighted item of a daily selection, in the content's shape. The daily draw weighs the
// selection table's own rows, so no rule reads it.

namespace game {

struct EveryDaySelectionItem {
    int weigit = 0;
    int itemId = 0;
};

}  // namespace game
