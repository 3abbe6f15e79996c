/*
 * Plays animations on the hero's skeleton and changes what it wears. PlayAni drops the old
 * listeners, resets the slash picture, starts the animation on track 0 and hooks up events if a
 * completion was given. Weapons take a region from the EqTexMgr atlases, turn it into a sprite
 * sized for the skeleton and put it in a slot found afresh; armour switches the skin.
 */
#include "battle/hero/HeroAnimationCtrl.h"

#include "data/model/EqData.h"
#include "framework/EqTexMgr.h"
#include "platform/resources/Resources.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace game {

namespace {
constexpr float kSkeletonTimeScale = 1.2f;
}

// Without a skeleton the earlier slots are kept. Without skeleton data slashIndex becomes -1.
void HeroAnimationCtrl::FindSlots() {
    platform::SkeletonAnimation* ske = skeAnim.Get();
    if (!ske) return;
    weaponSlot = ske->FindSlot("sword");
    subWeaponSlot = ske->FindSlot("shield");
    slashIndex = ske->Data() ? ske->Data()->FindSlotIndex("slash") : -1;
}

float HeroAnimationCtrl::PlayAni(const std::string& aniName, bool isLoop, Action complete) {
    // Runs even when there is no skeleton, so the completion of an interrupted animation isn't
    // called for the next one.
    ClearAllListener();
    platform::SkeletonAnimation* ske = skeAnim.Get();
    if (!ske) return 0;
    // No bones in the stand-in; the slash slot alone goes back to its setup picture, the
    // dressed slots keep theirs.
    if (platform::Slot* slash = ske->FindSlot("slash")) {
        // The slot's own setup name is the fallback; an entry for slash in the current skin wins
        // over it.
        std::string setup = slash->Data().attachment;
        if (const platform::SkinData* skin = ske->Data() ? ske->Data()->FindSkin(ske->SkinName()) : nullptr)
            if (auto it = skin->attachments.find("slash"); it != skin->attachments.end()) setup = it->second;
        ske->SetAttachment("slash", setup);
    }
    ske->State().ClearTracks();
    platform::TrackEntry* entry = ske->State().SetAnimation(0, aniName, isLoop);
    if (complete) {
        HookSkeleton();
        // Once a completion was asked for, the skeleton plays faster for good.
        ske->timeScale = kSkeletonTimeScale;
        completeCallBack.AddListener(this, "complete", std::move(complete));
    }
    // The animation's own length, not divided by a time scale: 1.2 s is returned as 1.2 even when
    // the skeleton runs at 1.2 times speed. It is 0 if nothing was started.
    return entry && entry->Animation() ? entry->Animation()->duration : 0;
}

// Works on the animation state's scale, apart from the skeleton's scale that PlayAni raises, so
// pausing and resuming with 0 and 1 keeps the faster pace.
void HeroAnimationCtrl::SetTimeScale(float timeScale) {
    if (platform::SkeletonAnimation* ske = skeAnim.Get()) ske->State().timeScale = timeScale;
}

std::shared_ptr<platform::Sprite> HeroAnimationCtrl::RegionToAttachment(const platform::Sprite& region,
                                                                        const platform::Sprite* source,
                                                                        float scale, float dataScale) {
    auto copy = std::make_shared<platform::Sprite>(source ? *source : platform::Sprite{});
    // Saved before the region overwrites the copy, so the new picture hangs from the same point as
    // the old one.
    const platform::Vec2 pivot = copy->pivot;
    *copy = region;
    copy->pivot = source ? pivot : region.pivot;
    // With scale 2 and dataScale 0.01, a region of 100 by 50 pixels gets the size 2 by 1.
    copy->size = {dataScale * scale * static_cast<float>(region.width),
                  dataScale * scale * static_cast<float>(region.height)};
    return copy;
}

// Repeated changes don't add up: the size comes from the region, and the pivot is handed on from
// the attachment being replaced.
void HeroAnimationCtrl::PutRegion(platform::Slot* slot, std::shared_ptr<const platform::Sprite> region) {
    platform::SkeletonAnimation* ske = skeAnim.Get();
    if (!ske || !slot || !region) return;
    const float dataScale = ske->Data() ? ske->Data()->Scale() : platform::SkeletonData::kDefaultScale;
    auto attachment = RegionToAttachment(*region, slot->Attachment().get(), kEqAttachmentScale, dataScale);
    ske->SetAttachment(slot->Name(), std::shared_ptr<const platform::Sprite>(std::move(attachment)));
}

// Null data, a missing atlas or an icon without a region leaves the present weapon picture in
// place.
void HeroAnimationCtrl::SetWeaponAppear(const WeaponData* weaponData) {
    if (!weaponData || !EqTexMgr::instance || !EqTexMgr::instance->weaponAtlas) return;
    FindSlots();
    const auto& atlas = EqTexMgr::instance->weaponAtlas;
    if (const platform::AtlasRegion* r = EqTexMgr::instance->GetWeaponRegion(weaponData->icon))
        PutRegion(weaponSlot, atlas->CutSprite(*r));
}

void HeroAnimationCtrl::SetSubWeaponAppear(const SubWeaponData* subWeaponData) {
    if (!subWeaponData || !EqTexMgr::instance || !EqTexMgr::instance->subWeaponAtlas) return;
    FindSlots();
    const auto& atlas = EqTexMgr::instance->subWeaponAtlas;
    if (const platform::AtlasRegion* r = EqTexMgr::instance->GetSubWeaponRegion(subWeaponData->icon))
        PutRegion(subWeaponSlot, atlas->CutSprite(*r));
}

// The armour's icon doubles as the skin name. PlayAni looks up the slash picture in the current
// skin, so that picture can change with the armour.
void HeroAnimationCtrl::SetArmorAppear(const ArmorData* armorData) {
    if (!armorData) return;
    if (platform::SkeletonAnimation* ske = skeAnim.Get()) ske->SetSkin(armorData->icon);
}

}  // namespace game
