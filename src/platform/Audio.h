#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vantrel {

class Files;
class MissingAssets;

/// Sound effects on any free channel, and looping tracks on numbered channels of their own. Paths
/// lie in the resource folder. Without a sound device everything works, unheard.
class Audio {
public:
    /// With `audible` false no device is opened and nothing is decoded.
    Audio(const Files& files, MissingAssets& missing, bool audible);
    ~Audio();

    /// An effect is loaded on first use and kept.
    void playEffect(const std::string& path);
    /// Replaces whatever the channel plays, and repeats until stopped.
    void playLoop(int channel, const std::string& path);
    void stop(int channel);
    /// Holds all sound while the app is suspended.
    void setPaused(bool paused);

    /// The track on the channel, or "".
    std::string loopOn(int channel) const;
    /// The latest effects, oldest first.
    const std::vector<std::string>& recentEffects() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace vantrel
