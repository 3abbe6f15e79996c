#pragma once
// The notification dot of one position: shown when its service says so at the start and on
// every show event, hidden when its own position is cleared.
#include "foundation/CoreEnums.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace game {

class RedPoint : public platform::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/Common/RedPoint";

    RedPointPos redPointPos = RedPointPos::EntrustEnter;
    platform::Ref<platform::Image> redPointImg;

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
