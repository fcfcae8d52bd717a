#pragma once

namespace Tovak::Framework {
class IKeyValueStorage;
}  // namespace Tovak::Framework

namespace Tovak::Application {

// The pull-tab party's introduction opens by itself once on a device, wherever the player meets it first
// (the lobby's reward pop-ups or a round's end); afterwards the event's button opens it. A player who leaves
// the practice card untorn would otherwise meet its rules at every return, in the break between rounds.
// Answers whether this offer is the first and records it (under "LobbyPullTabIntroductionOffered"); without
// a storage every offer is the first.
bool TakePullTabIntroductionOffer(Framework::IKeyValueStorage* kept);

}  // namespace Tovak::Application
