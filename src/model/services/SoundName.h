/*
 * Names the effects that `Music::playSound` accepts; `fileOf` in Music.cpp needs a case for each
 * to find its file.
 */
#pragma once

namespace vantrel {

enum class SoundName {
    clickSound,
    newsSound,
    infoSound,
    buildSound,
    calculateSound,
    cancelSound,
    speedupSound,
    purchaseSound,
    switchTabSound,
    logoutSound,
    missionOpenSound,
    missionCompleteSound,
    startGameSound,
    scanPlanetSound,
    enterSceneSound,
    laserWeaponSound,
    missileWeaponSound,
};

} // namespace vantrel
