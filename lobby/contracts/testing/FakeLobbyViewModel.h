/*
 * Takes the lobby view model's place in tests. The play, store and toast calls each append one
 * line of text to a shared list in call order, so a test can compare the whole sequence.
 */
#pragma once

#include <string>
#include <vector>

#include "lobby/contracts/ILobbyViewModel.h"

namespace Tovak::Application {

// Records the calls of the lobby's views; a test raises the events itself.
class FakeLobbyViewModel final : public ILobbyViewModel {
public:
    Core::Event<bool>& PlayGameAllowed() override { return playGameAllowed; }
    Core::Event<const std::string&>& ToastMessageShowing() override { return toastMessageShowing; }
    void PlayGame(int roomIndex) override { calls.push_back("PlayGame " + std::to_string(roomIndex)); }
    // Both overloads write the same prefix, so index 7 and id "7" each leave "PlayGame 7".
    void PlayGame(const std::string& roomId) override { calls.push_back("PlayGame " + roomId); }
    void OpenStore() override { calls.emplace_back("OpenStore"); }
    void ShowToastMessage(const std::string& message) override {
        calls.push_back("ShowToastMessage " + message);
        toastMessageShowing.Raise(message);
    }

    Core::Event<bool> playGameAllowed;
    Core::Event<const std::string&> toastMessageShowing;
    std::vector<std::string> calls;
};

}  // namespace Tovak::Application
