// Sound effects and one music track, by file name. GL thread only.
// The device opens with the first sound. Without one nothing plays, and the volumes still read back.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace engine::audio {

// Names one playing of an effect, and is never used for another.
using EffectId = uint32_t;
constexpr EffectId kNoEffect = 0;

// kNoEffect when nothing plays; a missing or damaged file is logged.
EffectId playEffect(std::string_view name, bool loop = false);
void stopEffect(EffectId effect);
bool preloadEffect(std::string_view name);
// Holds the effects that are playing. Later ones play as usual.
void pauseAllEffects();
void resumeAllEffects();
// Lets a test hear: the observer gets the name of every effect that is asked for. An empty one ends that.
void observeEffects(std::function<void(std::string_view name)> observer);

// Replaces the track, which starts from its beginning. A file that cannot be played is logged and leaves the old
// track playing. Each track is kept ready while its file stays, so switching between a few costs no new decoding.
void playMusic(std::string_view name, bool loop = false);
void stopMusic();
void pauseMusic();
void resumeMusic();
bool isMusicPlaying();

// Volumes are held to 0..1, and start at 1.
float effectsVolume();
void setEffectsVolume(float volume);
float musicVolume();
void setMusicVolume(float volume);

// Closes the device and forgets the sounds and the volumes.
void shutDown();

}  // namespace engine::audio
