#pragma once
// An orthographic camera. Its aspect follows the screen unless set.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

class Camera : public Component {
public:
    Camera() { SetWantsUpdate(false); }
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float s) { orthographicSize_ = s; }
    float Aspect() const;
    void SetAspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_ = -1; }
    int Depth() const { return depth_; }
    void SetDepth(int d) { depth_ = d; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }
    // Bit i set: objects of layer i are drawn. All layers by default.
    unsigned CullingMask() const { return cullingMask_; }
    void SetCullingMask(unsigned mask) { cullingMask_ = mask; }

    // Screen points are in design pixels (Screen::Width x Height), origin at the lower left.
    Vec2 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;

    // The first active and enabled camera on an object tagged "MainCamera", or null.
    static Camera* Main();
    // A root object "Main Camera" tagged "MainCamera" with a camera, in the active scene.
    static Camera* CreateMain();

private:
    float orthographicSize_ = 5;
    float aspect_ = -1;
    int depth_ = 0;
    Color background_{0.19f, 0.3f, 0.47f, 1};
    unsigned cullingMask_ = ~0u;
};

}  // namespace platform
