#pragma once
// A sound loaded from the resources: the file's bytes, decoded by the mixer when a device is
// open. Length and format are read from the WAV or Ogg Vorbis headers so the silent back end
// knows them too.
#include <memory>
#include <string>

namespace platform {

struct AudioClip {
    std::string path;    // extension-less resource path
    std::string name;    // last segment of the path
    std::string bytes;   // the whole file
    float length = 0;    // seconds; 0 when neither header could be read
    int frequency = 0;
    int channels = 0;

    // path + ".wav", else path + ".ogg". Null (with a warning) when neither exists.
    static std::shared_ptr<const AudioClip> Load(const std::string& path);
    // A clip from bytes already in memory (tests, generated sounds).
    static std::shared_ptr<const AudioClip> FromBytes(std::string path, std::string bytes);
};

}  // namespace platform
