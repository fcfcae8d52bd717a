/*
 * Looks up the live menu, top-bar, inbox, friends and e-mail views in the scope's world and
 * reports where a control is on the screen or what a view currently shows. Nothing is kept between
 * calls: each query searches again, so a returned point holds only for the moment it was taken.
 * Pop-up queries go through OpenPopUp, where null means closed, while menu and top-bar queries use
 * FindObjectOfType. A missing view or widget gives nullopt, false, 0 or an empty string, so a
 * caller can poll before the view exists.
 */
#include "apps/vandrel-play/probes/SocialProbe.h"

#include "apps/vandrel-play/UiScreenPoints.h"
#include "apps/vandrel-play/probes/PopUpProbe.h"
#include "lobby/views/menu/MenuView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "protocol/common/RewardItem.pb.h"
#include "social/views/email/EmailSharePopupView.h"
#include "social/views/friends/FriendRequestsView.h"
#include "social/views/friends/FriendRowView.h"
#include "social/views/hud/FriendsIconView.h"
#include "social/views/inbox/InboxHudView.h"
#include "social/views/inbox/InboxTile.h"
#include "social/views/inbox/InboxView.h"
#include "social/views/leaderboard/FriendsLeaderboardListAdapter.h"
#include "social/views/leaderboard/FriendsLeaderboardView.h"
#include "social/views/popups/ReferralFriendInvitePopupView.h"

namespace Tovak::Play {

namespace {

using FriendsPopUp = Application::Views::ReferralFriendInvitePopupView;
using EmailPopUp = Application::Views::EmailSharePopupView;

// A null reference counts as not shown, so optional marks and panels can be passed without a check
// first.
bool Shown(const Engine::Ref<Engine::SceneObject>& object) {
    return object && object->ActiveInHierarchy();
}

}  // namespace

SocialProbe::SocialProbe(ProbeScope scope) : scope_(scope) {}

std::optional<Engine::Vector2> SocialProbe::MenuFriendsButton() const {
    const auto* menu = scope_.world.FindObjectOfType<Application::Views::MenuView>();
    return menu != nullptr && menu->_friendsButton ? UiScreenPoint(*menu->_friendsButton) : std::nullopt;
}

std::optional<Engine::Vector2> SocialProbe::MenuClose() const {
    const auto* menu = scope_.world.FindObjectOfType<Application::Views::MenuView>();
    // Finding the menu is not enough here: one that exists but is not active has nothing to close,
    // so it gives no point.
    if (menu == nullptr || !menu->IsActive()) {
        return std::nullopt;
    }
    // The menu holds several close buttons, and null entries are skipped. The first one that
    // yields a screen point wins: if entry 0 is null and entry 1 has no point, entry 2 is used.
    for (const Engine::Ref<Engine::Button>& close : menu->_menuCloseButtons) {
        if (const auto at = close ? UiScreenPoint(*close) : std::nullopt) {
            return at;
        }
    }
    return std::nullopt;
}

std::optional<Engine::Vector2> SocialProbe::FriendsIcon() const {
    const auto* icon = scope_.world.FindObjectOfType<Application::FriendsIconView>();
    return icon != nullptr && icon->_iconButton ? UiScreenPoint(*icon->_iconButton) : std::nullopt;
}

bool SocialProbe::FriendsIconMarked() const {
    const auto* icon = scope_.world.FindObjectOfType<Application::FriendsIconView>();

    // Either mark is enough; false covers both marks hidden as well as no icon at all.
    return icon != nullptr && (Shown(icon->_badge) || Shown(icon->_newFriendsNotification));
}

std::optional<Engine::Vector2> SocialProbe::InboxButton() const {
    const auto* hud = scope_.world.FindObjectOfType<Application::Views::InboxHudView>();
    return hud != nullptr && hud->_iconButton ? UiScreenPoint(*hud->_iconButton) : std::nullopt;
}

bool SocialProbe::InboxOpen() const {
    return OpenPopUp<Application::Views::InboxView>(scope_.world) != nullptr;
}

std::optional<Engine::Vector2> SocialProbe::InboxTileButton(const std::string& caption) const {
    const auto* inbox = OpenPopUp<Application::Views::InboxView>(scope_.world);
    if (inbox == nullptr) {
        return std::nullopt;
    }
    // Tiles come as the base view type, and the cast passes over those that are not an InboxTile.
    // The caption must equal the button's text exactly, so "COLLECT" does not find "Collect". A
    // tile whose button cannot be pressed is skipped even when its caption matches, which lets
    // repeated calls move on to the next tile with the same caption once an earlier button stops
    // being interactable.
    for (Application::Views::AInboxTileView* tile : inbox->Tiles()) {
        const auto* small = dynamic_cast<Application::Views::InboxTile*>(tile);
        if (small != nullptr && small->_button && small->_button->IsInteractable() && small->_buttonText &&
            small->_buttonText->Text() == caption) {
            return UiScreenPoint(*small->_button);
        }
    }
    return std::nullopt;
}

std::optional<Engine::Vector2> SocialProbe::InboxClose() const {
    const auto* inbox = OpenPopUp<Application::Views::InboxView>(scope_.world);
    return inbox != nullptr && inbox->_closeButton ? UiScreenPoint(*inbox->_closeButton) : std::nullopt;
}

bool SocialProbe::FriendsPopUpOpen() const {
    return OpenPopUp<FriendsPopUp>(scope_.world) != nullptr;
}

// False means either that the replay is over or that the pop-up is closed; pair it with
// FriendsPopUpOpen to tell the two apart.
bool SocialProbe::FriendsPopUpReplaying() const {
    const auto* popUp = OpenPopUp<FriendsPopUp>(scope_.world);
    return popUp != nullptr && popUp->IsReplaying();
}

// Returns the label's text as displayed, not a number. An empty string also stands for a closed
// pop-up or a missing label.
std::string SocialProbe::InvitesCounter() const {
    const auto* popUp = OpenPopUp<FriendsPopUp>(scope_.world);
    return popUp != nullptr && popUp->_friendsCountText ? popUp->_friendsCountText->Text() : std::string();
}

std::optional<Engine::Vector2> SocialProbe::InviteButton() const {
    const auto* popUp = OpenPopUp<FriendsPopUp>(scope_.world);
    return popUp != nullptr && popUp->_nativeInviteButton &&
                   popUp->_nativeInviteButton->Object().ActiveInHierarchy()
               ? UiScreenPoint(*popUp->_nativeInviteButton)
               : std::nullopt;
}

int SocialProbe::FriendRequestsShown() const {
    const auto* popUp = OpenPopUp<FriendsPopUp>(scope_.world);
    if (popUp == nullptr || !popUp->_friendRequestsView) {
        return 0;
    }
    int shown = 0;
    for (const Application::FriendRequestItemView* row : popUp->_friendRequestsView->Rows()) {
        // Rows can hold null or inactive entries, and only active ones count: five rows with one
        // null and two inactive give 2.
        shown += row != nullptr && row->Object().ActiveInHierarchy() ? 1 : 0;
    }
    return shown;
}

std::optional<Engine::Vector2> SocialProbe::FirstRequestAccept() const {
    const auto* popUp = OpenPopUp<FriendsPopUp>(scope_.world);
    if (popUp == nullptr || !popUp->_friendRequestsView) {
        return std::nullopt;
    }
    // Uses the same row filter as FriendRequestsShown but also needs an accept button, so a shown
    // row without one is passed over in favour of the next.
    for (const Application::FriendRequestItemView* row : popUp->_friendRequestsView->Rows()) {
        if (row != nullptr && row->Object().ActiveInHierarchy() && row->_acceptButton) {
            return UiScreenPoint(*row->_acceptButton);
        }
    }
    return std::nullopt;
}

std::optional<Engine::Vector2> SocialProbe::LeaderboardTab() const {
    const auto* popUp = OpenPopUp<FriendsPopUp>(scope_.world);
    return popUp != nullptr && popUp->_showLeaderboardToggle ? UiScreenPoint(*popUp->_showLeaderboardToggle)
                                                             : std::nullopt;
}

// Walks from pop-up to board to list, turning into null at the first missing link, so the last
// line needs only one null check. An inactive board also ends the walk, which keeps a list that
// was filled earlier from counting while another tab is in front.
bool SocialProbe::LeaderboardShown() const {
    const auto* popUp = OpenPopUp<FriendsPopUp>(scope_.world);
    const Application::Views::FriendsLeaderboardView* board =
        popUp != nullptr ? popUp->_friendsLeaderboardView.Get() : nullptr;
    const Application::Views::FriendsLeaderboardListAdapter* list =
        board != nullptr && board->Object().ActiveInHierarchy() ? board->_friendsLeaderboardList.Get()
                                                                : nullptr;
    // The list must have finished fetching and have a pinned position above 0. Position 7 during a
    // fetch is false, 7 after it is true, and 0 is false either way.
    return list != nullptr && !list->IsFetching() && list->PinnedPosition() > 0;
}

std::optional<Engine::Vector2> SocialProbe::FriendsPopUpClose() const {
    return ClosePoint(OpenPopUp<FriendsPopUp>(scope_.world));
}

std::optional<Engine::Vector2> SocialProbe::MenuEmailButton() const {
    const auto* menu = scope_.world.FindObjectOfType<Application::Views::MenuView>();
    return menu != nullptr && menu->_emailShareButton ? UiScreenPoint(*menu->_emailShareButton)
                                                      : std::nullopt;
}

bool SocialProbe::EmailPopUpOpen() const {
    return OpenPopUp<EmailPopUp>(scope_.world) != nullptr;
}

std::optional<Engine::Vector2> SocialProbe::EmailField() const {
    const auto* popUp = OpenPopUp<EmailPopUp>(scope_.world);
    return popUp != nullptr && popUp->_emailInputField ? UiScreenPoint(*popUp->_emailInputField)
                                                       : std::nullopt;
}

std::string SocialProbe::EmailTyped() const {
    const auto* popUp = OpenPopUp<EmailPopUp>(scope_.world);
    return popUp != nullptr && popUp->_emailInputField ? popUp->_emailInputField->Text() : std::string();
}

std::optional<Engine::Vector2> SocialProbe::TermsToggle() const {
    const auto* popUp = OpenPopUp<EmailPopUp>(scope_.world);
    return popUp != nullptr && popUp->_policyToggle ? UiScreenPoint(*popUp->_policyToggle) : std::nullopt;
}

// False covers a closed pop-up as well as a toggle that is off.
bool SocialProbe::TermsAccepted() const {
    const auto* popUp = OpenPopUp<EmailPopUp>(scope_.world);
    return popUp != nullptr && popUp->_policyToggle && popUp->_policyToggle->IsOn();
}

// Unlike the address field and the toggle, the button must be interactable, so nullopt while the
// pop-up is open can simply mean that sending is not possible yet.
std::optional<Engine::Vector2> SocialProbe::EmailSend() const {
    const auto* popUp = OpenPopUp<EmailPopUp>(scope_.world);
    return popUp != nullptr && popUp->_sendEmailButton && popUp->_sendEmailButton->Interactable()
               ? UiScreenPoint(*popUp->_sendEmailButton)
               : std::nullopt;
}

// The panel's own visibility is tested because the field belongs to the same pop-up as the address
// form and can exist while the code panel is hidden.
std::optional<Engine::Vector2> SocialProbe::CodeField() const {
    const auto* popUp = OpenPopUp<EmailPopUp>(scope_.world);
    return popUp != nullptr && Shown(popUp->_codeConfirmPanel) && popUp->_codeInputField
               ? UiScreenPoint(*popUp->_codeInputField)
               : std::nullopt;
}

// Reads the field whether or not the code panel is shown; use CodeField to learn whether the panel
// is up.
std::string SocialProbe::CodeTyped() const {
    const auto* popUp = OpenPopUp<EmailPopUp>(scope_.world);
    return popUp != nullptr && popUp->_codeInputField ? popUp->_codeInputField->Text() : std::string();
}

// Depends on the button being interactable, not on the code panel's visibility.
std::optional<Engine::Vector2> SocialProbe::CodeConfirm() const {
    const auto* popUp = OpenPopUp<EmailPopUp>(scope_.world);
    return popUp != nullptr && popUp->_confirmCodeButton && popUp->_confirmCodeButton->Interactable()
               ? UiScreenPoint(*popUp->_confirmCodeButton)
               : std::nullopt;
}

}  // namespace Tovak::Play
