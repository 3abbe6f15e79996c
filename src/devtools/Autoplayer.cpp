#include "devtools/Autoplayer.h"

#include <algorithm>
#include <cstdlib>

#include "data/svr/EqSvr.h"
#include "data/svr/ItemSvr.h"
#include "data/svr/LevelSvr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/EnumExpond.h"
#include "home/equipment/EqEnhancePage.h"
#include "home/equipment/EqEnhanceProperty.h"
#include "home/main/PackageWindow.h"
#include "platform/input/PointerDriver.h"
#include "platform/scene/GameObject.h"
#include "tutorial/TutorialMgr.h"

namespace game::devtools {

using platform::PressableNode;
using platform::PressableView;

namespace {

const std::string kWindows = "MainMgr/WindowMgr/layer";
const std::string kTutorial = "MainMgr/TutorialMgr/";
const std::string kContainer = kTutorial + "container/";
const std::string kSkillBtn = "GameUi/BattleBoard/btnList/BattleBoardSkillBtn";
const std::string kHome = "HomeUi/MainPage/";

bool Shown(const std::string& path) {
    platform::GameObject* go = platform::PointerDriver::Find(path);
    return go && go->ActiveInHierarchy();
}

constexpr int kFingerPresses = 4;

bool FingerShown() {
    platform::GameObject* finger = TutorialMgr::instance().curShowingBtnClickTips.Get();
    return finger && finger->ActiveInHierarchy();
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// What a rule gives for a button that is there but would do nothing now (the services say so):
// the player looks at it as long as a press would take and presses nothing, so the rest of the
// play keeps its time.
const std::string kPassOver;

}  // namespace

struct Autoplayer::Ctx {
    const PressableView& view;
    double now;

    // The pressable node whose path ends with `suffix`.
    std::optional<std::string> Ending(const std::string& suffix) const {
        if (const PressableNode* n = view.FindEnding(suffix)) return n->path;
        return std::nullopt;
    }
    bool WindowOpen() const {
        for (const PressableNode& n : view.Nodes())
            if (StartsWith(n.path, kWindows)) return true;
        return false;
    }
    // The pressable node of an open window ending with `suffix`.
    std::optional<std::string> InWindow(const std::string& window, const std::string& suffix) const {
        for (const PressableNode& n : view.Nodes())
            if (StartsWith(n.path, kWindows) && n.path.find("/" + window + "/") != std::string::npos &&
                n.path.size() >= suffix.size() && n.path.compare(n.path.size() - suffix.size(), suffix.size(), suffix) == 0)
                return n.path;
        return std::nullopt;
    }
    bool WindowShows(const std::string& window) const {
        for (const PressableNode& n : view.Nodes())
            if (StartsWith(n.path, kWindows) && n.path.find("/" + window + "/") != std::string::npos) return true;
        return false;
    }
};

namespace {
// Whether a package window's confirm would do anything: a chest window with a count picked, a
// compose window with pieces enough for one; the plain item window's has nothing to judge.
bool PackageConfirmActs(const std::string& window) {
    platform::GameObject* go = nullptr;
    for (int layer = 1; layer <= 2 && !go; ++layer) go = platform::PointerDriver::Find(kWindows + std::to_string(layer) + "/" + window);
    if (!go) return true;
    if (auto* chest = go->GetComponent<PackageResChestDetailWindow>()) return chest->selectedNum > 0;
    if (auto* compose = go->GetComponent<PackageItemDetailNumWindow>()) return compose->selectedNum > 0;
    return true;
}

std::string StageKey() {
    const LevelSvr& level = LevelSvr::instance();
    return std::to_string(level.GetCurChpaterId()) + "-" + std::to_string(level.GetCurLevelId());
}
}  // namespace

// ---- the tutorial ----------------------------------------------------------------------

std::optional<std::string> Autoplayer::Tutorial(Ctx& c) {
    // Tap to continue.
    if (auto p = c.Ending(kTutorial + "fullScreenBtn"); p && StartsWith(*p, kTutorial)) return p;
    // The finger: what lies under its tip is what a player pressing there would press. A finger
    // that stays after a few presses (a soft hint on a control that does nothing now) is let be.
    platform::GameObject* finger = TutorialMgr::instance().curShowingBtnClickTips.Get();
    if (finger && finger->ActiveInHierarchy()) {
        if (finger != finger_.Get()) {
            finger_ = finger;
            fingerPresses_ = 0;
        }
        platform::Vec2 tip;
        // A look at a finger with nothing pressable under it counts too, so a stray one ends.
        if (fingerPresses_ < kFingerPresses) {
            ++fingerPresses_;
            if (platform::PointerDriver::ScreenPointOf(finger, tip))
                if (const PressableNode* under = c.view.At(tip)) return under->path;
        }
    }
    // A lit copy alone in the step that shows.
    for (const PressableNode& n : c.view.Nodes())
        if (StartsWith(n.path, kContainer)) return n.path;
    return std::nullopt;
}

// ---- between stages ------------------------------------------------------------------

bool Autoplayer::Cooled(const std::string& habit, double now, double gap) {
    auto it = lastDone_.find(habit);
    if (it != lastDone_.end() && now - it->second < gap) return false;
    return true;
}

namespace {
const std::string kPrepare = "HomeUi/BattlePreparePageMain/";
const std::string kBoard = kPrepare + "eqDisplayBoard/";
const std::string kTab = "HomeUi/bottomBar/bottomBtn";
constexpr int kMainTab = 2, kEqTab = 3, kShopTab = 4;

// A button drawn in its disabled look: the player would not press it.
bool Greyed(const PressableNode& n) { return n.pictures.rfind("Texture/common/btn_disable", 0) == 0; }

// The piece on the equipment tab's enhance panel.
std::shared_ptr<EqData> PanelPiece() {
    const EqEnhancePage* page = EqEnhancePage::instance;
    const EqEnhanceProperty* panel = page ? page->eqEnhanceProperty.Get() : nullptr;
    return panel && panel->eqData1 && panel->eqData1->userItem ? panel->eqData1 : nullptr;
}

// Whether the services would carry out a one-click enhance of the piece: the same checks as
// EqSvr::OneClickEnhance (its button looks the same either way).
bool OneClickEnhancePays(const EqData& eq) {
    EqSvr& svr = EqSvr::instance();
    const int level = eq.userItem->level;
    const int target = svr.GetEqDataNextBreakThroughLevel(eq);
    const int reach = svr.GetEnoughResEnhanceLevel(target, eq);
    if (target == level || reach == level || reach > EnumExpond::GetEqMaxLevel(eq.userItem->quality)) return false;
    return ItemSvr::instance().CheckIsItemEnough(svr.GetEnhanceTotalNeedResData(reach, level));
}

// Whether a strengthening button of the enhance panel would act on the piece now.
bool StrengtheningActs(const PressableNode& n) {
    const std::shared_ptr<EqData> eq = PanelPiece();
    if (!eq) return true;  // no panel to judge by: as it looks
    if (n.name == "oneClickEnhanceBtn") return OneClickEnhancePays(*eq);
    return EqSvr::instance().CheckIsEqBreakThoughEnoughRes(eq);
}

// A cell's rank as a player reads it: the quality of its bottom picture, then the level on it.
std::pair<int, int> CellRank(const PressableNode& n) {
    static const char* kQualities[] = {"/N", "/R", "/SR", "/SSR", "/SP", "/SSP"};
    int quality = 0;
    const std::string bottom = "Texture/eq_item_bottom";
    for (size_t at = n.pictures.find(bottom); at != std::string::npos; at = n.pictures.find(bottom, at + 1)) {
        const size_t end = n.pictures.find(" | ", at);
        const std::string name = n.pictures.substr(at + bottom.size(), end == std::string::npos ? std::string::npos : end - at - bottom.size());
        for (int q = 0; q < 6; ++q)
            if (name == kQualities[q]) quality = std::max(quality, q + 1);
    }
    int level = 0;
    if (const size_t lv = n.text.find("Lv."); lv != std::string::npos) level = std::atoi(n.text.c_str() + lv + 3);
    return {quality, level};
}
}  // namespace

// The habits of a simple player between stages, in a fixed order, each now and then: the
// earnings, the tasks, the shop's free chests, the equipment tab's enhancing, then the stage.
std::optional<std::string> Autoplayer::Habits(Ctx& c) {
    const std::optional<std::string> mainTab = c.Ending(kTab + std::to_string(kMainTab));
    // Covered (an advert plays): wait for the page to show again.
    if (!mainTab) return std::nullopt;
    // On a tab a habit went to: its presses, then back to the main tab.
    if (!tab_.empty()) {
        if (++tabPresses_ <= 40) {
            if (tab_ == "equipment")
                if (auto p = EnhanceWorn(c)) return p;
            if (tab_ == "shop") {
                for (const PressableNode& n : c.view.Nodes())
                    if (n.name == "freeBtn" && StartsWith(n.path, "HomeUi/") && !Greyed(n)) return n.path;
                // The silver chest once a visit: with too few diamonds it only says so.
                if (!silverTried_)
                    for (const PressableNode& n : c.view.Nodes())
                        if (n.name == "openSilverChestBtn" && StartsWith(n.path, "HomeUi/")) {
                            silverTried_ = true;
                            return n.path;
                        }
            }
        }
        tab_.clear();
        return mainTab;
    }
    struct Habit {
        const char* name;
        std::string entrance;
        double every;
    };
    static const std::vector<Habit> habits = {
        {"quick-offline", kHome + "quickOfflineEarnBtn", 120},
        {"main-task", kHome + "mainTaskBtn", 45},
        {"package", kHome + "packageWindowBtn", 90},
        {"shop", kTab + std::to_string(kShopTab), 90},
        {"equipment", kTab + std::to_string(kEqTab), 45},
    };
    // The coin pile of the idle battle whenever it has grown.
    for (const PressableNode& n : c.view.Nodes())
        if (StartsWith(n.path, "MainPageBattle") && n.path.find("coinPile") != std::string::npos && Cooled("pile", c.now, 30)) {
            lastDone_["pile"] = c.now;
            return n.path;
        }
    // Away from the main tab with nothing to do there: back to it.
    if (!c.Ending(kHome + "startBtn")) return c.Ending(kPrepare + "startBtn") ? std::nullopt : mainTab;
    for (const Habit& h : habits) {
        auto entrance = c.Ending(h.entrance);
        if (!entrance || !Cooled(h.name, c.now, h.every)) continue;
        lastDone_[h.name] = c.now;
        if (std::string(h.name) == "shop" || std::string(h.name) == "equipment") {
            tab_ = h.name;
            tabPresses_ = 0;
            eqStep_ = 0;
            silverTried_ = false;
        }
        return entrance;
    }
    return std::nullopt;
}

// On the equipment tab, for each kind: its tag, its best cell (the piece worn), and its
// one-click enhance or break-through while their buttons are not greyed.
std::optional<std::string> Autoplayer::EnhanceWorn(Ctx& c) {
    const std::string board = "HomeUi/EqPage/EqEnhancePage/EqDisplayBoardForEqEnhancePage/";
    // Rounds over the three kinds, one strengthening press each, so no piece falls behind.
    constexpr int kRounds = 4;
    while (eqStep_ < kRounds * 9) {
        const int kind = (eqStep_ % 9) / 3 + 1;
        const int step = eqStep_++ % 3;
        if (step == 0) {
            if (auto tag = c.Ending(board + "tagUnSelectBtnList_" + std::to_string(kind))) return tag;
        } else if (step == 1) {
            const PressableNode* best = nullptr;
            for (const PressableNode& n : c.view.Nodes())
                if (StartsWith(n.path, board + "scrollView/") && StartsWith(n.name, "EqUiItem") && (!best || CellRank(n) > CellRank(*best)))
                    best = &n;
            if (best) return best->path;
        } else {
            for (const PressableNode& n : c.view.Nodes())
                if ((n.name == "oneClickEnhanceBtn" || n.name == "breakThroughBtn") && StartsWith(n.path, "HomeUi/EqPage/") && !Greyed(n))
                    return StrengtheningActs(n) ? n.path : kPassOver;
        }
    }
    return std::nullopt;
}

// On the prepare page: the best piece of each kind worn, as the board shows them by kind.
std::optional<std::string> Autoplayer::WearBest(Ctx& c) {
    if (!c.Ending(kPrepare + "startBtn")) {
        wearStep_ = 0;
        return std::nullopt;
    }
    // Steps in pairs: a kind's tag, then its best cell, for the three kinds; last the whole board.
    while (wearStep_ < 7) {
        const int step = wearStep_++;
        if (step % 2 == 0) {
            const int kind = step / 2 + 1;
            if (kind > 3) {
                if (auto all = c.Ending(kBoard + "tagUnSelectBtnList_0")) return all;
                continue;
            }
            if (auto tag = c.Ending(kBoard + "tagUnSelectBtnList_" + std::to_string(kind))) return tag;
            continue;  // its tag is on already
        }
        const PressableNode* best = nullptr;
        for (const PressableNode& n : c.view.Nodes())
            if (StartsWith(n.path, kBoard + "scrollView/") && StartsWith(n.name, "EqUiItem") && (!best || CellRank(n) > CellRank(*best)))
                best = &n;
        if (best) return best->path;
    }
    return std::nullopt;
}

// Back home after a lost attempt, a simple player idles a while before trying again: the idle
// battle's pile and the offline earnings grow, and the habits spend them on the worn pieces.
bool Autoplayer::Rested(double now) {
    const std::string key = StageKey();
    const auto it = attempts_.find(key);
    const int lost = it == attempts_.end() ? 0 : it->second;
    if (lost == 0) return true;
    const std::string restFor = key + "#" + std::to_string(lost);
    if (restFor_ != restFor) {
        restFor_ = restFor;
        restUntil_ = now + kRestPerLoss * lost;
        DebugLogUtil::Log("autoplay: stage " + key + " lost " + std::to_string(lost) + " time(s); resting " +
                          std::to_string(static_cast<int>(kRestPerLoss * lost)) + " s at home");
    }
    return now >= restUntil_;
}

std::optional<std::string> Autoplayer::StartStage(Ctx& c) {
    auto start = c.Ending("HomeUi/BattlePreparePageMain/startBtn");
    if (!start) return std::nullopt;
    // The page stays up while the loading cover closes over it: one press starts the battle.
    if (!Cooled("prepare-start", c.now, 5)) return std::nullopt;
    lastDone_["prepare-start"] = c.now;
    const std::string key = StageKey();
    if (++attempts_[key] > kMaxAttemptsPerStage) {
        failure_ = "autoplay: stage " + key + " not won in " + std::to_string(kMaxAttemptsPerStage) + " attempts";
        return std::nullopt;
    }
    DebugLogUtil::Log("autoplay: stage " + key + ", attempt " + std::to_string(attempts_[key]));
    return start;
}

// ---- the table -------------------------------------------------------------------------

const std::vector<Autoplayer::Rule>& Autoplayer::Rules() {
    auto window = [](const char* name, std::vector<const char*> buttons) {
        return [name, buttons](Autoplayer&, Ctx& c) -> std::optional<std::string> {
            for (const char* b : buttons)
                if (auto p = c.InWindow(name, b)) return p;
            return std::nullopt;
        };
    };
    static const std::vector<Rule> rules = {
        {"prologue", window("PlotWindow", {"clickToContinueBtn"})},
        {"tutorial", [](Autoplayer& a, Ctx& c) { return a.Tutorial(c); }},
        {"revive", window("ReviveWindow", {"body/confirmBtn"})},
        {"level-up", window("LevelUpWindow", {"body/confirmBtn"})},
        {"win", window("WinWindow", {"body/closeBtn"})},
        {"lose", window("LoseWindow", {"body/closeBtn"})},
        {"chapter-change", window("ChapterChangeWindow", {"maskBtn"})},
        {"present", window("PresentWindow", {"body/confirmBtn"})},
        {"letter", window("LetterWindow", {"clickToContinueBtn"})},
        {"restraint", window("RestraintWindow", {"closeBtn"})},
        {"items", window("ShopPageOpenGoldChestCongratulationPage", {"fullScreenBtn"})},
        {"items", window("CommonGetItemDataPage", {"confirmBtn"})},
        {"gold-chest", window("ShopPageOpenGoldChestPage", {"freeBtn", "ShopPageOpenGoldChestCard_0"})},
        {"silver-chest", window("ShopPageOpenSilverChestPage", {"fullScreenBtn"})},
        {"offline-earn", window("OfflineEarnWindow", {"acceptBtn"})},
        {"quick-offline", window("QuickOfflineEarnWindow", {"freeQuickOfflineEarnBtn", "closeBtn"})},
        {"main-task",
         [](Autoplayer& a, Ctx& c) -> std::optional<std::string> {
             if (!c.WindowShows("MainTaskWindow")) {
                 a.chestTried_ = false;
                 return std::nullopt;
             }
             // The finished tasks claimed, the star chest tried once (its preview tapped away).
             for (const char* b : {"fullScreenBtn", "acceptBtn"})
                 if (auto p = c.InWindow("MainTaskWindow", b)) return p;
             if (!a.chestTried_)
                 if (auto p = c.InWindow("MainTaskWindow", "chestBtn")) {
                     a.chestTried_ = true;
                     return p;
                 }
             return c.InWindow("MainTaskWindow", "closeBtn");
         }},
        {"break-through",
         [](Autoplayer&, Ctx& c) -> std::optional<std::string> {
             for (const PressableNode& n : c.view.Nodes())
                 if (StartsWith(n.path, kWindows) && n.path.find("/EqBreakThroughWindow/") != std::string::npos &&
                     n.name == "breakThroughBtn" && !Greyed(n))
                     return n.path;
             return c.InWindow("EqBreakThroughWindow", "closeBtn");
         }},
        {"package-item",
         [](Autoplayer& a, Ctx& c) -> std::optional<std::string> {
             // A chest opened or pieces composed a few times, then the window closed.
             for (const char* w : {"PackageResChestDetailWindow", "PackageItemDetailNumWindow", "PackageItemDetailWindow"}) {
                 if (!c.WindowShows(w)) continue;
                 if (a.packagePresses_++ < 6)
                     for (const PressableNode& n : c.view.Nodes())
                         if (StartsWith(n.path, kWindows) && n.path.find(std::string("/") + w + "/") != std::string::npos &&
                             (n.name == "confirmBtn" || n.name == "BtnConfirm") && !Greyed(n))
                             return PackageConfirmActs(w) ? n.path : kPassOver;
                 for (const PressableNode& n : c.view.Nodes())
                     if (StartsWith(n.path, kWindows) && n.path.find(std::string("/") + w + "/") != std::string::npos &&
                         (n.name == "closeBtn" || n.name == "CloseBtn" || n.name.find("lose") != std::string::npos))
                         return n.path;
                 return std::nullopt;
             }
             a.packagePresses_ = 0;
             return std::nullopt;
         }},
        {"package",
         [](Autoplayer& a, Ctx& c) -> std::optional<std::string> {
             if (!c.WindowShows("PackageWindow")) {
                 a.packageTried_.clear();
                 return std::nullopt;
             }
             // Each cell once a visit; its window says what it offers.
             for (const PressableNode& n : c.view.Nodes())
                 if (StartsWith(n.path, kWindows) && n.path.find("/PackageWindow/body/scrollView/") != std::string::npos &&
                     a.packageTried_.insert(n.path).second)
                     return n.path;
             return c.InWindow("PackageWindow", "closeBtn");
         }},
        {"pause", window("PauseWindow", {"continueBtn"})},
        {"cat", window("CatReceiveDiamondWindow", {"acceptBtn"})},
        {"tips", window("UiTips", {"clickToCloseBtn"})},
        {"other-window",
         [](Autoplayer&, Ctx& c) -> std::optional<std::string> {
             // A window the table does not know: its close button, or the one thing it offers.
             std::vector<const PressableNode*> offered;
             for (const PressableNode& n : c.view.Nodes()) {
                 if (!StartsWith(n.path, kWindows)) continue;
                 if (n.name == "closeBtn" || n.name == "CloseBtn") return n.path;
                 offered.push_back(&n);
             }
             if (offered.size() == 1) return offered.front()->path;
             return std::nullopt;
         }},
        {"skill",
         [](Autoplayer&, Ctx& c) -> std::optional<std::string> {
             // The later buttons first: the bigger skills, which the first would starve of MP.
             for (int i = 3; i >= 1; --i) {
                 const std::string btn = kSkillBtn + std::to_string(i) + "/btn";
                 if (!c.view.FindEnding(btn)) continue;
                 if (Shown(btn + "/notEnoughMaskImg") || Shown(btn + "/cdMaskImg")) continue;
                 return btn;
             }
             return std::nullopt;
         }},
        {"wear-best",
         [](Autoplayer& a, Ctx& c) -> std::optional<std::string> {
             if (c.WindowOpen()) return std::nullopt;
             return a.WearBest(c);
         }},
        {"prepare-start", [](Autoplayer& a, Ctx& c) { return a.StartStage(c); }},
        {"habits",
         [](Autoplayer& a, Ctx& c) -> std::optional<std::string> {
             if (c.WindowOpen()) return std::nullopt;
             return a.Habits(c);
         }},
        {"start",
         [](Autoplayer& a, Ctx& c) -> std::optional<std::string> {
             auto start = c.Ending(kHome + "startBtn");
             if (!start || !a.Rested(c.now)) return std::nullopt;
             return start;
         }},
    };
    return rules;
}

std::optional<Autoplayer::Press> Autoplayer::Decide(const PressableView& view, double now) {
    Ctx c{view, now};
    // While the tutorial shows anything, the habits wait.
    // A finger pressed a few times without going is a soft hint, not a step: the habits go on.
    const bool tutorialShows = Shown(kTutorial + "fullScreenBtn") || (FingerShown() && (TutorialMgr::instance().curShowingBtnClickTips.Get() != finger_.Get() || fingerPresses_ < kFingerPresses)) ||
                               [&] {
                                   for (const PressableNode& n : view.Nodes())
                                       if (StartsWith(n.path, kContainer)) return true;
                                   return false;
                               }();
    for (const Rule& r : Rules()) {
        if (tutorialShows && std::string(r.name) == "habits") continue;
        if (auto p = r.pick(*this, c)) return Press{*p, r.name};
        if (!failure_.empty()) return std::nullopt;
    }
    return std::nullopt;
}

void Autoplayer::Begin(double now) {
    nextLook_ = now;
    lastNothingLog_ = now;
}

std::optional<std::string> Autoplayer::Choose(const PressableView& view, double now) {
    std::optional<Press> p = Decide(view, now);
    if (!p) {
        nextLook_ = now + kLookGap;
        // Now and then, what there is to press, so a stuck run can be followed.
        if (now - lastNothingLog_ >= 20) {
            lastNothingLog_ = now;
            std::string seen;
            for (const PressableNode& n : view.Nodes()) seen += "\n  " + n.path + (n.text.empty() ? "" : " \"" + n.text + "\"");
            DebugLogUtil::Log("autoplay: nothing to press for 20 s; pressable:" + seen);
        }
        return std::nullopt;
    }
    nextLook_ = now + kPressGap;
    lastNothingLog_ = now;
    if (p->path.empty()) return std::nullopt;

    DebugLogUtil::Log("autoplay: press " + p->path + " (rule " + p->rule + ")");
    return p->path;
}

Autoplayer& GameAutoplayer() {
    static Autoplayer player;
    return player;
}

}  // namespace game::devtools
