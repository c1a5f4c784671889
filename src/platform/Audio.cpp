#include "platform/Audio.h"

#include <map>
#include <mutex>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "platform/Files.h"
#include "platform/MissingAssets.h"
#include "platform/MusicStream.h"

namespace vantrel {
namespace {

constexpr int bufferFrames = 2048;
constexpr int effectChannels = 13;
constexpr std::size_t rememberedEffects = 32;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// The system's sound library, where it is the one in use, reports a missing device in eight lines.
void quietenAlsa() {
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(decltype(&ignoreComplaint))>(setHandler)(ignoreComplaint);
}

/// The sound device. Where there is none, nothing is decoded or mixed at all. The library streams
/// only one track at a time, so tracks are mixed here and only the effects by it.
class Mixer {
public:
    Mixer() {
        quietenAlsa();
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return;
        constexpr int exactlyThisFormat = 0;
        open = Mix_OpenAudioDevice(MusicStream::sampleRate, AUDIO_S16SYS, MusicStream::channels, bufferFrames,
                                   nullptr, exactlyThisFormat) == 0;
        if (open) {
            Mix_AllocateChannels(effectChannels);
            Mix_HookMusic(mixTracks, this);
        } else {
            // Its watch for a device to appear would wake ten times a second for as long as the game runs.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    ~Mixer() {
        effects.clear();
        if (open) {
            Mix_HookMusic(nullptr, nullptr);
            Mix_CloseAudio();
        }
        SDL_Quit();
    }

    void playEffect(const std::string& file) {
        if (!open)
            return;
        auto effect = effects.find(file);
        if (effect == effects.end())
            effect = effects.emplace(file, Chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk)).first;
        if (effect->second)
            Mix_PlayChannel(-1, effect->second.get(), 0);
    }

    void playLoop(int channel, const std::string& file) {
        const std::lock_guard lock(mutex);
        if (open)
            tracks.try_emplace(channel, file);
    }

    void stop(int channel) {
        const std::lock_guard lock(mutex);
        tracks.erase(channel);
    }

    void setPaused(bool paused) {
        if (open)
            paused ? Mix_Pause(-1) : Mix_Resume(-1);
        const std::lock_guard lock(mutex);
        tracksPaused = paused;
    }

private:
    /// Runs on the library's thread, which hands over silence.
    static void mixTracks(void* self, Uint8* bytes, int count) {
        Mixer& mixer = *static_cast<Mixer*>(self);
        const std::lock_guard lock(mixer.mutex);
        if (!mixer.tracksPaused)
            for (auto& [channel, track] : mixer.tracks)
                track.mixInto({reinterpret_cast<std::int16_t*>(bytes), count / sizeof(std::int16_t)});
    }

    bool open = false;
    std::map<std::string, Chunk> effects;

    // Guards what follows.
    std::mutex mutex;
    std::map<int, MusicStream> tracks;
    bool tracksPaused = false;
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
