#pragma once
// Things drawn in the world by cameras, sorted by sorting layer, then order in the layer, then
// distance (larger z first). A sprite is drawn at 100 pixels per world unit around its pivot.
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace platform {

class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // Sorted by layer and order among what later cameras draw too, not only within its own
    // camera: a figure on a higher layer shows above a later camera's canvas (a tutorial's mask).
    // It is still projected by its own camera.
    bool sortAcrossCameras = false;
    int SortingLayerIndex() const;
    uint64_t Serial() const { return serial_; }

protected:
    Renderer() { SetWantsUpdate(false); }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderList;
    static constexpr size_t kNoSlot = static_cast<size_t>(-1);
    uint64_t serial_ = 0;
    size_t listSlot_ = kNoSlot;
};

class SpriteRenderer : public Renderer, public IColored {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
};

// Text placed in the world; fontSize is in hundredths of a world unit (like canvas units).
class TextMesh : public Renderer, public IColored {
public:
    std::string text;
    int fontSize = 32;
    Color color = Color::White();
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool richText = true;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    // The text on one line, kept until the text, size or colour changes.
    const TextLayout& DrawLayout() const;

private:
    mutable TextLayoutCache drawLayout_;
};

}  // namespace platform
