/*
 * Tells an item's kind from its id by fixed number ranges, and fetches its name, tag, quality and
 * icon from ItemSvr and TexMgr. The range tests consult no table, so they also answer for ids that
 * no item uses. Ranges overlap, and several tests can hold for one id.
 */
#include "foundation/ItemIdEnum.h"

#include "data/svr/ItemSvr.h"
#include "framework/TexMgr.h"

namespace game {

namespace {
bool InRange(int id, int low, int high) { return id >= low && id <= high; }
}  // namespace

// Contains the three ranges below; 27000 to 29999 is equipment but belongs to none of them.
bool ItemIdEnum::IsEq(int itemId) { return InRange(itemId, 20000, 29999); }
bool ItemIdEnum::IsWeaponId(int itemId) { return InRange(itemId, 20000, 22999); }
bool ItemIdEnum::IsArmorId(int itemId) { return InRange(itemId, 23000, 24999); }
bool ItemIdEnum::IsSubWeapon(int itemId) { return InRange(itemId, 25000, 26999); }

// Every piece of equipment is its own stack; everything else piles up.
bool ItemIdEnum::CanStacking(int itemId) { return !IsEq(itemId); }

// Takes in the chests: 55001 is consumable, a chest and a resource chest, while 56000 is only
// consumable.
bool ItemIdEnum::IsConsumable(int itemId) { return InRange(itemId, 50000, 56000); }
bool ItemIdEnum::IsMoneyOrExp(int itemId) { return InRange(itemId, Coin, Exp); }
bool ItemIdEnum::IsMoney(int itemId) { return itemId == Coin || itemId == Diamond; }
bool ItemIdEnum::IsDiamond(int itemId) { return itemId == Diamond; }

// Pieces N to SP; the SSP piece 53006 is not counted.
bool ItemIdEnum::IsEqPiece(int itemId) { return InRange(itemId, EqPieceN, eqPieceSP); }

bool ItemIdEnum::IsChest(int itemId) { return InRange(itemId, 55001, 55999); }
// Reaches 55010, one past the last chest constant.
bool ItemIdEnum::IsResChest(int itemId) { return InRange(itemId, 55001, 55010); }

// These four lookups dereference the config directly, so the id must have one.
std::string ItemIdEnum::GetItemName(int itemId) { return ItemSvr::GetItemConfigById(itemId)->name; }
std::string ItemIdEnum::GetItemTag(int itemId) { return ItemSvr::GetItemConfigById(itemId)->tag; }
QualityEnum ItemIdEnum::GetItemQuality(int itemId) { return ItemSvr::GetItemConfigById(itemId)->quality; }
std::string ItemIdEnum::GetIconName(int itemId) { return ItemSvr::GetItemConfigById(itemId)->icon; }

std::shared_ptr<const platform::Sprite> ItemIdEnum::GetIconSprite(int itemId) {
    // Gives null until TexMgr exists, so callers need to handle a missing sprite.
    return TexMgr::instance ? TexMgr::instance->GetItemIconById(itemId) : nullptr;
}

}  // namespace game
