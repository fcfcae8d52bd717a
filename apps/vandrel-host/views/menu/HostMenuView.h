#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IAudioViewModel.h"
#include "framework/ui/Dropdown.h"
#include "framework/views/ADisposableView.h"
#include "host/contracts/IHostApplicationViewModel.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/Slider.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "platform/native/IClipboard.h"
#include "platform/native/IUrlOpener.h"
#include "room/contracts/IShowViewModel.h"

namespace Tovak::Api {
class Round;
}  // namespace Tovak::Api

namespace Tovak::HostApplication::Views {

// The host's settings and support panel: music and sounds, the newcomers' threshold (stored when its whole
// value changes), the diagnostic text and the account's id to the clipboard, a support mail with the
// diagnostic text, the watched room's name and the way into recognition mode.
class HostMenuView : public Framework::ADisposableView {
public:
    static constexpr const char* MailSubject = "HOST APP Request";
    static constexpr const char* MailBody = "Please, describe the issue: \n\n";
    static constexpr const char* NoRoundId = "Id is null or empty";

    HostMenuView() = default;
    HostMenuView(const HostMenuView& other);

    Engine::Ref<Engine::Slider> _lowLevelSlider;
    Engine::Ref<Engine::AText> _lowLevelText;
    Engine::Ref<Engine::Toggle> _toggleSound;
    Engine::Ref<Engine::Toggle> _toggleMusic;
    Engine::Ref<Engine::Button> _copyButton;
    Engine::Ref<Engine::Button> _mailButton;
    Engine::Ref<Engine::Button> _copyDeviceIdButton;
    Engine::Ref<Engine::Button> _recognitionModeButton;
    Engine::Ref<Engine::AText> _roomName;
    // The show's rooms, and the switch to the one selected.
    Engine::Ref<Framework::Dropdown> _changeRoomDropdown;
    Engine::Ref<Engine::Button> _changeRoomButton;
    // The support mail's recipients: the build's setting (VANDREL_HOST_SUPPORT_RECIPIENTS, ";" between
    // addresses), none by default.
    static std::vector<std::string> SupportRecipients();
    std::vector<std::string> _supportRecipients = SupportRecipients();
    using Level = Di::Level<HostMenuView, Framework::ADisposableView>;
    using References = Engine::References<
        &HostMenuView::_lowLevelSlider, &HostMenuView::_lowLevelText, &HostMenuView::_toggleSound,
        &HostMenuView::_toggleMusic, &HostMenuView::_copyButton, &HostMenuView::_mailButton,
        &HostMenuView::_copyDeviceIdButton, &HostMenuView::_recognitionModeButton, &HostMenuView::_roomName,
        &HostMenuView::_changeRoomDropdown, &HostMenuView::_changeRoomButton>;

    void Init(Di::Optional<Framework::IAudioService> audioService,
              Di::Optional<IHostApplicationViewModel> hostApplicationViewModel,
              Di::Optional<Native::IClipboard> clipboard, Di::Optional<Native::IUrlOpener> urlOpener,
              Di::Optional<Framework::IAudioViewModel> audioState = {},
              Di::Optional<Application::IShowViewModel> showViewModel = {});
    using Injection = Di::Method<&HostMenuView::Init>;

    std::string CreateDebugMessage() const;
    // The diagnostic text of the two rounds at that moment (UTC).
    static std::string DebugMessage(const Api::Round* round, const Api::Round* nextRound,
                                    Core::DateTime utcNow);
    // The support mail's link for the recipients and the diagnostic text.
    static std::string MailLink(const std::vector<std::string>& recipients, const std::string& debugMessage);
    // The text URL-escaped as a form value, then every "+" as "%20".
    static std::string EscapeUrl(const std::string& text);
    void HostApplicationViewModelOnRoomNameChanged(const std::string& roomName);
    // Rebuilds the room dropdown from the show's rooms.
    void UpdateRooms();

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Framework::IAudioService> _audioService;
    std::shared_ptr<IHostApplicationViewModel> _hostApplicationViewModel;
    std::shared_ptr<Native::IClipboard> _clipboard;
    std::shared_ptr<Native::IUrlOpener> _urlOpener;
    // The audio service's music and sound switches, which the toggles start at.
    std::shared_ptr<Framework::IAudioViewModel> _audioState;
    std::shared_ptr<Application::IShowViewModel> _showService;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
};

}  // namespace Tovak::HostApplication::Views
