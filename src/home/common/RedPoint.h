#pragma once
// The notification dot of one position: shown when its service says so at the start and on
// every show event, hidden when its own position is cleared.
#include "foundation/CoreEnums.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace game {

class RedPoint : public platform::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/Common/RedPoint";

    RedPointPos redPointPos = RedPointPos::EntrustEnter;
    platform::Ref<platform::Image> redPointImg;

    // A dot of `pos` on `holder`, its centre at `at` from the holder's centre; it first asks the
    // service when it starts, so a holder built inactive asks when it is first shown.
    static RedPoint* AddTo(platform::GameObject* holder, RedPointPos pos, platform::Vec2 at);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnRedPointClear(RedPointPos pos);
    void OnRedPointShow(RedPointPos pos);
    // Only ever shows: the service's check never hides a dot.
    void ShowWhenServiceSays();
};

}  // namespace game
