/*
 * Plays clips through SDL_mixer while a device is open, and separately keeps a log of the sounds
 * asked for. The device state, the log and the spare records are function-local statics used
 * without a lock, so calls should come from one thread. StartOnDevice decodes a clip on first use
 * and returns a channel number; later calls hand back that number with the clip, and Owns checks
 * that the two still belong together. CloseDevice frees the decoded chunks, after which old
 * channel numbers are ignored.
 */
#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <iterator>
#include <map>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

constexpr int kChannels = 24;  // enough for a burst of hit sounds over the music

struct DeviceState {
    bool open = false;
    // Decoded once per clip while the device is open.
    std::map<const AudioClip*, Mix_Chunk*> chunks;
};
DeviceState& State() {
    static DeviceState s;
    return s;
}
std::vector<AudioRecord>& RecordList() {
    static std::vector<AudioRecord> r;
    return r;
}
// Records dropped from the log, kept for their strings' room.
std::vector<AudioRecord>& SpareRecords() {
    static std::vector<AudioRecord> r;
    return r;
}

Mix_Chunk* ChunkOf(const AudioClip& clip) {
    DeviceState& s = State();
    auto it = s.chunks.find(&clip);
    if (it != s.chunks.end()) return it->second;
    SDL_RWops* rw = SDL_RWFromConstMem(clip.bytes.data(), static_cast<int>(clip.bytes.size()));
    // The 1 makes the mixer close rw itself, on failure too.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) Log::Warning("audio: cannot decode " + clip.path + ": " + Mix_GetError());
    // A failed decode is stored as null as well, so a broken clip is tried and warned about once
    // per opened device, not at each play.
    s.chunks[&clip] = chunk;
    return chunk;
}

// The mixer gives a finished channel to the next sound, so a number kept by a source may by now
// carry another clip. Comparing chunks keeps a late stop or volume change off that other sound.
bool Owns(int channel, const AudioClip& clip) {
    if (!State().open || channel < 0) return false;
    auto it = State().chunks.find(&clip);
    return it != State().chunks.end() && it->second && Mix_GetChunk(channel) == it->second;
}

// Adding 0.5 rounds to the nearest step: with a maximum of 128, 0.7 gives 89.6, then 90.1, then
// 90. The clamp catches volumes outside 0 to 1.
int ToMixVolume(float v) { return std::clamp(static_cast<int>(v * MIX_MAX_VOLUME + 0.5f), 0, MIX_MAX_VOLUME); }

}  // namespace

bool Audio::OpenDevice() {
    DeviceState& s = State();
    if (s.open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no sound device, playing silently (") + SDL_GetError() + ")");
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("audio: cannot open the mixer, playing silently (") + Mix_GetError() + ")");
        // Undoes the SDL_InitSubSystem above, which SDL counts, so a failed open leaves nothing
        // held and can be tried again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    s.open = true;
    Log::Info("audio: device opened");
    return true;
}

void Audio::CloseDevice() {
    DeviceState& s = State();
    if (!s.open) return;
    // The order matters: channels are halted before their chunks are freed, and chunks are freed
    // while the mixer is still open. Clearing the map makes a later OpenDevice decode afresh
    // instead of finding freed pointers.
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : s.chunks)
        if (chunk) Mix_FreeChunk(chunk);
    s.chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
}

bool Audio::HasDevice() { return State().open; }

const std::vector<AudioRecord>& Audio::Records() { return RecordList(); }
void Audio::ClearRecords() { RecordList().clear(); }

std::vector<AudioRecord> Audio::RecordsOf(AudioRecord::Kind kind) {
    std::vector<AudioRecord> out;
    for (const AudioRecord& r : RecordList())
        if (r.kind == kind) out.push_back(r);
    return out;
}

void Audio::Record(AudioRecord::Kind kind, std::string_view source, std::string_view clip, float volume, bool loop) {
    // A long session must not grow without end: keep the latest few thousand. The ones let go
    // lend their strings' room to the next records.
    auto& list = RecordList();
    auto& spare = SpareRecords();
    // At 4096 records the oldest 1024 move to the spare list and 3072 stay. The next 1024 calls
    // take one spare each, so the spares run out just as the list is full again. Trimming in
    // blocks avoids shifting the whole list on each call.
    if (list.size() >= 4096) {
        std::move(list.begin(), list.begin() + 1024, std::back_inserter(spare));
        list.erase(list.begin(), list.begin() + 1024);
    }
    if (spare.empty()) {
        list.emplace_back();
    } else {
        list.push_back(std::move(spare.back()));
        spare.pop_back();
    }
    AudioRecord& r = list.back();
    // A reused record still holds its old values, so each field has to be written. A field added
    // to AudioRecord needs its line here too.
    r.kind = kind;
    r.source.assign(source);
    r.clip.assign(clip);
    r.volume = volume;
    r.loop = loop;
}

int Audio::StartOnDevice(const AudioClip& clip, float volume, bool loop) {
    if (!State().open) return -1;
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return -1;
    // The first -1 asks for any free channel; the last argument counts repeats, with -1 for
    // endless and 0 for a single play.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return -1;  // every channel busy: this one is simply not heard
    // Set on each start, because the channel is not known earlier and would otherwise keep the
    // volume of the sound before.
    Mix_Volume(channel, ToMixVolume(volume));
    return channel;
}

void Audio::StopOnDevice(int channel, const AudioClip& clip) {
    if (Owns(channel, clip)) Mix_HaltChannel(channel);
}

void Audio::PauseOnDevice(int channel, const AudioClip& clip, bool pause) {
    if (!Owns(channel, clip)) return;
    if (pause)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

void Audio::SetVolumeOnDevice(int channel, const AudioClip& clip, float volume) {
    if (Owns(channel, clip)) Mix_Volume(channel, ToMixVolume(volume));
}

// Owns alone is not enough: a channel that has finished still reports its last chunk until it is
// reused.
bool Audio::PlayingOnDevice(int channel, const AudioClip& clip) { return Owns(channel, clip) && Mix_Playing(channel); }

}  // namespace platform
