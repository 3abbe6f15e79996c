#pragma once
// Timed actions for scripted runs (--script FILE), one per line:
//   at 2.0 click Canvas/Layer1/ConfirmWindow/AgreeBtn   press a UI node by its path of names
//   at 2.5 down Canvas/enhanceBtn                      press a node and hold the press ...
//   at 3.5 up Canvas/enhanceBtn                        ... until this line lets go
//   at 3.0 drag Canvas/scroll 0 -300                     drag from a node's centre by dx dy
//   at 3.5 type 你好                                     type text into the focused field
//   at 4.5 screenshot out.png                            write the frame to a PNG
//   at 6.0 quit                                          stop the host
// Times are seconds of real (unscaled) game time from the start. Blank lines and lines
// starting with # are skipped.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScriptAction {
    double at = 0;
    std::string verb;
    std::string arg;
    int line = 0;
};

class ScriptDriver {
public:
    // Null with `error` set when a line cannot be read.
    static std::optional<ScriptDriver> Parse(std::string_view text, std::string& error);
    // A script is a few lines: a larger file (or an endless device) is refused.
    static constexpr size_t kMaxScriptBytes = 1u << 20;
    static std::optional<ScriptDriver> Load(const std::string& file, std::string& error);

    // Runs the actions due by `now`; screenshots go to `screenshot`.
    void Tick(double now, const std::function<void(const std::string&)>& screenshot);
    bool Done() const { return next_ >= actions_.size(); }
    bool WantsScreenshots() const;
    const std::vector<ScriptAction>& Actions() const { return actions_; }

private:
    std::vector<ScriptAction> actions_;
    size_t next_ = 0;
};

}  // namespace platform
