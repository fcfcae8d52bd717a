#pragma once

#include <optional>

#include "apps/vandrel-play/probes/ProbeScope.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Play {

// The partners event as a player meets it: its button in the lobby's icon column, the hub with its four
// slots and its close button, the invites pop-up an empty slot opens, and a partner's wheel screen with its
// spin, bet and close buttons, and the hub's tutorial: its step and its continue button; the reward pop-up
// of a completed partnership, the ended hub and the ended event's token conversion.
class PartnersProbe {
public:
    explicit PartnersProbe(ProbeScope scope);

    // The lobby button, while it shows and takes taps.
    std::optional<Engine::Vector2> LobbyButton() const;
    // The lobby's tutorial pop-up is open with the button lifted above it and the hand on it.
    bool LobbyTutorialOpen() const;
    // The hub's tutorial: its step (0 while none runs) and its continue button at the end.
    int TutorialStep() const;
    std::optional<Engine::Vector2> TutorialContinue() const;
    // The hub is open with its slots filled from the event.
    bool HubOpen() const;
    std::optional<Engine::Vector2> HubClose() const;
    // The first slot that holds a partner, and the first without one, in the open hub.
    std::optional<Engine::Vector2> PartnerSlot() const;
    std::optional<Engine::Vector2> EmptySlot() const;
    // The invites pop-up, open with the accept button of its first invite.
    bool InvitesOpen() const;
    std::optional<Engine::Vector2> FirstInviteAccept() const;
    // The wheel screen is open over the hub.
    bool WheelOpen() const;
    // The spin button while it takes taps (the wheel stands still).
    std::optional<Engine::Vector2> SpinButton() const;
    std::optional<Engine::Vector2> BetButton() const;
    bool WheelSpinning() const;
    std::optional<Engine::Vector2> WheelClose() const;
    // The reward pop-up the hub opened (a completed partnership's), open and not yet collected, and its
    // collect button.
    bool RewardPopUpOpen() const;
    std::optional<Engine::Vector2> RewardPopUpCollect() const;
    // The open hub of an ended event: its countdown reads "ENDED" with the ended marker shown.
    bool HubEnded() const;
    // The ended event's token conversion pop-up, open, and its collect button.
    bool ConversionRewardOpen() const;
    std::optional<Engine::Vector2> ConversionRewardCollect() const;

private:
    std::optional<Engine::Vector2> Slot(bool withPartner) const;

    ProbeScope scope_;
};

}  // namespace Tovak::Play
