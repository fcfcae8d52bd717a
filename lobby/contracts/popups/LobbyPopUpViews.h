#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/popups/APopUpView.h"

namespace Tovak::Application {

class IHostViewModel;

// The lobby's pop-ups that the overlay pop-ups fill before they open; the views land with the lobby.

// Nothing is set on it.
class HostSchedulePopUpView : public Framework::APopUpView {
public:
    using Level = Di::Level<HostSchedulePopUpView, Framework::APopUpView>;
};

// Runs ValidateToken with the entered room token when the player submits it.
class LobbyTokenPopUpView : public Framework::APopUpView {
public:
    using Level = Di::Level<LobbyTokenPopUpView, Framework::APopUpView>;
    std::function<void(const std::string&)> ValidateToken;
};

// Asks whether to move to the host's room.
class MultipleRoomChangePopUpView : public Framework::APopUpView {
public:
    using Level = Di::Level<MultipleRoomChangePopUpView, Framework::APopUpView>;
    virtual void SetData(bool canReturn, std::shared_ptr<IHostViewModel> host,
                         const std::string& currentGameRoom) = 0;
};

// The tutorial's join pop-up, in its two variants (a live host on or none); the tutorial opens, confirms and
// closes it, and the back key does not close it.
class TutorialJoinPopupView : public Framework::APopUpView {
public:
    using Level = Di::Level<TutorialJoinPopupView, Framework::APopUpView>;
    void SetActiveAsClosable(bool) override {}
};

// The winning patterns, opened by the tutorial scene; the back key does not close it.
class WinningPatternsPopupView : public Framework::APopUpView {
public:
    using Level = Di::Level<WinningPatternsPopupView, Framework::APopUpView>;
    void SetActiveAsClosable(bool) override {}
};

}  // namespace Tovak::Application
