#include "engine/audio/speakers.h"

#include <dlfcn.h>

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/async/future.h"
#include "engine/audio/synthesiser.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/service.h"

namespace vantry {
namespace {

using namespace std::chrono_literals;

constexpr int kMixerChannels = 16;
constexpr int kBufferSamples = 1024;
constexpr int kFadeOutMs = 150;
/// The least time between two starts of one effect.
constexpr auto kRepeatGap = 60ms;
/// An effect that had to wait longer than this would no longer fit what is on screen.
constexpr auto kLatestEffect = 300ms;

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// alsa-lib writes its own account of a failure to the standard error stream: eight lines when there is no sound card.
/// The game says it in one. SDL loads the library when it opens the sound, so this loads it first, and keeps it.
void QuietenAlsa() {
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_NOW);
    if (!alsa) return;
    if (auto* setHandler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(IgnoreAlsaError);
    }
}

int MixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

}  // namespace

struct Speakers::Sound {
    Future<std::shared_ptr<Samples>> samples;
    Mix_Chunk chunk{};
    Clock::time_point lastStart{};
};

void Speakers::Open() {
    QuietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Log::Warning("no sound: {}", SDL_GetError());
    // No change of format is allowed, so that the mixer can play our samples as they are.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSoundChannels, kBufferSamples, nullptr, 0) != 0) {
        Log::Warning("no sound: {}", Mix_GetError());
        return SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Provide<Speakers>(Mix_AllocateChannels(kMixerChannels));
}

Speakers::Speakers(int channels)
    : channels_(channels), hook_(OnFrame(Phase::Commit, [this] { StartReadyRequests(); })) {}

Speakers::~Speakers() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speakers::Prepare(const AudioClip& clip) {
    if (!clip || sounds_.contains(clip.name)) return;
    if (clip.recording) {
        auto copy = [recording = clip.recording] { return std::make_shared<Samples>(*recording); };
        sounds_[clip.name] = std::make_unique<Sound>(Sound{RunOnWorker(std::move(copy))});
        return;
    }
    auto synthesise = [recipe = SoundRecipe::Read(Assets::Document("sound/" + clip.name))] {
        return std::make_shared<Samples>(Synthesise(recipe));
    };
    sounds_[clip.name] = std::make_unique<Sound>(Sound{RunOnWorker(std::move(synthesise))});
}

void Speakers::Play(Player player, const AudioClip& clip, float volume, bool loop) {
    if (!clip) return;
    Prepare(clip);
    waiting_.push_back({player, sounds_.at(clip.name).get(), volume, loop, Clock::now()});
}

void Speakers::SetVolume(Player player, float volume) {
    for (Request& request : waiting_) {
        if (request.player == player) request.volume = volume;
    }
    for (int channel = 0; channel < std::ssize(channels_); ++channel) {
        if (channels_[channel] == player) Mix_Volume(channel, MixerVolume(volume));
    }
}

void Speakers::Stop(Player player) {
    std::erase_if(waiting_, [&](const Request& request) { return request.player == player; });
    for (int channel = 0; channel < std::ssize(channels_); ++channel) {
        if (channels_[channel] != player) continue;
        // The mixer does not fade, and so would never end, a channel that is turned all the way down.
        if (Mix_FadeOutChannel(channel, kFadeOutMs) == 0) Mix_HaltChannel(channel);
        channels_[channel] = nullptr;
    }
}

bool Speakers::IsPlaying(Player player) const {
    for (int channel = 0; channel < std::ssize(channels_); ++channel) {
        if (channels_[channel] == player && Mix_Playing(channel)) return true;
    }
    return std::ranges::find(waiting_, player, &Request::player) != waiting_.end();
}

void Speakers::StartReadyRequests() {
    for (const Request& request : std::exchange(waiting_, {})) {
        if (request.sound->samples.IsDone()) {
            Start(request);
        } else if (request.loop || Clock::now() - request.made < kLatestEffect) {
            waiting_.push_back(request);
        }
    }
}

void Speakers::Start(const Request& request) {
    Sound& sound = *request.sound;
    if (!request.loop && request.made - sound.lastStart < kRepeatGap) return;
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;

    if (!sound.chunk.abuf) {
        Samples& samples = *sound.samples.Get();
        sound.chunk.abuf = reinterpret_cast<Uint8*>(samples.data());
        sound.chunk.alen = static_cast<Uint32>(std::span(samples).size_bytes());
        sound.chunk.volume = MIX_MAX_VOLUME;
    }
    sound.lastStart = request.made;
    channels_[channel] = request.player;
    Mix_Volume(channel, MixerVolume(request.volume));
    Mix_PlayChannel(channel, &sound.chunk, request.loop ? -1 : 0);
}

}  // namespace vantry
