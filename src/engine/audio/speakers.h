#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/subscription.h"

namespace vantry {

/// The sound card, as a service that exists only after `Open` has found one. Without it nothing is synthesised.
///
/// A clip is synthesised on a worker when it is first wanted and kept for the run. Until it is ready its playback
/// waits, so no frame ever does.
class Speakers {
public:
    /// Names whoever plays, so that their sounds can be turned down or stopped together.
    using Player = const void*;

    /// Provides the service, or logs why the game will be silent.
    static void Open();

    /// For `Open` alone.
    explicit Speakers(int channels);
    ~Speakers();

    /// Starts synthesising a clip that will be needed.
    void Prepare(const AudioClip& clip);

    /// `volume` is from 0 to 1. An effect is dropped when every channel is busy, or when the same one has only just
    /// begun: a burst of copies would merely be loud.
    void Play(Player player, const AudioClip& clip, float volume, bool loop);
    void SetVolume(Player player, float volume);
    void Stop(Player player);
    bool IsPlaying(Player player) const;

private:
    using Clock = std::chrono::steady_clock;
    struct Sound;

    struct Request {
        Player player;
        Sound* sound;
        float volume;
        bool loop;
        Clock::time_point made;
    };

    void StartReadyRequests();
    void Start(const Request& request);

    std::map<std::string, std::unique_ptr<Sound>> sounds_;
    std::vector<Request> waiting_;
    /// Who last played on each of the mixer's channels.
    std::vector<Player> channels_;
    ScopedSubscription hook_;
};

}  // namespace vantry
