#pragma once
// The sound output. A real device (SDL2_mixer) opens only when a host asks for it and one is
// there; otherwise every sound goes to the silent back end. Both keep a record of what was
// played, so the game never depends on a sound card and tests can read what it asked for.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct AudioRecord {
    enum class Kind { Play, Stop, Pause, Resume, OneShot };
    Kind kind = Kind::Play;
    std::string source;  // name of the object carrying the AudioSource
    std::string clip;    // clip path ("" for Stop/Pause/Resume without a clip)
    float volume = 1;    // the volume it started at (OneShot: source volume x scale)
    bool loop = false;
};

class Audio {
public:
    // True when a device opened. Safe to call again; failure only logs.
    static bool OpenDevice();
    static void CloseDevice();
    static bool HasDevice();

    static const std::vector<AudioRecord>& Records();
    static void ClearRecords();
    // Records of one kind, in order.
    static std::vector<AudioRecord> RecordsOf(AudioRecord::Kind kind);

    // Used by AudioSource. Channel -1 means "not on the device".
    // Written over a record the log let go, so a long fight's sounds allocate nothing.
    static void Record(AudioRecord::Kind kind, std::string_view source, std::string_view clip, float volume, bool loop);
    static int StartOnDevice(const struct AudioClip& clip, float volume, bool loop);
    static void StopOnDevice(int channel, const struct AudioClip& clip);
    static void PauseOnDevice(int channel, const struct AudioClip& clip, bool pause);
    static void SetVolumeOnDevice(int channel, const struct AudioClip& clip, float volume);
    static bool PlayingOnDevice(int channel, const struct AudioClip& clip);
};

// Opens the device while it lives (the window host holds one).
class AudioDeviceScope {
public:
    AudioDeviceScope() { Audio::OpenDevice(); }
    ~AudioDeviceScope() { Audio::CloseDevice(); }
    AudioDeviceScope(const AudioDeviceScope&) = delete;
    AudioDeviceScope& operator=(const AudioDeviceScope&) = delete;
};

}  // namespace platform
