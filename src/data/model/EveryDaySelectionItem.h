#pragma once
// One weighted item of a daily selection: the draw itself weighs the selection table's own
// rows, so nothing reads this yet; it keeps the shape the content's records have.

namespace game {

struct EveryDaySelectionItem {
    int weigit = 0;
    int itemId = 0;
};

}  // namespace game
