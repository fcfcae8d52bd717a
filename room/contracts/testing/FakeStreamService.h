/*
 * Stands in for the stream service in tests: each setter appends a line to `calls`, and the events
 * are public fields that the overrides return. The setters raise no event, so switching the stream
 * on does not report a joined channel until the test raises that event. The chroma key flag is the
 * one piece of state a setter changes. The log is a plain vector owned by this fake, so its order
 * covers this object's calls alone.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "room/contracts/IStreamService.h"

namespace Tovak::Application {

// Records its calls as lines ("SetStreamActive(true)", "SetLocalVideoSurface(Surface)", "SetPause(false)");
// a test raises the events itself.
class FakeStreamService final : public IStreamService {
public:
    Core::Event<const std::string&, int>& ChannelBusy() override { return channelBusy; }
    Core::Event<const std::string&>& ChannelJoinError() override { return channelJoinError; }
    Core::Event<>& ChannelJoined() override { return channelJoined; }
    Core::Event<>& ChannelDisconnected() override { return channelDisconnected; }
    Core::Event<>& PauseDisconnected() override { return pauseDisconnected; }
    bool IsChromaKey() const override { return isChromaKey; }
    Core::Event<>& ChromaKeyUpdated() override { return chromaKeyUpdated; }
    Core::Event<const StreamStats&>& StreamStatsUpdate() override { return streamStatsUpdate; }
    // The surface is not recorded: the line is the bare method name.
    void SetLocalVideoSurface(Engine::SceneObject&) override { calls.emplace_back("SetLocalVideoSurface"); }
    void SetStreamActive(bool active) override { calls.push_back(Line("SetStreamActive", active)); }
    // Keeps the flag as well, so IsChromaKey answers with the last value set. ChromaKeyUpdated is
    // not raised; a test that needs listeners to react raises it after this call.
    void SetChromaKeyActive(bool active) override {
        isChromaKey = active;
        calls.push_back(Line("SetChromaKeyActive", active));
    }
    void SetStreamSound(bool enabled) override { calls.push_back(Line("SetStreamSound", enabled)); }
    void SetPause(bool paused) override { calls.push_back(Line("SetPause", paused)); }

    Core::Event<const std::string&, int> channelBusy;
    Core::Event<const std::string&> channelJoinError;
    Core::Event<> channelJoined;
    Core::Event<> channelDisconnected;
    Core::Event<> pauseDisconnected;
    Core::Event<> chromaKeyUpdated;
    Core::Event<const StreamStats&> streamStatsUpdate;
    bool isChromaKey = false;
    std::vector<std::string> calls;

private:
    // Builds the line for a setter with one bool: "SetPause" and false give "SetPause(false)".
    // Tests compare these strings exactly, so a changed format breaks their expectations.
    static std::string Line(const char* name, bool value) {
        return std::string(name) + (value ? "(true)" : "(false)");
    }
};

}  // namespace Tovak::Application
