#pragma once
// The confirmation family: a window with agree and refuse buttons that raise their event and
// close. The opener subscribes right after WindowMgr::Show; without listeners a button only
// closes the window.
#include <string>

#include "foundation/CoreEnums.h"
#include "foundation/Event.h"
#include "framework/WindowBase.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace game {

class CommonConfirmWindow : public WindowBase {
public:
    platform::Ref<platform::Button> agreeBtn;
    platform::Ref<platform::Button> refuseBtn;
    Event<> agreeBtnClickEvent;
    Event<> refuseBtnClickEvent;

    void AddEvent() override;
    void RemoveEvent() override;
    void OnAgreeBtnClick();
    void OnRefuseBtnClick();
};

// Before a quality-up that costs a rare piece.
class ConfirmQualityUpWindow : public CommonConfirmWindow {
public:
    platform::Ref<platform::Text> tipText;
    // Every "{0}" of the tip becomes the quality's display name; eqName is not shown.
    void UpdateData(const std::string& eqName, QualityEnum quality);
};

// Before resetting all data; closing counts as refusing.
class ResetDataConfirmWindow : public CommonConfirmWindow {
public:
    platform::Ref<platform::Button> closeBtn;
    void AddEvent() override;
    void RemoveEvent() override;
};

// Before abandoning an accepted entrust task.
class EntrustTaskRefuseConfirmWindow : public CommonConfirmWindow {};

}  // namespace game
