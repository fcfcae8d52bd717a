// The CRM and the chain offers over the local back end, the real REST session, the store and the local
// platform store, as the play program runs them.
#include <gmock/gmock.h>

#include "app/contracts/testing/FakeRewardedVideoService.h"
#include "app/testing/FakeEventStatusService.h"
#include "app/testing/FakeFeaturePopUps.h"
#include "backend/areas/CrmArea.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "economy/contracts/testing/FakeXsollaViewModel.h"
#include "economy/crm/ChainOfferService.h"
#include "economy/crm/CrmService.h"
#include "economy/tests/StoreBackendFixture.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "liveops/contracts/testing/FakeLiveOpsServices.h"
#include "partners/contracts/testing/FakePartnersViewModel.h"
#include "platform/native/testing/FakeUrlOpener.h"
#include "protocol/common/CRMPopup.pb.h"
#include "protocol/common/PopupChainOffer.pb.h"
#include "room/contracts/testing/FakeRoomServices.h"
#include "social/contracts/testing/FakeFriendInviteViewModel.h"

namespace Tovak::Application::Testing {
namespace {

using Backend::CrmArea;
using ::testing::ElementsAre;
using Strings = std::vector<std::string>;

// Puts a real CrmService and ChainOfferService on top of the store fixture. What is used here but
// not declared here, such as api, store, inventory, driver and backend, comes from the base class;
// the features around the CRM are fakes. Tests drive the streams with Run and then compare the
// services' state with what the back end recorded.
class CrmBackendTest : public StoreBackendTest {
protected:
    CrmBackendTest() {
        // Stands in for the overlay: it notes the id, keeps the confirm callback for the test to
        // press later and ends at once. A later pop-up replaces lastConfirm.
        overlay->onCrmPopUp = [this](const Api::CRMPopup& popup, auto confirm, auto, auto) {
            shownIds.push_back(popup.popup_id());
            lastConfirm = std::move(confirm);
            return Rx::Observable<>::ReturnUnit();
        };
        CrmCollaborators c;
        c.api = api;
        c.popUps = overlay;
        c.socialPopUps = overlayFakes.social;
        c.onboardingPopUps = overlayFakes.onboarding;
        c.partnersPopUps = overlayFakes.partners;
        c.player = player;
        c.friendInvite = std::make_shared<FakeFriendInviteViewModel>();
        c.triggers = crm;
        c.store = store;
        c.inventory = inventory;
        c.specialOffers = std::make_shared<FakeSpecialOfferViewModel>();
        c.application = std::make_shared<Framework::FakeApplicationService>();
        c.shows = std::make_shared<FakeShowViewModel>();
        c.rewardedVideo = std::make_shared<FakeRewardedVideoService>();
        c.eventStatus = std::make_shared<FakeEventStatusService>();
        c.partners = std::make_shared<FakePartnersViewModel>();
        c.goldenBall = std::make_shared<FakeGoldenBallDropViewModel>();
        c.pullTab = std::make_shared<FakePullTabPartyViewModel>();
        c.loading = loadingView;
        c.webShop = std::make_shared<FakeXsollaViewModel>();
        c.urlOpener = std::make_shared<Native::FakeUrlOpener>();
        service = std::make_shared<CrmService>(std::move(c));
        service->Inject(popUps);
        service->Initialize();
        // The chain service takes the CRM service as an argument, so it is built second. The store
        // is passed twice, for two separate parameters.
        chains =
            std::make_shared<ChainOfferService>(store, api, overlay, service, rewards, loadingView, store);
        chains->Inject(popUps);
        chains->Initialize();
    }
    ~CrmBackendTest() override {
        // Reverse order of construction: the chains go first, as they were built on the CRM
        // service.
        chains->Dispose();
        service->Dispose();
    }

    // Runs the stream to its end, the clock moving a frame at a time and each frame's I/O waited for.
    template <class T>
    std::vector<T> Run(const Rx::Observable<T>& stream) {
        // The callbacks refer to these locals, which is why the subscription is disposed before
        // the function returns. An error only sets `ended`, so a failed stream gives back the
        // values that came before it; callers check the number of values to notice a failure.
        std::vector<T> values;
        bool ended = false;
        const Rx::Disposable subscription =
            stream.Subscribe([&values](const T& value) { values.push_back(value); },
                             [&ended](std::exception_ptr) { ended = true; }, [&ended] { ended = true; });
        // A bound for streams that do not end: after 3000 frames the values so far are returned. A
        // stream that ends while subscribing skips the loop.
        for (int frame = 0; frame < 3000 && !ended; ++frame) {
            // Waits until no I/O is in flight before the clock moves, so real requests are not
            // overtaken by simulated time.
            driver.PumpIoUntil([&ended] { return ended || Core::IoActivity::InFlight() == 0; });
            if (!ended) {
                driver.Step();
            }
        }
        subscription.Dispose();
        return values;
    }
    Strings Triggered() const {
        Strings ids;
        for (const auto& popup : service->TriggeredPopups()) {
            ids.push_back(popup->popup_id());
        }
        return ids;
    }
    CrmArea& Area() { return backend.Area<CrmArea>(); }

    Testing::FakeFeaturePopUps overlayFakes;
    std::shared_ptr<FakeEconomyPopUps> overlay = overlayFakes.economy;
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> loadingView =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    std::shared_ptr<FakeRewardViewModel> rewards = std::make_shared<FakeRewardViewModel>();
    std::shared_ptr<CrmService> service;
    std::shared_ptr<ChainOfferService> chains;
    Strings shownIds;
    std::function<void()> lastConfirm;
};

TEST_F(CrmBackendTest, TheLobbysOpeningShowsItsBestPopUpWhoseClickReachesTheServer) {
    ASSERT_EQ(Run(service->UpdateCrmPopupsData()).size(), 1u);
    EXPECT_THAT(Triggered(), ElementsAre("crm-welcome")) << "the log-in's pop-up";
    ASSERT_TRUE(service->CrmOffers().has_value());
    EXPECT_EQ(service->Banners().size(), 2u);
    service->TriggerCrmPopup(Api::lobby_opened);
    Run(service->ShowCrmPopup(Api::lobby));
    // Two lobby pop-ups were triggered and one is shown. The one shown leaves the triggered list,
    // the other stays behind for a later showing.
    ASSERT_THAT(shownIds, ElementsAre("crm-lobby-20"));
    EXPECT_THAT(Triggered(), ElementsAre("crm-welcome", "crm-lobby-50"));

    lastConfirm();
    // The click goes out over the real session, so the I/O has to be pumped and the frames stepped
    // before the report and its answer have been handled.
    driver.PumpIo();
    driver.StepFrames(2);
    EXPECT_THAT(Area().Reports(), ElementsAre("crm-lobby-20 button_click"));
    // The answer no longer holds the pop-up clicked: the lobby's opening triggers only what is left.
    service->TriggerCrmPopup(Api::lobby_opened);
    // crm-lobby-50 was already waiting when the trigger came again, and it must not be listed
    // twice.
    EXPECT_THAT(Triggered(), ElementsAre("crm-welcome", "crm-lobby-50"));
    // The message is evaluated on failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(backend.UnknownRequests().empty()) << backend.UnknownRequests().front();
}

TEST_F(CrmBackendTest, AChainTakesItsFreeStepThenItsPaidStepThroughTheStore) {
    LogIn();
    ASSERT_EQ(Run(service->UpdateCrmPopupsData()).size(), 1u);
    ASSERT_TRUE(chains->HasEndlessOffers());
    // The same record is read again after each claim to see its index move, so no fresh fetch is
    // needed.
    const ICrmViewModel::ChainOffer offer = service->EndlessOffers()->front();
    ASSERT_EQ(offer->popup_info().popup_id(), CrmArea::ChainId);

    // Step 0 is free and needs no purchase; its claim reaches the back end with no transaction,
    // recorded below as "0 " with nothing after the space.
    EXPECT_THAT(Run(chains->ClaimOffer(*offer, 0)), ElementsAre(true));
    EXPECT_EQ(Area().ChainPosition(), 1);
    EXPECT_EQ(offer->current_item_index(), 1) << "the CRM's record follows the chain";

    EXPECT_THAT(Run(chains->ClaimOffer(*offer, 1)), ElementsAre(true));
    const std::vector<std::string> granted = backend.Area<Backend::StoreArea>().GrantedTransactions();
    ASSERT_EQ(granted.size(), 1u);
    // The paid step carries the very transaction the store granted, which ties the claim to the
    // purchase. The position then goes from 1 to 2.
    EXPECT_THAT(Area().Claims(), ElementsAre("0 ", "1 " + granted[0]));
    EXPECT_EQ(Area().ChainPosition(), 2);
    EXPECT_EQ(offer->current_item_index(), 2);
    EXPECT_TRUE(backend.UnknownRequests().empty()) << backend.UnknownRequests().front();
}

// Calls the api directly, because ChainOfferService would buy the step first and so could not send
// an invented transaction.
TEST_F(CrmBackendTest, APaidStepWithATransactionTheStoreNeverValidatedIsRefused) {
    ASSERT_EQ(Run(service->UpdateCrmPopupsData()).size(), 1u);
    // Takes the free step first, so that step 1 is the next one due and the refusal comes from the
    // transaction, not from the order.
    ASSERT_TRUE(Run(api->ClaimChainOffer(0, CrmArea::ChainId, std::nullopt)).size() == 1u);
    bool failed = false;
    // Run hides errors, so Catch turns the failure into a flag. The stream is made a unit stream
    // first, so that the handler's replacement has the same type.
    Run(api->ClaimChainOffer(1, CrmArea::ChainId, std::string("made-up"))
            .AsUnitObservable()
            .Catch([&failed](std::exception_ptr) {
                failed = true;
                return Rx::Observable<>::ReturnUnit();
            }));
    EXPECT_TRUE(failed);
    // The refused claim leaves the chain where the free step put it.
    EXPECT_EQ(Area().ChainPosition(), 1);
}

}  // namespace
}  // namespace Tovak::Application::Testing
