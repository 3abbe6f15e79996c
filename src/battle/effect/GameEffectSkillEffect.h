#pragma once
// Short skill effects ("Prefab/GameEffect/SkillShortEffect/" + key), which give themselves back
// to their key pool after their duration, and long ones ("Prefab/GameEffect/SkillLongEffect/" +
// key), which stay until their owner stops them. Owners hold a long effect by Ref and let go of
// it when they stop it: the copy is then someone else's to play.
#include <string>

#include "battle/effect/GameEffectBase.h"
#include "platform/scene/Wait.h"

namespace game {

// Short effects the skills name in code.
struct CommonGameShortEffectEnum {
    static inline const std::string releaseSkillFlashLight = "CartoonyFightAction";
    static inline const std::string buffLight = "MagicBuffYellow";
};

// Long effects the skills name in code.
struct CommonGameLongEffectEnum {
    static inline const std::string BiLei = "BiLei";
};

class GameVisualActiveShortEffectBase : public GameEffectBase {
public:
    float duration = 1;  // seconds; templates may set another
    std::string key;

    GameVisualActiveShortEffectBase() { SetWantsUpdate(false); }
    void PlayShortSkillEffect(platform::Vec3 pos, const std::string& key1);
    // Back to the key pool; nothing when this play has already ended.
    void Stop() override;

private:
    platform::WaitHandle stopWait_;
    bool playing_ = false;
};

class GameEffectActiveLongEffectBase : public GameEffectBase {
public:
    std::string key;

    GameEffectActiveLongEffectBase() { SetWantsUpdate(false); }
    void PlaySkillEffect(platform::Vec3 pos, const std::string& key1);
    // Back to the key pool; nothing when this play has already ended.
    void Stop() override;

private:
    bool playing_ = false;
};

}  // namespace game
