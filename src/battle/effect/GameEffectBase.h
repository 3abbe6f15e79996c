#pragma once
// The base of the pooled effects: a play at a point, a play for a hit, and a stop. All do
// nothing here.
#include <functional>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace game {

struct HitData;

class GameEffectBase : public platform::Component {
public:
    using Action = std::function<void()>;
    virtual void PlayGameEffect(platform::Vec3 /*pos*/, Action /*complete*/) {}
    virtual void PlayGameEffect(const HitData& /*hitData*/) {}
    virtual void Stop() {}
};

}  // namespace game
