/*
 * Fills a chat list with the player's lines and random ones. Both kinds pass through Add, which
 * alone enforces the size limit, so new code must not append to _chatMessages directly. Only
 * SendMessage raises MessageSent; made-up lines show up through the collection itself.
 */
#include "simulators/room/MockChatService.h"

#include <stdexcept>
#include <string_view>

#include "protocol/common/ChatMessage.pb.h"

namespace Tovak::SlotClient {

namespace {

// Repeats weight the draw: 15 of the 51 characters are spaces, which breaks the text into
// word-like pieces.
constexpr std::string_view MadeUpCharacters = " abcde fghij klmno pqrst uvwxyz 0 1 2 3 4 5 6 7 8 9";

}  // namespace

void MockChatService::SetGameConfig(const Net::ChatGameConfig& config) {
    _currentGameConfig = config;
    gameConfigChanged_.Raise(_currentGameConfig);
}

void MockChatService::SendMessage(const std::string& text) {
    auto message = std::make_shared<Api::ChatMessage>();
    message->set_message(text);
    message->set_name("Player");
    message->set_place(random_.Next(16));
    Add(std::move(message));
    // Raised after Add, so a handler finds the new line already in the list.
    messageSent_.Raise();
}

bool MockChatService::IsChatLevelLocked() const {
    throw std::logic_error("MockChatService.IsChatLevelLocked is not implemented");
}

// A count of zero or less adds nothing.
void MockChatService::EmulateChatHistory(int count) {
    for (int made = 0; made < count; ++made) {
        Add(MadeUpMessage());
    }
}

void MockChatService::EmulateChatMessageTimer(std::int64_t /*tick*/) {
    Add(MadeUpMessage());
}

void MockChatService::Add(Application::ChatMessagePtr message) {
    _chatMessages.Add(std::move(message));
    // One line comes in per call, so one removal is enough: the 251st line pushes out the oldest,
    // at index 0.
    if (_chatMessages.Count() > ChatMessagesSaveLimit) {
        _chatMessages.RemoveAt(0);
    }
}

Application::ChatMessagePtr MockChatService::MadeUpMessage() {
    auto message = std::make_shared<Api::ChatMessage>();
    std::string text;
    const int length = random_.Next(4, 30);
    for (int at = 0; at < length; ++at) {
        text += MadeUpCharacters[static_cast<std::size_t>(
            random_.Next(static_cast<int>(MadeUpCharacters.size())))];
    }
    message->set_message(text);
    message->set_name("Name");
    message->set_frame(Api::PlayerFrameBlue);
    message->set_place(random_.Next(8));
    message->set_player_level(random_.Next(1, 32));
    message->set_profile_image("profile://" + std::to_string(random_.Next(1, 8)));
    return message;
}

}  // namespace Tovak::SlotClient
