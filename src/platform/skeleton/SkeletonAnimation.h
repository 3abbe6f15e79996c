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
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonData.h"

namespace platform {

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

private:
    friend class SkeletonAnimation;
    const SlotData* data_ = nullptr;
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
    // Every slot back to its setup attachment (the current skin's, else the slot's own).
    void SetSlotsToSetupPose();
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

    // What the renderer draws: a picture at an offset (world units, before the transform).
    struct DrawPart {
        const Sprite* sprite;
        Vec2 offset;
        Color color;
    };
    template <class F>
    void ForEachDrawPart(F&& fn) {
        bool any = false;
        for (const Slot& s : slots_) {
            if (!s.Visible()) continue;
            fn(DrawPart{s.attachment_.get(), s.offset, s.color});
            any = true;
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
};

}  // namespace platform
