#pragma once
// The hero's buff icons on the battle board. The board is drawn later; the entry point is here so
// that buffs can file and complete their icons, and an observer (tests) can follow them.
#include <functional>
#include <memory>
#include <string>

namespace game {

// What an icon's mask reads each frame: remaining and total seconds.
class IGetSecAndTotalSec {
public:
    virtual ~IGetSecAndTotalSec() = default;
    virtual float GetSec() const = 0;
    virtual float GetTotalSec() const = 0;
};

class BattleBoardBuffItem {
public:
    IGetSecAndTotalSec* source = nullptr;
    std::string icon;
    bool isComplete = false;

    void Complete() {
        isComplete = true;
        source = nullptr;
    }
};

class BattleBoardBuffMgr {
public:
    static inline std::function<void(const std::shared_ptr<BattleBoardBuffItem>&)> onItemAdded;

    static std::shared_ptr<BattleBoardBuffItem> AddItem(IGetSecAndTotalSec* source, const std::string& icon) {
        auto item = std::make_shared<BattleBoardBuffItem>();
        item->source = source;
        item->icon = icon;
        if (onItemAdded) onItemAdded(item);
        return item;
    }
};

}  // namespace game
