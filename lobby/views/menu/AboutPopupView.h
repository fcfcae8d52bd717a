#pragma once

#include <memory>
#include <string_view>

#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/popups/APopUpView.h"
#include "framework/popups/PopUpTextView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/native/IClipboard.h"
#include "platform/native/IUrlOpener.h"

namespace Tovak::Application::Views {

// The about pop-up: the maker's site, terms and privacy policy in the browser, the account deletion, and
// the player's id, which a tap copies to the clipboard with a "copied" tooltip.
class AboutPopupView : public Framework::APopUpView {
public:
    static constexpr std::string_view Play = "Play";

    Engine::Ref<Engine::Button> _buttonTovakWebsite;
    Engine::Ref<Engine::Button> _buttonTerms;
    Engine::Ref<Engine::Button> _buttonPrivacy;
    Engine::Ref<Engine::Button> _buttonDeleteAccount;
    Engine::Ref<Engine::Label> _playerId;
    Engine::Ref<Engine::Button> _playerIdButton;
    Engine::Ref<Engine::Animator> _idTooltipAnimator;
    using Level = Di::Level<AboutPopupView, Framework::APopUpView>;
    using References =
        Engine::References<&AboutPopupView::_buttonTovakWebsite, &AboutPopupView::_buttonTerms,
                           &AboutPopupView::_buttonPrivacy, &AboutPopupView::_buttonDeleteAccount,
                           &AboutPopupView::_playerId, &AboutPopupView::_playerIdButton,
                           &AboutPopupView::_idTooltipAnimator>;

    AboutPopupView() = default;
    AboutPopupView(const AboutPopupView& other) = default;

    // The URL opener takes the pages to the browser; the clipboard takes the id.
    void Init(std::shared_ptr<Framework::IGenericPopUpViewModel> genericPopUpViewModel,
              Di::Optional<Native::IUrlOpener> urlOpener, Di::Optional<Native::IClipboard> clipboard);
    using Injection = Di::Method<&AboutPopupView::Init>;

protected:
    void OnStart() override;

private:
    void OnTap(const Engine::Ref<Engine::Button>& button, std::function<void()> action);
    void OpenPage(const std::string& url);

    std::shared_ptr<Framework::IGenericPopUpViewModel> _genericPopUpViewModel;
    std::shared_ptr<Native::IUrlOpener> urlOpener_;
    std::shared_ptr<Native::IClipboard> clipboard_;
};

}  // namespace Tovak::Application::Views
