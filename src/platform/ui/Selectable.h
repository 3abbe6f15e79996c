#pragma once
// Controls the player operates: buttons, toggles, input fields. A control takes input while
// it is interactable, active and enabled, and every canvas group above lets it.
#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Text;
class ToggleGroup;

class Selectable : public Component {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;

protected:
    Selectable() {
        SetWantsUpdate(false);
        AddKind(kind::kSelectable);
    }
    void Awake() override;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;
    void OnPointerClick(PointerEventData& e) override;
    // Presses the button as a click would (when it takes input).
    void Press();
};

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;  // shown while on
    Ref<ToggleGroup> group;
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Apply(bool on, bool notify);
    bool isOn_ = true;
};

// At most one toggle of the group is on (none, too, when allowSwitchOff).
class ToggleGroup : public Component {
public:
    ToggleGroup() { SetWantsUpdate(false); }
    bool allowSwitchOff = false;
    bool AnyTogglesOn() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyOn(Toggle* t);
    std::vector<Ref<Toggle>> toggles_;
};

// A one-line text entry. A click gives it the keyboard; Return (or a click elsewhere) ends
// the edit.
class InputField : public Selectable, public IPointerClickHandler {
public:
    InputField() { SetWantsUpdate(true); }
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // 0: no limit
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    void SetText(const std::string& t);
    void SetTextWithoutNotify(const std::string& t);
    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    void OnPointerClick(PointerEventData& e) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Show();
    std::string text_;
    bool focused_ = false;
};

}  // namespace platform
