#pragma once
// The battle scene's entry: makes sure the application has started, then brings the battle's
// managers up in one fixed order. Opening Game first loads Init instead.
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace game {

class Game : public platform::Component {
public:
    static inline Game* instance = nullptr;

    // Parent of the battle background.
    platform::Ref<platform::GameObject> gameWorld;

    void Init();
    void InitBg();
    void OnPauseBtnClick();
    static void PauseGame();
    static void ResumeGame();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
