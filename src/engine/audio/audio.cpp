/*
 * Plays sounds through SDL_mixer, with the device, volumes and loaded sounds held in mixer().
 * Loading waits on openDevice(), which tries the device once and remembers the outcome. Effects
 * and tracks are then looked up by full path and loaded when first needed. Playing an effect notes
 * an id for its channel, by which stopEffect() finds it again. Music has a single pointer into the
 * kept tracks, which must be cleared before its track is freed.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "base/log.h"
#include "engine/files/file_system.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 32;
constexpr int kAllChannels = -1;
constexpr int kAnyChannel = -1;
constexpr int kForEver = -1;

struct SoundDeleter {
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

// kMissing is remembered, so without a sound device the opening is tried and logged once, until
// shutDown() goes back to kUntried.
enum class Device { kUntried, kOpen, kMissing };

// Tells a file put in place of a track's file, as a resource pack puts its files, from the one its decoder reads.
struct FileStamp {
    // Device and inode tell a file renamed over another; size and time tell one rewritten in
    // place.
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    int64_t modified = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

std::optional<FileStamp> stampOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    // In nanoseconds, so that two writes within the same second can still differ.
    return FileStamp{status.st_dev, status.st_ino, status.st_size,
                     int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
}

struct Track {
    FileStamp stamp;
    std::unique_ptr<Mix_Music, SoundDeleter> music;
};

struct Mixer {
    Device device = Device::kUntried;
    float effectsVolume = 1;
    float musicVolume = 1;
    // By full path, since a resource pack may put another file under the same name.
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, SoundDeleter>> effects;
    // An id stays here after its effect has ended, until another effect takes the channel.
    std::array<EffectId, kChannelCount> lastOnChannel{};
    // Kept by full path while their files stay, as the table's scenes switch between a few tracks and setting a
    // track's decoder up takes much longer than starting it again.
    std::unordered_map<std::string, Track> tracks;
    // The track playing or paused, one of the tracks.
    Mix_Music* music = nullptr;
};

// Never destroyed: the device's thread may still be mixing while the process ends.
Mixer& mixer() {
    static auto* const instance = new Mixer;
    return *instance;
}

bool isOpen() {
    return mixer().device == Device::kOpen;
}

// While the device is closed the volumes just wait in mixer(), and openDevice() applies them
// later. SDL_mixer counts up to 128, so 0.5 becomes 64.
void applyVolumes() {
    if (isOpen()) {
        Mix_Volume(kAllChannels, static_cast<int>(std::lround(mixer().effectsVolume * MIX_MAX_VOLUME)));
        Mix_VolumeMusic(static_cast<int>(std::lround(mixer().musicVolume * MIX_MAX_VOLUME)));
    }
}

// The volume must be a field of mixer(), where applyVolumes() reads it. Testing for more than 0
// also turns a NaN into silence.
void setVolume(float& volume, float wanted) {
    volume = wanted > 0 ? std::min(wanted, 1.0F) : 0;
    applyVolumes();
}

bool openDevice() {
    if (mixer().device != Device::kUntried) {
        return isOpen();
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) != 0) {
        WriteLog(0, "No sound device, playing silently: %s", SDL_GetError());
        // Nothing will play, and the audio subsystem's device watch would otherwise run until the process ends.
        if (started) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        mixer().device = Device::kMissing;
        return false;
    }
    mixer().device = Device::kOpen;
    Mix_AllocateChannels(kChannelCount);
    applyVolumes();
    return true;
}

Mix_Chunk* loadEffect(std::string_view name) {
    if (!openDevice()) {
        return nullptr;
    }
    const std::string path = files::fullPath(name);
    // Makes an empty entry for a new path. If loading fails it stays empty, so the next request
    // tries the file again; a loaded effect is kept until shutDown().
    auto& effect = mixer().effects[path];
    if (!effect) {
        effect.reset(Mix_LoadWAV(path.c_str()));
    }
    if (!effect) {
        WriteLog(0, "Cannot load the sound %s: %s", path.c_str(), Mix_GetError());
    }
    return effect.get();
}

// Null when the file cannot be decoded. A track that is not the one playing may be replaced.
Mix_Music* loadTrack(const std::string& path) {
    // Taken before loading: if the file is replaced meanwhile, the old stamp no longer matches and
    // the next call loads it afresh.
    const std::optional<FileStamp> stamp = stampOf(path);
    const auto kept = mixer().tracks.find(path);
    if (kept != mixer().tracks.end() && stamp && kept->second.stamp == *stamp) {
        return kept->second.music.get();
    }
    // Loaded before the kept track is touched, so a file that cannot be decoded leaves the old
    // track playing.
    std::unique_ptr<Mix_Music, SoundDeleter> music(Mix_LoadMUS(path.c_str()));
    if (!music || !stamp) {
        return nullptr;
    }
    if (kept == mixer().tracks.end()) {
        return mixer().tracks.emplace(path, Track{*stamp, std::move(music)}).first->second.music.get();
    }
    // The assignment below frees the old decoder, so it must stop playing and music must not go on
    // pointing to it.
    if (mixer().music == kept->second.music.get()) {
        Mix_HaltMusic();
        mixer().music = nullptr;
    }
    kept->second = {*stamp, std::move(music)};
    return kept->second.music.get();
}

std::function<void(std::string_view)> effectObserver;

}  // namespace

void observeEffects(std::function<void(std::string_view name)> observer) {
    effectObserver = std::move(observer);
}

EffectId playEffect(std::string_view name, bool loop) {
    // Told before the device is tried, so names are heard even where nothing can play.
    if (effectObserver) {
        effectObserver(name);
    }
    // Kept outside mixer(), so the count runs on after shutDown() and an old id does not match a
    // new effect.
    static EffectId lastEffect = kNoEffect;
    Mix_Chunk* const effect = loadEffect(name);
    const int channel = effect ? Mix_PlayChannel(kAnyChannel, effect, loop ? kForEver : 0) : -1;
    if (channel < 0) {
        return kNoEffect;
    }
    mixer().lastOnChannel.at(channel) = ++lastEffect;
    return lastEffect;
}

void stopEffect(EffectId effect) {
    const auto& channels = mixer().lastOnChannel;
    const auto found = std::find(channels.begin(), channels.end(), effect);
    // Channels that have played nothing hold kNoEffect, so find() would match one of them. An id
    // whose channel was taken over is not found, and the newer effect plays on.
    if (effect != kNoEffect && found != channels.end()) {
        Mix_HaltChannel(static_cast<int>(found - channels.begin()));
    }
}

bool preloadEffect(std::string_view name) {
    return loadEffect(name) != nullptr;
}

void pauseAllEffects() {
    if (isOpen()) {
        Mix_Pause(kAllChannels);
    }
}

void resumeAllEffects() {
    if (isOpen()) {
        Mix_Resume(kAllChannels);
    }
}

void playMusic(std::string_view name, bool loop) {
    if (!openDevice()) {
        return;
    }
    const std::string path = files::fullPath(name);
    Mix_Music* const music = loadTrack(path);
    if (music) {
        mixer().music = music;
    }
    // Mix_PlayMusic() counts plays, so 1 means once, where Mix_PlayChannel() counts repeats and
    // takes 0.
    if (!music || Mix_PlayMusic(music, loop ? kForEver : 1) != 0) {
        WriteLog(0, "Cannot play the music %s: %s", path.c_str(), Mix_GetError());
    }
}

void stopMusic() {
    // The decoder stays among the tracks, ready to be started again.
    if (std::exchange(mixer().music, nullptr)) {
        Mix_HaltMusic();
    }
}

void pauseMusic() {
    if (mixer().music) {
        Mix_PauseMusic();
    }
}

void resumeMusic() {
    if (mixer().music) {
        Mix_ResumeMusic();
    }
}

bool isMusicPlaying() {
    // The pointer outlives a track that ran to its end, and SDL_mixer calls paused music playing,
    // so all three tests are needed.
    return mixer().music && Mix_PlayingMusic() && !Mix_PausedMusic();
}

float effectsVolume() {
    return mixer().effectsVolume;
}

void setEffectsVolume(float volume) {
    setVolume(mixer().effectsVolume, volume);
}

float musicVolume() {
    return mixer().musicVolume;
}

void setMusicVolume(float volume) {
    setVolume(mixer().musicVolume, volume);
}

void shutDown() {
    const bool wasOpen = isOpen();
    // Frees the sounds while the device is still open, and resets the device state, which is why
    // wasOpen is read first. The next sound opens the device again at full volume. The observer
    // stays.
    mixer() = {};
    if (wasOpen) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

}  // namespace engine::audio
