// Sounds and music, by resource name or by file.
#include "engine/audio/audio.h"
#include "gui/core/widget/gui.h"

UINT GUI::PlayEffect(LPCSTR name, BOOL loop) {
    return PlayEffectFromPath(GetResEffectPath(name), loop);
}

UINT GUI::PlayEffectFromPath(LPCSTR path, BOOL loop) {
    return path ? engine::audio::playEffect(path, loop == TRUE) : engine::audio::kNoEffect;
}

void GUI::StopEffect(UINT effectId) {
    engine::audio::stopEffect(effectId);
}

void GUI::PlayBackGroundMusic(LPCSTR name, BOOL loop) {
    PlayBackGroundMusicFromPath(GetResEffectPath(name), loop);
}

void GUI::PlayBackGroundMusicFromPath(LPCSTR path, BOOL loop) {
    if (path) {
        engine::audio::playMusic(path, loop == TRUE);
    }
}

void GUI::StopBackGroundMusic() {
    engine::audio::stopMusic();
}

void GUI::PauseBackGroundMusic() {
    engine::audio::pauseMusic();
}

void GUI::ResumeBackGroundMusic() {
    engine::audio::resumeMusic();
}

FLOAT GUI::GetBackgroundMusicVolume() {
    return engine::audio::musicVolume();
}

void GUI::SetBackgroundMusicVolume(FLOAT volume) {
    engine::audio::setMusicVolume(volume);
}

FLOAT GUI::GetEffectsVolume() {
    return engine::audio::effectsVolume();
}

void GUI::SetEffectsVolume(FLOAT volume) {
    engine::audio::setEffectsVolume(volume);
}

BOOL GUI::IsSilentEffect() {
    return GetEffectsVolume() == 0;
}

BOOL GUI::IsSilentBackGroundMusic() {
    return GetBackgroundMusicVolume() == 0;
}
