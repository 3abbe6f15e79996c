/*
 * Shows a static table of which weapon types beat which armour types. All its text is made once,
 * when the template is built: the percentage comes from the game's configuration and each row from
 * the suppress value of every weapon and armour pair. After that the window only listens to its
 * close button.
 */
#include "battle/ui/RestraintWindow.h"

#include <cmath>
#include <string>

#include "data/config/GameConfig.h"
#include "data/config/WindowPathConfig.h"
#include "foundation/EnumExpond.h"
#include "framework/WindowMgr.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/UiFactory.h"

namespace game {

void RestraintWindow::AddEvent() {
    if (auto* b = closeBtn.Get()) b->onClick.AddListener([this] { Close(); }, this);
}

void RestraintWindow::RemoveEvent() {
    if (auto* b = closeBtn.Get()) b->onClick.RemoveListenersOf(this);
}

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiFactory;

// A type outside the four cases gives an empty name, not a null pointer, so the result can go
// straight into a std::string. ArmorName keeps the same rule.
const char* WeaponName(WeaponType t) {
    switch (t) {
        case WeaponType::Heavy:
            return "重武器";
        case WeaponType::Light:
            return "轻武器";
        case WeaponType::Ap:
            return "法术武器";
        case WeaponType::Far:
            return "远程武器";
        default:
            return "";
    }
}

const char* ArmorName(ArmorType t) {
    switch (t) {
        case ArmorType::Heavy:
            return "重甲";
        case ArmorType::Light:
            return "轻甲";
        case ArmorType::Cloth:
            return "布甲";
        default:
            return "";
    }
}

// One line per weapon type, read from the damage rule itself so the window never disagrees
// with the battle.
std::string RestraintLine(WeaponType w) {
    // A factor above 1 puts the armour in the strong list, one below 1 in the weak list, and
    // exactly 1 in neither. For a heavy weapon with factors 1.3, 1 and 0.7 against heavy, light
    // and cloth, the line reads "重武器：克制重甲，被布甲克制".
    std::string strong, weak;
    for (ArmorType a : {ArmorType::Heavy, ArmorType::Light, ArmorType::Cloth}) {
        const float f = EnumExpond::GetSuppressValue(w, a);
        // The separator is added only when the list already holds a name, so there is none at the
        // front.
        if (f > 1) strong += std::string(strong.empty() ? "" : "、") + ArmorName(a);
        if (f < 1) weak += std::string(weak.empty() ? "" : "、") + ArmorName(a);
    }
    std::string line = std::string(WeaponName(w)) + "：";
    if (strong.empty() && weak.empty()) return line + "无克制关系";
    if (!strong.empty()) line += "克制" + strong;
    // The comma joins the two halves and is left out when there is no strong half before it.
    if (!weak.empty()) line += std::string(strong.empty() ? "" : "，") + "被" + weak + "克制";
    return line;
}

REGISTER_WINDOW_TYPE(RestraintWindow, WindowPathConfig::RESTRAINT_WINDOW);

void BuildTemplate(GameObject& root) {
    root.GetRectTransform()->Stretch();
    UiFactory::AddImage(UiFactory::FullScreen(&root, "bg"), "", {0, 0, 0, 0.6f});
    GameObject* body = UiFactory::Node(&root, "body", {0, 0}, {660, 760});
    UiFactory::AddPanel(body, {0.98f, 0.95f, 0.88f, 1});
    auto* w = root.AddComponent<RestraintWindow>();
    w->body = body->GetTransform();
    const Color ink{0.3f, 0.2f, 0.12f, 1};
    UiFactory::AddText(UiFactory::Node(body, "title", {0, 310}, {560, 80}), "克制关系", 46, {0.6f, 0.3f, 0.05f, 1});
    // Rounded, not truncated: a float product such as 28.99999 has to show as 29, and a plain cast
    // would give 28.
    const int percent = static_cast<int>(std::lround(GameConfig::suppressValue * 100));
    UiFactory::AddText(UiFactory::Node(body, "tipText", {0, 200}, {580, 110}),
                       "武器克制敌人护甲时伤害提高" + std::to_string(percent) + "%，被克制时伤害降低" +
                           std::to_string(percent) + "%。",
                       28, ink);
    // Rows are centred at 80, -15, -110 and -205. The last one ends at -245, just above the close
    // button, whose top edge is at -255. A fifth row would need a new layout.
    float y = 80;
    for (WeaponType t : {WeaponType::Heavy, WeaponType::Light, WeaponType::Ap, WeaponType::Far}) {
        // The enum's number goes into the node name, which keeps the row names distinct.
        GameObject* row = UiFactory::Node(body, "row" + std::to_string(static_cast<int>(t)), {0, y}, {580, 80});
        UiFactory::AddImage(row, "", {0.92f, 0.86f, 0.74f, 1});
        UiFactory::AddText(UiFactory::Node(row, "Text", {0, 0}, {550, 70}), RestraintLine(t), 30, ink);
        y -= 95;
    }
    w->closeBtn = UiFactory::MakeButton(body->GetTransform(), "closeBtn", "关闭", {0, -300}, {260, 90}, "",
                                        {0.85f, 0.55f, 0.15f, 1});
}

REGISTER_TEMPLATE(WindowPathConfig::RESTRAINT_WINDOW, true, BuildTemplate);

}  // namespace
}  // namespace game
