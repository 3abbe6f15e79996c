#pragma once
// A label counting a source's remaining time down once a second of game time
// ("hh:mm:ss"), running its completion once when the time is up.
#include <functional>

#include "home/common/IGetRemainTime.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/Wait.h"
#include "platform/ui/Text.h"

namespace game {

class RemainTimeCountDownText : public platform::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/Common/RemainTimeCountDownText";

    platform::Ref<platform::Text> countDownText;
    // The pending step of the running routine; empty when none runs.
    platform::WaitHandle tickRoutine;
    platform::Ref<IGetRemainTime> iGetRemainTime;
    std::function<void()> complete;

    RemainTimeCountDownText() { SetWantsUpdate(false); }

    // Stops a routine already running (two would fight over the label and the completion),
    // then starts a new one whose first step runs at once.
    void UpdateData(platform::Ref<IGetRemainTime> source, std::function<void()> countDownComplete1);

private:
    void Step();
};

}  // namespace game
