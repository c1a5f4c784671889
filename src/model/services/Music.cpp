/*
 * Plays sound effects and two looping tracks through `Audio`. Each track has its own channel, so
 * both can sound at once and either can stop without the other. The two switches gate only the
 * start of a sound, while the stop methods act whatever the switches say.
 */
#include "model/services/Music.h"

#include "platform/Audio.h"

namespace vantrel {

namespace {

constexpr const char* bgMusic = "res/music/backgroud_music.mp3";
constexpr const char* galaxyMusic = "res/music/scan_galaxy.mp3";
constexpr int bgMusicSteamChannel = 1;
constexpr int galaxyMusicSteamChannel = 2;

const char* fileOf(SoundName sound) {
    using enum SoundName;
    // There is no default label, so a compiler that warns of unhandled enumerators can point out a
    // new sound that has no file yet.
    switch (sound) {
    case clickSound:
    case newsSound: return "res/music/news_button.mp3";
    case infoSound: return "res/music/info_button.mp3";
    case buildSound: return "res/music/build_button.mp3";
    case calculateSound: return "res/music/calculate_button.mp3";
    case cancelSound: return "res/music/cancel_button.mp3";
    case speedupSound: return "res/music/speedup_button.mp3";
    case purchaseSound: return "res/music/purchase.mp3";
    case switchTabSound: return "res/music/switchtabs_button.mp3";
    case logoutSound: return "res/music/logout_button.mp3";
    case missionOpenSound: return "res/music/open_mission_button.mp3";
    case missionCompleteSound: return "res/music/mission_complete.mp3";
    case startGameSound: return "res/music/start_game.mp3";
    case scanPlanetSound: return "res/music/scan_planet.mp3";
    case enterSceneSound: return "res/music/enterSceneSound.mp3";
    case laserWeaponSound: return "res/music/laser_weapon.mp3";
    case missileWeaponSound: return "res/music/missile_weapon.mp3";
    }
    return "";
}

} // namespace

void Music::playSound(SoundName sound) {
    if (enableSound)
        audio.playEffect(fileOf(sound));
}

void Music::playBgMusic() {
    if (enableBgMusic && audio.loopOn(bgMusicSteamChannel).empty())
        audio.playLoop(bgMusicSteamChannel, bgMusic);
}

void Music::stopBgMusic() {
    audio.stop(bgMusicSteamChannel);
}

void Music::playGalaxyBgMusic() {
    if (enableBgMusic)
        audio.playLoop(galaxyMusicSteamChannel, galaxyMusic);
}

void Music::stopGalaxyBgMusic() {
    audio.stop(galaxyMusicSteamChannel);
}

void Music::switchBgMusicStatus() {
    // Flipped first because `playBgMusic` tests the flag and would otherwise do nothing. Switching
    // on brings back the base track alone; switching off stops both, as either may be looping.
    enableBgMusic = !enableBgMusic;
    if (enableBgMusic) {
        playBgMusic();
    } else {
        stopGalaxyBgMusic();
        stopBgMusic();
    }
}

} // namespace vantrel
