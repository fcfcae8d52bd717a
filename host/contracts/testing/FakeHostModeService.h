/*
 * Lets a test play the host mode service without a stream behind it. The commands just append a
 * line to one list, in call order, and the events are public members that the test raises. A call
 * to start or stop therefore completes nothing by itself: the test must raise the matching
 * completion, cancellation or queue event when it wants the story to go on.
 */
#pragma once

#include <string>
#include <vector>

#include "host/contracts/IHostModeService.h"

namespace Tovak::BingoClient {

// Records its calls as lines ("StartStream()", "StopStream(true)", "SetAudioActive(false)",
// "SetStreamPause(true)"); a test raises the events itself.
class FakeHostModeService final : public IHostModeService {
public:
    Core::Event<const std::string&, const Engine::Color&, float>& ShowNotification() override {
        return showNotification;
    }
    Core::Event<>& StartStreamComplete() override { return startStreamComplete; }
    Core::Event<int>& StartStreamCanceled() override { return startStreamCanceled; }
    Core::Event<int>& QueuePositionChange() override { return queuePositionChange; }
    Core::Event<>& StopStreamComplete() override { return stopStreamComplete; }
    Core::Event<const std::shared_ptr<Api::HostAppNotification>&>& HostMessageReceived() override {
        return hostMessageReceived;
    }
    void StartStream() override { calls.emplace_back("StartStream()"); }
    // The flag becomes part of the line, so a stop by the host and any other stop can be told
    // apart in an assertion.
    void StopStream(bool stoppedByHost) override { calls.push_back(Line("StopStream", stoppedByHost)); }
    void SetAudioActive(bool active) override { calls.push_back(Line("SetAudioActive", active)); }
    void SetStreamPause(bool paused) override { calls.push_back(Line("SetStreamPause", paused)); }

    Core::Event<const std::string&, const Engine::Color&, float> showNotification;
    Core::Event<> startStreamComplete;
    Core::Event<int> startStreamCanceled;
    Core::Event<int> queuePositionChange;
    Core::Event<> stopStreamComplete;
    Core::Event<const std::shared_ptr<Api::HostAppNotification>&> hostMessageReceived;
    std::vector<std::string> calls;

private:
    // Spells the flag as a word: Line("StopStream", true) gives "StopStream(true)". Tests compare
    // these texts exactly, so a change of format breaks them.
    static std::string Line(const char* name, bool value) {
        return std::string(name) + (value ? "(true)" : "(false)");
    }
};

}  // namespace Tovak::BingoClient
