/*
 * Decides whether a control accepts input and carries out its clicks, switching and typing. Click
 * handlers test IsInteractable first, while setters called from code, such as SetIsOn and SetText,
 * don't. Toggles and their group call each other: Toggle::Apply registers the toggle and announces
 * it through NotifyOn, which applies off to the others. An input field edits while focused_ is set
 * and its node is the event system's selection; Update ends the edit once that selection moves
 * away.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace platform {

bool Selectable::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // Climbs from this node to the root. A group's own interactable flag is tested before
    // ignoreParentGroups, so a group that ignores its parents can still block the control itself.
    for (GameObject* g = GetGameObject(); g; g = g->GetTransform()->Parent() ? g->GetTransform()->Parent()->GetGameObject() : nullptr) {
        if (auto* group = g->GetComponent<CanvasGroup>()) {
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) break;
        }
    }
    return true;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

// ---- Button -----------------------------------------------------------------

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

// ---- Toggle -----------------------------------------------------------------

void Toggle::Awake() {
    Selectable::Awake();
    // Brings the graphic, and the group if one is set, in line with the initial state without
    // raising this toggle's event.
    Apply(isOn_, false);
}

void Toggle::OnEnable() {
    if (auto* g = group.Get()) g->Register(this);
}

void Toggle::OnDisable() {
    if (auto* g = group.Get()) g->Unregister(this);
}

void Toggle::SetIsOn(bool on) { Apply(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::Apply(bool on, bool notify) {
    ToggleGroup* g = group.Get();
    if (g && IsActiveAndEnabled()) g->Register(this);  // the group may be set after creation
    // The last toggle on in a group that must keep one stays on.
    if (!on && isOn_ && g && !g->allowSwitchOff && IsActiveAndEnabled()) {
        bool othersOn = false;
        for (auto& t : g->toggles_)
            if (t && t.Get() != this && t->isOn_) othersOn = true;
        // Returns before anything changes, so the graphic stays and no event fires.
        if (!othersOn) return;
    }
    bool changed = on != isOn_;
    isOn_ = on;
    if (auto* gr = graphic.Get()) gr->SetEnabled(on);
    // isOn_ must already be set here. Switching from A to B, NotifyOn makes A apply off, and A's
    // keep-one test passes only because it finds B on. A's event therefore fires before B's, and
    // it fires even when B was set without notify.
    if (on && g) g->NotifyOn(this);
    if (changed && notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_);
}

bool ToggleGroup::AnyTogglesOn() const {
    for (auto& t : toggles_)
        if (t && t->IsOn()) return true;
    return false;
}

void ToggleGroup::SetAllTogglesOff() {
    bool keep = allowSwitchOff;
    // Without this, the last toggle still on would refuse to go off.
    allowSwitchOff = true;
    // Listeners run inside the loop and may enable or disable toggles, which edits toggles_; the
    // copy keeps the iteration valid.
    auto copy = toggles_;
    for (auto& t : copy)
        if (t) t->SetIsOn(false);
    allowSwitchOff = keep;
}

void ToggleGroup::Register(Toggle* t) {
    // OnEnable and each Apply on an active toggle register again, so duplicates are dropped here.
    for (auto& r : toggles_)
        if (r.Get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyOn(Toggle* on) {
    auto copy = toggles_;
    for (auto& t : copy)
        if (t && t.Get() != on && t->isOn_) t->Apply(false, true);
}

// ---- InputField ---------------------------------------------------------------

void InputField::Awake() {
    Selectable::Awake();
    Show();
}

void InputField::SetText(const std::string& t) {
    std::string v = t;
    if (characterLimit > 0) {
        // The limit counts code points, not bytes, so the cut never splits a UTF-8 sequence. It
        // comes before the equality test: with a limit of 3, typing "d" after "abc" yields "abc"
        // again and raises no event.
        std::u32string cps = DecodeUtf8(v);
        if (static_cast<int>(cps.size()) > characterLimit) v = EncodeUtf8(cps.substr(0, characterLimit));
    }
    if (v == text_) return;
    text_ = std::move(v);
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(const std::string& t) {
    text_ = t;
    Show();
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    focused_ = true;
    // Update compares the selection with this node, so without this the edit would end on the next
    // frame.
    EventSystem::Current().SetSelected(GetGameObject());
    Show();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a nested call returns early and onEndEdit fires once per edit.
    focused_ = false;
    Show();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::Update() {
    if (!focused_) return;
    if (EventSystem::Current().CurrentSelected() != GetGameObject()) {
        DeactivateInputField();
        return;
    }
    std::string typed = Input::InputString();
    if (!typed.empty()) SetText(text_ + typed);
    if (Input::GetKeyDown(Key::Backspace) && !text_.empty()) {
        std::u32string cps = DecodeUtf8(text_);
        // Drops a whole code point, so a two-byte "é" goes in one press.
        cps.pop_back();
        SetText(EncodeUtf8(cps));
    }
    if (Input::GetKeyDown(Key::Return)) {
        EventSystem::Current().SetSelected(nullptr);
        DeactivateInputField();
        return;
    }
    // Refreshes each frame while focused, because the caret depends on the time.
    Show();
}

void InputField::Show() {
    if (auto* t = textComponent.Get()) {
        // A caret that blinks twice a second while editing.
        bool caret = focused_ && static_cast<int64_t>(Time::UnscaledTime() * 2) % 2 == 0;
        // The caret goes only into the displayed text, never into text_, so listeners don't
        // receive it. At 3.2 s the doubled time truncates to 6, which is even and shows it; at 3.7
        // s it is 7 and hides it.
        t->text = text_ + (caret ? "|" : "");
    }
    if (auto* p = placeholder.Get()) p->GetGameObject()->SetActive(text_.empty() && !focused_);
}

}  // namespace platform
