#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "apps/vandrel/AppHost.h"

namespace Tovak::Backend {
class LocalBackend;
}  // namespace Tovak::Backend

namespace Tovak::Play {

struct PlayTourOptions;

// The coins pack the store's stop buys.
inline constexpr const char* TourCoinsPack = "com.tovak.coins.2";
// The seconds the eggs' start has its silver egg incubate for.
inline constexpr int TourEggSeconds = 20;
// The rounds the bingo hall counts once its install reward's code is validated: past its 20 rounds'
// milestone.
inline constexpr int TourHallRounds = 30;
// The slot bucks the slot room's start gives the player, for its spins.
inline constexpr std::int64_t TourSlotBucks = 50000;

// What the fresh player of a group of stops starts from, as the stops before the group leave a player.
struct FreshStart {
    // The back end's script and the stored player state (the app's preferences and data folder), set
    // before the game starts.
    std::function<void(Apps::AppContext&, Backend::LocalBackend&)> script = {};
    // The stops played first, without pictures, where only playing them gives the state.
    std::vector<std::string> replay = {};
};

// A first start: a new device and a new player at the log-in screen, as the session's own script has them.
FreshStart FirstStart(const PlayTourOptions& options);

// The player the tutorial, the lobby and the store leave: the day's bonus collected and the coins pack
// bought, on the back end's script. The first room's guide starts at the tutorial's end only (the player, at
// level 10, is past the level whose log-in starts it), so where the rooms are guided the tutorial is
// replayed; with the back end's faults, whose rooms are not guided, the back end has the tutorial finished
// instead and the device logs in without the log-in screen.
FreshStart AfterTheStore(const PlayTourOptions& options);

// The player the store leaves, with the tutorial finished on the back end so that the rooms are not
// guided: the device logs in without the log-in screen.
FreshStart PastTheGuidedRooms(const PlayTourOptions& options);

// The player the store leaves, past the tutorial, whose account may stream (host mode), with no timed
// events (their pop-ups would cover the side menu).
FreshStart StreamerStart(const PlayTourOptions& options);

// A new player past the tutorial, logged in without the log-in screen, with the referral programme and the
// e-mail verification on: the friends' and the e-mail's stops play no round, so they need nothing the earlier
// stops leave.
FreshStart ReferralOn(const PlayTourOptions& options);

// A returning player past the tutorial (rounds played before, so the lobby runs its pop-ups), logging in
// without the screen, the day's bonus collected, with the partners event running on the program's stepped
// clock, its onboarding still to be shown.
FreshStart PartnersStart(const PlayTourOptions& options);

// A returning player past the tutorial (rounds played before, so the lobby runs its pop-ups), logging in
// without the screen, the day's bonus collected, with the golden ball drop running on the program's stepped
// clock and its introduction not yet seen: the lobby's pop-ups end with the drop's pop-up.
FreshStart GoldenBallStart(const PlayTourOptions& options);

// The player the store leaves, past the tutorial (its rooms not guided), with the back end's rounds hot:
// their rules name the animals and every card dealt carries one on a cell; the timed events are off.
FreshStart HotRounds(const PlayTourOptions& options);

// A player past the tutorial, logged in without the screen, the day's bonus collected, with rounds played
// before (so each lobby runs its pop-ups) and the timed events off, whose incubator the back end's script
// fills: a silver egg incubating, ready 20 s on the program's stepped clock, a gold and a plain egg waiting
// to start. The incubator's introduction was seen before, so the album opens straight onto it.
FreshStart EggsInTheIncubator(const PlayTourOptions& options);

// A returning player past the tutorial (rounds played before, so the lobby runs its pop-ups), logging in
// without the screen, the day's bonus collected, the timed events off (the lobby's icon column holds the
// hall's icon in sight), linked to the bingo hall by the program's install data: the lobby's pop-ups end with
// the hall's install reward.
FreshStart BingoHallStart(const PlayTourOptions& options);
// Past the store and the guided rooms, without timed events, for the mini game in the coded room's break.
FreshStart MiniGameStart(const PlayTourOptions& options);
// Past the store and the guided rooms, with three timed events that have icons (the canned set's two and the
// rounds event), for the room's top bar.
FreshStart ThreeEventsStart(const PlayTourOptions& options);
// The mini game's player, for a solo slot in the room's break.
FreshStart SoloSlotStart(const PlayTourOptions& options);
// The same player for the games' packages downloading as the room opens (none is on the device yet).
FreshStart SlotDownloadStart(const PlayTourOptions& options);
// The player the store leaves, as for the coded room's guided first round, without timed events (their
// pop-ups after the purchase would cover the slot lobby, or the guide's hand on a called number).
FreshStart GuidedSlotLobbyStart(const PlayTourOptions& options);
// The player the rooms' stops leave: the guided first room played to its end, the round's end, the show's
// games and the way back to the lobby, replayed (with the back end's faults, the room unguided).
FreshStart AfterTheGuidedRoom(const PlayTourOptions& options);

// A returning player past the tutorial (rounds played before, so the lobby runs its pop-ups), logging in
// without the screen, the day's bonus collected, the timed events off, with the back end's canned operators'
// messages (their giveaway's expiry on the program's stepped clock) and two rewards the lobby moves into the
// inbox: the gold league's 12th place and two silver eggs locked until level 20.
FreshStart InboxStart(const PlayTourOptions& options);

// A new player past the tutorial, logged in without the screen: the profile's stops play no round before
// theirs, so they need nothing the earlier stops leave.
FreshStart ProfileStart(const PlayTourOptions& options);

// A new player past the tutorial, logged in without the screen, whose side menu takes bonus codes.
FreshStart BonusCodesOn(const PlayTourOptions& options);

// The player the store leaves, past the tutorial (its rooms not guided), with the timed events off (their
// pop-ups would cover the carousel) and slot bucks for the slot room's spins.
FreshStart SlotRoomStart(const PlayTourOptions& options);

// A returning player past the tutorial (rounds played before, so the lobby runs its pop-ups), logging in
// without the screen, the day's bonus collected, the timed events off, with the moments turned on at the back
// end: the lobby's pop-ups end with the welcome pack, and the album's first opening shows its tutorial.
FreshStart MomentsOn(const PlayTourOptions& options);

// A returning player past the tutorial (rounds played before, so the lobby runs its pop-ups), logging in
// without the screen, the day's bonus collected, the timed events off, with the pull-tab party running on the
// program's stepped clock (200 tokens, 8 points: two short of the first milestone) and its rules seen on an
// earlier visit, so the party waits at its lobby button. With the faults the first purchase is answered 503,
// then 429, then taken with its reply held past the client's time-out.
FreshStart PullTabStart(const PlayTourOptions& options);

}  // namespace Tovak::Play
