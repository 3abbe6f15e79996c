/*
 * Shows one piece of equipment in a pop-up: its power, base and break-through properties, skill
 * and skill chain, with buttons to wear, enhance or raise its quality. The builder at the end
 * creates the node tree and fills the window's references. UpdateData then stores the piece and
 * runs one refresh method per section, each working from the stored eqData. The refresh methods
 * test a node reference before using it, so a part that is not there does not stop the rest. The
 * wear, enhance and quality-up handlers hand the piece on to an event, another window or EqSvr
 * before closing this one.
 */
#include "home/equipment/EqDetailWindow.h"

#include <string>

#include "data/config/EqConfigMgr.h"
#include "data/config/GameConfig.h"
#include "data/config/WindowPathConfig.h"
#include "data/model/EqQualityUpRuleConfig.h"
#include "data/model/ModelExpond.h"
#include "data/model/RoleStateValueMgr.h"
#include "data/svr/EqSvr.h"
#include "data/svr/HeroPropertySvr.h"
#include "foundation/ClassExpond.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumExpond.h"
#include "foundation/ItemIdEnum.h"
#include "foundation/StringFormat.h"
#include "framework/TexMgr.h"
#include "framework/WindowMgr.h"
#include "home/equipment/EqEnhanceWindow.h"
#include "home/main/MainPage.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UiFactory.h"

namespace game {

using platform::Ref;

namespace {

// Null is let through, so callers can pass the result of Ref::Get() straight in.
void SetShown(platform::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
// Switches the component's whole node, so the children of a button or text go with it.
void SetShown(platform::Component* c, bool shown) {
    if (c) c->GetGameObject()->SetActive(shown);
}
void SetText(const Ref<platform::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->text = value;
}
void MoveTo(platform::Component* c, platform::Vec2 pos) {
    if (c) c->GetGameObject()->GetRectTransform()->SetAnchoredPosition(pos);
}
// Without a window manager the message is dropped.
void Toast(const std::string& text) {
    if (WindowMgr::instance) WindowMgr::instance->ShowToast(text, 1);
}
// A live copy of the chain's inactive line: its size and its text's look.
platform::GameObject* CopyLine(platform::GameObject& lineTemplate, platform::Transform* parent, const std::string& name) {
    // A new node is made instead of cloning the template, so the line does not inherit its
    // inactive state. The wording is not copied; the caller fills it in.
    platform::GameObject* line = platform::GameObject::CreateUi(name, parent);
    line->GetRectTransform()->SetSizeDelta(lineTemplate.GetRectTransform()->SizeDelta());
    auto* text = line->AddComponent<platform::Text>();
    if (const auto* look = lineTemplate.GetComponent<platform::Text>()) {
        text->fontSize = look->fontSize;
        text->color = look->color;
        text->alignment = look->alignment;
        text->lineSpacing = look->lineSpacing;
        text->raycastTarget = look->raycastTarget;
    }
    return line;
}

}  // namespace

// ---- break-through row ---------------------------------------------------------------------

void EqDetailWindowBreakThroughPropertyItem::UpdateData(std::shared_ptr<EqData> eqData1,
                                                        const EqNewBreakThroughData& eqNewBreakThroughData1) {
    // Both members must be stored before the line is put together, because
    // ComputedBreakThroughAddValue reads them and takes no arguments.
    eqData = std::move(eqData1);
    eqNewBreakThroughData = eqNewBreakThroughData1;
    std::string line = EnumExpond::ToName(eqNewBreakThroughData.type) + "  " +
                       ModelExpond::GetValueStr(eqNewBreakThroughData.type, eqNewBreakThroughData.value);
    // The bracket gives the flat amount behind a rate; 0 means there is none to show, and the row
    // ends after the value.
    if (const int add = ComputedBreakThroughAddValue(); add != 0) line += Format("  ({0})", {std::to_string(add)});
    SetText(text, line);
    // The window passes only steps it got for the piece's present level, so a row is drawn as
    // reached: full point, no empty point, no lock.
    SetShown(fullPoint.Get(), true);
    SetShown(unFullPoint.Get(), false);
    SetShown(lockImg.Get(), false);
}

int EqDetailWindowBreakThroughPropertyItem::ComputedBreakThroughAddValue() const {
    // The range test relies on the order of BreakThroughPropertyType: the types from AtkSpeedRate
    // to MaxHpRate, both included, are taken as rates on a base property. Inserting an enumerator
    // between them makes it count as a rate here.
    const int type = static_cast<int>(eqNewBreakThroughData.type);
    if (type < static_cast<int>(BreakThroughPropertyType::AtkSpeedRate) || type > static_cast<int>(BreakThroughPropertyType::MaxHpRate))
        return 0;
    if (!eqData || !eqData->eqConfig) return 0;
    const PropertyTypeEnum property = EnumExpond::ToPropertyType(eqNewBreakThroughData.type);
    // The rate applies to the base value at the piece's current level, so the same step shows a
    // larger amount once that base has grown.
    const EqPropertyDict base = ModelExpond::GetBasePropertyAfterEnhance(*eqData->eqConfig, eqData->level);
    auto it = base.find(property);
    if (it == base.end()) return 0;
    // A base of 200 with a rate of 0.5 gives 100, shown as "(100)" after the rate itself.
    return ClassExpond::ToInt(it->second * eqNewBreakThroughData.value);
}

// ---- window ----------------------------------------------------------------------------------

void EqDetailWindow::AddEvent() {
    // Passing this as the listener's owner is what lets RemoveEvent take these handlers off again.
    // The quality-up button is left out because its handler depends on the piece and is bound in
    // UpdateQualityUpBtnStateAndBindEvent.
    if (auto* b = enhanceBtn.Get()) b->onClick.AddListener([this] { OnEnhanceBtnClick(); }, this);
    if (auto* b = wearBtn.Get()) b->onClick.AddListener([this] { OnWearBtnClick(); }, this);
    if (auto* b = closeBtn.Get()) b->onClick.AddListener([this] { Close(); }, this);
    if (auto* b = skillDetailInfoBtn.Get()) b->onClick.AddListener([this] { OnSkillDetailInfoBtnClick(); }, this);
    if (auto* b = fullScreenBtn.Get()) b->onClick.AddListener([this] { OnSkillDetailFullScreenBtnClick(); }, this);
}

void EqDetailWindow::RemoveEvent() {
    // The list holds qualityUpBtn as well, though AddEvent does not bind it: its lambdas are
    // registered with the same owner. A button added to AddEvent has to be added here too, or its
    // lambda would keep a pointer to a window that may be gone.
    for (auto* b : {enhanceBtn.Get(), wearBtn.Get(), closeBtn.Get(), skillDetailInfoBtn.Get(), fullScreenBtn.Get(), qualityUpBtn.Get()})
        if (b) b->onClick.RemoveListenersOf(this);
    WindowBase::RemoveEvent();
}

// The window gives itself to its cell as the click handler, and a press reported here changes
// nothing.
void EqDetailWindow::HandleEqUiItemBeClick(std::shared_ptr<EqData>, EqUiItem*) {}

void EqDetailWindow::UpdateData(std::shared_ptr<EqData> eqData1) {
    eqData = std::move(eqData1);
    // The refresh methods below dereference eqData and eqConfig without a test of their own, so
    // this check has to stay ahead of them.
    if (!eqData || !eqData->eqConfig) {
        DebugLogUtil::LogWarning("EqDetailWindow: a piece without configuration is not shown");
        return;
    }
    SetText(battleValueText, std::to_string(ModelExpond::GetBattleValue(*eqData)));
    SetText(eqNameText, eqData->name);
    SetText(subTypeText, ModelExpond::GetEqSubTypeName(*eqData));
    SetText(atkDistanceText, ModelExpond::GetAtkDistanceStr(*eqData));
    SetText(atkSpeedText, ModelExpond::GetAtkSpeedStr(*eqData));
    // Reach and speed rows are shown for weapons only; their texts are set either way.
    const bool weapon = ItemIdEnum::IsWeaponId(eqData->itemId);
    SetShown(atkDistanceRow.Get(), weapon);
    SetShown(atkSpeedRow.Get(), weapon);
    // The cell has to get the piece before UpdateWearBtn runs, since that method asks the cell for
    // the uuid.
    if (auto* cell = eqUiItem.Get()) cell->UpdateData(eqData, this);
    UpdateBasePropertyText();
    UpdateBreakThroughPropertyText();
    UpdateWearBtn();
    UpdateSkillInfo();
    UpdateQualityUpBtnStateAndBindEvent();
}

void EqDetailWindow::UpdateBasePropertyText() {
    // k counts filled texts, not dictionary entries. With three entries of which one cannot be
    // enhanced, k ends at 2 and the third text is hidden below.
    size_t k = 0;
    for (const auto& [type, value] : ModelExpond::GetBasePropertyAfterEnhance(*eqData->eqConfig, eqData->level)) {
        if (!EnumExpond::IsPropertyCanEnhance(type)) continue;
        // The template decides how many texts there are. A further property is logged and dropped
        // instead of writing past the end of the list.
        if (k >= basePropertyText.size()) {
            DebugLogUtil::LogError(Format("EqDetailWindow: more base properties than texts: {0}", {std::to_string(k + 1)}));
            break;
        }
        if (auto* t = basePropertyText[k].Get()) {
            t->text = EnumExpond::ToSimpleName(type) + "  " + ClassExpond::ToDisplayStr(value);
            t->GetGameObject()->SetActive(true);
        }
        ++k;
    }
    // Hides the texts left over, which may still show values from a piece displayed earlier.
    for (; k < basePropertyText.size(); ++k) SetShown(basePropertyText[k].Get(), false);
}

void EqDetailWindow::UpdateBreakThroughPropertyText() {
    // The dictionary has one value per property type for the current level, so a row stands for a
    // type, not for a single level step.
    const auto unlocked = ModelExpond::GetBreakThroughPropertyDictByLevel(*eqData->eqConfig, eqData->level);
    if (unlocked.size() > breakThroughPropertyItemList.size())
        DebugLogUtil::LogError(Format("UpdateBreakThroughPropertyText error: displayEqBreakThroughDataList count: {0} > 3",
                                      {std::to_string(unlocked.size())}));
    size_t k = 0;
    for (const auto& [type, value] : unlocked) {
        // Surplus entries are cut off here; the log above has already reported them.
        if (k >= breakThroughPropertyItemList.size()) break;
        if (auto* row = breakThroughPropertyItemList[k].Get()) {
            // The row takes a step record, so the type and its value are wrapped in one; the other
            // fields keep their defaults.
            EqNewBreakThroughData step;
            step.type = type;
            step.value = value;
            row->GetGameObject()->SetActive(true);
            row->UpdateData(eqData, step);
        }
        ++k;
    }
    // Rows without an entry are hidden whole, so at a level with one unlocked type only the first
    // row stays.
    for (; k < breakThroughPropertyItemList.size(); ++k) SetShown(breakThroughPropertyItemList[k].Get(), false);
}

void EqDetailWindow::UpdateWearBtn() {
    EqUiItem* cell = eqUiItem.Get();
    // The cell's uuid comes first, then the one of the owned item. A piece that has neither cell
    // nor owned item gets -1.
    const int uuid = cell ? cell->Uuid() : (eqData && eqData->userItem ? eqData->userItem->uuId : -1);
    EqSvr& eq = EqSvr::instance();
    bool worn = false;
    // The match is by uuid, not item id, so a second copy of a worn item still offers the wear
    // button. An empty slot gives a null entry, which is skipped.
    for (const auto& wornPiece : {eq.GetCurWearWeaponUserEqItem(), eq.GetCurWearArmorUserEqItem(), eq.GetCurWearSubWeaponUserEqItem()})
        if (wornPiece && wornPiece->uuId == uuid) worn = true;
    if (!worn) {
        SetShown(wearBtn.Get(), true);
        return;
    }
    SetShown(wearBtn.Get(), false);
    platform::Button* quality = qualityUpBtn.Get();
    if (!quality) return;
    // With the wear button gone, the two others are spread evenly around the centre. Their height
    // is read from the quality-up button, so moving the row in the template needs no change here.
    const float y = quality->GetGameObject()->GetRectTransform()->AnchoredPosition().y;
    MoveTo(quality, {-145, y});
    MoveTo(enhanceBtn.Get(), {145, y});
}

void EqDetailWindow::UpdateQualityUpBtnStateAndBindEvent() {
    platform::Button* btn = qualityUpBtn.Get();
    if (!btn) return;
    // UpdateData can run again on an open window; without this the old handler would stay and one
    // press would act twice.
    btn->onClick.RemoveAllListeners();
    // An owned item carries its own quality; for a piece shown without one, the quality is derived
    // from the item id.
    const QualityEnum quality = eqData->userItem ? eqData->userItem->quality : ItemIdEnum::GetItemQuality(eqData->itemId);
    const EqQualityUpRuleConfig& rule = EnumExpond::GetEqQualityUpRuleConfig(quality);
    if (rule.canQualityUp) {
        btn->onClick.AddListener([this] { OnQualityUpBtnClick(); }, this);
        return;
    }
    // The button only looks disabled. It keeps taking presses so that the toast can tell the
    // player why the piece cannot go up.
    if (auto* img = btn->GetGameObject()->GetComponent<platform::Image>(); img && TexMgr::instance && TexMgr::instance->disableBtnSprite)
        img->sprite = TexMgr::instance->disableBtnSprite;
    std::string reason;
    switch (rule.canNotQualityUpReason) {
        case CanNotQualityUpReasonEnum::QualityMin:
            reason = EnumExpond::ToDisplayName(quality) + "品质不能升阶";
            break;
        case CanNotQualityUpReasonEnum::QualityMax:
            reason = "该装备已升阶到最高品质";
            break;
        default:
            break;
    }
    // The reason is captured by value because the local string is gone by the time the button is
    // pressed.
    btn->onClick.AddListener([reason] { Toast(reason); }, this);
}

void EqDetailWindow::OnQualityUpBtnClick() {
    // The order of the tests matters: the service check comes last because it dereferences eqData.
    if (!eqData || !eqData->userItem || !EqSvr::instance().CheckIsCanQualityUp(*eqData)) return;
    // The uuid is stored before the page is shown, so the pre-selection is already in place when
    // the page opens.
    EqSvr::instance().SetQualityUpPagePreSelectEqUuid(eqData->userItem->uuId);
    if (MainPage::instance) MainPage::instance->ShowPage(MainPageBottomPageIndex::EQ_PAGE);
    else DebugLogUtil::LogWarning("EqDetailWindow: no main page to show the quality-up view");
    Close();
}

std::string EqDetailWindow::ReplacePlaceHolder(const std::string& stringNeedToReplace, const SkillConfig& skillConfig) const {
    // Builds a state store for the shown piece, which lives only for this call, and lets the
    // three-argument overload fill in the numbers from it.
    std::unique_ptr<RoleStateValueMgr> store = HeroPropertySvr::instance().GetRoleStateValueMgr(eqData);
    // Without a store the text goes out with its placeholders unreplaced.
    if (!store) return stringNeedToReplace;
    return ReplacePlaceHolder(stringNeedToReplace, skillConfig, *store);
}

void EqDetailWindow::UpdateSkillInfo() {
    std::shared_ptr<SkillConfig> skill = ModelExpond::GetSkillConfig(*eqData->eqConfig);
    if (!skill) {
        DebugLogUtil::LogWarning("EqDetailWindow: no skill record, not even the default");
        return;
    }
    SetText(skillNameText, Format("{0}(Lv.{1})", {skill->skillName, std::to_string(skill->level)}));
    SetText(SkillTagText, skill->tag);
    if (auto* img = skillImg.Get()) img->sprite = TexMgr::instance ? TexMgr::instance->GetSkillsIcon(skill->icon) : nullptr;
    // The long description is used here; the chain's lines take the short one, descForUserSimple.
    SetText(skillDescText, ReplacePlaceHolder(skill->decsForUserDetail, *skill));
    // originId lists the configurations whose skills make up the chain. With a single id there is
    // nothing to compare, so the button that opens the chain is hidden.
    SetShown(skillDetailInfoBtn.Get(), eqData->eqConfig->originId.size() > 1);
}

void EqDetailWindow::OnSkillDetailInfoBtnClick() {
    // The body is shown on every press, while the lines under it are made only on the first.
    // Without the flag each press would add the whole chain again.
    SetShown(DetailSkillMsgBody.Get(), true);
    if (isSkillDetailInfoInit || !eqData || !eqData->eqConfig) return;
    isSkillDetailInfoInit = true;
    platform::Transform* container = skillDetailInfoContainer.Get();
    platform::GameObject* lineTemplate = skillDetailInfoTextGameObj.Get();
    if (!container || !lineTemplate) return;
    std::shared_ptr<SkillConfig> own = ModelExpond::GetSkillConfig(*eqData->eqConfig);
    // A piece without a skill counts as level 0, so chain skills of level 1 and up are coloured as
    // ahead.
    const int ownLevel = own ? own->level : 0;
    for (int id : eqData->eqConfig->originId) {
        std::shared_ptr<EqConfig> config = EqConfigMgr::instance().GetEqConfigById(id);
        std::shared_ptr<SkillConfig> skill = config ? ModelExpond::GetSkillConfig(*config) : nullptr;
        // An id without a configuration or skill leaves no gap, since its line is never created.
        if (!skill) continue;
        platform::GameObject* line = CopyLine(*lineTemplate, container, "skillDetailInfoText_" + std::to_string(id));
        // With an own level of 2, the lines for levels 1, 2 and 3 take the behind, current and
        // ahead colours in turn.
        const char* color = skill->level < ownLevel ? kBehindColor : skill->level == ownLevel ? kCurrentColor : kAheadColor;
        // Each line uses its own skill record, but the placeholders are worked out from the shown
        // piece's state, not from the configuration the line belongs to.
        const std::string text = Format("Lv.{0}:", {std::to_string(skill->level)}) + ReplacePlaceHolder(skill->descForUserSimple, *skill);
        // The colour constants hold the digits alone; the # is added here, and the tag overrides
        // the colour copied from the template line.
        if (auto* t = line->GetComponent<platform::Text>()) t->text = std::string("<color=#") + color + ">" + text + "</color>";
    }
}

void EqDetailWindow::OnSkillDetailFullScreenBtnClick() { SetShown(DetailSkillMsgBody.Get(), false); }

void EqDetailWindow::OnWearBtnClick() {
    // The window does not put the piece on itself but leaves that to the event's listeners. The
    // event has to come first, because UpdateWearBtn reads the worn pieces back from EqSvr.
    wearBtnClickEvent.Invoke(eqData);
    UpdateWearBtn();
    Toast("更换装备成功");
    Close();
}

void EqDetailWindow::OnEnhanceBtnClick() {
    // A missing window manager and a window that fails to open both end up as null and are handled
    // alike.
    EqEnhanceWindow* window = WindowMgr::instance ? WindowMgr::instance->Show<EqEnhanceWindow>(false) : nullptr;
    if (!window) {
        // The enhance window is not there: keep this one open rather than leave the player nothing.
        DebugLogUtil::LogWarning("EqDetailWindow: the enhance window did not open");
        return;
    }
    // The piece is handed over before Close, while this window still holds it.
    window->UpdateData(eqData, true);
    Close();
}

// ---- template ------------------------------------------------------------------------------

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

const Color kPanel{0.98f, 0.95f, 0.88f, 1};
const Color kInk{0.35f, 0.22f, 0.1f, 1};
const Color kSoftInk{0.55f, 0.42f, 0.3f, 1};
const Color kGold{1, 0.86f, 0.35f, 1};

// Texts take no presses, so one laid over a button or the backdrop does not catch the touch meant
// for it.
platform::Text* Label(GameObject* parent, const std::string& name, const std::string& text, platform::Vec2 pos,
                      platform::Vec2 size, int fontSize, Color color, platform::TextAnchor anchor = platform::TextAnchor::MiddleLeft) {
    platform::Text* t = UiFactory::AddText(UiFactory::Node(parent, name, pos, size), text, fontSize, color, anchor);
    t->raycastTarget = false;
    return t;
}
platform::Image* Picture(GameObject* parent, const std::string& name, const std::string& path, platform::Vec2 pos,
                         platform::Vec2 size, Color color = Color::White()) {
    platform::Image* img = UiFactory::AddImage(UiFactory::Node(parent, name, pos, size), path, color);
    img->raycastTarget = false;
    return img;
}
// A section's title over its well.
GameObject* Section(GameObject* body, const std::string& name, const std::string& title, float top, float height) {
    // top is the well's upper edge within body, while a node is placed by its centre. A top of 230
    // and a height of 130 put the centre at 165 and the lower edge at 100, which leaves 20 before
    // the next section at 80.
    GameObject* well = UiFactory::Node(body, name, {0, top - height / 2}, {620, height});
    platform::Image* bg = UiFactory::AddImage(well, "Texture/eqwindows/section_well");
    bg->type = platform::Image::Type::Sliced;
    bg->border = {20, 20, 20, 20};
    bg->raycastTarget = false;
    // The title is centred 4 below the well's upper edge, so its 44 of height stand 18 above the
    // edge and 26 inside.
    Picture(well, "titleBg", "Texture/eqwindows/section_title", {-200, height / 2 - 4}, {200, 44});
    Label(well, "title", title, {-200, height / 2 - 4}, {200, 44}, 26, {1, 0.96f, 0.85f, 1}, platform::TextAnchor::MiddleCenter);
    return well;
}

// The path here must match the one given to REGISTER_TEMPLATE below, whose builder adds this
// component to the root.
REGISTER_WINDOW_TYPE(EqDetailWindow, WindowPathConfig::EQ_DETAIL_WINDOW);

void BuildEqDetailWindow(GameObject& root) {
    root.GetRectTransform()->Stretch();
    // Made first so that it lies behind everything else. Its raycast target is not switched off,
    // unlike that of the decorative images.
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "", {0, 0, 0, 0.66f});
    auto* w = root.AddComponent<EqDetailWindow>();
    GameObject* body = UiFactory::Node(&root, "body", {0, -10}, {680, 1120});
    w->body = body->GetTransform();
    UiFactory::AddPanel(UiFactory::Node(body, "panel", {0, -20}, {680, 1080}), kPanel);

    GameObject* ribbon = UiFactory::Node(body, "ribbon", {0, 520}, {520, 124});
    UiFactory::AddImage(ribbon, "Texture/widgets/title_ribbon")->raycastTarget = false;
    w->eqNameText = Label(ribbon, "eqNameText", "", {0, 12}, {400, 70}, 40, {1, 0.95f, 0.8f, 1}, platform::TextAnchor::MiddleCenter);
    w->eqNameText->GetGameObject()->AddComponent<platform::Outline>()->effectColor = {0.45f, 0.12f, 0.1f, 1};
    w->closeBtn = UiFactory::MakeButton(body->GetTransform(), "closeBtn", "", {300, 490}, {76, 76}, "Texture/eqwindows/close_btn",
                                         Color::White());

    // Header: the cell, sub-type, battle value and the weapon's reach and speed.
    GameObject* head = UiFactory::Node(body, "head", {0, 340}, {620, 200});
    Picture(head, "cellFrame", "Texture/eqwindows/cell_frame", {-220, 0}, {170, 170});
    // If the cell's template cannot be made, eqUiItem stays empty: UpdateData passes over it and
    // UpdateWearBtn falls back to the owned item's uuid.
    GameObject* cell = platform::Templates::Instantiate(EqUiItem::kPrefabPath, head->GetTransform());
    if (cell) {
        cell->SetName("eqUiItem");
        cell->GetRectTransform()->SetAnchoredPosition({-220, 0});
        cell->GetRectTransform()->SetLocalScale({1.2f, 1.2f, 1});
        w->eqUiItem = cell->GetComponent<EqUiItem>();
    }
    w->subTypeText = Label(head, "subTypeText", "", {40, 70}, {300, 44}, 30, kInk);
    Picture(head, "powerIcon", "Texture/home/power_icon", {-92, 20}, {40, 40});
    Label(head, "battleValueLabel", "战斗力", {-10, 20}, {120, 44}, 28, kSoftInk);
    w->battleValueText = Label(head, "battleValueText", "0", {150, 20}, {200, 44}, 34, {0.85f, 0.35f, 0.1f, 1});
    // Label and value share a row node, so UpdateData can hide both with one switch when the piece
    // is not a weapon.
    GameObject* distanceRow = UiFactory::Node(head, "atkDistanceRow", {-10, -30}, {160, 40});
    Label(distanceRow, "label", "攻击距离", {-10, 0}, {120, 40}, 24, kSoftInk);
    w->atkDistanceText = Label(distanceRow, "atkDistanceText", "", {90, 0}, {80, 40}, 26, kInk);
    w->atkDistanceRow = distanceRow;
    GameObject* speedRow = UiFactory::Node(head, "atkSpeedRow", {190, -30}, {160, 40});
    Label(speedRow, "label", "攻击速度", {-10, 0}, {120, 40}, 24, kSoftInk);
    w->atkSpeedText = Label(speedRow, "atkSpeedText", "", {90, 0}, {80, 40}, 26, kInk);
    w->atkSpeedRow = speedRow;

    // Base properties, three a piece at most.
    GameObject* base = Section(body, "baseProperty", "基础属性", 230, 130);
    for (int k = 0; k < GameConfig::eqBasePropertyCount; ++k) {
        // Fills two columns row by row: k 0 lands at (-140, 0), k 1 at (160, 0) and k 2 at (-140,
        // -46).
        const platform::Vec2 pos{k % 2 == 0 ? -140.0f : 160.0f, 0.0f - 46.0f * static_cast<float>(k / 2)};
        w->basePropertyText.push_back(Label(base, "basePropertyText_" + std::to_string(k), "", pos, {280, 44}, 28, kInk));
    }

    // Break-through rows.
    GameObject* breaks = Section(body, "breakThroughProperty", "突破属性", 80, 180);
    for (int k = 0; k < 3; ++k) {
        // The rows sit at 22, -26 and -74; a step of 48 with a height of 44 leaves 4 between them.
        // Their number is the limit that UpdateBreakThroughPropertyText works with.
        GameObject* rowGo = UiFactory::Node(breaks, "breakThroughPropertyItem_" + std::to_string(k), {0, 22 - 48.0f * k}, {580, 44});
        auto* row = rowGo->AddComponent<EqDetailWindowBreakThroughPropertyItem>();
        row->fullPoint = Picture(rowGo, "fullPoint", "Texture/eqwindows/point_full", {-265, 0}, {30, 30})->GetGameObject();
        row->unFullPoint = Picture(rowGo, "unFullPoint", "Texture/eqwindows/point_empty", {-265, 0}, {30, 30})->GetGameObject();
        row->lockImg = Picture(rowGo, "lockImg", "Texture/eqwindows/lock", {250, 0}, {34, 34})->GetGameObject();
        row->text = Label(rowGo, "text", "", {20, 0}, {520, 44}, 28, kInk);
        row->unFullPoint->SetActive(false);
        row->lockImg->SetActive(false);
        w->breakThroughPropertyItemList.push_back(row);
    }

    // The skill.
    GameObject* skill = Section(body, "skill", "装备技能", -120, 250);
    Picture(skill, "skillFrame", "Texture/eqwindows/skill_frame", {-235, 10}, {124, 124});
    w->skillImg = Picture(skill, "skillImg", "", {-235, 10}, {100, 100});
    w->skillNameText = Label(skill, "skillNameText", "", {-25, 72}, {260, 44}, 30, kInk);
    GameObject* tag = UiFactory::Node(skill, "tag", {170, 72}, {120, 40});
    Picture(tag, "tagBg", "Texture/eqwindows/tag_pill", {0, 0}, {120, 40});
    w->SkillTagText = Label(tag, "SkillTagText", "", {0, 0}, {120, 40}, 22, Color::White(), platform::TextAnchor::MiddleCenter);
    w->skillDescText = Label(skill, "skillDescText", "", {65, -20}, {430, 130}, 24, kInk, platform::TextAnchor::UpperLeft);
    w->skillDetailInfoBtn = UiFactory::MakeButton(skill->GetTransform(), "skillDetailInfoBtn", "", {268, 72}, {52, 52},
                                                  "Texture/eqwindows/info_btn", Color::White());

    // The buttons: three in a row, two at ±145 for a worn piece.
    const float y = -462;
    // At a width of 190, centres 220 apart leave gaps of 30. UpdateWearBtn moves this button and
    // enhanceBtn once the third is hidden, leaving a gap of 100.
    w->qualityUpBtn = UiFactory::MakeButton(body->GetTransform(), "qualityUpBtn", "升阶", {-220, y}, {190, 86}, "",
                                            {0.75f, 0.45f, 0.95f, 1});
    w->enhanceBtn = UiFactory::MakeButton(body->GetTransform(), "enhanceBtn", "强化", {0, y}, {190, 86});
    w->wearBtn = UiFactory::MakeButton(body->GetTransform(), "wearBtn", "装备", {220, y}, {190, 86}, "", {0.45f, 0.8f, 0.35f, 1});

    // The skill chain over the window; a press beside it closes it.
    GameObject* chain = UiFactory::FullScreen(&root, "DetailSkillMsgBody");
    w->DetailSkillMsgBody = chain;
    // Built before the panel, so it lies beneath it and only presses beside the panel get through.
    // The dim image also gives the button an area that can be hit.
    GameObject* closer = UiFactory::FullScreen(chain, "fullScreenBtn");
    UiFactory::AddImage(closer, "", {0, 0, 0, 0.45f});
    w->fullScreenBtn = closer->AddComponent<platform::Button>();
    GameObject* chainPanel = UiFactory::Node(chain, "panel", {0, -20}, {620, 560});
    platform::Image* chainBg = UiFactory::AddImage(chainPanel, "Texture/eqwindows/chain_panel");
    chainBg->type = platform::Image::Type::Sliced;
    chainBg->border = {28, 28, 28, 28};
    Label(chainPanel, "title", "升阶技能", {0, 236}, {400, 56}, 32, kGold, platform::TextAnchor::MiddleCenter);
    GameObject* list = UiFactory::Node(chainPanel, "skillDetailInfoContainer", {0, -30}, {560, 440});
    // The layout sets each line's height from its text, so a wrapped description pushes the next
    // line down. Forced expansion is off, so a short chain is not stretched over the whole list.
    auto* layout = list->AddComponent<platform::VerticalLayoutGroup>();
    layout->spacing = 14;
    layout->childForceExpandHeight = false;
    layout->childControlHeight = true;
    layout->childControlWidth = true;
    w->skillDetailInfoContainer = list->GetTransform();
    GameObject* line = UiFactory::Node(list, "skillDetailInfoTextGameObj", {0, 0}, {560, 60});
    platform::Text* lineText = UiFactory::AddText(line, "", 24, Color::White(), platform::TextAnchor::UpperLeft);
    lineText->raycastTarget = false;
    // Inactive, the template line takes no place in the layout, though it sits in the same
    // container as its copies.
    line->SetActive(false);
    w->skillDetailInfoTextGameObj = line;
    // The chain starts closed and is opened by OnSkillDetailInfoBtnClick.
    chain->SetActive(false);
}

REGISTER_TEMPLATE(WindowPathConfig::EQ_DETAIL_WINDOW, true, BuildEqDetailWindow);

}  // namespace
}  // namespace game
