#pragma once
// An orthographic camera. Its aspect follows the screen unless set.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace platform {

class Engine;

class Camera : public Component {
public:
    Camera();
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

// The per-engine list of cameras, so that drawing and Camera::Main need no walk of the tree.
// A camera joins it when made; being active and enabled is checked when it is read, so a
// camera counts exactly when a walk of the tree would have found it.
class CameraList {
public:
    explicit CameraList(Engine&) {}
    void Add(Camera* c) { list_.emplace_back(c); }
    // Active and enabled cameras not being destroyed, in the order they were made.
    void Live(std::vector<Camera*>& out);

private:
    friend class Camera;
    std::vector<Ref<Camera>> list_;
};

}  // namespace platform
