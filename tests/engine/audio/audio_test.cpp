/*
 * Checks effects, music and volumes without a speaker: SDL writes its output to a file in a
 * temporary folder, and a sound counts as heard if that file holds anything but zeros. The fixture
 * writes a short beep and picks the driver through environment variables, which must be set before
 * the first playing call opens the device. Tests of a device that fails change these variables
 * before they play anything.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_timer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/files.h"
#include "engine/files/file_system.h"
#include "support/common/log_capture.h"
#include "support/common/paths.h"

namespace engine::audio {
namespace {

// A tenth of a second of a square wave, or of silence: 8 bits, one channel, 8000 samples a second.
std::string beep(bool silent = false) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at the first of which a plain literal would end. The 40
    // periods of 20 samples below make 800 bytes, so the lengths in this header have to change
    // along with the loop.
    std::string file = "RIFF\x44\x03\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\x20\x03\0\0"s;
    for (int period = 0; period < 40; ++period) {
        // Eight-bit samples are unsigned, so silence is the middle value 0x80 and not 0.
        file.append(10, silent ? '\x80' : '\x20').append(10, silent ? '\x80' : '\xE0');
    }
    return file;
}

// SDL's disk driver writes what a speaker would play into a file.
class Audio : public testing::Test {
protected:
    Audio() {
        files::setFolders(folder.path(), folder.path());
        folder.write("beep.wav", beep());
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder.path() + "speaker.raw").c_str(), 1);
    }
    // Runs before the members go, so the device has let go of speaker.raw when the folder is
    // removed.
    ~Audio() override { shutDown(); }

    // Waits for the sound to end, so it must not be called while something loops. The device is
    // shut down before the file is read, so that all samples are in it, and the next sound opens
    // the device and starts the file anew.
    bool wasAnythingHeard() {
        while (Mix_Playing(-1) > 0 || isMusicPlaying()) {
            SDL_Delay(5);
        }
        shutDown();
        const std::string samples = readFile(folder.path() + "speaker.raw").value();
        // An empty file would otherwise pass for silence.
        EXPECT_FALSE(samples.empty());
        return samples.find_first_not_of('\0') != samples.npos;
    }

    TempFolder folder;
    LogCapture log;
};

TEST_F(Audio, EachKindOfSoundFollowsItsOwnVolume) {
    for (const bool effect : {true, false}) {
        for (const float volume : {0.5F, 0.0F}) {
            // The other kind gets the opposite: 0 when this one has 0.5, and 1 when it has 0. A
            // sound that followed the wrong volume would fail in both cases.
            setEffectsVolume(effect ? volume : 1 - volume * 2);
            setMusicVolume(effect ? 1 - volume * 2 : volume);
            if (effect) {
                EXPECT_NE(playEffect("beep.wav"), kNoEffect);
            } else {
                playMusic("beep.wav");
            }
            EXPECT_EQ(wasAnythingHeard(), volume > 0) << (effect ? "effect at " : "music at ") << volume;
        }
    }
}

TEST_F(Audio, AnOldIdDoesNotStopTheNextEffectOfItsChannel) {
    const EffectId first = playEffect("beep.wav", true);
    stopEffect(first);
    const EffectId second = playEffect("beep.wav", true);
    // The id has been used up. Were it just a channel number, this would silence the second effect
    // on the same channel.
    stopEffect(first);
    EXPECT_EQ(Mix_Playing(-1), 1);
    stopEffect(second);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(Audio, ABadFileFailsOnlyItsCall) {
    folder.write("noise.wav", "noise");
    playMusic("beep.wav", true);
    EXPECT_EQ(playEffect("missing.wav"), kNoEffect);
    playMusic("noise.wav");
    EXPECT_TRUE(log.contains("missing.wav") && log.contains("noise.wav"));
    // Neither failure touches the track that was already playing.
    EXPECT_TRUE(isMusicPlaying());
    pauseMusic();
    EXPECT_FALSE(isMusicPlaying());
    // The paused track itself, asked for again: it must sound and not stay paused.
    playMusic("beep.wav", true);
    EXPECT_TRUE(isMusicPlaying());
}

TEST_F(Audio, ATrackPlaysAgainAndAFilePutInItsPlaceIsReadAnew) {
    folder.write("tune.wav", beep(true));
    playMusic("tune.wav");
    playMusic("tune.wav");
    // Lets the track run out by itself, so that the next call has to start it again.
    while (isMusicPlaying()) {
        SDL_Delay(5);
    }
    playMusic("tune.wav");
    EXPECT_TRUE(isMusicPlaying());
    stopMusic();
    EXPECT_FALSE(isMusicPlaying());
    folder.write("tune.wav", beep());
    playMusic("tune.wav");
    // The first tune.wav was silent, so anything heard must come from the new file of the same
    // name.
    EXPECT_TRUE(wasAnythingHeard());
}

TEST_F(Audio, VolumesReadBackWithoutADevice) {
    // SDL has no driver of this name, so no device opens. The volumes are kept all the same, with
    // 7 cut to 1, and pausing or resuming does nothing.
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_EQ(playEffect("beep.wav"), kNoEffect);
    setEffectsVolume(0.37F);
    setMusicVolume(7);
    pauseAllEffects();
    resumeMusic();
    EXPECT_EQ(effectsVolume(), 0.37F);
    EXPECT_EQ(musicVolume(), 1);
}

TEST_F(Audio, ADeviceThatCannotOpenLeavesNoAudioRunning) {
    // Here the driver exists but cannot create its file. SDL's audio, started for the attempt,
    // must be shut down again.
    setenv("SDL_DISKAUDIOFILE", (folder.path() + "no-such-folder/speaker.raw").c_str(), 1);
    EXPECT_EQ(playEffect("beep.wav"), kNoEffect);
    EXPECT_TRUE(log.contains("No sound device"));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);
}

}  // namespace
}  // namespace engine::audio
