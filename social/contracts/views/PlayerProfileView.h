#pragma once

#include <functional>

#include "platform/engine/scene/Component.h"

namespace Tovak::Application {

// The player profile pop-up as the top bar and the side menu open it: at a tab, with an action run once
// when it closes. A stand-in until the profile's own screen exists: opening shows its object, closing hides
// it and runs the action.
class PlayerProfileView : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    enum class ProfileTab { Profile, Customization };

    ProfileTab currentTab = ProfileTab::Profile;
    // One-shot, forgotten when it has run.
    std::function<void()> DoOnClose;

    void Open();
    void Close();
    bool IsOpen() const { return open_; }

private:
    bool open_ = false;
};

}  // namespace Tovak::Application
