#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/popups/APopUpView.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application {

enum class PlayerProfileViewTabs { Customization = 0 };

namespace PlayerProfileAddresses {
// The profile pop-up's template.
inline constexpr std::string_view PopUp = "Overlay/playerProfilePopUpView";
}  // namespace PlayerProfileAddresses

// The profile pop-up itself (the social views build it), driven by its opener below.
class PlayerProfilePopUpView : public Framework::APopUpView {
public:
    using Level = Di::Level<PlayerProfilePopUpView, Framework::APopUpView>;
    virtual void SetTab(PlayerProfileViewTabs tab) = 0;
};

// The player profile pop-up as the top bar and the side menu open it: at a tab, with an action run once
// when it closes. The pop-up is made from its address under this object the first time it opens; until it
// is made (or where nothing is registered at the address) opening only shows this object.
class PlayerProfileView : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;
    using ProfileTab = PlayerProfileViewTabs;

    ProfileTab currentTab = ProfileTab::Customization;
    // One-shot, forgotten when it has run.
    std::function<void()> DoOnClose;
    std::string _address{PlayerProfileAddresses::PopUp};

    using Level = Di::Level<PlayerProfileView>;

    void Init(std::shared_ptr<Di::Instantiator> instantiator) { instantiator_ = std::move(instantiator); }
    using Injection = Di::Method<&PlayerProfileView::Init>;

    virtual void Open();
    virtual void Close();
    bool IsOpen() const { return open_; }
    // The pop-up once made; none before.
    PlayerProfilePopUpView* PopUp() const { return popUp_.Get(); }

private:
    void Made(const std::shared_ptr<Engine::SceneTemplate>& popUpTemplate);
    void ShowPopUp();
    void Closed();

    std::shared_ptr<Di::Instantiator> instantiator_;
    Engine::Ref<PlayerProfilePopUpView> popUp_;
    bool open_ = false;
    bool loading_ = false;
};

}  // namespace Tovak::Application
