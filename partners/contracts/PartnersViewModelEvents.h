/*
 * Implements the event accessors of the partners model and leaves the other members pure virtual,
 * so the class stays abstract. An accessor returns a reference to a member, so subscribers and the
 * raising subclass share one event object that lives as long as the model.
 */
#pragma once

#include <string>

#include "partners/contracts/IPartnersViewModel.h"

namespace Tovak::Application {

// The partners model's eight events, held for the classes that implement it.
class PartnersViewModelEvents : public IPartnersViewModel {
public:
    Core::Event<const std::string&>& PlayerAccepted() override { return playerAccepted_; }
    Core::Event<const std::string&>& PlayerDenied() override { return playerDenied_; }
    Core::Event<const std::string&>& PlayerInvited() override { return playerInvited_; }
    Core::Event<const std::string&>& PlayerDismissed() override { return playerDismissed_; }
    Core::Event<const Api::PartnersCollab&>& CollabUpdated() override { return collabUpdated_; }
    Core::Event<bool>& RewardCollected() override { return rewardCollected_; }
    Core::Event<>& MainRewardCollected() override { return mainRewardCollected_; }
    Core::Event<>& PartnersDataLoaded() override { return partnersDataLoaded_; }

protected:
    PartnersViewModelEvents() = default;

    // Protected so that a subclass can raise the events directly. The id is passed by reference,
    // so a handler that keeps it beyond the call has to copy it.
    Core::Event<const std::string&> playerAccepted_;
    Core::Event<const std::string&> playerDenied_;
    Core::Event<const std::string&> playerInvited_;
    Core::Event<const std::string&> playerDismissed_;
    Core::Event<const Api::PartnersCollab&> collabUpdated_;
    Core::Event<bool> rewardCollected_;
    Core::Event<> mainRewardCollected_;
    Core::Event<> partnersDataLoaded_;
};

}  // namespace Tovak::Application
