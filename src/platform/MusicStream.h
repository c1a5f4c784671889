#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace vantrel {

/// An MP3 file played round and round without a gap, and decoded only as it is heard. A loop has no
/// quiet place to begin at, so it fades in the first time.
class MusicStream {
public:
    static constexpr int sampleRate = 44100;
    static constexpr int channels = 2;

    /// A file that cannot be read gives silence.
    explicit MusicStream(const std::string& file);
    ~MusicStream();

    /// Adds what comes next to the samples, which are left and right in turn.
    void mixInto(std::span<std::int16_t> samples);

private:
    struct Decoder;

    std::unique_ptr<Decoder> decoder;
    std::size_t samplesPlayed = 0;
};

} // namespace vantrel
