#pragma once
// A player of sounds on an object. As a music player: one clip, played from the start, stopped,
// paused and resumed, with a volume and a loop flag. As an effect player: one-shots that overlap
// freely, each at the source's volume times its own scale.
// Sound runs on real time: the time scale (0 while the game is paused) does not touch it.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace platform {

class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;

    AudioSource() { SetWantsUpdate(false); }

    // From the start of `clip` (stops what was playing). Without a clip, nothing.
    void Play();
    void Stop();
    void Pause();
    // Only a paused clip resumes.
    void UnPause();
    void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1);

    float Volume() const { return volume_; }
    void SetVolume(float v);
    // Music state as the source keeps it; a finished non-looping clip on a real device reads
    // as stopped.
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }

protected:
    void OnDestroy() override;

private:
    void RecordKind(int kind, const std::string& clipPath, float volume);

    float volume_ = 1;
    bool playing_ = false;
    bool paused_ = false;
    int channel_ = -1;
    std::shared_ptr<const AudioClip> playingClip_;  // kept alive while the device plays it
};

}  // namespace platform
