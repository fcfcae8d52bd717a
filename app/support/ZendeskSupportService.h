#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "app/contracts/ISupportService.h"
#include "app/support/ZendeskDataProviders.h"
#include "app/support/ZendeskMain.h"
#include "framework/ADisposableService.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Core {
class IClock;
}  // namespace Tovak::Core

namespace Tovak::Engine {
class Device;
class PreferencesStore;
class Resources;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class IGenericPopUpViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Application {

// What the support desk stands on. The generic pop-ups are reached through a function because they
// themselves open support on confirm.
struct ZendeskSupportCollaborators {
    std::shared_ptr<Engine::Resources> resources;
    std::shared_ptr<Engine::PreferencesStore> preferences;
    std::shared_ptr<Engine::Device> device;
    const Core::IClock* clock = nullptr;
    std::function<std::shared_ptr<Framework::IGenericPopUpViewModel>()> genericPopUps;
};

// The support desk over the SDK's interface object, the resource "Zendesk": each opening loads the template
// once, makes a fresh copy (tearing an earlier one down; the first copy on a device clears the SDK's stored
// user data), waits frame by frame until the SDK has started, and opens its screen with the hidden fields of
// its data provider. The copy is torn down when the player closes the SDK's screens, when the SDK fails to
// start (an error pop-up), when a later opening replaces it (the earlier opening then ends quietly) and at
// disposal. A screen the SDK could not show (no mail program on the desktop) gives an information pop-up
// with the address to write to. Main thread only.
class ZendeskSupportService final : public Framework::ADisposableService, public ISupportService {
public:
    static constexpr std::string_view TemplateName = "Zendesk";
    static constexpr std::string_view ResetPreference = "ZendeskReseted";
    static constexpr std::string_view FailedToLoadMessage =
        "Failed to load support page. Please try again later.";
    static constexpr std::string_view GiftCardDescription =
        "[Amazon Gift Card] I am a winner of Amazon gift card drawing and I would like to claim my prize. I "
        "have "
        "read and agreed with Sweepstakes and Contest rules";
    static constexpr std::string_view NoMailProgramTitle = "CONTACT US";
    static const std::set<std::string, std::less<>>& IgnoredFields();

    explicit ZendeskSupportService(ZendeskSupportCollaborators collaborators);

    void Dispose() override;

    void OpenSupport() override;
    Tasks::Task<> OpenGiftCardTicket() override;
    void OpenHelpCenter() override;
    Core::Event<>& OnTicketSent() override { return onTicketSent_; }

    // The provider of the hidden fields, set by each opening.
    std::shared_ptr<IZendeskDataProvider> ZendeskDataProvider;

private:
    enum class Screen { CreateRequest, HelpCenter, GiftCardRequest };

    Tasks::Task<> Open(Screen screen, Tasks::CancellationToken token);
    // Clears the SDK's stored user data the first time on this device.
    void ResetStoredUserDataOnce(Support::ISupportDeskSdk& sdk);
    void LoadTemplate();
    void TearDown();
    void OnSupportOpened();
    void OnTicketResponse(const Support::TicketResponse& response);
    void OnOpenFailed(const Support::OpenFailure& failure);
    Support::ISupportDeskSdk* Sdk() const;

    ZendeskSupportCollaborators collaborators_;
    std::shared_ptr<Engine::SceneTemplate> zendeskPrefab;
    Engine::Ref<ZendeskMain> zendeskInstance;
    // Counts the copies made; an opening knows its own by its number.
    int openings_ = 0;
    std::optional<Core::EventHandlerId> closed_;
    std::optional<Core::EventHandlerId> supportOpened_;
    std::optional<Core::EventHandlerId> ticketSent_;
    std::optional<Core::EventHandlerId> openFailed_;
    Core::Event<> onTicketSent_;
};

}  // namespace Tovak::Application
