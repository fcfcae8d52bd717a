/*
 * Runs the CRM service with scripted server answers and recording fakes, so that a test can play
 * both the server and the player. A test fills the api's answer, fetches it, triggers and shows a
 * pop-up, then calls one of the callbacks kept from the overlay and looks at what the fakes and
 * the log recorded. The answer is copied at each request, so changes to it count from the next
 * request on. The fixture also lends its preferences to the analytics through a global pointer,
 * which it takes back at the end; fixtures must therefore not overlap.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/contracts/testing/FakeRewardedVideoService.h"
#include "app/testing/FakeEventStatusService.h"
#include "app/testing/FakeFeaturePopUps.h"
#include "economy/contracts/testing/FakeCrmTriggerService.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "economy/contracts/testing/FakeXsollaViewModel.h"
#include "economy/crm/CrmService.h"
#include "economy/tests/EconomyTestSupport.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "liveops/contracts/testing/FakeLiveOpsServices.h"
#include "net/testing/FakeApplicationApiService.h"
#include "partners/contracts/testing/FakePartnersViewModel.h"
#include "platform/core/TestDriver.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/native/testing/FakeUrlOpener.h"
#include "platform/rx/Subject.h"
#include "protocol/api/CRMPopupsResponse.pb.h"
#include "protocol/api/ChainOfferClaimResponse.pb.h"
#include "protocol/common/ShowScheduleConfig.pb.h"
#include "room/contracts/testing/FakeRoomServices.h"
#include "social/contracts/testing/FakeFriendInviteViewModel.h"

namespace Tovak::Application::Testing {

using Strings = std::vector<std::string>;

// The session's CRM endpoints as a test scripts them: the fetch answers `fetchReply` (the response set in
// `answer` when none), each report and claim is recorded and answers its own reply.
class CrmApi final : public Net::Testing::FakeApplicationApiService {
public:
    // The transaction is optional so that a claim sent without one can be told from a claim with
    // an empty one.
    struct Claim {
        int itemIndex;
        std::string popupId;
        std::optional<std::string> transactionId;
    };

    Net::ApiReply<Api::CRMPopupsResponse> UpdateCrmPopupsData() override {
        // Counted before the reply is chosen, so a scripted failure counts as a fetch too.
        ++fetches;
        if (fetchReply) {
            return *fetchReply;
        }
        // A fresh copy for each call: a test may go on editing `answer` without changing a
        // response already handed out.
        return Rx::Observable<>::Return(std::make_shared<Api::CRMPopupsResponse>(answer));
    }
    Net::ApiReply<Api::CRMPopupsResponse> SendCrmPopupUserAction(const std::string& popupId,
                                                                 Api::CRMPopupUserAction action) override {
        // Recorded as id, space and action name, for example "p button_click", before the reply is
        // picked, so failed reports are seen as well.
        reports.push_back(popupId + " " + Api::CRMPopupUserAction_Name(action));
        if (reportReply) {
            return *reportReply;
        }
        // A report is answered with the full set of pop-ups, just like a fetch. The pop-up
        // reported stays in it unless the test removes it from `answer`.
        return Rx::Observable<>::Return(std::make_shared<Api::CRMPopupsResponse>(answer));
    }
    Net::ApiReply<Api::ChainOfferClaimResponse> ClaimChainOffer(
        std::int32_t itemIndex, const std::string& popupId,
        const std::optional<std::string>& transactionId) override {
        claims.push_back(Claim{itemIndex, popupId, transactionId});
        // Scripted replies are used up from the front. With two of them queued, the third claim
        // gets an empty response.
        if (!claimReplies.empty()) {
            // Copied out before the erase, which destroys the element.
            auto reply = claimReplies.front();
            claimReplies.erase(claimReplies.begin());
            return reply;
        }
        return Rx::Observable<>::Return(std::make_shared<Api::ChainOfferClaimResponse>());
    }

    Api::CRMPopupsResponse answer;
    std::optional<Net::ApiReply<Api::CRMPopupsResponse>> fetchReply;
    std::optional<Net::ApiReply<Api::CRMPopupsResponse>> reportReply;
    std::vector<Net::ApiReply<Api::ChainOfferClaimResponse>> claimReplies;
    int fetches = 0;
    Strings reports;
    std::vector<Claim> claims;
};

// A pop-up of the lobby, triggered at the lobby's opening, expiring in 2030, whose button closes it.
inline Api::CRMPopup MakePopup(const std::string& id, int priority, Api::GameLocation location = Api::lobby,
                               Api::CRMPopupTrigger trigger = Api::lobby_opened) {
    Api::CRMPopup popup;
    popup.set_popup_id(id);
    popup.set_priority(priority);
    popup.set_location(location);
    popup.set_trigger(trigger);
    popup.set_end_date("2030-01-01T00:00:00.000Z");
    // No type and no button are set here; a test that needs them sets them on the reference that
    // Add returns.
    popup.set_popup_name(id + " name");
    return popup;
}

// The CRM service over recording fakes, on a manual clock; the overlay hands each CRM pop-up to the test.
struct CrmFixture {
    // One pop-up as the overlay received it. The message is a copy, and the callbacks do not run
    // until the test calls them.
    struct Shown {
        Api::CRMPopup popup;
        std::function<void()> confirm;
        std::function<void()> dualConfirm;
        std::function<void()> close;
    };

    CrmFixture() {
        // Must come before the service is built and used, so that events find this fixture's
        // preferences and not those of the machine.
        Framework::AnalyticsEvent::UsePreferences(&counts);
        popUps->onCrmPopUp = [this](const Api::CRMPopup& popup, auto confirm, auto dual, auto close) {
            shown.push_back(Shown{popup, std::move(confirm), std::move(dual), std::move(close)});
            // Ends at once, so showing is over before the test presses a button; a press then runs
            // outside the show stream.
            return Rx::Observable<>::ReturnUnit();
        };
        popUps->onChainOfferPopUp = [this](const Api::PopupChainOffer& offer, auto, auto) {
            chainShown.push_back(offer.popup_info().popup_id());
            return Rx::Observable<>::ReturnUnit();
        };
        CrmCollaborators c;
        c.api = api;
        c.popUps = popUps;
        c.socialPopUps = popUpsFakes.social;
        c.onboardingPopUps = popUpsFakes.onboarding;
        c.partnersPopUps = popUpsFakes.partners;
        c.player = player;
        c.friendInvite = friendInvite;
        c.triggers = triggers;
        c.store = store;
        c.inventory = inventory;
        c.specialOffers = specialOffers;
        c.application = application;
        c.shows = shows;
        c.rewardedVideo = rewardedVideo;
        c.eventStatus = eventStatus;
        c.partners = partners;
        c.goldenBall = goldenBall;
        c.pullTab = pullTab;
        c.loading = loading;
        c.webShop = webShop;
        c.urlOpener = urlOpener;
        // Built here and not beside its declaration, because it needs the collaborators, which are
        // ready once the members have been initialized.
        crm = std::make_shared<CrmService>(std::move(c));
        crm->Inject(errors);
        crm->Initialize();
    }
    ~CrmFixture() {
        // The service stops first, while everything it uses is still alive. Then the global
        // pointer is cleared, as `counts` is about to be destroyed, and the folder goes last.
        crm->Dispose();
        Framework::AnalyticsEvent::UsePreferences(nullptr);
        std::filesystem::remove_all(countsFile.parent_path());
    }

    // Static, since it runs while the members are still being initialized. The process id keeps
    // test programs running side by side apart; within one process the path is the same each time,
    // so the old folder is emptied to let the counts start from nothing.
    static std::filesystem::path FreshFile() {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("economy-crm-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder / "preferences.json";
    }

    // Fetches the answer set in the api; whether the stream gave its one value and ended.
    bool Fetch() {
        int values = 0;
        bool completed = false;
        // Disposed straight after subscribing, so the whole answer has to arrive during Subscribe.
        // A reply that comes later, or an error, makes the result false.
        crm->UpdateCrmPopupsData()
            .Subscribe([&values](Rx::Unit) { ++values; }, [](std::exception_ptr) {},
                       [&completed] { completed = true; })
            .Dispose();
        return values == 1 && completed;
    }
    // The player in room-1 with host-1 live, where a rate-the-show pop-up may show.
    void InARoomThatMayBeRated() {
        // Sets all that the vote needs: a current room, a live host in its schedule and the
        // player's permission to rate.
        Framework::ShowGameModel room;
        room.GameId = "room-1";
        auto schedule = std::make_shared<Api::ShowScheduleConfig>();
        schedule->set_live_host_id("host-1");
        room.ShowScheduleConfig = schedule;
        application->currentRoomGame = room;
        player->canRateShow = true;
    }
    Api::CRMPopup& Add(Api::CRMPopup popup) {
        *api->answer.add_popups() = std::move(popup);
        // The reference points at the stored message, so edits made through it before the next
        // request are part of the answer.
        return *api->answer.mutable_popups(api->answer.popups_size() - 1);
    }
    Strings Triggered() const {
        // Keeps the service's own order, so tests can compare the order as well as the ids.
        Strings ids;
        for (const auto& popup : crm->TriggeredPopups()) {
            ids.push_back(popup->popup_id());
        }
        return ids;
    }
    // The id of each pop-up the overlay was given, in order.
    Strings ShownIds() const {
        Strings ids;
        for (const Shown& one : shown) {
            ids.push_back(one.popup.popup_id());
        }
        return ids;
    }
    // The analytics events' lines that name the hook.
    int Events(const std::string& hook) const { return log.Count("ANALYTICS|" + hook + ","); }

    // Declaration order matters from here on: the log needs the driver's clock, and the
    // preferences need the path made just before them.
    Core::TestDriver driver;
    LogCapture log{driver.Clock()};
    std::filesystem::path countsFile = FreshFile();
    Engine::PreferencesStore counts{countsFile};
    std::shared_ptr<CrmApi> api = std::make_shared<CrmApi>();
    Testing::FakeFeaturePopUps popUpsFakes;
    // The same object as in popUpsFakes, not a second one, so it has to be declared after it.
    std::shared_ptr<FakeEconomyPopUps> popUps = popUpsFakes.economy;
    std::shared_ptr<Framework::FakePlayerService> player = std::make_shared<Framework::FakePlayerService>();
    std::shared_ptr<FakeFriendInviteViewModel> friendInvite = std::make_shared<FakeFriendInviteViewModel>();
    std::shared_ptr<FakeCrmTriggerService> triggers = std::make_shared<FakeCrmTriggerService>();
    std::shared_ptr<FakeStoreViewModel> store = std::make_shared<FakeStoreViewModel>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<FakeSpecialOfferViewModel> specialOffers = std::make_shared<FakeSpecialOfferViewModel>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<FakeShowViewModel> shows = std::make_shared<FakeShowViewModel>();
    std::shared_ptr<FakeRewardedVideoService> rewardedVideo = std::make_shared<FakeRewardedVideoService>();
    std::shared_ptr<FakeEventStatusService> eventStatus = std::make_shared<FakeEventStatusService>();
    std::shared_ptr<FakePartnersViewModel> partners = std::make_shared<FakePartnersViewModel>();
    std::shared_ptr<FakeGoldenBallDropViewModel> goldenBall = std::make_shared<FakeGoldenBallDropViewModel>();
    std::shared_ptr<FakePullTabPartyViewModel> pullTab = std::make_shared<FakePullTabPartyViewModel>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> loading =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    std::shared_ptr<FakeXsollaViewModel> webShop = std::make_shared<FakeXsollaViewModel>();
    std::shared_ptr<Native::FakeUrlOpener> urlOpener = std::make_shared<Native::FakeUrlOpener>();
    // Handed over through Inject and not with the collaborators.
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> errors =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<CrmService> crm;
    // Grows with each showing and is not cleared by the fixture; a test that shows several pop-ups
    // reads the newest with back().
    std::vector<Shown> shown;
    Strings chainShown;
};

}  // namespace Tovak::Application::Testing
