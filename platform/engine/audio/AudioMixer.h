#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tovak::Engine {

class AudioMixerGroup;

// A mixer built in code: a tree of groups under the master group ("Master"), and parameters exposed by name,
// each bound to the volume of one group, in decibels. Sources route to a group (AudioSource::
// SetOutputAudioMixerGroup); what they play is scaled by that group's effective gain. Groups hold their
// parents, so a group handed to a source stays usable after the mixer. Main thread only.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    // The level that counts as silence: gains at or below it are 0.
    static constexpr float SilenceDecibels = -80;

    static std::shared_ptr<AudioMixer> Create(std::string name);

    const std::string& Name() const { return name_; }
    const std::shared_ptr<AudioMixerGroup>& Master() const { return groups_.front(); }
    // The groups, the master first, then in the order they were added.
    const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return groups_; }

    // A new group under the parent (the master when null). Throws std::invalid_argument for a parent of
    // another mixer or a name already taken.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name,
                                              const std::shared_ptr<AudioMixerGroup>& parent = {});
    // Null when there is no group of that name.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;

    // Exposes the group's volume under the parameter name. Throws std::invalid_argument for a group of
    // another mixer or a name already exposed.
    void ExposeVolume(std::string parameter, const std::shared_ptr<AudioMixerGroup>& group);
    // Sets an exposed parameter, in decibels. False, with a console warning, for an unknown parameter or NaN.
    bool SetFloat(std::string_view parameter, float decibels);
    // The parameter's value now (its group's own level unless set); none for an unknown parameter.
    std::optional<float> GetFloat(std::string_view parameter) const;
    // Returns the parameter to its group's own level. False for an unknown parameter.
    bool ClearFloat(std::string_view parameter);

    // Decibels as a factor: 10^(dB / 20), and 0 at SilenceDecibels and below (and for NaN).
    static float DecibelsToGain(float decibels);

private:
    explicit AudioMixer(std::string name);
    AudioMixerGroup* Exposed(std::string_view parameter) const;
    bool Owns(const std::shared_ptr<AudioMixerGroup>& group) const;

    std::string name_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, std::shared_ptr<AudioMixerGroup>, std::less<>> parameters_;
};

}  // namespace Tovak::Engine
