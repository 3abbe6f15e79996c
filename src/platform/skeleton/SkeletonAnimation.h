#pragma once
// The skeleton component of the skeletal-animation stand-in: skeleton data by path, an
// animation state, slots with attachments, skins, a colour (IColored, so fades work on it)
// and a placeholder drawing.
//
// Time: the state advances in this component's Update, by the scaled frame time times
// `timeScale` (so the global time scale, 0 included, holds it too). Callbacks therefore run
// in the frame's Update step, in component order.
// Look: flipping is a negative scale x on the transform; sorting like any renderer. It draws
// the pictures of its visible slots in slot order or, when none has one, a coloured box
// labelled with the current animation's name.
// Motion: the animation of track 0's current entry poses the slots from its timelines (after
// each Update and before drawing); an empty track keeps the pose its last entry ended in, and a
// new animation returns the slots it does not key to their setup pose.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform {

// What the animation adds to a slot; the identity where it keys nothing.
struct SlotPose {
    Vec2 offset;                   // added to the slot's offset
    float rotation = 0;            // degrees, counter-clockwise, about the slot's offset point
    Vec2 scale{1, 1};              // of the picture, about that point
    Color color = Color::White();  // multiplies the slot's colour
};

class Slot {
public:
    const SlotData& Data() const { return *data_; }
    const std::string& Name() const { return data_->name; }
    // The attachment's name and its picture (null: nothing drawn for this slot).
    const std::string& AttachmentName() const { return attachmentName_; }
    const std::shared_ptr<const Sprite>& Attachment() const { return attachment_; }
    Color color = Color::White();
    Vec2 offset;
    bool Visible() const { return attachment_ && color.a > 0; }
    const SlotPose& Pose() const { return pose_; }

private:
    friend class SkeletonAnimation;
    const SlotData* data_ = nullptr;
    SlotPose pose_;
    std::string attachmentName_;
    std::shared_ptr<const Sprite> attachment_;
};

class SkeletonAnimation : public Renderer, public IColored {
public:
    SkeletonAnimation();

    float timeScale = 1;
    Color color = Color::White();

    // Loads "<path>.skel.json" (a placeholder skeleton when missing), sets the slots to their
    // setup pose with no skin and drops every track without callbacks.
    void SetSkeletonData(const std::string& path);
    const std::shared_ptr<const SkeletonData>& Data() const { return state_.Data(); }
    AnimationState& State() { return state_; }

    // Unknown skin: warning, unchanged. Slots the skin names take its attachments.
    bool SetSkin(std::string_view name);
    const std::string& SkinName() const { return skin_; }
    // Every slot back to its setup attachment (the current skin's, else the slot's own), colour
    // and offset; the animation poses them again on the next Update or draw.
    void SetSlotsToSetupPose();
    // Poses the slots from track 0 now; cheap when nothing changed since the last time.
    void ApplyPose();
    // Null when unknown; valid until the next SetSkeletonData.
    Slot* FindSlot(std::string_view name);
    const std::vector<Slot>& Slots() const { return slots_; }

    // An attachment by name: a region of the skeleton's atlas; "" shows nothing.
    bool SetAttachment(std::string_view slot, std::string_view attachmentName);
    // A picture, typically a region cut from a sprite atlas; null shows nothing.
    bool SetAttachment(std::string_view slot, std::shared_ptr<const Sprite> region);
    bool SetAttachment(std::string_view slot, const SpriteAtlas& atlas, std::string_view region);

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    // What the renderer draws: a picture with its pivot at an offset (world units, before the
    // transform), turned and scaled about that point. The colour is the slot's, not yet the
    // skeleton's.
    struct DrawPart {
        const Sprite* sprite;
        Vec2 offset;
        Color color;
        float rotation = 0;  // degrees, counter-clockwise
        Vec2 scale{1, 1};
    };
    template <class F>
    void ForEachDrawPart(F&& fn) {
        ApplyPose();
        bool any = false;
        for (const Slot& s : slots_) {
            if (!s.Visible()) continue;
            any = true;  // a slot faded out by its animation still keeps the box away
            const SlotPose& p = s.pose_;
            Color c{s.color.r * p.color.r, s.color.g * p.color.g, s.color.b * p.color.b, s.color.a * p.color.a};
            if (c.a <= 0) continue;
            fn(DrawPart{s.attachment_.get(), s.offset + p.offset, c, p.rotation, p.scale});
        }
        if (!any) fn(DrawPart{&PlaceholderBox(), {0, 0}, Color::White()});
    }
    // The box drawn when no slot has a picture, labelled with the current animation's name.
    const Sprite& PlaceholderBox();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Slot* SlotOrWarn(std::string_view name);
    std::shared_ptr<const Sprite> Resolve(std::string_view attachmentName) const;
    void Attach(Slot& slot, std::string_view name);

    AnimationState state_;
    std::vector<Slot> slots_;
    std::string skin_;
    Sprite box_;
    const AnimationData* boxFor_ = nullptr;
    const AnimationData* posed_ = nullptr;  // what the slots' poses come from
    float posedTime_ = 0;
};

}  // namespace platform
