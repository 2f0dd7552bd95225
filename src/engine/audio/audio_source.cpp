/*
 * Plays clips through the Speakers service, with the source's own address as the key for starting,
 * stopping and volume. Without speakers the calls still keep `looping_` and `muted_` up to date.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/speakers.h"
#include "engine/core/service.h"

namespace vantry {

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("loop", loop);
    fields("volume", volume);
}

void AudioSource::Play() {
    Stop();
    StartClip(clip, loop);
}

void AudioSource::StartClip(const AudioClip& sound, bool looped) {
    if (!sound || !IsActiveAndEnabled()) return;
    // A plain sound started over a loop leaves the flag set; Stop clears it.
    looping_ |= looped;
    if (auto* speakers = FindService<Speakers>()) speakers->Play(this, sound, HeardVolume(), looped);
    started(sound);
}

void AudioSource::Stop() {
    looping_ = false;
    if (auto* speakers = FindService<Speakers>()) speakers->Stop(this);
}

bool AudioSource::IsPlaying() const {
    const auto* speakers = FindService<Speakers>();
    return looping_ || (speakers && speakers->IsPlaying(this));
}

void AudioSource::SetMuted(bool muted) {
    // `exchange` gives the old value, so an unchanged state ends here.
    if (std::exchange(muted_, muted) == muted) return;
    if (auto* speakers = FindService<Speakers>()) speakers->SetVolume(this, HeardVolume());
}

}  // namespace vantry
