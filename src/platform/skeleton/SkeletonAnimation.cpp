/*
 * Dresses a skeleton's slots with pictures and poses them from the animation on track 0.
 * SetSkeletonData loads the data and builds the slots, SetSkin and SetAttachment choose their
 * pictures, and Update advances the state before ApplyPose samples the timelines into the slots.
 * The slots and the cached animation pointers refer into data that state_ keeps alive, so they are
 * rebuilt or cleared when SetSkeletonData replaces it.
 */
#include "platform/skeleton/SkeletonAnimation.h"

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Time.h"

namespace platform {

SkeletonAnimation::SkeletonAnimation() {
    SetWantsUpdate(true);
    state_.SetOwner(this);
    box_.placeholder = true;
    box_.width = 100;
    box_.height = 160;
    box_.pivot = {0.5f, 0};  // stands on its feet
    box_.color = Color{0.55f, 0.6f, 0.85f, 1};
}

void SkeletonAnimation::SetSkeletonData(const std::string& path) {
    auto data = SkeletonData::Load(path);
    state_.SetData(data);
    slots_.clear();
    slots_.resize(data->Slots().size());
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].data_ = &data->Slots()[i];
        slots_[i].offset = slots_[i].data_->offset;
    }
    // The skin is cleared first so that the setup pose uses the slots' own attachments; the cached
    // animation pointers are reset because they belong to the old data.
    skin_.clear();
    boxFor_ = nullptr;
    posed_ = nullptr;
    box_.label.clear();
    SetSlotsToSetupPose();
}

std::shared_ptr<const Sprite> SkeletonAnimation::Resolve(std::string_view name) const {
    if (name.empty() || !Data() || !Data()->Atlas()) return nullptr;
    const SpriteAtlas& atlas = *Data()->Atlas();
    const AtlasRegion* r = atlas.FindRegion(name);
    return r ? atlas.CutSprite(*r) : nullptr;
}

// The name is kept even when no region matches, so AttachmentName still reports it while the slot
// draws nothing.
void SkeletonAnimation::Attach(Slot& slot, std::string_view name) {
    slot.attachmentName_ = std::string(name);
    slot.attachment_ = Resolve(name);
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
    if (!Data()) {
        Log::Warning("skeleton: no data for skin \"" + std::string(name) + "\"");
        return false;
    }
    const SkinData* skin = Data()->FindSkin(name);
    if (!skin) {
        // A placeholder has no slots to dress; it takes any skin so the game runs on.
        if (Data()->IsPlaceholder()) {
            skin_ = std::string(name);
            return true;
        }
        Log::Warning("skeleton " + Data()->Path() + ": no skin \"" + std::string(name) + "\"");
        return false;
    }
    skin_ = skin->name;
    // Slots the skin does not name keep what they wear, so parts of an earlier skin stay until
    // SetSlotsToSetupPose is called.
    for (Slot& s : slots_)
        if (auto it = skin->attachments.find(s.Name()); it != skin->attachments.end()) Attach(s, it->second);
    return true;
}

void SkeletonAnimation::SetSlotsToSetupPose() {
    const SkinData* skin = Data() && !skin_.empty() ? Data()->FindSkin(skin_) : nullptr;
    for (Slot& s : slots_) {
        s.color = Color::White();
        s.offset = s.data_->offset;
        s.pose_ = {};
        const std::string* name = &s.data_->attachment;
        if (skin)
            if (auto it = skin->attachments.find(s.Name()); it != skin->attachments.end()) name = &it->second;
        Attach(s, *name);
    }
    // Forgetting the posed animation makes the next ApplyPose sample again, even at an unchanged
    // time.
    posed_ = nullptr;
}

void SkeletonAnimation::ApplyPose() {
    const TrackEntry* e = state_.GetCurrent(0);
    const AnimationData* a = e ? e->Animation() : state_.EndedAnimation();
    float t = e ? e->AnimationTime() : state_.EndedTime();
    // A paused or ended animation gives the same time again, so its slots need no new sampling;
    // one without timelines has nothing that time could change.
    if (a == posed_ && (!a || a->timelines.empty() || t == posedTime_)) return;
    if (a != posed_) {
        // Only slots the old animation keyed can be off their setup pose.
        if (posed_)
            for (const SlotTimeline& tl : posed_->timelines) slots_[tl.slot].pose_ = {};
        posed_ = a;
    }
    posedTime_ = t;
    if (!a) return;
    for (const SlotTimeline& tl : a->timelines) {
        SlotPose& p = slots_[tl.slot].pose_;
        float v[4];
        // When SampleKeys returns false the pose keeps its earlier value, such as a scale of 1
        // after a reset.
        if (SampleKeys(tl.offset, t, 2, v)) p.offset = {v[0], v[1]};
        if (SampleKeys(tl.rotation, t, 1, v)) p.rotation = v[0];
        if (SampleKeys(tl.scale, t, 2, v)) p.scale = {v[0], v[1]};
        if (SampleKeys(tl.color, t, 4, v)) p.color = {v[0], v[1], v[2], v[3]};
    }
}

Slot* SkeletonAnimation::FindSlot(std::string_view name) {
    for (Slot& s : slots_)
        if (s.Name() == name) return &s;
    return nullptr;
}

Slot* SkeletonAnimation::SlotOrWarn(std::string_view name) {
    Slot* s = FindSlot(name);
    if (!s) Log::Warning("skeleton " + (Data() ? Data()->Path() : std::string("(no data)")) + ": no slot \"" + std::string(name) + "\"");
    return s;
}

bool SkeletonAnimation::SetAttachment(std::string_view slot, std::string_view attachmentName) {
    Slot* s = SlotOrWarn(slot);
    if (!s) return false;
    Attach(*s, attachmentName);
    return true;
}

bool SkeletonAnimation::SetAttachment(std::string_view slot, std::shared_ptr<const Sprite> region) {
    Slot* s = SlotOrWarn(slot);
    if (!s) return false;
    // The name has to be taken before region is moved from below.
    s->attachmentName_ = region ? (region->label.empty() ? region->path : region->label) : std::string();
    s->attachment_ = std::move(region);
    return true;
}

bool SkeletonAnimation::SetAttachment(std::string_view slot, const SpriteAtlas& atlas, std::string_view region) {
    // Both lookups come before any change, so an unknown region leaves the old picture in place.
    if (!SlotOrWarn(slot)) return false;
    const AtlasRegion* r = atlas.FindRegion(region);
    if (!r) {
        Log::Warning("atlas " + atlas.path + ": no region \"" + std::string(region) + "\"");
        return false;
    }
    return SetAttachment(slot, atlas.CutSprite(*r));
}

const Sprite& SkeletonAnimation::PlaceholderBox() {
    const TrackEntry* current = nullptr;
    // The lowest track with an entry names the box, so with track 0 empty and track 1 playing the
    // label comes from track 1.
    for (int i = 0; i < state_.TrackCount() && !current; ++i) current = state_.GetCurrent(i);
    const AnimationData* a = current ? current->Animation() : nullptr;
    // The label changes only with the animation, so drawing does not build text every frame.
    if (a != boxFor_) {
        boxFor_ = a;
        box_.label = a ? a->name : std::string();
    }
    return box_;
}

void SkeletonAnimation::Update() {
    // Advancing first lets callbacks change tracks and slots before this frame's pose is taken.
    state_.Update(Time::DeltaTime() * timeScale);
    ApplyPose();
}

void SkeletonAnimation::OnDestroy() { state_.Dispose(); }

}  // namespace platform
