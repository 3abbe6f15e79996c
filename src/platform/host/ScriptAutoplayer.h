#pragma once
// A player for the script driver's "autoplay until PATH" line. The driver shows it what a
// player sees of the screen (the nodes a press would reach, their labels and places) and
// presses what it chooses, by path, through the same press as a "click" line. The platform
// knows no game: the game registers its player at start-up.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// One node a press at its centre would reach.
struct PressableNode {
    std::string path;  // resolves to the node (PointerDriver::Find), "[k]" for copies
    std::string name;  // the node's own name
    std::string text;  // the labels under it, in tree order, joined by " | "
    std::string pictures;  // the pictures drawn on it and under it (sprite paths), joined by " | "
    Rect screen;           // its rectangle on the screen (design pixels from the lower left)
};

// What a player sees at one moment: the pressable nodes, in tree order.
class PressableView {
public:
    // Gathers every pressable node of the running engine.
    static PressableView Capture();

    const std::vector<PressableNode>& Nodes() const { return nodes_; }
    // The first node whose path ends with `suffix` (a whole segment or more), or null.
    const PressableNode* FindEnding(const std::string& suffix) const;
    // The first node whose path starts with `prefix`, or null.
    const PressableNode* FindStarting(const std::string& prefix) const;
    // The node a press at this screen point would land on, or null.
    const PressableNode* At(Vec2 screen) const;
    // Whether a press would reach the node at this path now (a hidden or covered one would not).
    static bool Reaches(const std::string& path);
    // The centre of an active UI node (or a world object) on the screen; false when it has none.
    static bool ScreenPointOf(const std::string& path, Vec2& out);

    std::vector<PressableNode> nodes_;
};

class ScriptAutoplayer {
public:
    virtual ~ScriptAutoplayer() = default;

    // The autoplay line starts (unscaled seconds).
    virtual void Begin(double now) { (void)now; }
    // The path to press now, or nothing. Asked every frame while the line runs.
    virtual std::optional<std::string> Choose(const PressableView& view, double now) = 0;
    // Why the run cannot go on (say, a stage lost too often); empty while it can.
    virtual std::string Failure() const { return {}; }
    // Whether the player would look at the screen this frame: the driver captures the view only
    // then, since gathering it costs a walk of the whole tree.
    virtual bool WantsLook(double now) const { (void)now; return true; }

    // The one player the driver uses (null: none, and an autoplay line fails at once).
    static void Register(ScriptAutoplayer* player);
    static ScriptAutoplayer* Registered();
};

}  // namespace platform
