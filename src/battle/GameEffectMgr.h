#pragma once
// The effect facade, kept with the application manager across scene loads.
// For now it carries the loading cover; the battle and reward effects join it later.
#include <functional>

#include "framework/LoadingEffect.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace game {

class GameEffectMgr : public platform::Component {
public:
    using Action = std::function<void()>;
    static inline GameEffectMgr* instance = nullptr;

    platform::Ref<LoadingEffect> loadingEffect;

    void LoadingClose(Action totalComplete);
    void LoadingOpen(Action totalComplete);

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void WithCover(void (LoadingEffect::*move)(Action), Action totalComplete);
};

}  // namespace game
