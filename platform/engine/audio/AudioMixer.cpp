/*
 * Builds a tree of volume groups and lets callers drive their levels through named parameters.
 * Create puts the master in the first slot of groups_, where Master() and AddGroup with a null
 * parent expect it. ExposeVolume binds a name to a group; SetFloat and ClearFloat then write or
 * drop that group's override_, which AudioMixerGroup::Volume() prefers to the group's own level.
 * Sources are not notified: they read the gain through their group when they need it.
 */
#include "platform/engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/core/Console.h"
#include "platform/engine/audio/AudioMixerGroup.h"

namespace Tovak::Engine {

// The master is made here rather than in the constructor because weak_from_this() is empty until a
// shared_ptr owns the mixer. std::make_shared cannot reach the private constructors, hence the
// plain new.
std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    auto mixer = std::shared_ptr<AudioMixer>(new AudioMixer(std::move(name)));
    mixer->groups_.push_back(
        std::shared_ptr<AudioMixerGroup>(new AudioMixerGroup("Master", nullptr, mixer->weak_from_this())));
    return mixer;
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name,
                                                      const std::shared_ptr<AudioMixerGroup>& parent) {
    if (parent != nullptr && !Owns(parent)) {
        throw std::invalid_argument("The group \"" + parent->Name() + "\" is not in the mixer \"" + name_ +
                                    "\"");
    }
    // Names are unique across the whole tree, not just among siblings, because FindGroup goes by
    // name alone; "Master" is taken from the start.
    if (FindGroup(name) != nullptr) {
        throw std::invalid_argument("The mixer \"" + name_ + "\" already has a group \"" + name + "\"");
    }
    groups_.push_back(std::shared_ptr<AudioMixerGroup>(
        new AudioMixerGroup(std::move(name), parent != nullptr ? parent : Master(), weak_from_this())));
    return groups_.back();
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    const auto found = std::find_if(groups_.begin(), groups_.end(),
                                    [name](const auto& group) { return group->Name() == name; });
    return found != groups_.end() ? *found : nullptr;
}

void AudioMixer::ExposeVolume(std::string parameter, const std::shared_ptr<AudioMixerGroup>& group) {
    if (group == nullptr || !Owns(group)) {
        throw std::invalid_argument("The parameter \"" + parameter + "\" needs a group of the mixer \"" +
                                    name_ + "\"");
    }
    if (parameters_.contains(parameter)) {
        throw std::invalid_argument("The mixer \"" + name_ + "\" already exposes \"" + parameter + "\"");
    }
    parameters_.emplace(std::move(parameter), group);
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    AudioMixerGroup* group = Exposed(parameter);
    if (group == nullptr || std::isnan(decibels)) {
        Core::Console::Warning("The mixer \"" + name_ + "\" cannot set \"" + std::string(parameter) +
                               "\" to " + std::to_string(decibels) +
                               (group == nullptr ? ": no such parameter" : ""));
        return false;
    }
    // The group's own volume_ stays untouched for ClearFloat to return to. Two parameters exposed
    // on one group share this override, so the last one set wins.
    group->override_ = decibels;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const AudioMixerGroup* group = Exposed(parameter);
    return group != nullptr ? std::optional<float>(group->Volume()) : std::nullopt;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    AudioMixerGroup* group = Exposed(parameter);
    if (group == nullptr) {
        return false;
    }
    group->override_.reset();
    return true;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // The negated comparison also sends NaN to the silent branch. -20 dB gives 10^-1 = 0.1, while
    // -80 dB gives 0, not 0.0001.
    if (!(decibels > SilenceDecibels)) {
        return 0;
    }
    return std::pow(10.0f, decibels / 20);
}

AudioMixerGroup* AudioMixer::Exposed(std::string_view parameter) const {
    const auto found = parameters_.find(parameter);
    return found != parameters_.end() ? found->second.get() : nullptr;
}

bool AudioMixer::Owns(const std::shared_ptr<AudioMixerGroup>& group) const {
    return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

}  // namespace Tovak::Engine
