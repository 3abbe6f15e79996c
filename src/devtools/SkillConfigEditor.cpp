/*
 * Lets a developer type values for the numbered placeholders of a skill description, see the text
 * with the values filled in, and carry the values in and out as one line joined by bars.
 * Generating makes the rows from the first description; loading, previewing and copying then work
 * on those rows. The order of itemList decides which placeholder a row stands for, and after each
 * change Renumber carries that order over to the screen, the object names and the labels. The
 * preview overwrites the description fields, so their texts are saved first and put back by the
 * next press of the same button.
 */
#include "devtools/SkillConfigEditor.h"

#include <charconv>
#include <utility>

#include "devtools/DevScenes.h"
#include "foundation/CoreEnums.h"
#include "foundation/EnumExpond.h"
#include "platform/core/Clipboard.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace game {

namespace {

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would never end.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

// The closing brace is part of the search text, which keeps {1} from matching inside {10}.
std::string Placeholder(int k) { return "{" + std::to_string(k) + "}"; }

}  // namespace

// ---- rows ----

void SkillConfigEditorItem::Start() {
    // The row only reports the press, because the order belongs to the editor. Until UpdateData
    // has set the editor, a press does nothing.
    if (auto* b = upBtn.Get()) b->onClick.AddListener([this] { if (editor) editor->OnUpBtnCLick(this); }, this);
    if (auto* b = downBtn.Get()) b->onClick.AddListener([this] { if (editor) editor->OnDownBtnCLick(this); }, this);
}

// The listeners capture this, so they must go before the row does.
void SkillConfigEditorItem::OnDestroy() {
    if (auto* b = upBtn.Get()) b->onClick.RemoveListenersOf(this);
    if (auto* b = downBtn.Get()) b->onClick.RemoveListenersOf(this);
}

// Sets only the owner and the label. The input field is left alone, so a typed value travels with
// its row when the rows change places.
void SkillConfigEditorItem::UpdateData(int index, SkillConfigEditor* owner) {
    editor = owner;
    if (auto* t = text.Get()) t->text = Placeholder(index);
}

void SkillConfigEditorItem::UpdateText(const std::string& str) {
    if (auto* f = inputField.Get()) f->SetText(str);
}

// A missing field reads as empty, which previews as nothing and is copied as an empty piece.
std::string SkillConfigEditorItem::GetProperty() const {
    auto* f = inputField.Get();
    return f ? f->GetText() : std::string();
}

// ---- editor ----

void SkillConfigEditor::Start() {
    if (auto* b = transformBtn.Get()) b->onClick.AddListener([this] { OnTransFormBtnCLick(); }, this);
    if (auto* b = genBtn.Get()) b->onClick.AddListener([this] { OnGenBtnClick(); }, this);
    if (auto* b = copyBtn.Get()) b->onClick.AddListener([this] { OnCopyBtnClick(); }, this);
    if (auto* b = genValueBtn.Get()) b->onClick.AddListener([this] { OnGenValueBtnCLick(); }, this);
}

void SkillConfigEditor::OnDestroy() {
    for (auto* b : {transformBtn.Get(), genBtn.Get(), copyBtn.Get(), genValueBtn.Get()})
        if (b) b->onClick.RemoveListenersOf(this);
}

std::string SkillConfigEditor::PreviewText(const std::string& value) {
    // A letter without a value, such as "F", previews as nothing.
    if (value.size() < 2) return "";
    const char letter = value[0];
    const std::string rest = value.substr(1);
    // F and P take their rest as text without checking it: "P30" gives "30%" and "Fabc" gives
    // "abc".
    if (letter == 'F') return rest;
    if (letter == 'P') return rest + "%";
    if (letter != 'A' && letter != 'D' && letter != 'T') return "";
    int number = 0;
    auto r = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    // Both tests are needed. The error code catches a rest without leading digits or a number too
    // large for int, while the end pointer catches trailing characters: "A5x" parses as 5 but
    // stops at the x, and so shows "?5x?".
    if (r.ec != std::errc{} || r.ptr != rest.data() + rest.size()) {
        platform::Log::Warning("skill config editor: " + std::string(1, letter) + " takes a whole number, not \"" + rest + "\"");
        return "?" + rest + "?";
    }
    if (letter == 'A') return EnumExpond::ToSimpleName(static_cast<PropertyTypeEnum>(number));
    if (letter == 'D') return EnumExpond::ToName(static_cast<DamageType>(number));
    return EnumExpond::ToName(static_cast<SkillAreaType>(number));
}

// Throws away the old rows with their values and makes one row for each different placeholder, in
// order of number and not of position in the text. Renumber then labels the rows by place, so the
// description has to count from {0} without gaps: "{0} {2}" would give rows labelled {0} and {1}.
// It reads the field as shown, so during a preview the placeholders already filled in are not
// found.
void SkillConfigEditor::OnGenBtnClick() {
    for (auto& row : itemList)
        if (auto* item = row.Get()) platform::Destroy(item->GetGameObject());
    itemList.clear();
    const std::string desc = desc1InputField.Get() ? desc1InputField->GetText() : std::string();
    for (int n = 0; n < kMaxPlaceholders; ++n) {
        const size_t at = desc.find(Placeholder(n));
        platform::Log::Info(Placeholder(n) + " at " + (at == std::string::npos ? std::string("-1") : std::to_string(at)));
        if (at == std::string::npos) continue;
        platform::GameObject* go = platform::Templates::Instantiate(itemPrefab, itemContainer.Get());
        auto* item = go ? go->GetComponent<SkillConfigEditorItem>() : nullptr;
        if (!item) {
            // Without a usable template the next number would fail too, so the loop ends; rows
            // already made are kept and numbered.
            platform::Log::Error("skill config editor: no row template " + itemPrefab);
            if (go) platform::Destroy(go);
            break;
        }
        go->SetActive(true);
        itemList.emplace_back(item);
    }
    Renumber();
}

int SkillConfigEditor::IndexOf(const SkillConfigEditorItem* item) const {
    for (size_t k = 0; k < itemList.size(); ++k)
        if (itemList[k].Get() == item) return static_cast<int>(k);
    return -1;
}

void SkillConfigEditor::OnUpBtnCLick(SkillConfigEditorItem* item) {
    const int k = IndexOf(item);
    // Covers both the top row, which cannot move up, and -1 for a row that is not in the list.
    if (k <= 0) return;
    std::swap(itemList[k], itemList[k - 1]);
    Renumber();
}

void SkillConfigEditor::OnDownBtnCLick(SkillConfigEditorItem* item) {
    const int k = IndexOf(item);
    if (k < 0 || k + 1 >= static_cast<int>(itemList.size())) return;
    std::swap(itemList[k], itemList[k + 1]);
    Renumber();
}

// Must run after each change to itemList. With rows F12 and P30, moving the second up makes {0}
// stand for P30 and {1} for F12. An empty reference is skipped but still uses up its number, as it
// does in the preview and in the copied line.
void SkillConfigEditor::Renumber() {
    for (size_t k = 0; k < itemList.size(); ++k) {
        auto* item = itemList[k].Get();
        if (!item) continue;
        item->GetTransform()->SetSiblingIndex(static_cast<int>(k));
        // Named by place, so that a script presses "itemContainer/item2/upBtn".
        item->GetGameObject()->SetName("item" + std::to_string(k));
        item->UpdateData(static_cast<int>(k), this);
    }
}

// Switches between the preview and the texts with placeholders. Whatever is typed into the
// description fields during a preview is lost on switching back, and changed row values show only
// in the next preview.
void SkillConfigEditor::OnTransFormBtnCLick() {
    isShowProperty = !isShowProperty;
    platform::InputField* inputs[3] = {desc1InputField.Get(), desc2InputField.Get(), desc3InputField.Get()};
    std::string* saved[3] = {&desc1, &desc2, &desc3};
    if (!isShowProperty) {
        for (int i = 0; i < 3; ++i)
            if (inputs[i]) inputs[i]->SetText(*saved[i]);
        return;
    }
    // Each row's preview once, so a bad value logs one line however often it appears.
    std::vector<std::string> previews;
    for (auto& row : itemList) previews.push_back(row.Get() ? PreviewText(row->GetProperty()) : std::string());
    for (int i = 0; i < 3; ++i) {
        *saved[i] = inputs[i] ? inputs[i]->GetText() : std::string();
        // The values go into a copy, because the saved text must keep its placeholders for the way
        // back.
        std::string shown = *saved[i];
        // With rows F12 and P30, "{0} and {1}" becomes "12 and 30%". A row without a value removes
        // its placeholder, and placeholders beyond the last row stay as they are.
        for (size_t k = 0; k < previews.size(); ++k) ReplaceAll(shown, Placeholder(static_cast<int>(k)), previews[k]);
        if (inputs[i]) inputs[i]->SetText(shown);
    }
}

// Each value is followed by a bar, the last one too, so two rows give "F12|P30|". An empty row
// still adds its bar, which keeps later values in their places.
void SkillConfigEditor::OnCopyBtnClick() {
    std::string joined;
    for (auto& row : itemList) joined += (row.Get() ? row->GetProperty() : std::string()) + "|";
    if (!platform::Clipboard::SetText(joined)) platform::Log::Warning("skill config editor: the clipboard took nothing: " + joined);
}

// Fills existing rows only, so they have to be generated first. Extra pieces are ignored and rows
// beyond the last piece keep their values. The empty piece behind a closing bar counts: "F12|P30|"
// loaded into three rows empties the third.
void SkillConfigEditor::OnGenValueBtnCLick() {
    const std::string text = valueInputField.Get() ? valueInputField->GetText() : std::string();
    size_t row = 0;
    size_t from = 0;
    while (row < itemList.size()) {
        const size_t bar = text.find('|', from);
        const std::string piece = text.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        if (auto* item = itemList[row].Get()) item->UpdateText(piece);
        ++row;
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
}

// ---- templates and scene ----

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

const Color kInk{0.25f, 0.2f, 0.15f, 1};

platform::InputField* MakeInput(GameObject* parent, const std::string& name, platform::Vec2 pos, platform::Vec2 size,
                                const std::string& hint, int fontSize = 26) {
    GameObject* go = UiFactory::Node(parent, name, pos, size);
    UiFactory::AddImage(go, "", {1, 1, 1, 0.92f});
    auto* field = go->AddComponent<platform::InputField>();
    // The typed text and the hint get equal boxes, so they start at the same spot, and both are 20
    // narrower than the field to leave a margin.
    field->textComponent =
        UiFactory::AddText(UiFactory::Node(go, "Text", {0, 0}, {size.x - 20, size.y - 8}), "", fontSize, kInk, platform::TextAnchor::MiddleLeft);
    platform::Text* ph = UiFactory::AddText(UiFactory::Node(go, "Placeholder", {0, 0}, {size.x - 20, size.y - 8}), hint, fontSize,
                                            {0.55f, 0.5f, 0.45f, 1}, platform::TextAnchor::MiddleLeft);
    field->placeholder = ph;
    return field;
}

REGISTER_TEMPLATE(SkillConfigEditorItem::kTemplatePath, true, [](GameObject& root) {
    root.GetRectTransform()->SetSizeDelta({680, 56});
    UiFactory::AddPanel(&root, {0.98f, 0.95f, 0.88f, 1});
    auto* item = root.AddComponent<SkillConfigEditorItem>();
    // This label is only a start value; UpdateData writes the row's real number over it.
    item->text = UiFactory::AddText(UiFactory::Node(&root, "text", {-280, 0}, {90, 48}), "{0}", 28, kInk);
    item->inputField = MakeInput(&root, "inputField", {-5, 0}, {420, 44}, "F12 / P30 / A5 / D1 / T2");
    item->upBtn = UiFactory::MakeButton(root.GetTransform(), "upBtn", "上", {246, 0}, {60, 46});
    item->downBtn = UiFactory::MakeButton(root.GetTransform(), "downBtn", "下", {310, 0}, {60, 46});
});

void BuildSkillConfigEditorScene() {
    GameObject* canvas = devtools::BuildDevCanvas("技能描述编辑器");
    GameObject* body = UiFactory::Node(canvas, "SkillConfigEditor", {0, -40}, {730, 1180});
    UiFactory::AddPanel(body, {0.93f, 0.88f, 0.78f, 1});
    // The builder only fills in references. The editor's Start attaches the button listeners, so
    // the buttons have to be set by the time it runs.
    auto* editor = body->AddComponent<SkillConfigEditor>();
    editor->desc1InputField = MakeInput(body, "desc1InputField", {0, 530}, {690, 60}, "描述一：造成{0}点伤害");
    editor->desc2InputField = MakeInput(body, "desc2InputField", {0, 460}, {690, 60}, "描述二");
    editor->desc3InputField = MakeInput(body, "desc3InputField", {0, 390}, {690, 60}, "描述三");
    editor->genBtn = UiFactory::MakeButton(body->GetTransform(), "genBtn", "生成", {-255, 315}, {160, 64});
    editor->transformBtn = UiFactory::MakeButton(body->GetTransform(), "transformBtn", "预览", {-85, 315}, {160, 64});
    editor->copyBtn = UiFactory::MakeButton(body->GetTransform(), "copyBtn", "复制", {85, 315}, {160, 64});
    editor->genValueBtn = UiFactory::MakeButton(body->GetTransform(), "genValueBtn", "载入", {255, 315}, {160, 64});
    editor->valueInputField = MakeInput(body, "valueInputField", {0, 240}, {690, 60}, "F12|P30|A5|");
    GameObject* container = UiFactory::Node(body, "itemContainer", {0, -240}, {690, 880});
    auto* layout = container->AddComponent<platform::VerticalLayoutGroup>();
    layout->spacing = 4;
    layout->childAlignment = platform::TextAnchor::UpperCenter;
    // With expansion off, the rows keep the template's size and stay together at the top instead
    // of being spread over the container.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    editor->itemContainer = container->GetTransform();
}

const bool registered = platform::SceneRegistry::Register("SkillConfigEditor", BuildSkillConfigEditorScene);

}  // namespace
}  // namespace game
