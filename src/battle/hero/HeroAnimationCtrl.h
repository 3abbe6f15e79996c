#pragma once
// Plays the hero's skeleton and dresses it: weapon and sub-weapon pictures in the "sword" and
// "shield" slots, the armour as a skin. Also relays the animation events (AnimationListener).
#include <functional>
#include <memory>
#include <string>

#include "battle/role/AnimationListener.h"

namespace platform {
class Slot;
struct Sprite;
}  // namespace platform

namespace game {

struct WeaponData;
struct ArmorData;
struct SubWeaponData;

class HeroAnimationCtrl : public AnimationListener {
public:
    using Action = std::function<void()>;
    // Slot pictures are drawn at this many times the skeleton's own scale.
    static constexpr float kEqAttachmentScale = 2;

    platform::Slot* weaponSlot = nullptr;
    platform::Slot* subWeaponSlot = nullptr;
    int slashIndex = -1;

    // Events and the end are delivered only when `complete` is given. Returns the length.
    float PlayAni(const std::string& aniName, bool isLoop, Action complete);
    void SetTimeScale(float timeScale);
    void PauseAni() { SetTimeScale(0); }
    void ResumeAni() { SetTimeScale(1); }
    void SetWeaponAppear(const WeaponData* weaponData);
    void SetArmorAppear(const ArmorData* armorData);
    void SetSubWeaponAppear(const SubWeaponData* subWeaponData);
    // A copy of `source` showing `region` at dataScale x scale of its pixel size.
    static std::shared_ptr<platform::Sprite> RegionToAttachment(const platform::Sprite& region,
                                                                const platform::Sprite* source, float scale,
                                                                float dataScale);
    // Finds the three slots again (the skeleton data may have been set after Start).
    void FindSlots();

protected:
    void Start() override { FindSlots(); }

private:
    void PutRegion(platform::Slot* slot, std::shared_ptr<const platform::Sprite> region);
};

}  // namespace game
