#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace vantry {

/// Plays clips. Whatever it is playing stops when it is disabled.
class AudioSource final : public Component {
public:
    /// What `Play` plays.
    AudioClip clip;
    bool loop = false;
    float volume = 1;

    /// Raised with each clip that is started, whether or not there is a sound card.
    Event<const AudioClip&> started;

    void Describe(Fields& fields) override;

    /// Stops what is playing and starts `clip` from its beginning.
    void Play();
    /// Plays a clip once, over what is playing.
    void PlayOneShot(const AudioClip& effect) { StartClip(effect, false); }
    void Stop();

    /// A loop counts as playing even without a sound card, so that the game takes the same course with and without.
    bool IsPlaying() const;

    /// A muted source plays on unheard.
    bool IsMuted() const { return muted_; }
    void SetMuted(bool muted);

private:
    void OnDisable() override { Stop(); }
    void StartClip(const AudioClip& sound, bool looped);
    float HeardVolume() const { return muted_ ? 0 : volume; }

    bool muted_ = false;
    bool looping_ = false;
};

}  // namespace vantry
