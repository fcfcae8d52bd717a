/*
 * Stands in for the server side of the chat: what the service subscribes to are public events a
 * test raises, and what it sends ends up in public lists a test inspects. Mute and removal
 * requests are recorded first and then answered according to one shared switch. The configuration
 * is held here as well, so it can be read at any time or changed with a notification.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/IChatApiService.h"
#include "platform/rx/Observable.h"
#include "protocol/api/ChatMessageRequest.pb.h"
#include "protocol/api/MutePlayerRequest.pb.h"
#include "protocol/api/MutePlayerResponse.pb.h"
#include "protocol/api/RemovePlayerMessagesRequest.pb.h"
#include "protocol/api/RemovePlayerMessagesResponse.pb.h"
#include "protocol/common/ChatMessage.pb.h"
#include "protocol/common/ChatMute.pb.h"

namespace Tovak::Application::Testing {

// The room's chat API as a test drives it: the events are raised by the test, sends and moderator requests
// are kept, and the requests answer at once.
class FakeChatApiService final : public Net::IChatApiService {
public:
    // The accessors return the public events by reference, so raising the member reaches whoever
    // connected through the interface.
    Core::Event<const std::shared_ptr<Api::ChatMessage>&>& ChatMessageReceived() override { return received; }
    Core::Event<const std::string&>& ChatPlayerMessagesRemoveReceived() override { return removed; }
    Core::Event<const std::shared_ptr<Api::ChatMute>&>& ChatMuteReceived() override { return muted; }
    Core::Event<const std::vector<std::shared_ptr<Api::ChatMessage>>&>& ChatHistoryReceived() override {
        return history;
    }
    Core::Event<const Net::ChatGameConfig&>& ChatGameConfigChanged() override { return configChanged; }
    // Keeps a copy and raises nothing. A test that wants the line to come back must raise received
    // itself.
    void SendChatMessage(const Api::ChatMessageRequest& request) override { sent.push_back(request); }
    Net::ApiReply<Api::MutePlayerResponse> SendMutePlayerRequest(
        const Api::MutePlayerRequest& request) override {
        // Recorded before the refusal is checked, so a refused request is counted in the list too.
        mutes.push_back(request);
        if (refuseModeration) {
            // The refusal travels as an error in the reply. The call itself does not throw, so the
            // caller must handle it in its subscription.
            return Rx::Observable<>::Throw<std::shared_ptr<Api::MutePlayerResponse>>(
                std::runtime_error("403 moderator right required"));
        }
        return Rx::Observable<>::Return(std::make_shared<Api::MutePlayerResponse>());
    }
    Net::ApiReply<Api::RemovePlayerMessagesResponse> RemovePlayerMessagesRequest(
        const Api::RemovePlayerMessagesRequest& request) override {
        removals.push_back(request);
        if (refuseModeration) {
            return Rx::Observable<>::Throw<std::shared_ptr<Api::RemovePlayerMessagesResponse>>(
                std::runtime_error("403 moderator right required"));
        }
        // Success is an empty response. The lines are not removed by this; for that the test
        // raises removed with the player's id.
        return Rx::Observable<>::Return(std::make_shared<Api::RemovePlayerMessagesResponse>());
    }
    const Net::ChatGameConfig& ChatGameConfig() const override { return config; }

    // Stores the configuration and raises its change, as the room does.
    void ChangeConfig(Net::ChatGameConfig value) {
        // Stored before it is raised, so a handler that reads ChatGameConfig sees the new value.
        // The event passes the stored member because the argument has been moved from.
        config = std::move(value);
        configChanged.Raise(config);
    }

    Core::Event<const std::shared_ptr<Api::ChatMessage>&> received;
    Core::Event<const std::string&> removed;
    Core::Event<const std::shared_ptr<Api::ChatMute>&> muted;
    Core::Event<const std::vector<std::shared_ptr<Api::ChatMessage>>&> history;
    Core::Event<const Net::ChatGameConfig&> configChanged;
    // Assigning this directly changes the configuration without an event, which is how the fixture
    // sets the starting one. Use ChangeConfig when listeners must hear of it.
    Net::ChatGameConfig config;
    std::vector<Api::ChatMessageRequest> sent;
    // The mute and removal requests fail as the server's refusal does.
    bool refuseModeration = false;
    // In the order sent, refused ones included, and never cleared here, so a test compares sizes
    // across its steps.
    std::vector<Api::MutePlayerRequest> mutes;
    std::vector<Api::RemovePlayerMessagesRequest> removals;
};

}  // namespace Tovak::Application::Testing
