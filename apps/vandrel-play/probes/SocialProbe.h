#pragma once

#include <optional>
#include <string>

#include "apps/vandrel-play/probes/ProbeScope.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Play {

// The friends system as a player meets it: the side menu's FRIENDS, the top bar's friends icon (in a room:
// the lobby hides the bar's icons), and the friends pop-up with its referral track, its friend requests and
// its leaderboard tab.
class SocialProbe {
public:
    explicit SocialProbe(ProbeScope scope);

    // The side menu's FRIENDS while the menu shows it.
    std::optional<Engine::Vector2> MenuFriendsButton() const;
    // The side menu's first close button shown, while the menu is open.
    std::optional<Engine::Vector2> MenuClose() const;
    // The top bar's friends icon while it shows, and whether it shows the unseen invites' badge or the new
    // friends' mark.
    std::optional<Engine::Vector2> FriendsIcon() const;
    bool FriendsIconMarked() const;

    // The friends pop-up is open; its track is replaying new invites; its invite counter's text.
    bool FriendsPopUpOpen() const;
    bool FriendsPopUpReplaying() const;
    std::string InvitesCounter() const;
    // The track tab's INVITE (the device's share of the referral link) while it shows.
    std::optional<Engine::Vector2> InviteButton() const;
    // The friend requests shown in it, and the first one's accept button.
    int FriendRequestsShown() const;
    std::optional<Engine::Vector2> FirstRequestAccept() const;
    // The leaderboard tab's switch, and whether the tab shows its first window with the player's row pinned.
    std::optional<Engine::Vector2> LeaderboardTab() const;
    bool LeaderboardShown() const;
    std::optional<Engine::Vector2> FriendsPopUpClose() const;

    // The top bar's inbox button while it shows; the inbox pop-up is open; the first tile's button that can
    // still be pressed, with its caption ("COLLECT", "Read", "Watch", "Contact us").
    std::optional<Engine::Vector2> InboxButton() const;
    bool InboxOpen() const;
    std::optional<Engine::Vector2> InboxTileButton(const std::string& caption) const;
    std::optional<Engine::Vector2> InboxClose() const;

    // The side menu's e-mail share button while the menu shows it; the e-mail share pop-up while it is open:
    // its address field and what is typed in it, the terms' toggle (and whether it is on), its send button
    // while it can be pressed, and the code panel's field, typed text and confirm button.
    std::optional<Engine::Vector2> MenuEmailButton() const;
    bool EmailPopUpOpen() const;
    std::optional<Engine::Vector2> EmailField() const;
    std::string EmailTyped() const;
    std::optional<Engine::Vector2> TermsToggle() const;
    bool TermsAccepted() const;
    std::optional<Engine::Vector2> EmailSend() const;
    std::optional<Engine::Vector2> CodeField() const;
    std::string CodeTyped() const;
    std::optional<Engine::Vector2> CodeConfirm() const;

private:
    ProbeScope scope_;
};

}  // namespace Tovak::Play
