#pragma once
// Actions for scripted runs (--script FILE), one per line, run in file order:
//   wait HomeUi/MainPage/startBtn 20                   hold until a press would reach the node
//   at 2.0 click Canvas/Layer1/ConfirmWindow/AgreeBtn   press a UI node by its path of names
//   at 2.5 down Canvas/enhanceBtn                      press a node and hold the press ...
//   at 3.5 up Canvas/enhanceBtn                        ... until this line lets go
//   at 3.0 drag Canvas/scroll 0 -300                     drag from a node's centre by dx dy
//   at 3.5 type 你好                                     type text into the focused field
//   at 4.5 screenshot out.png                            write the frame to a PNG
//   at 6.0 quit                                          stop the host
//   maybe wait PATH 12 / at 9 maybe click PATH           the same, for a node that may never come
//   autoplay until HomeUi/MainPage/startBtn 3600       the registered player (ScriptAutoplayer)
//                                                      presses until a press would reach PATH
// Times are seconds of unscaled game time (frames times the step, so a fast headless run keeps
// the game's pace), counted from the start (the first Tick) or from the end of the last wait; the timed lines
// between two waits run in the order of their times. A wait first lets every press queued before
// it be handled (a click takes two frames), then looks. A wait gives up after its SECONDS
// (default 30). A wait that gives up, or a press (click, down, up) or drag that does not reach
// its node, ends the script as failed: the host then stops with a non-zero exit, the message
// names the line and the path, and a picture of that frame is written (FailurePicture). A
// "maybe" line logs what it did not find and the script goes on. Paths resolve to active nodes
// first; "row[2]" is the third active "row" among its siblings. Blank lines and lines starting
// with # are skipped. An autoplay line blocks like a wait; it fails when its SECONDS (default
// kDefaultAutoplaySeconds) run out, when the player gives up (its Failure) or when no player
// is registered.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScriptAction {
    double at = 0;  // seconds after the start or the last wait
    std::string verb;
    std::string arg;
    int line = 0;
    bool maybe = false;     // finding nothing is no failure
    double timeout = 0;     // a wait's limit in seconds
};

class ScriptDriver {
public:
    static constexpr double kDefaultWaitSeconds = 30;
    static constexpr double kDefaultAutoplaySeconds = 6 * 3600;
    // The longest wait a line may ask for, and the latest time of a line: far beyond any run.
    static constexpr double kMaxWaitSeconds = 1e7;
    static constexpr double kMaxAtSeconds = 1e9;

    // Null with `error` set when a line cannot be read. `name` names the failure picture.
    static std::optional<ScriptDriver> Parse(std::string_view text, std::string& error, std::string name = "script");
    // A script is a few lines: a larger file (or an endless device) is refused.
    static constexpr size_t kMaxScriptBytes = 1u << 20;
    static std::optional<ScriptDriver> Load(const std::string& file, std::string& error);

    // Runs what is due by `now` (unscaled seconds); screenshots go to `screenshot`.
    void Tick(double now, const std::function<void(const std::string&)>& screenshot);
    // No line is left to run: all ran, or one failed.
    bool Done() const { return next_ >= actions_.size() || Failed(); }
    bool Failed() const { return !failure_.empty(); }
    // "script line 7: wait HomeUi/x: ..." once failed, else empty.
    const std::string& Failure() const { return failure_; }
    // Beside the script's output: in the folder of its first screenshot (the current folder
    // when it takes none), "<script name>-failed.png".
    std::string FailurePicture() const;
    bool WantsScreenshots() const;
    const std::vector<ScriptAction>& Actions() const { return actions_; }

private:
    void Run(const ScriptAction& a, const std::function<void(const std::string&)>& screenshot);
    // One frame of an autoplay line; true once its path is reached.
    bool Autoplay(const ScriptAction& a, double now, const std::function<void(const std::string&)>& screenshot);
    void Fail(const ScriptAction& a, const std::string& why, const std::function<void(const std::string&)>& screenshot);

    std::vector<ScriptAction> actions_;
    std::string name_;
    std::string failure_;
    size_t next_ = 0;
    bool started_ = false;
    double blockStart_ = 0;  // the first Tick, then the end of the last wait
    bool waiting_ = false;
    double waitStart_ = 0;
};

}  // namespace platform
