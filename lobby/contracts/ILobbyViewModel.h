#pragma once

#include <string>

#include "platform/core/Event.h"

namespace Tovak::Application {

// The lobby as its views see it: whether its play controls take input, its toast, room entry and the store
// button.
class ILobbyViewModel {
public:
    virtual ~ILobbyViewModel() = default;

    // False while the reward sequence runs or a room is being entered, true once play may go on.
    virtual Core::Event<bool>& PlayGameAllowed() = 0;
    // The text of a short message for the lobby's toast.
    virtual Core::Event<const std::string&>& ToastMessageShowing() = 0;
    // Enters the room at that place of the games list.
    virtual void PlayGame(int roomIndex) = 0;
    // Enters the room of that game id; an unknown id does nothing.
    virtual void PlayGame(const std::string& roomId) = 0;
    virtual void OpenStore() = 0;
    virtual void ShowToastMessage(const std::string& message) = 0;
};

}  // namespace Tovak::Application
