/*
 * Declares the row used by both lists, with one flag telling a received request from a suggested
 * player. The holder calls Init first, then the adapter calls SetData for each player the row
 * shows, and SetInvited after it for suggestions. The button handlers act on the player bound
 * last.
 */
#pragma once

#include <memory>
#include <optional>

#include "framework/views/ADisposableView.h"
#include "partners/contracts/IPartnersViewModel.h"
#include "partners/views/avatars/PartnersAvatarView.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/BasePlayerInfo.pb.h"

namespace Tovak::Application::Views {

// One row of the invites pop-up: a received request ("Accept", "Deny") or a suggested player ("Invite",
// "Dismiss"), or, once invited, the invited mark instead of the buttons. The name is escaped and cut to its
// box.
class PartnershipEntry : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::Button> _acceptButton;
    Engine::Ref<Engine::Button> _denyButton;
    Engine::Ref<Engine::Label> _acceptLabel;
    Engine::Ref<Engine::Label> _denyLabel;
    // Shown in turn with _invitedInfo: SetInvited switches one on and the other off.
    Engine::Ref<Engine::SceneObject> _buttons;
    Engine::Ref<Engine::SceneObject> _invitedInfo;
    Engine::Ref<Engine::Label> _playerNameLabel;
    Engine::Ref<PartnersAvatarView> _avatarView;

    void Init(std::shared_ptr<IPartnersViewModel> partners) { partners_ = std::move(partners); }
    using Level = Di::Level<PartnershipEntry, Framework::ADisposableView>;
    using Injection = Di::Method<&PartnershipEntry::Init>;
    using References =
        Engine::References<&PartnershipEntry::_acceptButton, &PartnershipEntry::_denyButton,
                           &PartnershipEntry::_acceptLabel, &PartnershipEntry::_denyLabel,
                           &PartnershipEntry::_buttons, &PartnershipEntry::_invitedInfo,
                           &PartnershipEntry::_playerNameLabel, &PartnershipEntry::_avatarView>;

    // Can be called repeatedly on the same row; each call replaces the player and brings the
    // buttons back.
    void SetData(const Api::BasePlayerInfo& player, bool isInvitation);
    void SetInvited(bool invited);
    // Gives an empty string while no player is bound.
    const std::string& PlayerId() const;

protected:
    void OnStart() override;

private:
    Tasks::Task<> Accept();
    void Deny();

    std::shared_ptr<IPartnersViewModel> partners_;
    // Empty until the first SetData; Accept and Deny do nothing in that state.
    std::optional<Api::BasePlayerInfo> partner_;
    // Selects the captions, is passed along with the answer, and decides whether an accepted row
    // disappears or gets the mark.
    bool isInvitation_ = false;
};

}  // namespace Tovak::Application::Views
