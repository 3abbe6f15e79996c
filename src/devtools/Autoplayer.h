#pragma once
// A simple player for scripted runs of the whole game ("autoplay until PATH"). It sees what a
// player sees (the pressable nodes, their labels, the tutorial's finger) and answers with the
// one press an ordered rule table gives: the tutorial first, then the windows, the battle, the
// home page's habits between stages and last the way into the next stage.
#include <functional>
#include <map>
#include <set>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/host/ScriptAutoplayer.h"
#include "platform/scene/GameObject.h"

namespace game::devtools {

class Autoplayer : public platform::ScriptAutoplayer {
public:
    static constexpr int kMaxAttemptsPerStage = 6;
    static constexpr double kPressGap = 0.4;  // seconds between two presses
    static constexpr double kLookGap = 0.2;   // seconds between two looks without a press
    // After each lost attempt the player idles this much longer at home before the next one.
    static constexpr double kRestPerLoss = 600;

    struct Press {
        std::string path;
        std::string rule;
    };

    // What to press on this view at `now`, and by which rule; nothing when nothing fits. It
    // keeps the bookkeeping (habit cooldowns, stage attempts) as if the press were made. An empty
    // path: the rule's button is there but the services say it would do nothing (a chest with
    // none picked, an enhance the resources cannot pay), so the player passes over it for as
    // long as a press would take.
    std::optional<Press> Decide(const platform::PressableView& view, double now);

    void Begin(double now) override;
    std::optional<std::string> Choose(const platform::PressableView& view, double now) override;
    std::string Failure() const override { return failure_; }
    bool WantsLook(double now) const override { return now >= nextLook_; }

    // The stage attempts counted so far, by "chapter-stage".
    const std::map<std::string, int>& Attempts() const { return attempts_; }

private:
    struct Ctx;
    using RuleFn = std::function<std::optional<std::string>(Autoplayer&, Ctx&)>;
    struct Rule {
        const char* name;
        RuleFn pick;
    };
    static const std::vector<Rule>& Rules();

    std::optional<std::string> Tutorial(Ctx& c);
    std::optional<std::string> Habits(Ctx& c);
    std::optional<std::string> StartStage(Ctx& c);
    std::optional<std::string> WearBest(Ctx& c);
    std::optional<std::string> EnhanceWorn(Ctx& c);
    bool Cooled(const std::string& habit, double now, double gap);
    bool Rested(double now);

    double nextLook_ = 0;
    double lastNothingLog_ = 0;  // the last press, or the last log of what there was to press
    std::string failure_;
    std::map<std::string, int> attempts_;
    std::string restFor_;  // the stage and attempt the current rest is for
    double restUntil_ = 0;
    std::map<std::string, double> lastDone_;  // a habit's last start, unscaled seconds
    std::string tab_;                          // the habit running on a home tab, if any
    int tabPresses_ = 0;
    int eqStep_ = 0;  // the equipment tab's kind and step
    int packagePresses_ = 0;           // presses in a package item's window
    std::set<std::string> packageTried_;  // the package cells pressed this visit
    int wearStep_ = 0;  // how far the prepare page's wearing has come
    platform::Ref<platform::GameObject> finger_;  // the finger last pressed under, and how often
    int fingerPresses_ = 0;
    bool chestTried_ = false;   // the main-task window's chest, once a visit
    bool silverTried_ = false;  // the shop's silver chest, once a visit
};

// The player the game's host registers for its scripts.
Autoplayer& GameAutoplayer();

}  // namespace game::devtools
