/*
 * Answers partners calls from an in-memory event while the wrapped model says the onboarding is
 * due, and passes them on otherwise. The choice is made afresh on each call through ShowTutorial,
 * so no mode is stored here. Accepting a partner fills slot 0 of that event; a play then adds
 * points to the same slot and takes tokens from a local counter. Subscribers hear one set of
 * events, raised by the tutorial steps and by forwarding from the wrapped model.
 */
#include "partners/PartnersTutorialService.h"

#include <utility>

#include "platform/core/Guid.h"
#include "platform/core/Random.h"
#include "protocol/api/PartnersEventResponse.pb.h"
#include "protocol/api/PartnersSuggestionsResponse.pb.h"
#include "protocol/api/PartnershipInvitesResponse.pb.h"

namespace Tovak::Application {
namespace {

// The handler holds a reference to the target event, so the connection must not outlive it. The
// targets are inherited and forwarded_ belongs to the derived class, so the connections are
// destroyed first.
template <class... Args>
Core::EventConnection Forward(Core::Event<Args...>& from, Core::Event<Args...>& to) {
    return from.Connect([&to](Args... args) { to.Raise(args...); });
}

void AddItem(google::protobuf::RepeatedPtrField<Api::RewardItem>& items, Api::ItemId id, int amount) {
    Api::RewardItem& item = *items.Add();
    item.set_item_id(id);
    item.set_amount(amount);
}

}  // namespace

PartnersTutorialService::PartnersTutorialService(std::shared_ptr<IPartnersViewModel> partnersViewModel)
    : _partnersViewModel(std::move(partnersViewModel)),
      _tutorialPartner(std::make_shared<Api::BasePlayerInfo>()),
      _tutorialWins{1000, 15, 10, 3, 10, 5, 10, 4, 50, 2, 300, 4},
      _tutorialBets{1, 5} {
    Core::Random random;
    _tutorialPartner->set_player_id("tutorial");
    _tutorialPartner->set_display_name("Partner");
    // One of the built-in profile pictures, 1 to 8.
    _tutorialPartner->set_profile_picture("profile://" + std::to_string(random.Next(1, 9)));
    IPartnersViewModel& wrapped = *_partnersViewModel;
    forwarded_.push_back(Forward(wrapped.PlayerAccepted(), playerAccepted_));
    forwarded_.push_back(Forward(wrapped.PlayerDenied(), playerDenied_));
    forwarded_.push_back(Forward(wrapped.PlayerInvited(), playerInvited_));
    forwarded_.push_back(Forward(wrapped.PlayerDismissed(), playerDismissed_));
    forwarded_.push_back(Forward(wrapped.CollabUpdated(), collabUpdated_));
    forwarded_.push_back(Forward(wrapped.RewardCollected(), rewardCollected_));
    forwarded_.push_back(Forward(wrapped.MainRewardCollected(), mainRewardCollected_));
    forwarded_.push_back(Forward(wrapped.PartnersDataLoaded(), partnersDataLoaded_));
    _activeEvent =
        std::make_shared<Api::PartnersEventResponse>(MakeTutorialEvent(Core::Guid::NewGuid().Text()));
}

PartnersTutorialService::~PartnersTutorialService() = default;

Api::PartnersEventResponse PartnersTutorialService::MakeTutorialEvent(std::string eventId) {
    Api::PartnersEventResponse event;
    event.set_event_id(std::move(eventId));
    Api::PartnersCollab collab;
    // Returns the payout list inside the new milestone, to be filled in place. Add milestones in
    // ascending points: PartnersUtils::IsCompleted takes the last one as the goal, here 25000.
    const auto milestone = [&collab](int requiredPoints) {
        Api::PartnersMilestone& added = *collab.add_milestones();
        added.set_required_points(requiredPoints);
        return added.mutable_payout();
    };
    AddItem(*milestone(2500), Api::BingoCredits, 1);
    AddItem(*milestone(5000), Api::EggsGold, 2);
    AddItem(*milestone(7500), Api::BingoCredits, 2137);
    AddItem(*milestone(15000), Api::BingoCredits, 1);
    google::protobuf::RepeatedPtrField<Api::RewardItem>& last = *milestone(25000);
    AddItem(last, Api::BingoCredits, 420);
    AddItem(last, Api::SingleDaubBooster, 69);
    AddItem(last, Api::EggsGoldPrehatched, 1);
    // Copied only after the milestones are complete, since later changes to collab would not reach
    // the copies. Each slot is independent, so points won in slot 0 leave the others unchanged.
    for (int slot = 0; slot < 4; ++slot) {
        *event.add_collabs() = collab;
    }
    AddItem(*event.mutable_main_payout(), Api::BingoCredits, 120);
    AddItem(*event.mutable_main_payout(), Api::EggsGoldPrehatched, 2);
    AddItem(*event.mutable_main_payout(), Api::AutoDaubBooster, 60);
    return event;
}

// During the tutorial this hands out the shared event itself, so a holder also sees what
// AcceptPartnerInvite and PlayGame write into it later.
IPartnersViewModel::Event PartnersTutorialService::ActiveEvent() const {
    return ShowTutorial() ? _activeEvent : _partnersViewModel->ActiveEvent();
}

Tasks::Task<IPartnersViewModel::InvitesPage> PartnersTutorialService::GetPartnershipInvites(
    std::string lastEvaluatedKey, Tasks::CancellationToken token) {
    if (!ShowTutorial()) {
        return _partnersViewModel->GetPartnershipInvites(std::move(lastEvaluatedKey), std::move(token));
    }
    // The page key and the token play no part here: each tutorial call gives the same single
    // invitation.
    auto page = std::make_shared<Api::PartnershipInvitesResponse>();
    *page->add_partnership_requests() = *_tutorialPartner;
    return Tasks::FromResult<InvitesPage>(std::move(page));
}

Tasks::Task<IPartnersViewModel::SuggestionsPage> PartnersTutorialService::GetPartnersSuggestions(
    std::string lastEvaluatedKey, Tasks::CancellationToken token) {
    if (!ShowTutorial()) {
        return _partnersViewModel->GetPartnersSuggestions(std::move(lastEvaluatedKey), std::move(token));
    }
    return Tasks::FromResult<SuggestionsPage>(std::make_shared<Api::PartnersSuggestionsResponse>());
}

Tasks::Task<bool> PartnersTutorialService::AcceptPartnerInvite(std::string id, bool isInvitation,
                                                               Tasks::CancellationToken token) {
    if (!ShowTutorial()) {
        return _partnersViewModel->AcceptPartnerInvite(std::move(id), isInvitation, std::move(token));
    }
    // The tutorial partner goes into slot 0 whatever id is passed; the id is only echoed in the
    // event. The slot is filled before the event is raised, so handlers reading ActiveEvent find
    // the partner.
    Api::PartnersCollab& collab = *_activeEvent->mutable_collabs(0);
    collab.set_position_index(0);
    *collab.mutable_base_partner_info() = *_tutorialPartner;
    collab.set_collab_id(TutorialCollabId);
    playerAccepted_.Raise(id);
    return Tasks::FromResult(true);
}

Tasks::Task<> PartnersTutorialService::ShowPendingRewards(std::string collabId) {
    if (!ShowTutorial()) {
        return _partnersViewModel->ShowPendingRewards(std::move(collabId));
    }
    return Tasks::CompletedTask();
}

Tasks::Task<std::optional<PartnersGameResult>> PartnersTutorialService::PlayGame(std::string partnerId,
                                                                                 std::string collabId,
                                                                                 int betMult) {
    if (!ShowTutorial()) {
        return _partnersViewModel->PlayGame(std::move(partnerId), std::move(collabId), betMult);
    }
    // The wheel stops on index 10, which holds 300. With betMult 5 the first play takes 5 * 20 =
    // 100 tokens, leaving 900 of 1000, and adds 5 * 300 = 1500 points. The result carries the
    // plain 300, without the multiplier.
    const int win = _tutorialWins[TutorialField];
    _tokens.SetValue(_tokens.Value() - betMult * TutorialTokensForBet);
    Api::PartnersCollab& collab = *_activeEvent->mutable_collabs(0);
    collab.set_collected_points(collab.collected_points() + betMult * win);
    // Raised once tokens and points are both updated, so handlers see a consistent state.
    collabUpdated_.Raise(collab);
    return Tasks::FromResult(std::optional<PartnersGameResult>(PartnersGameResult{TutorialField, win}));
}

std::vector<int> PartnersTutorialService::PossibleWins() const {
    return ShowTutorial() ? _tutorialWins : _partnersViewModel->PossibleWins();
}

std::vector<int> PartnersTutorialService::Bets() const {
    return ShowTutorial() ? _tutorialBets : _partnersViewModel->Bets();
}

// The source is picked at the call: a property taken during the tutorial stays on the local
// counter, so ask again once the onboarding was shown.
Rx::ReadOnlyReactiveProperty<int> PartnersTutorialService::Tokens() const {
    return ShowTutorial() ? Rx::ReadOnlyReactiveProperty<int>(_tokens) : _partnersViewModel->Tokens();
}

int PartnersTutorialService::TokensForBet() const {
    return ShowTutorial() ? TutorialTokensForBet : _partnersViewModel->TokensForBet();
}

}  // namespace Tovak::Application
