// The CRM pop-ups made from their templates, on a 1080 x 1920 canvas over recording fakes.
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>

#include "economy/views/EconomyTemplates.h"
#include "economy/views/crm/ChainOfferItemView.h"
#include "economy/views/crm/CrmChainOfferPopupView.h"
#include "economy/views/crm/CrmDualOfferPopupView.h"
#include "economy/views/crm/CrmPopUpTemplates.h"
#include "economy/views/crm/CrmRateShowPopUpView.h"
#include "economy/views/crm/PayoutRowView.h"
#include "economy/views/tests/CrmViewsFixture.h"
#include "framework/popups/PopUpTextView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RichText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "platform/logging/GlobalContext.h"
#include "protocol/common/PopupChainOffer.pb.h"
#include "protocol/common/ShowScheduleConfig.pb.h"
#include "protocol/common/Unlockable.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

using ::testing::ElementsAre;
namespace Templates = CrmPopUpTemplates;

constexpr Color32 Green{0x2D, 0xC6, 0x7A, 255};

// True only if the part exists and both it and its parents are active, so a part under a hidden
// panel counts as hidden.
bool Active(const Engine::Component* part) {
    return part != nullptr && part->Object().ActiveInHierarchy();
}

// Reads the vote from the logging context, or gives "none" if the property is not set. That
// context is global and outlives the fixture, which is why tests below remove "rating" at their
// end.
std::string Rating() {
    const auto value = Logging::GlobalContext::Get("rating");
    return value ? Logging::PropertyText(*value) : std::string("none");
}

TEST(CrmPopupViewTest, ThePictureBringsTheButtonAndTheCloseControlComesAfterAThirdOfASecond) {
    CrmViewsFixture f;
    auto& view = f.Show<Application::CrmPopupView>(Templates::BuildCrmPopup());
    int closes = 0;
    // The parts are turned off first, so that finding the button and the picture active after one
    // frame proves that the picture's arrival brought them back.
    view.TurnOffPopupUi();
    view.SetDoOnClose([&closes] { ++closes; });
    view.SetBackgroundImage("https://art.test/welcome.png");
    view.SetButtonData(Green, "GET COINS");
    view.Timer->SetEndTime(f.f.driver.Clock().UtcNow() + Core::TimeSpan::FromHours(53));
    view.Open();
    f.f.driver.Step();
    EXPECT_FALSE(Active(view._closeButton.Get()));
    EXPECT_TRUE(Active(view._confirmButton.Get()));
    EXPECT_TRUE(Active(view._popupImage.Get()));
    EXPECT_FALSE(view._loader->ActiveInHierarchy());
    EXPECT_EQ(view.Text->ConfirmButtonText(), "GET COINS");
    // The first frame and 0.25 s stay under the delay of 0.3 s; the 0.1 s that follows brings the
    // total to about 0.35 s and passes it.
    f.Pass(0.25);
    EXPECT_FALSE(Active(view._closeButton.Get())) << "never before 0.3 s";
    f.Pass(0.1);
    EXPECT_TRUE(Active(view._closeButton.Get()));
    f.Pass(0.3);
    f.Shoot("crm-popup");
    // An empty caption keeps the template's.
    view.SetButtonData(Green, "");
    EXPECT_EQ(view.Text->ConfirmButtonText(), "OK");
    // Showing the close control and changing the caption must not run the close action.
    EXPECT_EQ(closes, 0);
}

TEST(CrmPopupViewTest, APictureThatDoesNotComeClosesThePopUpAsItsCloseControlDoes) {
    for (const char* art : {"", "missing"}) {
        SCOPED_TRACE(art);
        CrmViewsFixture f;
        auto& view = f.Show<Application::CrmPopupView>(Templates::BuildCrmPopup());
        int closes = 0;
        view.TurnOffPopupUi();
        view.SetDoOnClose([&closes] { ++closes; });
        view.SetBackgroundImage(art);
        view.Open();
        // One frame is enough: with no picture the pop-up runs its close action once, counts as
        // closed and leaves its button off.
        f.f.driver.Step();
        EXPECT_EQ(closes, 1);
        EXPECT_TRUE(view.IsClosed());
        EXPECT_FALSE(Active(view._confirmButton.Get()));
    }
}

// An offer without an end time runs no countdown: its pill went on showing, empty and dark, under the
// picture.
TEST(CrmPopupViewTest, TheCountdownsPillShowsOnlyWithAnEndTime) {
    using Shown = std::function<Application::CrmPopupView&(CrmViewsFixture&)>;
    // Each entry hides its view type behind one signature that returns the base CrmPopupView, so
    // the same steps run on both templates.
    const std::pair<const char*, Shown> templates[] = {
        {"plain",
         [](CrmViewsFixture& f) -> Application::CrmPopupView& {
             return f.Show<Application::CrmPopupView>(Templates::BuildCrmPopup());
         }},
        {"dual offer",
         [](CrmViewsFixture& f) -> Application::CrmPopupView& {
             return f.Show<CrmDualOfferPopupView>(Templates::BuildCrmDualOfferPopup());
         }},
    };
    for (const auto& [kind, show] : templates) {
        for (const bool ends : {false, true}) {
            SCOPED_TRACE(std::string(kind) + (ends ? ", ending" : ", no end time"));
            CrmViewsFixture f;
            Application::CrmPopupView& view = show(f);
            view.TurnOffPopupUi();
            view.SetBackgroundImage("https://art.test/welcome.png");
            view.SetButtonData(Green, "GET COINS");
            if (ends) {
                // 52 hours are 2 days and 4 hours, which the label must still read after the 0.6 s
                // that pass below.
                view.Timer->SetEndTime(f.f.driver.Clock().UtcNow() + Core::TimeSpan::FromHours(52));
            }
            view.Open();
            f.Pass(0.6);
            // The pill is looked up by its path, so both templates have to keep these two object
            // names.
            const Engine::SceneObject& pill = *view.Object().Find("Panel/IMG_TimerPill");
            EXPECT_EQ(pill.ActiveInHierarchy(), ends);
            EXPECT_EQ(view.Timer->_timerText->Text(), ends ? "2d 4h" : "");
            if (!ends && std::string(kind) == "plain") {
                f.Shoot("crm-popup-without-an-end-time");
            }
        }
    }
}

TEST(CrmDualOfferPopupViewTest, TheSecondButtonRunsItsOwnActionAndClosesWithoutTheCloseAction) {
    CrmViewsFixture f;
    auto& view = f.Show<CrmDualOfferPopupView>(Templates::BuildCrmDualOfferPopup());
    // Collects the names of the actions in the order they ran, so one check covers both what ran
    // and what did not.
    std::vector<std::string> ran;
    view.TurnOffPopupUi();
    view.SetDoOnClose([&ran] { ran.emplace_back("close"); });
    view.SetDoOnConfirm([&ran] { ran.emplace_back("coins"); });
    view.SetDoOnDualOfferConfirm([&ran] { ran.emplace_back("credits"); });
    view.SetBackgroundImage("https://art.test/lobby20.png");
    view.SetButtonData(Green, "COINS");
    view.SetDualOfferButtonData(Color32{0x39, 0xA0, 0xED, 255}, "CREDITS");
    view.Timer->SetEndTime(f.f.driver.Clock().UtcNow() + Core::TimeSpan::FromHours(20));
    view.Open();
    f.Pass(0.6);
    EXPECT_TRUE(Active(view._dualOfferConfirmButton.Get()));
    f.Shoot("crm-dual-offer-popup");
    // Raises the click event itself, with no pointer input. Only "credits" may be recorded:
    // neither the first button's action nor the close action belongs to this button.
    view._dualOfferConfirmButton->OnClick().Raise();
    EXPECT_THAT(ran, ElementsAre("credits"));
    EXPECT_EQ(view.Animator()->GetInteger("state"), 0) << "closing";
}

// Opens the rate pop-up for a player in a room, with the next round secondsToRound away. The
// player, room, host and round time are set before the view is made and SetData fills its title,
// and one frame runs after Open. The default name holds markup, so the title's escaping is put to
// the test.
struct RateFixture : CrmViewsFixture {
    Application::CrmRateShowPopUpView* base = nullptr;
    CrmRateShowPopUpView* view = nullptr;

    explicit RateFixture(double secondsToRound, std::string name = "<color=red>Eve</color>") {
        player->name = std::move(name);
        Framework::ShowGameModel room;
        room.GameId = "room-1";
        auto schedule = std::make_shared<Api::ShowScheduleConfig>();
        // The same id as TestHost gives, which ties the room's show to the host named Bo.
        schedule->set_live_host_id("h1");
        room.ShowScheduleConfig = schedule;
        application->currentRoomGame = room;
        shows->hosts = std::vector<std::shared_ptr<IHostViewModel>>{std::make_shared<TestHost>("Bo")};
        // The view starts a frame from now.
        crm->roundStartTime = f.driver.Clock().UtcNow() + Core::TestDriver::DefaultFrame +
                              Core::TimeSpan::FromSeconds(secondsToRound);
        view = &Show<CrmRateShowPopUpView>(Templates::BuildCrmRateShowPopUp());
        Api::CRMPopupRateHostConfig config;
        // @host and @player are filled in by the view: with Bo and Guest Number 1234 the title
        // asks "How was Bo's show, Guest Number 1234?".
        config.set_title("How was @host's show, @player?");
        config.set_text("Rate tonight's show with @host and take a thank-you gift.");
        for (const auto& [item, amount] : {std::pair{Api::BingoCredits, 5}, std::pair{Api::Coins, 500}}) {
            Api::RewardItem& reward = *config.add_reward();
            reward.set_item_id(item);
            reward.set_amount(amount);
        }
        // The confirm button has to lead on to the reward panel, so confirming must not close the
        // pop-up.
        view->CloseOnConfirm = false;
        view->SetData(config);
        view->Open();
        f.driver.Step();
    }
};

// A name of several words stays on one line of the wrapped title.
TEST(CrmRateShowPopUpViewTest, APlayersNameIsNeverSplitAcrossTheTitlesLines) {
    // A round 3600 s away keeps the pop-up from closing itself while the test runs.
    RateFixture f(3600, "Guest Number 1234");
    const Engine::AText& title = *f.view->_title;
    // An ASSERT, as the next line reads the second entry of Lines() and must not run if the title
    // did not wrap.
    ASSERT_EQ(title.LineCount(), 2u);
    const Engine::TextLine& last = title.Layout().Lines()[1];
    std::u32string shown;
    // The layout keeps the glyphs of all lines in one array; a line is the run of glyphCount
    // glyphs that starts at firstGlyph.
    for (std::size_t i = 0; i < last.glyphCount; ++i) {
        shown.push_back(title.Layout().Glyphs()[last.firstGlyph + i].character);
    }
    // U+00A0 is the no-break space. Both spaces of the name are replaced by it, so the title can
    // wrap before "Guest" but not inside the name.
    EXPECT_EQ(shown, U"Guest\u00A0Number\u00A01234?");
}

TEST(CrmRateShowPopUpViewTest, TheVoteTakesTheStarsThenTheRewardPanelTakesOver) {
    RateFixture f(3600);
    CrmRateShowPopUpView& view = *f.view;
    // The property is there before any vote, with -1 for no rating.
    EXPECT_EQ(Rating(), "-1");
    // Text holds the name escaped and PlainText gives it back as typed, so tags in a name show as
    // characters and do not colour the title.
    EXPECT_EQ(view._title->Text(),
              "How was Bo's show, " + Engine::RichText::Escape("<color=red>Eve</color>") + "?");
    EXPECT_EQ(view._title->PlainText(), "How was Bo's show, <color=red>Eve</color>?")
        << "the name shows as typed";
    EXPECT_FALSE(view._confirmRateButton->Interactable());
    // The toggles count from 0: index 1 is the second star and index 3 the fourth, so the rating
    // becomes 4.
    view._rateToggles[1]->SetIsOn(true);
    view._rateToggles[3]->SetIsOn(true);
    EXPECT_TRUE(view._confirmRateButton->Interactable());
    f.Pass(0.5);
    f.Shoot("crm-rate-show-voting");
    int confirmed = 0;
    view.SetDoOnConfirm([&confirmed] { ++confirmed; });
    view._confirmRateButton->OnClick().Raise();
    EXPECT_EQ(Rating(), "4") << "the last star on decides";
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(view.IsClosed());
    // The reward panel takes over about a second after the vote: at 0.95 s the animator's state is
    // not yet 2, at 1.05 s it is.
    f.Pass(0.95);
    EXPECT_NE(view.Animator()->GetInteger("state"), 2);
    f.Pass(0.1);
    EXPECT_EQ(view.Animator()->GetInteger("state"), 2);
    // The reward panel takes input later than it appears: not yet at 1.65 s after the vote, but by
    // 1.85 s, when the rate panel no longer does.
    f.Pass(0.6);
    EXPECT_FALSE(view._rewardState->Interactable());
    f.Pass(0.2);
    EXPECT_TRUE(view._rewardState->Interactable());
    EXPECT_FALSE(view._rateState->Interactable());
    f.Pass(0.3);
    f.Shoot("crm-rate-show-reward");

    int closes = 0;
    view.SetDoOnClose([&closes] { ++closes; });
    view._claimRewardButton->OnClick().Raise();
    // The second press comes while the collection runs and must change nothing: each token call is
    // recorded once and the close action runs once.
    view._claimRewardButton->OnClick().Raise();
    EXPECT_THAT(f.tokens->calls, ElementsAre("SetStartValues", "SpeedUp(0.2)"));
    f.Pass(0.6);
    EXPECT_EQ(closes, 1) << "closed once, after the collection";
    Logging::GlobalContext::Remove("rating");
}

TEST(CrmRateShowPopUpViewTest, ItClosesFiveSecondsBeforeTheComingRound) {
    {
        // The closing time is 65 - 5 = 60 s after the start: the pop-up is still open at 59.8 s
        // and closed at 60.1 s.
        RateFixture f(65);
        f.Pass(59.8);
        EXPECT_FALSE(f.view->IsClosed());
        f.Pass(0.3);
        EXPECT_TRUE(f.view->IsClosed());
    }
    {
        // With the round 5 s away the closing time has already come when the view starts. The
        // pop-up then does not close itself, and is still open 30 s later.
        RateFixture f(5);
        f.Pass(30);
        EXPECT_FALSE(f.view->IsClosed());
    }
    Logging::GlobalContext::Remove("rating");
}

// Builds a chain with steps numbered from 0 to steps - 1, where even ones are free and odd ones
// paid, and current is the one to take next. Each step holds 1000 * (index + 1) coins and one
// AutoDaubBooster24, so step 2 holds 3000 coins.
Api::PopupChainOffer Chain(int steps, int current, bool looped) {
    Api::PopupChainOffer offer;
    offer.mutable_popup_info()->set_popup_id("chain");
    offer.mutable_popup_info()->set_type(Api::crm_popup_endless_sale_3);
    offer.mutable_popup_info()->set_end_date("2024-01-03T05:30:00.000Z");
    offer.set_current_item_index(current);
    offer.set_is_looped(looped);
    // Given out of order: the view orders them by their index.
    for (int index = steps - 1; index >= 0; --index) {
        Api::ChainOfferItem& step = *offer.add_chain_offer_items();
        step.set_item_index(index);
        step.set_item_type(index % 2 == 1 ? Api::paid : Api::free);
        // The same id in every step, and the one under which ChainFixture puts its product and
        // price in the store.
        step.mutable_store_item()->set_bundle_item_id("com.tovak.storebundle.62");
        Api::RewardItem& coins = *step.add_payout();
        coins.set_item_id(Api::Coins);
        coins.set_amount(1000 * (index + 1));
        Api::RewardItem& autoDaub = *step.add_payout();
        autoDaub.set_item_id(Api::AutoDaubBooster24);
        autoDaub.set_amount(1);
    }
    return offer;
}

// A catalogue item with its payout, for the paid steps.
class PaidStep final : public IStoreItem<IStoreItemData> {
public:
    const std::string& Id() const override { return id_; }
    const IStoreItemData& CustomData() const override { return data_; }
    IStoreItemData& CustomData() override { return data_; }
    std::int32_t Amount() const override { return 0; }
    std::vector<Api::RewardItem> BundledItems() const override { return {}; }
    const Api::Unlockable* BundledUnlockable() const override { return nullptr; }
    bool HasUnlockable() const override { return false; }
    std::int32_t GetBundledItemAmount(Api::ItemId) const override { return 0; }
    const std::string& DisplayName() const override { return id_; }
    const std::string& Description() const override { return id_; }
    std::int32_t CoinsPrice() const override { return 0; }
    // Differs in form from the store's localised "19,99 €", so a slot's caption tells which of the
    // two prices it took.
    float Price() const override { return 19.99f; }
    bool HasSale() const override { return false; }
    // BundledItems stays empty while this list is filled, so the rewards on a paid slot show that
    // the view asks for the payout.
    std::vector<Api::RewardItem> GetPayout() const override { return payout; }
    std::vector<Api::RewardItem> payout;

private:
    std::string id_ = "com.tovak.storebundle.62";
    IStoreItemData data_;
};

// Puts the paid product and its localised price in the fake store, then makes the pop-up, gives it
// the offer and the picture, opens it and runs one frame. The large flag picks the template; the
// tests expect three slots in either.
struct ChainFixture : CrmViewsFixture {
    CrmChainOfferPopupView* view = nullptr;

    ChainFixture(const Api::PopupChainOffer& offer, bool large = false) {
        auto paid = std::make_shared<PaidStep>();
        // The entries cover both filters: LuckyCoins with 0 has to be left out, and of the five
        // positive ones only the first four fit.
        for (const auto& [item, amount] :
             std::vector<std::pair<Api::ItemId, int>>{{Api::Coins, 50000},
                                                      {Api::AutoDaubBooster168, 1},
                                                      {Api::LuckyCoins, 0},
                                                      {Api::BingoCredits, 40},
                                                      {Api::LuckyCoins, 50},
                                                      {Api::DiveVoded, 30}}) {
            Api::RewardItem& entry = paid->payout.emplace_back();
            entry.set_item_id(item);
            entry.set_amount(amount);
        }
        store->catalogItems["com.tovak.storebundle.62"] = paid;
        store->localizedPrices["com.tovak.storebundle.62"] = "19,99 €";
        view = &Show<CrmChainOfferPopupView>(Templates::BuildCrmChainOfferPopup(large));
        view->SetData(offer);
        view->SetBackgroundImage("https://art.test/chain.png");
        view->Open();
        f.driver.Step();
    }
    // Takes the place in the view's list, not the step's index in the chain: in a chain that
    // stands at step 3, slot 0 shows step 3.
    ChainOfferItemView& Slot(int index) const {
        return *view->_offerItemViews[static_cast<std::size_t>(index)];
    }
    // Reads each slot's own active flag, whatever the state of its parents.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& slot : view->_offerItemViews) {
            shown.push_back(slot->Object().ActiveSelf());
        }
        return shown;
    }
    std::vector<bool> Arrows() const {
        std::vector<bool> shown;
        for (const auto& arrow : view->_arrows) {
            shown.push_back(arrow->ActiveSelf());
        }
        return shown;
    }
    std::string Caption(int index) const { return Slot(index)._buttonText->Text(); }
};

TEST(CrmChainOfferPopupViewTest, ANotLoopedChainNearItsEndHidesSlotsAndArrowsFromTheRight) {
    // Of five steps only 3 and 4 are left, so two slots stay with the one arrow between them.
    ChainFixture f(Chain(5, 3, false));
    EXPECT_EQ(f.Shown(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(f.Arrows(), (std::vector<bool>{true, false}));
    EXPECT_EQ(f.Caption(0), "19,99 €") << "step 3 is paid: the platform's price";
    EXPECT_EQ(f.Caption(1), "FREE");
    // Counts the third slot, which has no step to show.
    EXPECT_EQ(f.view->DisabledOffers(), 1);

    // Taking step 3 scrolls to step 4; taking step 4 closes the pop-up.
    f.view->PressSlot(1);
    EXPECT_THAT(*f.chains->calls, ::testing::Not(::testing::Contains("ClaimOffer(4)")))
        << "a locked slot takes nothing";
    f.view->PressSlot(0);
    EXPECT_THAT(*f.chains->calls, ::testing::Contains("ClaimOffer(3)"));
    f.view->PressSlot(0);
    EXPECT_EQ(std::count(f.chains->calls->begin(), f.chains->calls->end(), "ClaimOffer(3)"), 1)
        << "nothing while the animation runs";
    // 4.3 s in all, enough for the claim and the scroll to the next step to end.
    f.Pass(1.6 + 1.9 + 0.8);
    EXPECT_FALSE(f.view->IsAnimationInProgress());
    EXPECT_EQ(f.view->CurrentOfferItemIndex(), 4);
    // The current slot moves along with the step: step 4 stays in slot 1, so the press on slot 1
    // that took nothing before now claims it.
    EXPECT_EQ(f.view->CurrentOfferViewIndex(), 1);
    EXPECT_FALSE(f.view->IsClosed());
    f.view->PressSlot(1);
    // The last step has no scroll after it, so a shorter wait is enough for the pop-up to close.
    f.Pass(1.6);
    EXPECT_THAT(*f.chains->calls, ::testing::Contains("ClaimOffer(4)"));
    EXPECT_TRUE(f.view->IsClosed());
    EXPECT_THAT(*f.chains->calls, ::testing::Contains("TryShowEggReward"));
}

TEST(CrmChainOfferPopupViewTest, PayoutsShowAutoDaubHoursAndTheirFirstFourPositiveEntries) {
    ChainFixture f(Chain(2, 0, true));
    EXPECT_EQ(f.Shown(), (std::vector<bool>{true, true, true})) << "a looped chain of 2 shows 0, 1, 0";
    // Slot 2 wraps round to step 0, which is free like slot 0.
    EXPECT_EQ(f.Caption(2), "FREE");
    // A free slot shows the step's own payout: 1000 * (0 + 1) coins, then AutoDaubBooster24 as its
    // 24 hours and not as its amount of 1.
    EXPECT_THAT(f.Slot(0)._rewardView->Shown(), ElementsAre("1,000", "24h"));
    // A paid slot shows the store product's payout and not the step's, which would start with
    // "2,000". LuckyCoins with 0 is passed over, and DiveVoded with 30, the fifth positive entry,
    // is dropped.
    EXPECT_THAT(f.Slot(1)._rewardView->Shown(), ElementsAre("50,000", "168h", "40", "50"));
}

TEST(CrmChainOfferPopupViewTest, AFailedClaimClosesThePopUp) {
    ChainFixture f(Chain(3, 0, false));
    // Set after the pop-up is open and before the press, as the claim made by the press is what
    // must get this answer.
    f.chains->claimResult = Rx::Observable<>::Return(false);
    f.view->PressSlot(0);
    f.Pass(0.1);
    EXPECT_TRUE(f.view->IsClosed());
}

TEST(CrmChainOfferPopupViewTest, FiveStepsInThreeSlots) {
    for (const bool large : {false, true}) {
        ChainFixture f(Chain(5, 0, false), large);
        // Lets 0.6 s of the opening pass before the shot is taken.
        f.Pass(0.6);
        f.Shoot(large ? "crm-chain6-offer-popup" : "crm-chain3-offer-popup");
        EXPECT_EQ(f.Shown(), (std::vector<bool>{true, true, true}));
    }
}

// The programs register the economy's templates through one call, which brings the CRM pop-ups too.
TEST(CrmPopUpTemplatesTest, TheEconomysRegistrationCarriesEveryCrmAddress) {
    Engine::AssetCatalog catalog;
    EconomyTemplates::Add(catalog);
    // The addresses are listed by hand, so a new CRM template is covered only once its address is
    // added here.
    for (const std::string_view address :
         {Templates::CrmPopup, Templates::CrmDualOfferPopup, Templates::CrmRateShowPopUp,
          Templates::CrmChain3OfferPopup, Templates::CrmChain6OfferPopup}) {
        EXPECT_TRUE(catalog.Contains(address)) << address;
    }
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
