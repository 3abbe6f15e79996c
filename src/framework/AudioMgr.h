#pragma once
// Background music and effect sounds, on the persistent application object. Obeys the two
// switches of the account service: music off plays no music, effects off no effect sound.
#include <map>
#include <memory>
#include <vector>

#include "foundation/AudioEnums.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace game {

class AudioMgr : public platform::Component {
public:
    using Clip = std::shared_ptr<const platform::AudioClip>;

    static inline AudioMgr* instance = nullptr;

    platform::Ref<platform::AudioSource> bgmAudioSource;
    platform::Ref<platform::AudioSource> effectSoundPlayer;
    Clip mainPageBgmAudio;
    Clip battlePageBgmAudio;
    Clip clickClip, closeClick, switchTagClip, offlineEarnClip, pickCardClip, shopBuySelectionClip, getFlyResClip,
        getItemPageClip, changeEqClip, hitSharpClip1, hitSharpClip2, hitSharpClip3, hitBluntClip, winClip, loseClip,
        qualityUpClip, enhanceClip, breakThroughClip, enhanceFailClip, getResRewardClip, monsterDieClip, skillTreatClip,
        heroReleaseSkillClip, skillShieldClip, skillChargeClip;
    std::vector<EffectSoundEnum> effectSoundList{EffectSoundEnum::HitSharp1, EffectSoundEnum::HitSharp2, EffectSoundEnum::HitSharp3};
    std::map<EffectSoundEnum, Clip> effectSoundMap;

    AudioMgr() { SetWantsUpdate(false); }

    bool isBgmOn() const;
    bool isAudioEffectOn() const;

    // Fills the sound table, applies the music switch and listens to it.
    void Init();
    void SwitchBgmByState();
    void BindEvent();
    void RemoveEvent();
    void OnSwitchBgm(bool on);

    void PlayEffectSound(EffectSoundEnum sound, float volume);
    void PlayCommonClickSound();
    void PlayRandSharpAudio(float volume);
    Clip GetEffectSoundAudioClipByName(EffectSoundEnum sound) const;

    void PlayBgm(BgmAudioName name, bool isFade);
    void PlayBgm(const Clip& clip, float volume);
    void PauseBgmSound();
    void ResumeBgmSound();

    // The clips under Audio/ in the assets, as the scene sets them. Missing files stay null.
    void LoadSceneClips();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SwitchBgmNow(BgmAudioName name);

    platform::TweenHandle fade_;
};

}  // namespace game
