/*
 * Pulls samples out of `MusicStream` in steps of a hundredth of a second and judges them by their
 * peak, both for the two themes and for paths that hold no music.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Config.h"
#include "platform/MusicStream.h"

namespace vantrel {
namespace {

constexpr std::size_t second = MusicStream::sampleRate * MusicStream::channels;

/// The peak of the next hundredth of a second.
int nextPeak(MusicStream& stream) {
    std::vector<std::int16_t> samples(second / 100);
    stream.mixInto(samples);
    // Negating a 16-bit sample happens in `int`, so even -32768 has a valid positive peak.
    return std::max<int>(std::ranges::max(samples), -std::ranges::min(samples));
}

TEST(MusicStream, BothThemesFadeInAndThenNeitherDropOutNorBlare) {
    constexpr int audible = 200, loud = 12'000;
    for (const char* theme : {"backgroud_music", "scan_galaxy"}) {
        MusicStream stream(resourceRoot() + "/res/music/" + theme + ".mp3");
        EXPECT_LT(nextPeak(stream), audible) << theme;
        std::vector<std::int16_t> fade(second);
        // Skips one second, so that the fade-in is over before the lower limit applies.
        stream.mixInto(fade);
        // Longer than either of them.
        for (int hundredth = 0; hundredth < 8500; ++hundredth) {
            const int peak = nextPeak(stream);
            ASSERT_TRUE(peak > audible && peak < loud) << theme << ": " << peak << " at " << hundredth;
        }
    }
}

TEST(MusicStream, WhatIsNotMusicIsSilence) {
    for (const char* path : {"/none.mp3", "/vantrel.conf"}) {
        MusicStream stream(resourceRoot() + path);
        EXPECT_EQ(nextPeak(stream), 0) << path;
    }
}

} // namespace
} // namespace vantrel
