#pragma once
// The hero's MP strip: the fill and the whole MP number, redrawn every 4th frame, and one divider
// per whole point of maximum MP.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
class Image;
class Text;
struct TemplateAsset;
}  // namespace platform

namespace game {

class BattleMpStrip : public platform::Component {
public:
    static inline const std::string LINE_PREFAB = "Prefab/BattleBoard/MpStripLine";

    platform::Ref<platform::Image> progressBarImg;
    platform::Ref<platform::Text> mpNumText;
    std::shared_ptr<const platform::TemplateAsset> linePrefab;
    int count = 0;

    void Init() { InitLineInProgressBar(); }
    // Dividers made before are replaced, so a second set-up does not double them.
    void InitLineInProgressBar();
    const std::vector<platform::Ref<platform::GameObject>>& Lines() const { return lines_; }

protected:
    void Update() override;

private:
    std::vector<platform::Ref<platform::GameObject>> lines_;
    int shownMp_ = -1;
};

}  // namespace game
