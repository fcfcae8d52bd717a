#pragma once

#include <memory>

#include "framework/popups/APopUpView.h"
#include "partners/contracts/IPartnersViewModel.h"
#include "partners/views/invites/PartnersInviteLists.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "social/contracts/IFriendInviteViewModel.h"

namespace Tovak::Application::Views {

// The hub's invites pop-up: the partnership requests sent to the player and the server's suggestions, each
// a paged list, and a button that opens the friends pop-up. Each fill starts both lists from empty, so a
// refill after the friends pop-up lists nobody twice. An accepted request closes it. In the tutorial it
// cannot be closed and the friends button is off.
class PartnerInvitesPopup : public Framework::APopUpView {
public:
    Engine::Ref<Engine::SceneObject> _emptyListView;
    Engine::Ref<Engine::SceneObject> _partnerRequestsParent;
    Engine::Ref<Engine::SceneObject> _partnersSuggestionParent;
    Engine::Ref<PartnershipInvitesListAdapter> _partnershipInvitesList;
    Engine::Ref<PartnersSuggestionsListAdapter> _partnersSuggestionsList;
    Engine::Ref<Engine::Button> _inviteBtn;

    void Init(std::shared_ptr<IPartnersViewModel> partners, Di::Optional<IFriendInviteViewModel> friends) {
        partners_ = std::move(partners);
        friends_ = std::move(friends);
    }
    using Level = Di::Level<PartnerInvitesPopup, Framework::APopUpView>;
    using Injection = Di::Method<&PartnerInvitesPopup::Init>;
    using References =
        Engine::References<&PartnerInvitesPopup::_emptyListView, &PartnerInvitesPopup::_partnerRequestsParent,
                           &PartnerInvitesPopup::_partnersSuggestionParent,
                           &PartnerInvitesPopup::_partnershipInvitesList,
                           &PartnerInvitesPopup::_partnersSuggestionsList, &PartnerInvitesPopup::_inviteBtn>;

    // Both lists' first pages, fetched together.
    Tasks::Task<> FillPopup(Tasks::CancellationToken token);
    void Open() override;
    void Close() override;
    // Gone once closed.
    void OnCloseAnimationFinished() override;
    // The first request row in sight (the tutorial points at its accept button).
    PartnershipEntry* GetFirstEntry() const;
    int EntriesLeft() const { return entriesLeft_; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Tasks::Task<> ShowFriendsPopup();
    void UpdateState();
    void RowRemoved();

    std::shared_ptr<IPartnersViewModel> partners_;
    std::shared_ptr<IFriendInviteViewModel> friends_;
    int entriesLeft_ = 0;
    Engine::NotCopied<Tasks::CancellationTokenSource> fill_;
    Engine::NotCopied<std::vector<Core::EventConnection>> handlers_;
};

}  // namespace Tovak::Application::Views
