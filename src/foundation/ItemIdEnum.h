/*
 * Sorts plain int item ids into kinds and looks up how an item is shown. Its members are static,
 * so no object is needed: callers compare an id with the constants, ask a predicate about it, or
 * fetch its name, tag, quality and icon. The constants are usable at compile time, while the
 * lookups depend on configuration at run time.
 */
#pragma once
// Fixed item ids, and what kind of item an id is. Every range bound is inclusive.
#include <memory>
#include <string>

#include "foundation/CoreEnums.h"

namespace platform {
// Declaring the type is enough, since it is named here only inside a shared_ptr; code that looks
// into the sprite needs the full definition.
struct Sprite;
}

namespace game {

struct ItemIdEnum {
    static constexpr int Coin = 50001;
    static constexpr int Diamond = 50002;
    static constexpr int Exp = 50003;
    static constexpr int EnhanceRes = 52001;
    static constexpr int BreakThroughRes = 52002;
    static constexpr int EqPieceN = 53001;
    static constexpr int EqPieceR = 53002;
    static constexpr int EqPieceSR = 53003;
    static constexpr int eqPieceSSR = 53004;
    static constexpr int eqPieceSP = 53005;
    static constexpr int eqPieceSSP = 53006;
    static constexpr int shopGoldTicket = 53100;
    static constexpr int entrustLetter = 53101;
    // The chest ids run without a gap from 55001 to 55009, in threes ordered 1h, 2h, 4h: 55005 is
    // the 2h one of the second three.
    static constexpr int coinChest1h = 55001;
    static constexpr int coinChest2h = 55002;
    static constexpr int coinChest4h = 55003;
    static constexpr int orgChest1h = 55004;
    static constexpr int orgChest2h = 55005;
    static constexpr int orgChest4h = 55006;
    static constexpr int crystalChest1h = 55007;
    static constexpr int crystalChest2h = 55008;
    static constexpr int crystalChest4h = 55009;

    static bool IsEq(int itemId);
    static bool IsWeaponId(int itemId);
    static bool IsArmorId(int itemId);
    static bool IsSubWeapon(int itemId);
    static bool CanStacking(int itemId);
    static bool IsConsumable(int itemId);
    static bool IsMoneyOrExp(int itemId);
    static bool IsMoney(int itemId);
    static bool IsDiamond(int itemId);
    static bool IsEqPiece(int itemId);
    static bool IsChest(int itemId);
    static bool IsResChest(int itemId);

    // Read from the item's configuration, which the inventory always has (a default for unknown ids).
    static std::string GetItemName(int itemId);
    static std::string GetItemTag(int itemId);
    static QualityEnum GetItemQuality(int itemId);
    static std::string GetIconName(int itemId);
    static std::shared_ptr<const platform::Sprite> GetIconSprite(int itemId);
};

}  // namespace game
