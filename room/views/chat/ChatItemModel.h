#pragma once

#include "framework/list/ListParams.h"
#include "room/contracts/IChatViewModel.h"

namespace Tovak::Application::Views {

// One item of a chat list: its line, and whether its row must be measured again.
class ChatItemModel {
public:
    explicit ChatItemModel(ChatMessagePtr message) : _message(std::move(message)) {}
    // A list may hold items of a kind of its own (the host's player-events items).
    virtual ~ChatItemModel() = default;

    const ChatMessagePtr& Message() const { return _message; }
    // Another line marks the row for measuring.
    void SetMessage(ChatMessagePtr message) {
        if (message != _message) {
            _message = std::move(message);
            HasPendingSizeChange = true;
        }
    }

    bool HasPendingSizeChange = true;

private:
    ChatMessagePtr _message;
};

// The chat lists' settings: the row template and the list's layout, and a cap nothing reads.
struct ChatParams : Framework::ListParams {
    int _maxItems = 1000;
    // The widest a sender's name may be in a row; 0 for no cut.
    float nameWidth = 0;
};

}  // namespace Tovak::Application::Views
