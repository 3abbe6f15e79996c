/*
 * Loads a sound file and works out its format and length from the headers, without decoding any
 * audio. Load looks for the file and passes its bytes to FromBytes, which tries the WAV reader
 * first and the Ogg reader if the length is still 0. A clip that neither can read is still
 * returned with its bytes and a length of 0, so null from Load means that no file was found.
 */
#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/resources/ResourceSource.h"
#include "platform/resources/Resources.h"

namespace platform {

namespace {

// Little-endian: the bytes 44 AC 00 00 give 0xAC44, or 44100. The cast keeps bytes above 0x7F from
// being sign-extended into the higher bits. The caller must make sure that four bytes are there.
uint32_t ReadU32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}
uint16_t ReadU16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}

// Reads frequency, channels and length from a RIFF/WAVE header; leaves them 0 otherwise.
void ReadWavHeader(AudioClip& clip) {
    const std::string& b = clip.bytes;
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return;
    size_t at = 12;
    int bytesPerFrame = 0;
    // Walks the chunks, each an 4-byte id and a 4-byte size followed by the body.
    while (at + 8 <= b.size()) {
        std::string id = b.substr(at, 4);
        uint32_t size = ReadU32(b, at + 4);
        size_t body = at + 8;
        if (id == "fmt " && body + 16 <= b.size()) {
            clip.channels = ReadU16(b, body + 2);
            clip.frequency = static_cast<int>(ReadU32(b, body + 4));
            // Bytes for one sample of all channels together. It stays 0 until a "fmt " chunk is
            // seen, so a "data" chunk that comes earlier is passed over and nothing is divided by
            // 0.
            bytesPerFrame = ReadU16(b, body + 12);
        } else if (id == "data" && bytesPerFrame > 0 && clip.frequency > 0) {
            // A cut-off file may declare more data than it holds, so only bytes really present
            // count. For example 176400 bytes at 4 per frame are 44100 frames, or 1 second at
            // 44100 Hz.
            size_t avail = std::min<size_t>(size, b.size() - body);
            clip.length = static_cast<float>(static_cast<double>(avail / bytesPerFrame) / clip.frequency);
            return;
        }
        // Chunks are padded to an even length and the size leaves the pad byte out: a size of 5
        // moves on by 6.
        at = body + size + (size & 1);
    }
}

// Reads frequency, channels and length from an Ogg Vorbis stream: the identification header in
// the first page, the granule position (frames decoded so far) of the last whole page that ends
// a packet. Leaves them 0 for anything else.
void ReadOggHeader(AudioClip& clip) {
    const std::string& b = clip.bytes;
    auto page = [&](size_t at) { return at + 27 <= b.size() && b.compare(at, 4, "OggS") == 0; };
    if (!page(0)) return;
    // Byte 26 holds the number of entries in the segment table that follows the 27-byte page
    // header. With one entry the packet starts at 28, its channel count is at 39 and its rate at
    // 40.
    const size_t packet = 27 + static_cast<unsigned char>(b[26]);  // 0x01 "vorbis" version channels rate
    if (packet + 16 > b.size() || b[packet] != 1 || b.compare(packet + 1, 6, "vorbis") != 0) return;
    const int channels = static_cast<unsigned char>(b[packet + 11]);
    const uint32_t rate = ReadU32(b, packet + 12);
    if (channels == 0 || rate == 0) return;
    uint64_t frames = 0;
    for (size_t at = 0; page(at);) {
        const size_t segments = static_cast<unsigned char>(b[at + 26]);
        if (at + 27 + segments > b.size()) break;
        size_t body = 0;
        // The page body is as long as its segment sizes added up: 255, 255 and 10 make 520 bytes.
        for (size_t i = 0; i < segments; ++i) body += static_cast<unsigned char>(b[at + 27 + i]);
        const size_t next = at + 27 + segments + body;
        if (next > b.size()) break;  // a cut-off page counts for nothing
        uint64_t granule = 0;
        for (int i = 7; i >= 0; --i) granule = (granule << 8) | static_cast<unsigned char>(b[at + 6 + i]);
        if (granule != ~uint64_t{0}) frames = granule;  // all ones: no packet ends on this page
        at = next;
    }
    clip.channels = channels;
    clip.frequency = static_cast<int>(rate);
    // Divided as double, since a float cannot hold every frame count above 16777216 exactly. 66150
    // frames at 44100 Hz give 1.5 seconds.
    clip.length = static_cast<float>(static_cast<double>(frames) / rate);
}

std::string LastSegment(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::FromBytes(std::string path, std::string bytes) {
    auto clip = std::make_shared<AudioClip>();
    // The name is taken first, because the next line moves path away.
    clip->name = LastSegment(path);
    clip->path = std::move(path);
    clip->bytes = std::move(bytes);
    ReadWavHeader(*clip);
    if (clip->length == 0) ReadOggHeader(*clip);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
    const ResourceSource& source = Resources::Source();
    // The order decides which file wins when both exist: .wav.
    for (const char* ext : {".wav", ".ogg"}) {
        if (auto bytes = source.ReadFile(path + ext)) return FromBytes(path, std::move(*bytes));
    }
    Log::Warning("audio clip not found: " + path);
    return nullptr;
}

}  // namespace platform
