#pragma once
// Owned item records as they sit in the item save file. Stacks are UserItem, every equipment
// piece is an EqUserItem of its own. The services hand out shared pointers to these, so a
// level or quality change made through one is what gets saved.
#include <algorithm>
#include <memory>

#include "data/svr/SaveBounds.h"
#include "foundation/CoreEnums.h"
#include "foundation/JsonCodec.h"

namespace game {

struct EqUserItem;

struct UserItem {
    int uuId = 0;
    int itemId = 0;
    int level = 0;
    int num = 0;
    QualityEnum quality = QualityEnum::None;

    UserItem() = default;
    UserItem(int uuId, int itemId, int level, int num, QualityEnum quality)
        : uuId(uuId), itemId(itemId), level(level), num(num), quality(quality) {}
    virtual ~UserItem() = default;

    // A grant stops at the cap of a save, so the sum can never overflow.
    int AddNum(int add) {
        num = static_cast<int>(std::min<long long>(static_cast<long long>(num) + add, SaveBounds::kCount));
        return num;
    }

    // Refuses to reach 0 or below.
    bool TryReduceNum(int reduceNum) {
        if (num - reduceNum <= 0) return false;
        num -= reduceNum;
        return true;
    }

    std::shared_ptr<EqUserItem> ToEqUserItem() const;

    JSON_FIELDS(UserItem, uuId, itemId, level, num, quality)
    JSON_MIN((uuId, 0), (level, 0), (num, 0))
    JSON_MAX((uuId, SaveBounds::kCount), (level, SaveBounds::kCount), (num, SaveBounds::kCount))
};

struct EqUserItem : UserItem {
    int levelBeforeResonate = 0;

    EqUserItem() = default;
    EqUserItem(int uuId, int itemId, int level, int num, QualityEnum quality)
        : UserItem(uuId, itemId, level, num, quality) {}

    JSON_FIELDS_WITH_BASE(EqUserItem, UserItem, levelBeforeResonate)
};

inline std::shared_ptr<EqUserItem> UserItem::ToEqUserItem() const {
    return std::make_shared<EqUserItem>(uuId, itemId, level, num, quality);
}

}  // namespace game
