/*
 * Makes a clip with ready samples from bytes in memory: a WAV is loaded and converted by SDL, a
 * recipe is parsed and synthesised. The clip's name comes from a hash of the bytes, so equal bytes
 * give equal names.
 */
#include "engine/audio/audio_decoder.h"

#include <span>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/audio/synthesiser.h"
#include "engine/core/errors.h"
#include "engine/core/node.h"

namespace vantry {
namespace {

constexpr const char* kOrigin = "a sound in memory";

[[noreturn]] void FailDecoding() {
    throw AssetError(fmt::format("{}: {}", kOrigin, SDL_GetError()));
}

Samples DecodeWav(const std::string& bytes) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    // SDL_TRUE has SDL close the stream, whether or not loading succeeds.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE, &format, &data,
                        &length)) {
        FailDecoding();
    }
    // Frees SDL's buffer on every way out, including the throw below.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(data, SDL_FreeWAV);

    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, kSoundChannels, kSampleRate),
        SDL_FreeAudioStream);
    if (!converter || SDL_AudioStreamPut(converter.get(), data, static_cast<int>(length)) != 0) FailDecoding();
    // The converter may hold back the last samples until it is flushed; without this the end could
    // be missing.
    SDL_AudioStreamFlush(converter.get());

    // The stream counts bytes: 4000 of them make 2000 samples of 16 bits.
    Samples samples(SDL_AudioStreamAvailable(converter.get()) / sizeof(Samples::value_type));
    SDL_AudioStreamGet(converter.get(), samples.data(), static_cast<int>(std::span(samples).size_bytes()));
    return samples;
}

}  // namespace

AudioClip DecodeAudioClip(const std::string& bytes, AudioType type) {
    Samples samples =
        type == AudioType::Wav ? DecodeWav(bytes) : Synthesise(SoundRecipe::Read(Node::Parse(bytes, kOrigin)));
    // The speakers know clips by name, so different sounds must not share one.
    return {fmt::format("decoded/{:x}", std::hash<std::string>()(bytes)),
            std::make_shared<const Samples>(std::move(samples))};
}

}  // namespace vantry
