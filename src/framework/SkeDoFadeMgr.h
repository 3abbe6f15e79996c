/*
 * Declares a manager that creates the fades and a handler that carries out one of them. Each
 * request adds its own handler to the target, so the manager keeps no list of running fades.
 */
#pragma once
// Fades a skeleton out by 0.05 alpha a frame (20 frames from opaque), whatever the time scale.
#include <functional>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace game {

class SkeDoFadeHandler : public platform::Component {
public:
    // Must be set through UpdateData before the first Update, because an empty reference counts as
    // a lost object and ends the handler.
    platform::Ref<platform::IColored> ske;
    std::function<void()> complete;

    void UpdateData(platform::Ref<platform::IColored> ske1, std::function<void()> complete1);

protected:
    void Update() override;

private:
    // Set when the fade has finished or its object has vanished; it is not reset, so a handler
    // serves one fade.
    bool done_ = false;
};

class SkeDoFadeMgr : public platform::Component {
public:
    static inline SkeDoFadeMgr* instance = nullptr;

    void SkeDoFade(platform::GameObject* target, platform::Ref<platform::IColored> ske, std::function<void()> complete);
    void OnSkeDoFadeComplete(SkeDoFadeHandler*) {}

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace game
