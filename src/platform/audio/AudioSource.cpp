/*
 * Keeps the play and pause state of one music clip and passes it on to the device if there is one.
 * The two flags hold even when channel_ is -1, so the state also works in silence. Play copies
 * clip into playingClip_ and the later calls use that copy, so assigning clip changes nothing
 * until the next Play. One-shots share the volume but touch none of the music state.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/scene/GameObject.h"

namespace platform {

void AudioSource::RecordKind(int kind, const std::string& clipPath, float volume) {
    Audio::Record(static_cast<AudioRecord::Kind>(kind), GetGameObject() ? std::string_view(GetGameObject()->Name()) : "",
                  clipPath, volume, loop);
}

void AudioSource::Play() {
    // Must run before playingClip_ is replaced: the device accepts the stop only for the clip that
    // the channel is playing.
    if (playingClip_) Audio::StopOnDevice(channel_, *playingClip_);
    channel_ = -1;
    playingClip_ = clip;
    paused_ = false;
    playing_ = static_cast<bool>(clip);
    if (!clip) return;
    RecordKind(static_cast<int>(AudioRecord::Kind::Play), clip->path, volume_);
    channel_ = Audio::StartOnDevice(*clip, volume_, loop);
}

void AudioSource::Stop() {
    if (playingClip_) Audio::StopOnDevice(channel_, *playingClip_);
    // Read before the flags are cleared, so stopping an idle source leaves no Stop record.
    bool was = playing_ || paused_;
    channel_ = -1;
    playing_ = paused_ = false;
    if (was) RecordKind(static_cast<int>(AudioRecord::Kind::Stop), playingClip_ ? playingClip_->path : std::string(), volume_);
    // Released last, as the record above still needs its path.
    playingClip_.reset();
}

void AudioSource::Pause() {
    // playing_ stays true during a pause, so paused_ is what turns away a second Pause.
    if (!playing_ || paused_) return;
    paused_ = true;
    if (playingClip_) Audio::PauseOnDevice(channel_, *playingClip_, true);
    RecordKind(static_cast<int>(AudioRecord::Kind::Pause), playingClip_ ? playingClip_->path : std::string(), volume_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (playingClip_) Audio::PauseOnDevice(channel_, *playingClip_, false);
    RecordKind(static_cast<int>(AudioRecord::Kind::Resume), playingClip_ ? playingClip_->path : std::string(), volume_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    // The log gets this value uncapped while the device gets at most 1: volume 0.8 at scale 1.5 is
    // recorded as 1.2 and played at 1.
    float v = std::max(0.0f, volume_ * volumeScale);
    Audio::Record(AudioRecord::Kind::OneShot, GetGameObject() ? std::string_view(GetGameObject()->Name()) : "",
                  oneShot->path, v, false);
    // Its own channel, left to finish by itself.
    Audio::StartOnDevice(*oneShot, std::min(1.0f, v), false);
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (playingClip_) Audio::SetVolumeOnDevice(channel_, *playingClip_, volume_);
}

bool AudioSource::IsPlaying() const {
    if (!playing_ || paused_) return false;
    // The device is asked only when a channel was obtained. Without one, even a non-looping clip
    // counts as playing until Stop or Pause.
    if (Audio::HasDevice() && channel_ >= 0 && playingClip_) return Audio::PlayingOnDevice(channel_, *playingClip_);
    return true;
}

void AudioSource::OnDestroy() {
    // Stops just the music channel; one-shots already started play to their end.
    if (playingClip_) Audio::StopOnDevice(channel_, *playingClip_);
    channel_ = -1;
}

}  // namespace platform
