// The lobby column's offer icons and their containers, headless on the manual clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/contracts/testing/FakeChainOfferViewModel.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "framework/contracts/FeaturesUnlockSteps.h"
#include "liveops/views/offers/OfferIconTemplates.h"
#include "liveops/views/offers/OffersViews.h"
#include "liveops/views/tests/EventViewsFixture.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "protocol/common/PopupChainOffer.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
namespace Kit = Framework::ViewKit;

std::shared_ptr<Api::CRMPopup> Offer(std::string id, std::string end) {
    auto offer = std::make_shared<Api::CRMPopup>();
    offer->set_popup_id(std::move(id));
    offer->set_end_date(std::move(end));
    return offer;
}

std::shared_ptr<Api::PopupChainOffer> Chain(std::string id, std::string end) {
    auto chain = std::make_shared<Api::PopupChainOffer>();
    *chain->mutable_popup_info() = *Offer(std::move(id), std::move(end));
    return chain;
}

template <class Icon>
std::vector<std::string> Ids(const std::vector<Icon*>& icons) {
    std::vector<std::string> ids;
    for (const Icon* icon : icons) {
        ids.push_back(icon->GetPopupId());
    }
    return ids;
}

class OfferIconsTest : public ::testing::Test, public EventViewsFixture {
protected:
    OfferIconsTest() {
        container.Bind<ICrmViewModel>().FromInstance(std::static_pointer_cast<ICrmViewModel>(crm));
        container.Bind<IChainOfferViewModel>().FromInstance(
            std::static_pointer_cast<IChainOfferViewModel>(chains));
    }
    template <class View>
    View& Column(const std::shared_ptr<Engine::SceneTemplate>& source, Engine::Vector2 at) {
        Engine::RectTransform& slot = Kit::PlaceFromTop(canvas, "Slot", at, {200, 700});
        View& view = Instantiate<View>(source, &slot.Object());
        // The refresh one frame on makes the icons; their start step comes the frame after.
        f.driver.StepFrames(3);
        return view;
    }
    void Refreshed() {
        crm->dataUpdated.Raise();
        f.driver.StepFrames(2);
    }

    std::shared_ptr<FakeCrmViewModel> crm = std::make_shared<FakeCrmViewModel>();
    std::shared_ptr<FakeChainOfferViewModel> chains = std::make_shared<FakeChainOfferViewModel>();
};

// One icon per CRM offer in the list's order; an offer that leaves a non-empty list takes its icon with it, a
// new one comes last, and an empty list leaves the icons. A tap shows the offer unreported; the countdown's
// end fetches the CRM data again.
TEST_F(OfferIconsTest, TheCrmColumnFollowsTheOffersListAndItsIconsOpenTheirOffers) {
    crm->crmOffers = std::vector<ICrmViewModel::Popup>{Offer("a", "2024-01-01T00:00:05.000Z"),
                                                       Offer("b", "2024-01-02T08:00:00.000Z")};
    Backdrop("LOBBY");
    auto& column = Column<CrmOffersView>(OfferIconTemplates::BuildLobbyCrmOffers(), {-380, 300});
    chains->hasEndlessOffers = true;
    chains->activeEvents = std::vector<IChainOfferViewModel::ChainOffer>{Chain("c", "")};
    crm->endlessOffers = chains->activeEvents;
    auto& chainColumn = Column<ChainOffersView>(OfferIconTemplates::BuildLobbyChainOffers(), {380, 300});
    ASSERT_THAT(Ids(column.Icons()), ElementsAre("a", "b"));
    ASSERT_THAT(Ids(chainColumn.Icons()), ElementsAre("c"));
    EXPECT_EQ(chainColumn.Icons()[0]->_timerAnimator->GetInteger(Engine::Animator::StringToHash("state")), 0)
        << "a chain without an end date has no countdown";
    Wait(1);
    Shoot("offers-column");

    column.Icons()[1]->_button->OnClick().Raise();
    EXPECT_THAT(*crm->calls, Contains("ShowCrmPopupWithoutNotifying(b)"));
    Wait(5);
    EXPECT_THAT(*crm->calls, Contains("UpdateCrmPopupsData")) << "the first offer's countdown ended";

    crm->crmOffers = std::vector<ICrmViewModel::Popup>{};
    Refreshed();
    EXPECT_THAT(Ids(column.Icons()), ElementsAre("a", "b")) << "an empty list leaves the icons";
    crm->crmOffers = std::vector<ICrmViewModel::Popup>{Offer("b", "2024-01-02T08:00:00.000Z"),
                                                       Offer("d", "2024-01-03T08:00:00.000Z")};
    Refreshed();
    EXPECT_THAT(Ids(column.Icons()), ElementsAre("b", "d"));
}

// Each offer icon's timer pill lies inside the icon's own rectangle, which the column sets apart from the
// next, and nothing behind the column shows through it.
TEST_F(OfferIconsTest, EachIconKeepsItsTimerInItsOwnSlotAndNothingShowsThroughIt) {
    Engine::Image& behind = Kit::AddImage(Kit::PlaceFromTop(canvas, "IMG_Behind", {0, 250}, {400, 800}),
                                          "UI/Panel", Engine::Color::White());
    crm->crmOffers = std::vector<ICrmViewModel::Popup>{Offer("a", "2024-01-02T00:00:00.000Z"),
                                                       Offer("b", "2024-01-03T08:00:00.000Z")};
    auto& column = Column<CrmOffersView>(OfferIconTemplates::BuildLobbyCrmOffers(), {0, 300});
    Wait(1);
    ASSERT_EQ(column.Icons().size(), 2U);
    std::vector<Box> pills;
    for (const CrmOfferIconView* icon : column.Icons()) {
        const Engine::SceneObject* pill = icon->Object().Find("GRP_Content/GRP_Timer/IMG_Pill");
        ASSERT_TRUE(pill != nullptr && pill->ActiveInHierarchy()) << icon->GetPopupId();
        EXPECT_TRUE(BoxOf(icon->Object()).Holds(BoxOf(*pill))) << icon->GetPopupId();
        pills.push_back(BoxOf(*pill));
    }
    EXPECT_THAT(ShowingThrough(behind, pills), Each(0));
}

// A chain offer shows while the chain has a step left and its end is ahead; its countdown's end updates the
// chain's data, whose notice hides it; a tap shows the chain's pop-up.
TEST_F(OfferIconsTest, AChainOfferHidesItselfWhenItsCountdownEndsOrNoStepIsLeft) {
    chains->hasEndlessOffers = true;
    chains->activeEvents =
        std::vector<IChainOfferViewModel::ChainOffer>{Chain("c", "2024-01-01T00:00:03.000Z")};
    crm->endlessOffers = chains->activeEvents;
    auto& column = Column<ChainOffersView>(OfferIconTemplates::BuildLobbyChainOffers(), {0, 300});
    ASSERT_EQ(column.Icons().size(), 1u);
    ChainOfferIconView& icon = *column.Icons()[0];
    EXPECT_TRUE(icon.Object().ActiveSelf());
    icon._button->OnClick().Raise();
    EXPECT_THAT(*chains->calls, Contains("ShowChainOfferPopup"));
    Wait(4);
    EXPECT_THAT(*chains->calls, Contains("UpdateData"));
    EXPECT_FALSE(icon.Object().ActiveSelf()) << "ended";

    chains->activeEvents =
        std::vector<IChainOfferViewModel::ChainOffer>{Chain("e", "2024-01-05T00:00:00.000Z")};
    crm->endlessOffers = chains->activeEvents;
    Refreshed();
    ASSERT_THAT(Ids(column.Icons()), ElementsAre("e"));
    ChainOfferIconView& next = *column.Icons()[0];
    EXPECT_TRUE(next.Object().ActiveSelf());
    chains->hasEndlessOffers = false;
    chains->dataChanged.Raise();
    EXPECT_FALSE(next.Object().ActiveSelf()) << "no step left";
}

// Nothing is built before the events feature is seen, nor from an absent list; the icons go when the column
// is disabled and come back when it is enabled.
TEST_F(OfferIconsTest, TheColumnWaitsForTheFeatureAndRebuildsOnEnable) {
    unlocks->steps[Framework::FeaturesUnlockSteps::EventsShow] = FeatureUnlockStepStates::Active;
    crm->crmOffers = std::vector<ICrmViewModel::Popup>{Offer("a", "2024-01-02T00:00:00.000Z")};
    auto& column = Column<CrmOffersView>(OfferIconTemplates::BuildLobbyCrmOffers(), {0, 300});
    EXPECT_TRUE(column.Icons().empty());
    unlocks->steps[Framework::FeaturesUnlockSteps::EventsShow] = FeatureUnlockStepStates::Seen;
    Refreshed();
    ASSERT_EQ(column.Icons().size(), 1u);
    column.Object().SetActive(false);
    f.driver.Step();
    EXPECT_TRUE(column.Icons().empty());
    column.Object().SetActive(true);
    f.driver.StepFrames(2);
    EXPECT_EQ(column.Icons().size(), 1u);

    auto& chainColumn = Column<ChainOffersView>(OfferIconTemplates::BuildLobbyChainOffers(), {300, 300});
    EXPECT_TRUE(chainColumn.Icons().empty()) << "no chain offers yet";
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
