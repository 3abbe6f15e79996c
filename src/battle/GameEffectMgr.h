#pragma once
// The effect facade, kept with the application manager across scene loads: the loading cover,
// hit sparks and numbers, skill visuals, speech, stars, the camera shake, bursts and pulses.
// Effects come from ObjMgr's pools and give themselves back when they end.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/LoadingEffect.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace platform {
class Camera;
struct Sprite;
class Transform;
}  // namespace platform

namespace game {

struct HitData;
struct SkillVisualEffectData;
class RoleBase;
class BattleRoleWord;
class GameEffectBase;
class SkillVisualEffectBase;
class GameVisualActiveShortEffectBase;
class GameEffectActiveLongEffectBase;

class GameEffectMgr : public platform::Component {
public:
    using Action = std::function<void()>;
    static inline GameEffectMgr* instance = nullptr;
    // The hit-effect key that selects the built-in sparks.
    static inline const std::string defaultHitEffect = "Def";

    platform::Ref<LoadingEffect> loadingEffect;
    platform::Ref<platform::Camera> mainCamera;
    platform::TweenHandle cameraShockTweener;

    GameEffectMgr() { SetWantsUpdate(false); }
    // The entry points the battle's roles and skills call are virtual: tests watch them.

    void LoadingClose(Action totalComplete);
    void LoadingOpen(Action totalComplete);

    // Hits and numbers.
    void InitInGameScene();
    virtual void PlayBeHitEffect(const HitData& hitData);
    void PlayBeHit1Effect(platform::Vec3 pos);
    void PlayBeHit2Effect(platform::Vec3 pos);
    void PlayBeHitSharpEffect(platform::Vec3 pos);
    void PlayCustomBeHitEffect(const HitData& hitData);
    virtual void PlayDamageNumJumpEffect(const HitData& hitData);
    void PlayNormalJumpDamageNumEffect(platform::Vec3 pos, bool isFlipX, const std::string& str);
    void PlayCritJumpDamageNumEffect(platform::Vec3 pos, bool isFlipX, const std::string& str);
    void PlaySuppressJumpDamageNumEffect(platform::Vec3 pos, bool isFlipX, const std::string& str);
    void PlayBeSuppressJumpDamageNumEffect(platform::Vec3 pos, bool isFlipX, const std::string& str);
    virtual void PlayTreatNumEffect(platform::Vec3 pos, int num);

    // Skill visuals, speech, stars, shake, bursts.
    SkillVisualEffectBase* PlaySkillEffect(const SkillVisualEffectData& data);
    void PlaySkillEffect(const std::string& key, RoleBase* role, platform::Transform* parent);
    GameVisualActiveShortEffectBase* PlaySkillShortEffect(const std::string& key, platform::Vec3 pos);
    GameEffectActiveLongEffectBase* PlaySkillLongEffect(const std::string& key, platform::Vec3 pos, RoleBase* followRole);
    virtual void PlayRoleReleaseSkillFlashLight(platform::Vec3 pos);
    GameEffectBase* PlayDizzyOverHeadEffect(RoleBase* role, float duration);
    virtual BattleRoleWord* ShowRoleWord(const std::string& content, RoleBase* role, float duration, Action complete);
    void PlayCameraShockEffect();
    // The tutorials' chest, dropped at pos under this manager; `complete` runs when it lands.
    void TutorialC1L1DropChest(platform::Vec3 pos, Action complete);
    GameEffectBase* PlayEnhanceEqEffect(platform::Vec3 pos);
    void PlayBreathEffect(platform::Transform* ts, Action complete, float scale);

    // --- drops and reward flights ---
    // Each launch also leaves a short trace (what, where to, how many) that nothing in the game
    // reads; the effects themselves are under the facade.
    using SpritePtr = std::shared_ptr<const platform::Sprite>;
    void PlayDropItemAndFadeOutEffect(platform::Vec3 pos, const std::vector<int>& fallItemIdList, float scale,
                                      Action complete);
    void PlayDropItemAndFlyEffect(platform::Vec3 pos, const std::vector<int>& fallItemIdList, platform::Vec3 v3ToZero,
                                  float scale);
    int dropItemAndFadeOutCount = 0;
    std::vector<int> lastDropItemIdList;
    struct FlightRecord {
        std::string kind;
        platform::Vec3 flyPos{};
        int num = 0;
        platform::Vec3 fromPos{};
    };
    std::vector<FlightRecord> flightRecords;
    void PlayFlyCoinEffect(platform::Vec3 flyPos, SpritePtr sprite, int num, platform::Vec3 fromPos, Action totalComplete,
                           Action eachComplete);
    void PlayFlyManyResEffect(platform::Vec3 flyPos, Action totalComplete, Action eachComplete);
    void PlayDiffResEffect(platform::Vec3 flyPos, SpritePtr sprite, float scale, Action totalComplete, Action eachComplete);
    // Both aim at the home top bar; without it (or its coin counter) they are skipped with a warning.
    void FlyManyOreAndCoinEffect();
    void FlyALittleCoinAndOreEffect();
    // --- end of reward flights ---

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void WithCover(void (LoadingEffect::*move)(Action), Action totalComplete);

    // --- hits and numbers ---
    // A scene switch cancels the time manager's waits, the sparks' release among them: once the
    // switch is done the sparks still out under the facade go back to their pools. The listener
    // lives exactly as long as the facade.
    struct SceneSwitchGather {
        explicit SceneSwitchGather(GameEffectMgr* owner);
        ~SceneSwitchGather();
        SceneSwitchGather(const SceneSwitchGather&) = delete;
        SceneSwitchGather& operator=(const SceneSwitchGather&) = delete;
    };
    void GatherSparks();
    template <class T>
    T* TakeFromTypePool();
    SceneSwitchGather sceneSwitchGather_{this};
    // --- end of hits and numbers ---

    // --- drops and reward flights ---
    // The switch cancels the drops' return and the curve flights' end step too (and the result
    // windows pause the game right after the last kill's drop): they are gathered the same way.
    struct DropGather {
        explicit DropGather(GameEffectMgr* owner);
        ~DropGather();
        DropGather(const DropGather&) = delete;
        DropGather& operator=(const DropGather&) = delete;
    };
    void GatherDropsAndFlights();
    DropGather dropGather_{this};
    // --- end of drops and reward flights ---
};

}  // namespace game
