#pragma once
// An orthographic camera. Its aspect follows the screen unless set.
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

    // The first active and enabled camera on an object tagged "MainCamera", or null.
    static Camera* Main();
    // A root object "Main Camera" tagged "MainCamera" with a camera, in the active scene.
    static Camera* CreateMain();

private:
    float orthographicSize_ = 5;
    float aspect_ = -1;
    int depth_ = 0;
};

}  // namespace platform
