#pragma once
// Skeleton data for the skeletal-animation stand-in, read from "<path>.skel.json":
//
//   {
//     "atlas": "Atlas/hero",                       optional: attachment names are its regions
//     "scale": 0.01,                               optional: world units per pixel of its pictures
//     "slots": [{"name": "weapon", "attachment": "sword", "offset": [0.3, 0.6]}, ...],
//     "skins": {"armour_2": {"body": "body_2"}, ...},      skin -> slot -> attachment name
//     "animations": {"attack": {"duration": 0.8, "events": [{"name": "hit", "time": 0.4}],
//                    "timelines": {"weapon": {
//                      "offset":   [{"time": 0, "value": [0, 0]}, {"time": 0.4, "value": [0.2, 0], "curve": "ease"}],
//                      "rotation": [{"time": 0, "value": 0}, ...],
//                      "scale":    [{"time": 0, "value": [1, 1]}, ...],
//                      "color":    [{"time": 0, "value": [1, 1, 1, 1]}, ...]}}}, ...}
//   }
//
// There are no bones: slots are drawn in their listed order at their offset (world units).
// Timelines key a slot's motion over the animation: offset is added to the slot's offset,
// rotation (degrees, counter-clockwise) and scale act about that offset point, colour multiplies
// the slot's and the skeleton's colour. Every channel is optional; its keys are sorted by time and
// a key's "curve" ("linear" by default, "ease" in-out, "stepped") shapes the segment ending at it.
// Before the first key the first value holds, after the last the last. A timeline naming no slot,
// with keys out of order or values of the wrong length is reported once and left out.
// A missing or unreadable file gives a placeholder skeleton (one warning per path) that takes
// any animation name, with a duration of 1 s and no events, so the game still runs.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct SpriteAtlas;

struct EventData {
    std::string name;
    float time = 0;  // seconds from the start of the animation
};

enum class Curve : uint8_t { Linear, Ease, Stepped };

// One key of a channel: up to four numbers (rotation 1, offset and scale 2, colour 4).
struct Keyframe {
    float time = 0;
    float value[4] = {};
    Curve curve = Curve::Linear;  // of the segment that ends here
};

struct SlotTimeline {
    int slot = -1;  // index into the skeleton's slots, resolved when read
    std::vector<Keyframe> offset, rotation, scale, color;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<EventData> events;  // sorted by time
    std::vector<SlotTimeline> timelines;
};

// A channel's value at `time` (seconds into the animation) into out[0..n); false without keys.
bool SampleKeys(const std::vector<Keyframe>& keys, float time, int n, float* out);

struct SlotData {
    std::string name;
    std::string attachment;  // the setup attachment; empty shows nothing
    Vec2 offset;
};

struct SkinData {
    std::string name;
    std::map<std::string, std::string, std::less<>> attachments;  // slot -> attachment name
};

class SkeletonData {
public:
    static constexpr float kPlaceholderDuration = 1;
    static constexpr float kDefaultScale = 0.01f;

    // Cached by path for as long as the resource source stays the same.
    static std::shared_ptr<const SkeletonData> Load(const std::string& path);
    // Parses the JSON text; null (with an error logged) when it is not a skeleton.
    static std::shared_ptr<SkeletonData> Parse(const std::string& path, const std::string& json);
    static std::shared_ptr<SkeletonData> MakePlaceholder(const std::string& path);

    const std::string& Path() const { return path_; }
    bool IsPlaceholder() const { return placeholder_; }
    float Scale() const { return scale_; }
    const std::vector<SlotData>& Slots() const { return slots_; }
    const std::vector<AnimationData>& Animations() const { return animations_; }
    const std::vector<SkinData>& Skins() const { return skins_; }
    const std::shared_ptr<const SpriteAtlas>& Atlas() const { return atlas_; }

    // Null when unknown; a placeholder skeleton makes up any name it is asked for.
    const AnimationData* FindAnimation(std::string_view name) const;
    const SkinData* FindSkin(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;

private:
    std::string path_;
    bool placeholder_ = false;
    float scale_ = kDefaultScale;
    std::vector<SlotData> slots_;
    std::vector<AnimationData> animations_;
    std::vector<SkinData> skins_;
    std::shared_ptr<const SpriteAtlas> atlas_;
    // Names a placeholder was asked for; map nodes never move, so handed-out pointers stay valid.
    mutable std::map<std::string, AnimationData, std::less<>> madeUp_;
};

}  // namespace platform
