#include "platform/Audio.h"

#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/Files.h"
#include "platform/MissingAssets.h"

namespace vantrel {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 2048;
constexpr int mixerChannels = 16;
/// Effects never take the channels below this number, which are kept for tracks.
constexpr int trackChannels = 3;
constexpr std::size_t rememberedEffects = 32;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Stream = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

/// The sound device. Where there is none, nothing is decoded or mixed at all.
class Mixer {
public:
    Mixer() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return;
        open = Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferSamples) == 0;
        if (open) {
            Mix_AllocateChannels(mixerChannels);
            Mix_ReserveChannels(trackChannels);
        }
    }

    ~Mixer() {
        stream.reset();
        tracks.clear();
        effects.clear();
        if (open)
            Mix_CloseAudio();
        SDL_Quit();
    }

    void playEffect(const std::string& file) {
        if (!open)
            return;
        auto effect = effects.find(file);
        if (effect == effects.end())
            effect = effects.emplace(file, load(file)).first;
        if (effect->second)
            Mix_PlayChannel(-1, effect->second.get(), 0);
    }

    /// The library streams one track at a time; a second one beside it is decoded whole.
    void playLoop(int channel, const std::string& file) {
        if (!open || channel < 0 || channel >= trackChannels)
            return;
        if (!stream) {
            stream.reset(Mix_LoadMUS(file.c_str()));
            streamChannel = channel;
            if (stream)
                Mix_PlayMusic(stream.get(), -1);
        } else if (Chunk track = load(file)) {
            Mix_PlayChannel(channel, track.get(), -1);
            tracks.insert_or_assign(channel, std::move(track));
        }
    }

    /// Freeing a sound also halts it.
    void stop(int channel) {
        if (channel == streamChannel)
            stream.reset();
        tracks.erase(channel);
    }

    void setPaused(bool paused) {
        if (!open)
            return;
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

private:
    static Chunk load(const std::string& file) { return {Mix_LoadWAV(file.c_str()), Mix_FreeChunk}; }

    bool open = false;
    std::map<std::string, Chunk> effects;
    std::map<int, Chunk> tracks;
    Stream stream{nullptr, Mix_FreeMusic};
    int streamChannel = -1;
};

} // namespace

struct Audio::Impl {
    /// The full path of a sound that is to be heard. Opens the device on first use, so that it does
    /// not delay the first frame.
    std::optional<std::string> prepare(const std::string& path) {
        if (!files.exists(Folder::resource, path)) {
            missing.note(path);
            return {};
        }
        if (!audible)
            return {};
        if (!mixer)
            mixer.emplace();
        return files.locate(Folder::resource, path);
    }

    const Files& files;
    MissingAssets& missing;
    bool audible;
    std::optional<Mixer> mixer;
    std::map<int, std::string> loops;
    std::vector<std::string> recent;
};

Audio::Audio(const Files& files, MissingAssets& missing, bool audible)
    : impl(new Impl{files, missing, audible}) {}

Audio::~Audio() = default;

void Audio::playEffect(const std::string& path) {
    if (impl->recent.size() == rememberedEffects)
        impl->recent.erase(impl->recent.begin());
    impl->recent.push_back(path);
    if (const auto file = impl->prepare(path))
        impl->mixer->playEffect(*file);
}

void Audio::playLoop(int channel, const std::string& path) {
    stop(channel);
    impl->loops[channel] = path;
    if (const auto file = impl->prepare(path))
        impl->mixer->playLoop(channel, *file);
}

void Audio::stop(int channel) {
    impl->loops.erase(channel);
    if (impl->mixer)
        impl->mixer->stop(channel);
}

void Audio::setPaused(bool paused) {
    if (impl->mixer)
        impl->mixer->setPaused(paused);
}

std::string Audio::loopOn(int channel) const {
    const auto loop = impl->loops.find(channel);
    return loop == impl->loops.end() ? "" : loop->second;
}

const std::vector<std::string>& Audio::recentEffects() const {
    return impl->recent;
}

} // namespace vantrel
