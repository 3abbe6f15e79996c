/*
 * Plays the background music on one looping source and short effects on another. LoadSceneClips
 * fills the clip fields, then Init copies the effect clips into a lookup table, starts or stops
 * the music and listens for the music switch. Scene music is requested by name and may fade out
 * first; each request cancels the fade before it. Whether music or effects may sound is read from
 * the user's saved settings at the moment of use.
 */
#include "framework/AudioMgr.h"

#include "data/svr/UserSvr.h"
#include "foundation/DebugLogUtil.h"
#include "foundation/RandomUtil.h"
#include "foundation/StringFormat.h"
#include "foundation/SvrEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
// The level set on the source whenever scene music is switched, which also undoes the silence a
// fade leaves behind.
constexpr float kBgmVolume = 0.5f;
constexpr float kBgmFadeSeconds = 0.2f;

platform::AudioSource* MakeSource(platform::Transform* parent, const char* name) {
    return platform::GameObject::Create(name, parent)->AddComponent<platform::AudioSource>();
}
}  // namespace

void AudioMgr::Awake() {
    instance = this;
    // The scene may have given the players already; otherwise each gets its own child.
    if (!bgmAudioSource) {
        // Looping is turned on only for a player made here; one given by the scene keeps its own
        // setting.
        platform::AudioSource* bgm = MakeSource(GetTransform(), "bgmAudioSource");
        bgm->loop = true;
        bgmAudioSource = platform::Ref<platform::AudioSource>(bgm);
    }
    if (!effectSoundPlayer) effectSoundPlayer = platform::Ref<platform::AudioSource>(MakeSource(GetTransform(), "effectSoundPlayer"));
}

void AudioMgr::OnDestroy() {
    // The channel is static and outlives this object, and the fade's completion uses this object,
    // so both ties are cut here.
    RemoveEvent();
    fade_.Kill();
    if (instance == this) instance = nullptr;
}

bool AudioMgr::isBgmOn() const { return UserSvr::instance().userData.isBgmOn; }

bool AudioMgr::isAudioEffectOn() const { return UserSvr::instance().userData.isAudioEffectOn; }

// Must run before Init. The table holds copies of these fields, so clips loaded later are not
// heard as effects until Init runs again.
void AudioMgr::LoadSceneClips() {
    auto load = [](const char* file) { return platform::AudioClip::Load(std::string("Audio/") + file); };
    mainPageBgmAudio = load("Bgm/home_bgm");
    battlePageBgmAudio = load("Bgm/battle_bgm");
    clickClip = load("Effect/click");
    closeClick = load("Effect/window_close");
    // switchTagClip: held but never played, so no file.
    offlineEarnClip = load("Effect/offline_earn");
    pickCardClip = load("Effect/pick_card");
    shopBuySelectionClip = load("Effect/shop_buy_selection");
    getFlyResClip = load("Effect/get_fly_res");
    getItemPageClip = load("Effect/get_item_page");
    changeEqClip = load("Effect/change_eq");
    hitSharpClip1 = load("Effect/hit_sharp1");
    hitSharpClip2 = load("Effect/hit_sharp2");
    hitSharpClip3 = load("Effect/hit_sharp3");
    hitBluntClip = load("Effect/hit_blunt");
    winClip = load("Effect/win");
    loseClip = load("Effect/lose");
    qualityUpClip = load("Effect/quality_up");
    enhanceClip = load("Effect/enhance");
    breakThroughClip = load("Effect/break_through");
    enhanceFailClip = load("Effect/enhance_fail");
    getResRewardClip = load("Effect/get_res_reward");
    monsterDieClip = load("Effect/monster_die");
    skillTreatClip = load("Effect/skill_treat");
    heroReleaseSkillClip = load("Effect/hero_release_skill");
    skillShieldClip = load("Effect/skill_shield");
    skillChargeClip = load("Effect/skill_charge");
}

void AudioMgr::Init() {
    using E = EffectSoundEnum;
    // Starts from an empty table, so a second Init leaves no entries from the first.
    effectSoundMap.clear();
    effectSoundMap[E::Click] = clickClip;
    effectSoundMap[E::WindowClose] = closeClick;
    // SwitchTag has no clip: it stays out of the table and warns.
    effectSoundMap[E::ShopBuySelection] = shopBuySelectionClip;
    effectSoundMap[E::GetFlyRes] = getFlyResClip;
    effectSoundMap[E::GetItemPage] = getItemPageClip;
    effectSoundMap[E::ChangeEq] = changeEqClip;
    effectSoundMap[E::HitSharp1] = hitSharpClip1;
    effectSoundMap[E::HitSharp2] = hitSharpClip2;
    effectSoundMap[E::HitSharp3] = hitSharpClip3;
    effectSoundMap[E::HitBlunt] = hitBluntClip;
    effectSoundMap[E::Win] = winClip;
    effectSoundMap[E::Lose] = loseClip;
    effectSoundMap[E::BreakThrough] = breakThroughClip;
    effectSoundMap[E::QualityUp] = qualityUpClip;
    effectSoundMap[E::Enhance] = enhanceClip;
    effectSoundMap[E::EnhanceFail] = enhanceFailClip;
    effectSoundMap[E::MonsterDie] = monsterDieClip;
    effectSoundMap[E::SkillTreat] = skillTreatClip;
    effectSoundMap[E::SkillShield] = skillShieldClip;
    effectSoundMap[E::HeroReleaseSkill] = heroReleaseSkillClip;
    effectSoundMap[E::SkillCharge] = skillChargeClip;
    effectSoundMap[E::GetResReward] = getResRewardClip;
    effectSoundMap[E::OfflineEarn] = offlineEarnClip;
    effectSoundMap[E::PickCard] = pickCardClip;
    SwitchBgmByState();
    BindEvent();
}

// Acts on whichever clip the source holds now; choosing the clip is the work of SwitchBgmNow.
void AudioMgr::SwitchBgmByState() {
    platform::AudioSource* bgm = bgmAudioSource.Get();
    if (!bgm) return;
    if (isBgmOn())
        bgm->Play();
    else
        bgm->Stop();
}

void AudioMgr::BindEvent() {
    // Init may run twice (Init scene entered again): one listener only.
    SvrEvent::BgmSwitch.RemoveListener(this, &AudioMgr::OnSwitchBgm);
    SvrEvent::BgmSwitch.AddListener(this, &AudioMgr::OnSwitchBgm);
}

void AudioMgr::RemoveEvent() { SvrEvent::BgmSwitch.RemoveListener(this, &AudioMgr::OnSwitchBgm); }

// Ignores the value sent with the event and reads the saved setting again, so the setting must be
// changed before the event is raised.
void AudioMgr::OnSwitchBgm(bool) { SwitchBgmByState(); }

void AudioMgr::PlayEffectSound(EffectSoundEnum sound, float volume) {
    // With effects off this returns before the lookup, so a sound missing from the table gives no
    // warning either.
    if (!isAudioEffectOn()) return;
    auto it = effectSoundMap.find(sound);
    if (it == effectSoundMap.end()) {
        DebugLogUtil::LogWarning(Format("not found audio: {0}", {EnumName(sound)}));
        return;
    }
    if (platform::AudioSource* player = effectSoundPlayer.Get()) player->PlayOneShot(it->second, volume);
}

void AudioMgr::PlayCommonClickSound() { PlayEffectSound(EffectSoundEnum::Click, 1); }

// The sound is picked before PlayEffectSound checks the setting, so a pick is made even when
// effects are off.
void AudioMgr::PlayRandSharpAudio(float volume) { PlayEffectSound(RandomUtil::RandomInList(effectSoundList), volume); }

// A plain lookup that ignores the effects setting. A sound without an entry gives null and no
// warning, so callers must test the result.
AudioMgr::Clip AudioMgr::GetEffectSoundAudioClipByName(EffectSoundEnum sound) const {
    auto it = effectSoundMap.find(sound);
    return it == effectSoundMap.end() ? nullptr : it->second;
}

void AudioMgr::PlayBgm(BgmAudioName name, bool isFade) {
    platform::AudioSource* bgm = bgmAudioSource.Get();
    if (!bgm) return;
    // Ends an earlier fade first, or its completion would bring back the older choice: Home with a
    // fade, then Game within 0.2 seconds, must end on Game.
    fade_.Kill();
    if (!isBgmOn()) {
        // Remembered, not played: switching the music on later plays this scene's clip.
        SwitchBgmNow(name);
        return;
    }
    if (!isFade) {
        SwitchBgmNow(name);
        return;
    }
    // The fade's volume callbacks hold a Ref and test it on each use, so they do nothing once the
    // source is gone.
    platform::Ref<platform::AudioSource> source = bgmAudioSource;
    // Only the old music fades, from its current volume to 0. The new clip then starts directly at
    // 0.5.
    fade_ = platform::Tweens::To([source] { return source ? source->Volume() : 0.0f; },
                                 [source](float v) {
                                     if (source) source->SetVolume(v);
                                 },
                                 0, kBgmFadeSeconds)
                .SetTarget(this)
                .OnComplete([this, name] { SwitchBgmNow(name); });
}

void AudioMgr::SwitchBgmNow(BgmAudioName name) {
    Clip clip;
    if (name == BgmAudioName::Game)
        clip = battlePageBgmAudio;
    else if (name == BgmAudioName::Home)
        clip = mainPageBgmAudio;
    else
        return;
    // Asked again here because the player may turn music off during the fade; the clip is then
    // only stored.
    if (isBgmOn()) {
        PlayBgm(clip, kBgmVolume);
        return;
    }
    platform::AudioSource* bgm = bgmAudioSource.Get();
    if (!bgm) return;
    // Clip and volume are made ready on a stopped source, so a later Play from the music switch
    // needs nothing more.
    bgm->Stop();
    bgm->clip = clip;
    bgm->SetVolume(kBgmVolume);
}

// Neither checks the music setting nor ends a running fade; the version taking a name deals with
// both before it gets here.
void AudioMgr::PlayBgm(const Clip& clip, float volume) {
    platform::AudioSource* bgm = bgmAudioSource.Get();
    if (!bgm) return;
    bgm->Stop();
    bgm->clip = clip;
    // Set before starting, so the first sample is already at the new volume.
    bgm->SetVolume(volume);
    bgm->Play();
}

void AudioMgr::PauseBgmSound() {
    if (platform::AudioSource* bgm = bgmAudioSource.Get()) bgm->Pause();
}

void AudioMgr::ResumeBgmSound() {
    // Music turned off while paused stays silent. Pausing needs no such check, since it can only
    // make things quieter.
    if (!isBgmOn()) return;
    if (platform::AudioSource* bgm = bgmAudioSource.Get()) bgm->UnPause();
}

}  // namespace game
