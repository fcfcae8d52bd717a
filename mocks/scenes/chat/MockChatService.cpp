/*
 * Turns each text the player sends into a chat line and keeps a bounded list of them for the panel
 * to observe.
 */
#include "mocks/scenes/chat/MockChatService.h"

#include "platform/core/Random.h"
#include "protocol/common/ChatMessage.pb.h"

namespace Tovak::Mock {

void MockChatService::Dispose() {
    messages_.Dispose();
    ADisposableService::Dispose();
}

void MockChatService::SetGameConfig(const Net::ChatGameConfig& config) {
    // Stored before the event, so a listener that reads CurrentGameConfig already gets the new
    // settings.
    config_ = config;
    gameConfigChanged_.Raise(config_);
}

void MockChatService::SendMessage(const std::string& text) {
    auto message = std::make_shared<Api::ChatMessage>();
    message->set_message(text);
    message->set_name("Player");
    message->set_frame(Api::PlayerFrameBlue);
    message->set_place(random_->Next(0, 16));
    message->set_player_level(random_->Next(1, 32));
    message->set_profile_image("profile://" + std::to_string(random_->Next(1, 8)));
    Append(std::move(message));
    // Raised after Append, when the list already holds the new line.
    messageSent_.Raise();
}

void MockChatService::Append(Application::ChatMessagePtr message) {
    messages_.Add(std::move(message));
    // One removal is enough because each call adds one line: the 251st pushes out the line at
    // index 0.
    if (messages_.Count() > ChatMessagesSaveLimit) {
        messages_.RemoveAt(0);
    }
}

}  // namespace Tovak::Mock
