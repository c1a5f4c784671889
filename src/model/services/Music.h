#pragma once

#include "model/services/SoundName.h"

namespace vantrel {

class Audio;

/// The sound effects and the two looping tracks, with the player's switch for each kind.
class Music {
public:
    explicit Music(Audio& audio) : audio(audio) {}

    bool enableSound = true;
    /// Off until the settings are applied at game entry.
    bool enableBgMusic = false;

    void playSound(SoundName sound);
    /// Leaves the base music alone when it is playing already.
    void playBgMusic();
    void stopBgMusic();
    /// From its start, beside the base music.
    void playGalaxyBgMusic();
    void stopGalaxyBgMusic();

    void switchSoundStatus() { enableSound = !enableSound; }
    void switchBgMusicStatus();

private:
    Audio& audio;
};

} // namespace vantrel
