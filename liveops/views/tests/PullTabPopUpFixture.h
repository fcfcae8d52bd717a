/*
 * Binds a fake pull-tab model and a fake flying-token model into the container, then builds and
 * opens the pop-up on request. A test keeps the same model object that is bound, so it steers the
 * pop-up by changing that model. State that should be there from the start is set before Open.
 * Later changes to the cards are announced with Changed, because Deal does not raise that event
 * itself.
 */
#pragma once

// The pull-tab pop-up over a fake event service: the introduction seen, the event running, 1000 tokens and
// cards at 10 each, nearly seven days to go.
#include <memory>
#include <string>
#include <vector>

#include "framework/flyingtokens/testing/FakeFlyingTokens.h"

#include "liveops/contracts/testing/FakeLiveOpsServices.h"
#include "liveops/views/pulltab/PullTabPartyPopUpTemplate.h"
#include "liveops/views/pulltab/PullTabPartyPopupView.h"
#include "liveops/views/tests/EventViewsFixture.h"
#include "liveops/views/tests/PullTabTestRows.h"
#include "protocol/common/PullTabCard.pb.h"

namespace Tovak::Application::Views::Testing {

struct PullTabPopUpFixture : EventViewsFixture {
    // The model and volleys declared at the end of the struct already exist here, since member
    // initialisers run before the constructor's body.
    PullTabPopUpFixture() {
        model->isIntroSeen = true;
        model->isActive = true;
        model->pullTokens = 1000;
        model->cardPrice = 10;
        // The end is counted from the driver's clock, not the wall clock. The extra 60 s keep the
        // time left above 6 days 23 hours after the 0.6 s that Open lets pass.
        model->endTime = f.driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(6 * 86400 + 23 * 3600 + 60);
        container.Bind<IPullTabPartyViewModel>().FromInstance(
            std::static_pointer_cast<IPullTabPartyViewModel>(model));
        container.Bind<Framework::IFlyingTokenViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IFlyingTokenViewModel>(volleys));
    }

    Tovak::Views::PullTabPartyPopupView& Open() {
        auto& view = Instantiate<Tovak::Views::PullTabPartyPopupView>(
            Tovak::Views::PullTabPartyPopUpTemplate::Build());
        view.Open();
        // Callers get the view 0.6 s after it was opened, so their own timings start from there.
        Wait(0.6);
        return view;
    }
    // The server deals a card; its first `open` rows already torn.
    void Deal(const std::string& id, Api::PullTabCardRarity rarity, int open = 0) {
        auto card = std::make_shared<Api::PullTabCard>();
        card->set_card_id(id);
        card->set_card_rarity(rarity);
        // The row count comes from the model's total for the rarity, so an `open` equal to that
        // total gives a finished card.
        for (int index = 1; index <= model->GetTotalRowsByRarity(rarity); ++index) {
            *card->add_rows() = Tovak::Views::Testing::Row(index, index <= open);
        }
        model->cards.Put(id, card);
    }
    void Changed() { model->cardsChanged.Raise(); }

    std::shared_ptr<FakePullTabPartyViewModel> model = std::make_shared<FakePullTabPartyViewModel>();
    std::shared_ptr<Framework::FakeFlyingTokens> volleys = std::make_shared<Framework::FakeFlyingTokens>();
};

}  // namespace Tovak::Application::Views::Testing
