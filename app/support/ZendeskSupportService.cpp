/*
 * Runs one support desk opening at a time on a copy of the "Zendesk" template. Each public opening
 * first sets the data provider, then Open replaces the earlier copy, waits for its SDK to settle,
 * attaches the handlers and shows the screen. From there the SDK's events drive the work: support
 * opened sends the hidden fields, a ticket response is passed on to listeners and analytics, and
 * closing tears the copy down. The opening number and the reference to the copy tell a waiting
 * opening whether it is still the current one.
 */
#include "app/support/ZendeskSupportService.h"

#include <stdexcept>
#include <utility>

#include "app/popups/CannedErrorPopUps.h"
#include "app/popups/NoMailProgramPopUp.h"
#include "app/support/ZendeskHelper.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/GenericErrorPopupId.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/logging/Log.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/tasks/FrameWaits.h"

namespace Tovak::Application {

// The providers fill none of these names. Skipping them keeps ParseCustomFields from warning about
// each one the table lists, at every opening.
const std::set<std::string, std::less<>>& ZendeskSupportService::IgnoredFields() {
    static const std::set<std::string, std::less<>> fields{"Assignee", "Description",   "Group", "Priority",
                                                           "Subject",  "Ticket status", "Type"};
    return fields;
}

ZendeskSupportService::ZendeskSupportService(ZendeskSupportCollaborators collaborators)
    : collaborators_(std::move(collaborators)) {
    // Checked once here, so the openings can dereference the collaborators without a test of their
    // own. The clock is a plain pointer and must outlive the service.
    if (collaborators_.resources == nullptr || collaborators_.preferences == nullptr ||
        collaborators_.device == nullptr || collaborators_.clock == nullptr ||
        !collaborators_.genericPopUps) {
        throw std::invalid_argument(
            "The support desk needs the resources, preferences, device, clock and pop-ups");
    }
}

// TearDown empties the reference to the copy, so an opening still waiting counts as replaced and
// no longer touches its SDK.
void ZendeskSupportService::Dispose() {
    ADisposableService::Dispose();
    zendeskPrefab.reset();
    TearDown();
}

void ZendeskSupportService::OpenSupport() {
    // Set before Open, because OnSupportOpened reads it later, once the SDK reports its screen.
    ZendeskDataProvider =
        std::make_shared<BaseZendeskDataProvider>(*collaborators_.device, *collaborators_.clock);
    Open(Screen::CreateRequest, CancelWithService()).Forget();
}

Tasks::Task<> ZendeskSupportService::OpenGiftCardTicket() {
    ZendeskDataProvider =
        std::make_shared<ZendeskGiftCardDataProvider>(*collaborators_.device, *collaborators_.clock);
    return Open(Screen::GiftCardRequest, CancelWithService());
}

void ZendeskSupportService::OpenHelpCenter() {
    // The help center also gets the gift card provider, so "Additional Info" is among its fields.
    ZendeskDataProvider =
        std::make_shared<ZendeskGiftCardDataProvider>(*collaborators_.device, *collaborators_.clock);
    Open(Screen::HelpCenter, CancelWithService()).Forget();
}

Tasks::Task<> ZendeskSupportService::Open(Screen screen, Tasks::CancellationToken token) {
    // The load comes before the teardown: when it throws, an earlier copy is still standing.
    LoadTemplate();
    TearDown();
    ZendeskMain& copy = *Engine::Instantiate(zendeskPrefab->Root()).GetComponent<ZendeskMain>();
    // Keeps the copy alive when another scene is loaded while the desk is open.
    copy.Object().DontDestroyOnLoad();
    zendeskInstance = &copy;
    // The number is needed beside the reference: when opening 2 starts while 1 waits,
    // zendeskInstance is set again, but to the second copy, and only 1 != 2 shows the first that
    // it is over.
    const int opening = ++openings_;
    Support::ISupportDeskSdk* sdk = copy.Sdk();
    // The template had no factory, or the factory gave null. The useless copy is removed before
    // the throw.
    if (sdk == nullptr) {
        TearDown();
        throw std::runtime_error("[Zendesk] The support desk object has no SDK.");
    }
    ResetStoredUserDataOnce(*sdk);
    // A copy that a later opening replaced, or that is gone, ends its opening quietly.
    const auto replaced = [this, opening] { return opening != openings_ || !zendeskInstance; };
    // The replaced test must come first: `sdk` is a plain pointer owned by the copy and may be
    // gone with it. Returning true ends the wait, and the check after it leaves.
    const auto started = [replaced, sdk] {
        if (replaced()) {
            return true;
        }
        const Support::InitialisationStatus status = sdk->Status();
        return status == Support::InitialisationStatus::Initialised ||
               status == Support::InitialisationStatus::Failed;
    };
    co_await Tasks::WaitUntil(started, token);
    if (replaced()) {
        co_return;
    }
    // The handlers are attached before a screen is opened, so its events find them in place. Their
    // ids are kept for TearDown to remove.
    closed_ = sdk->Closed().Add([this] { TearDown(); });
    supportOpened_ = sdk->SupportOpened().Add([this] { OnSupportOpened(); });
    ticketSent_ = sdk->TicketSent().Add(
        [this](const Support::TicketResponse& response) { OnTicketResponse(response); });
    openFailed_ =
        sdk->OpenFailed().Add([this](const Support::OpenFailure& failure) { OnOpenFailed(failure); });
    // After a failed start the teardown leaves no copy, so the replaced check after this block
    // ends the opening before a screen is asked for.
    if (sdk->Status() == Support::InitialisationStatus::Failed) {
        TearDown();
        // Nobody waits for the pop-up; it ends with its close.
        const CannedErrorPopUp row = FindCannedErrorPopUp(Framework::GenericErrorPopupId::SomethingWentWrong);
        (void)collaborators_.genericPopUps()
            ->ShowErrorPopUp(std::string(FailedToLoadMessage), nullptr, std::string(row.title),
                             std::string(row.button), false)
            .Subscribe([](Rx::Unit) {}, [](std::exception_ptr error) { Framework::Log::Error(error); });
    }
    if (replaced()) {
        co_return;
    }
    switch (screen) {
        case Screen::CreateRequest:
            sdk->OpenCreateRequest("");
            break;
        case Screen::HelpCenter:
            sdk->OpenHelpCenter();
            break;
        case Screen::GiftCardRequest:
            sdk->OpenCreateRequest("");
            // The description goes to the request just opened, so it follows OpenCreateRequest.
            sdk->SetDescription(GiftCardDescription);
            break;
    }
}

void ZendeskSupportService::ResetStoredUserDataOnce(Support::ISupportDeskSdk& sdk) {
    Engine::PreferencesStore& preferences = *collaborators_.preferences;
    // The mark is written after the deletion, so a deletion that throws is tried again at the next
    // opening.
    if (preferences.GetInt(ResetPreference) == 0) {
        sdk.DeleteAllEndUserInfo();
        preferences.SetInt(ResetPreference, 1);
    }
}

void ZendeskSupportService::LoadTemplate() {
    if (zendeskPrefab != nullptr) {
        return;
    }
    zendeskPrefab = collaborators_.resources->Load<Engine::SceneTemplate>(TemplateName);
    // Only a template whose root carries a ZendeskMain is kept, which lets Open dereference that
    // component on the copy. Otherwise the template is dropped, so that the next opening loads
    // again instead of reusing it.
    if (zendeskPrefab == nullptr || zendeskPrefab->Root().GetComponent<ZendeskMain>() == nullptr) {
        zendeskPrefab.reset();
        throw std::runtime_error(
            "[Zendesk] Failed to load Zendesk prefab. Ensure it exists in the Resources folder and is "
            "properly "
            "configured.");
    }
}

Support::ISupportDeskSdk* ZendeskSupportService::Sdk() const {
    ZendeskMain* live = zendeskInstance.Get();
    return live != nullptr ? live->Sdk() : nullptr;
}

// Can be called at any time, also with no copy, when it only clears what is left. The handlers are
// removed while the copy still owns its SDK, and only then is the object destroyed. openings_
// stays as it is; the empty reference marks the opening as over.
void ZendeskSupportService::TearDown() {
    if (Support::ISupportDeskSdk* sdk = Sdk()) {
        if (closed_) {
            sdk->Closed().Remove(*closed_);
        }
        if (supportOpened_) {
            sdk->SupportOpened().Remove(*supportOpened_);
        }
        if (ticketSent_) {
            sdk->TicketSent().Remove(*ticketSent_);
        }
        if (openFailed_) {
            sdk->OpenFailed().Remove(*openFailed_);
        }
    }
    closed_.reset();
    supportOpened_.reset();
    ticketSent_.reset();
    openFailed_.reset();
    if (ZendeskMain* live = zendeskInstance.Get()) {
        live->Object().Destroy();
    }
    zendeskInstance.Reset();
}

void ZendeskSupportService::OnSupportOpened() {
    Support::ISupportDeskSdk* sdk = Sdk();
    if (sdk == nullptr) {
        return;
    }
    const std::map<std::string, std::string> provided = ZendeskDataProvider != nullptr
                                                            ? ZendeskDataProvider->GetFields()
                                                            : std::map<std::string, std::string>();
    // Without a table the SDK still gets a map, an empty one.
    sdk->SetInvisibleCustomFields(
        ZendeskHelper::ParseCustomFields(sdk->CustomFieldsCsv(), provided, IgnoredFields()));
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::support_opened,
        Framework::AnalyticsData{{"name", sdk->GetUserName()}, {"email", sdk->GetUserEmail()}});
}

// Does not tear the copy down; it stays until the SDK closes, a later opening or disposal.
void ZendeskSupportService::OnOpenFailed(const Support::OpenFailure& failure) {
    // The address is shown, never logged; nobody waits for the pop-up.
    (void)ShowNoMailProgramPopUp(*collaborators_.genericPopUps(), NoMailProgramTitle, failure.supportEmail)
        .Subscribe([](Rx::Unit) {}, [](std::exception_ptr error) { Framework::Log::Error(error); });
}

void ZendeskSupportService::OnTicketResponse(const Support::TicketResponse& response) {
    Support::ISupportDeskSdk* sdk = Sdk();
    // Read before the event is raised: a listener may open support again, which destroys this copy
    // and its SDK.
    const std::string name = sdk != nullptr ? sdk->GetUserName() : std::string();
    const std::string email = sdk != nullptr ? sdk->GetUserEmail() : std::string();
    // Raised with or without an error reason; only the analytics event carries the difference.
    onTicketSent_.Raise();
    Framework::AnalyticsData data{{"name", name}, {"email", email}};
    if (response.errorReason) {
        data.Set("error", *response.errorReason);
    }
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::support_ticket_sent, data);
}

}  // namespace Tovak::Application
