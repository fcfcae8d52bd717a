#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Tovak::Engine {

class AudioMixer;

// A group of an audio mixer: the sources routed to it and the groups under it pass through its volume, and it
// passes on to its parent; the master group has none. Volumes are in decibels: 0 dB leaves a sound as it is,
// -80 dB and below silence it. Made by AudioMixer::AddGroup. Main thread only.
class AudioMixerGroup {
public:
    const std::string& Name() const { return name_; }
    // Null for the master group.
    AudioMixerGroup* Parent() const { return parent_.get(); }
    // Null once the mixer is gone (the group still routes and keeps its level).
    std::shared_ptr<AudioMixer> Mixer() const { return mixer_.lock(); }

    // The level now: the value an exposed parameter has set, else the group's own level.
    float Volume() const { return override_.value_or(volume_); }
    // The group's own level, the one that clearing its exposed parameter returns to.
    void SetVolume(float decibels);

    // This group's volume as a factor.
    float Gain() const;
    // The product of the gains from this group up to the master: what a source routed here is multiplied by.
    float EffectiveGain() const;

private:
    friend class AudioMixer;

    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent,
                    std::weak_ptr<AudioMixer> mixer);

    std::string name_;
    std::shared_ptr<AudioMixerGroup> parent_;
    std::weak_ptr<AudioMixer> mixer_;
    float volume_ = 0;
    std::optional<float> override_;
};

}  // namespace Tovak::Engine
