#pragma once
// The skill-description editor: one row per placeholder {k} of the first description, each
// holding a typed value ("F12", "P30", "A5"); previews the descriptions with the values filled
// in and copies the values, joined by "|", for the configuration tables.
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace platform {
class Button;
class InputField;
class Text;
class Transform;
}  // namespace platform

namespace game {

class SkillConfigEditor;

class SkillConfigEditorItem : public platform::Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/Dev/SkillConfigEditorItem";

    platform::Ref<platform::Text> text;
    platform::Ref<platform::InputField> inputField;
    platform::Ref<platform::Button> upBtn;
    platform::Ref<platform::Button> downBtn;
    SkillConfigEditor* editor = nullptr;

    void UpdateData(int index, SkillConfigEditor* owner);
    void UpdateText(const std::string& str);
    std::string GetProperty() const;

protected:
    void Start() override;
    void OnDestroy() override;
};

class SkillConfigEditor : public platform::Component {
public:
    static constexpr int kMaxPlaceholders = 15;  // {0} .. {14}

    platform::Ref<platform::InputField> desc1InputField;
    platform::Ref<platform::InputField> desc2InputField;
    platform::Ref<platform::InputField> desc3InputField;
    std::string desc1;
    std::string desc2;
    std::string desc3;
    platform::Ref<platform::Button> transformBtn;
    platform::Ref<platform::Button> genBtn;
    platform::Ref<platform::Button> copyBtn;
    platform::Ref<platform::Button> genValueBtn;
    std::string itemPrefab = SkillConfigEditorItem::kTemplatePath;
    platform::Ref<platform::Transform> itemContainer;
    platform::Ref<platform::InputField> valueInputField;
    std::vector<platform::Ref<SkillConfigEditorItem>> itemList;
    bool isShowProperty = false;

    void OnTransFormBtnCLick();
    void OnGenBtnClick();
    void OnCopyBtnClick();
    void OnGenValueBtnCLick();
    void OnUpBtnCLick(SkillConfigEditorItem* item);
    void OnDownBtnCLick(SkillConfigEditorItem* item);

    // The preview of one typed value: F as written, P with "%", A, D and T by their enum's
    // display name, anything else empty. A, D or T with a rest that is not a whole number shows
    // the rest between "?" marks and logs one line, so a typo is seen rather than hidden.
    static std::string PreviewText(const std::string& value);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Renumber();
    int IndexOf(const SkillConfigEditorItem* item) const;
};

}  // namespace game
