#include "home/common/RemainTimeCountDownText.h"

#include <algorithm>

#include "foundation/DateUtil.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"

namespace game {

void RemainTimeCountDownText::UpdateData(platform::Ref<IGetRemainTime> source, std::function<void()> countDownComplete1) {
    // The old routine would otherwise keep ticking: at zero it would stop this one, complete,
    // and run on by itself.
    StopWait(tickRoutine);
    tickRoutine = {};
    iGetRemainTime = std::move(source);
    complete = std::move(countDownComplete1);
    Step();
}

void RemainTimeCountDownText::Step() {
    IGetRemainTime* source = iGetRemainTime.Get();
    if (!source) {
        // Nothing left to count: stop quietly, there is no end to announce.
        StopWait(tickRoutine);
        tickRoutine = {};
        return;
    }
    const int seconds = source->GetRemainTime();
    // The first step runs before any routine is recorded, so a time already up is drawn and
    // completes a second later: a completion that restarts the countdown cannot recurse.
    if (seconds <= 0 && tickRoutine) {
        StopWait(tickRoutine);
        tickRoutine = {};
        if (std::function<void()> done = complete) done();
        return;
    }
    if (platform::Text* t = countDownText.Get()) t->text = DateUtil::SecToFormatHourStr(std::max(seconds, 0));
    tickRoutine = StartWait(platform::Wait::ForSeconds(1), [this] { Step(); });
}

namespace {
REGISTER_TEMPLATE(RemainTimeCountDownText::kTemplatePath, true, [](platform::GameObject& root) {
    using platform::UiFactory;
    root.GetRectTransform()->SetSizeDelta({220, 50});
    auto* countDown = root.AddComponent<RemainTimeCountDownText>();
    platform::GameObject* text = UiFactory::FullScreen(&root, "countDownText");
    countDown->countDownText = UiFactory::AddText(text, "00:00:00", 30, {1, 0.96f, 0.86f, 1});
    countDown->countDownText->raycastTarget = false;
});
}  // namespace
}  // namespace game
