/*
 * Turns a group's decibel level into a linear factor and multiplies it with those of its
 * ancestors.
 */
#include "platform/engine/audio/AudioMixerGroup.h"

#include <utility>

#include "platform/engine/audio/AudioMixer.h"

namespace Tovak::Engine {

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent,
                                 std::weak_ptr<AudioMixer> mixer)
    : name_(std::move(name)), parent_(std::move(parent)), mixer_(std::move(mixer)) {}

void AudioMixerGroup::SetVolume(float decibels) {
    volume_ = decibels;
}

float AudioMixerGroup::Gain() const {
    return AudioMixer::DecibelsToGain(Volume());
}

float AudioMixerGroup::EffectiveGain() const {
    float gain = 1;
    // A silent group ends the walk early, as the product stays 0 from there. A group at -20 dB
    // under a parent at -20 dB gives 0.1 * 0.1 = 0.01.
    for (const AudioMixerGroup* group = this; group != nullptr && gain > 0; group = group->parent_.get()) {
        gain *= group->Gain();
    }
    return gain;
}

}  // namespace Tovak::Engine
