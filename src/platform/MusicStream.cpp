/*
 * Decodes an MP3 file block by block and adds it to samples that already hold other sound.
 * `mixInto` asks the decoder for as much as it still needs, and the decoder goes back to the
 * beginning when the file runs out.
 */
#include "platform/MusicStream.h"

#include <algorithm>
#include <array>

#include <mpg123.h>

namespace vantrel {

namespace {

// Counts left and right separately, as `samplesPlayed` does: 88,200 samples are one second.
constexpr std::size_t fadeSamples = MusicStream::sampleRate * MusicStream::channels;
constexpr std::size_t blockSamples = 2048;

} // namespace

struct MusicStream::Decoder {
    explicit Decoder(const std::string& file) {
        mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
        // With all formats but one ruled out, `read` can only yield the layout that `mixInto`
        // counts in.
        mpg123_format_none(handle.get());
        mpg123_format(handle.get(), sampleRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);
        mpg123_open(handle.get(), file.c_str());
    }

    /// The filled beginning of `room`: empty at the end of the file, or after a fault.
    std::span<std::int16_t> read(std::span<std::int16_t> room) {
        std::size_t bytes = 0;
        // The decoder announces the format before the first sound, with no bytes; that must not
        // pass for the end of the file.
        while (mpg123_read(handle.get(), room.data(), room.size_bytes(), &bytes) == MPG123_NEW_FORMAT &&
               bytes == 0) {
        }
        return room.first(bytes / sizeof room.front());
    }

    // Empty even after the rewind means that nothing can be read, and `mixInto` then gives up
    // instead of looping forever.
    std::span<std::int16_t> readLooping(std::span<std::int16_t> room) {
        if (const auto filled = read(room); !filled.empty())
            return filled;
        mpg123_seek(handle.get(), 0, SEEK_SET);
        return read(room);
    }

    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> handle{mpg123_new(nullptr, nullptr),
                                                                    mpg123_delete};
};

MusicStream::MusicStream(const std::string& file) : decoder(std::make_unique<Decoder>(file)) {}

MusicStream::~MusicStream() = default;

void MusicStream::mixInto(std::span<std::int16_t> samples) {
    std::array<std::int16_t, blockSamples> block;
    while (!samples.empty()) {
        const auto music = decoder->readLooping({block.data(), std::min(block.size(), samples.size())});
        if (music.empty())
            return;
        for (std::size_t i = 0; i < music.size(); ++i) {
            // The count runs on when the file starts over, so only the first pass fades in. After
            // 44,100 samples the gain is 0.5.
            const double gain = std::min(static_cast<double>(samplesPlayed++) / fadeSamples, 1.0);
            samples[i] = static_cast<std::int16_t>(
                std::clamp<double>(samples[i] + music[i] * gain, INT16_MIN, INT16_MAX));
        }
        samples = samples.subspan(music.size());
    }
}

} // namespace vantrel
