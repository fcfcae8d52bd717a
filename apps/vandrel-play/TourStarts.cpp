/*
 * Builds the states that parts of the tour start from, each as a FreshStart: a script that
 * prepares the local back end, and names of stops to replay first. Building a start changes
 * nothing by itself; the changes sit in the script and happen when it is run. Many starts grow
 * from a shared base, either by calling ReturningPlayer inside their script or by wrapping the
 * script of StoreDone or another start. A wrapper runs the earlier script first and then adds its
 * own settings, so a change to a base reaches the starts built on it.
 */
#include "apps/vandrel-play/TourStarts.h"

#include "apps/vandrel-play/PlayTour.h"
#include "backend/LocalBackend.h"
#include "backend/areas/CollectionsArea.h"
#include "backend/areas/DailyBonusArea.h"
#include "backend/areas/EggsArea.h"
#include "backend/areas/EventArea.h"
#include "backend/areas/GoldenBallArea.h"
#include "backend/areas/InboxArea.h"
#include "backend/areas/LeagueArea.h"
#include "backend/areas/LogInArea.h"
#include "backend/areas/MomentsArea.h"
#include "backend/areas/OnboardingArea.h"
#include "backend/areas/PartnersArea.h"
#include "backend/areas/ProfileArea.h"
#include "backend/areas/PullTabArea.h"
#include "backend/areas/ReferralArea.h"
#include "backend/areas/RewardArea.h"
#include "backend/areas/SlotRoomArea.h"
#include "backend/areas/StoreArea.h"
#include "backend/areas/TutorialArea.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "protocol/api/GoldenBallEventResponse.pb.h"
#include "protocol/api/PartnersEventResponse.pb.h"
#include "protocol/api/PurchaseValidationResponse.pb.h"
#include "protocol/api/StoreResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/BoosterTutorials.pb.h"
#include "protocol/common/Collection.pb.h"
#include "protocol/common/CollectionItemEggLockedRewardData.pb.h"
#include "protocol/common/FTUE.pb.h"
#include "protocol/common/FeatureUnlockItem.pb.h"
#include "protocol/common/OnboardingFunnelConfig.pb.h"
#include "protocol/common/PayRules.pb.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/TovakEvent.pb.h"
#include "protocol/common/WaitingFlows.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Play {

// Sets neither a script nor a replay, so the back end stays as it was created.
FreshStart FirstStart(const PlayTourOptions&) {
    return {};
}

namespace {

// The day's bonus collected and the coins pack bought; past the tutorial and its log-in where asked (the
// device logs in as the tutorial's stop left it, without the screen).
FreshStart StoreDone(bool pastTheTutorial) {
    FreshStart start;
    // The flag is captured by value because the script is run after this function has returned.
    start.script = [pastTheTutorial](Apps::AppContext&, Backend::LocalBackend& backend) {
        backend.Area<Backend::DailyBonusArea>().SetCollectedToday();
        backend.Area<Backend::StoreArea>().SetBoughtBefore(TourCoinsPack);
        // Left out when the tutorial is going to be replayed: the back end must then still offer
        // it, along with its log-in screen.
        if (pastTheTutorial) {
            backend.Area<Backend::TutorialArea>().SetTutorialFinished();
            backend.LogIn().SetSingleScreenLogIn(false);
        }
    };
    return start;
}

// A player past the tutorial who has played rounds before (only then does the lobby run its pop-ups),
// logging in without the screen, the day's bonus collected.
void ReturningPlayer(Backend::LocalBackend& backend) {
    backend.Area<Backend::TutorialArea>().SetTutorialFinished();
    backend.LogIn().SetSingleScreenLogIn(false);
    backend.Area<Backend::DailyBonusArea>().SetCollectedToday();
    // StoreDone does not set this, so the two bases are not interchangeable for a start that
    // counts on the lobby's pop-ups.
    backend.State().player.roundsPlayed = 3;
}

}  // namespace

FreshStart AfterTheStore(const PlayTourOptions& options) {
    // The flag and the replay go together. With faults on, the script marks the tutorial finished
    // and nothing is replayed; with faults off, the tutorial stays unfinished in the back end and
    // is played as the first stop.
    FreshStart start = StoreDone(options.faults);
    if (!options.faults) {
        start.replay = {"tutorial"};
    }
    return start;
}

FreshStart PastTheGuidedRooms(const PlayTourOptions&) {
    // The tutorial is skipped through the back end's state whatever the options say, unlike in
    // AfterTheStore, where it depends on faults.
    return StoreDone(true);
}

FreshStart StreamerStart(const PlayTourOptions&) {
    FreshStart start = StoreDone(true);
    // The old script is moved into the new closure before start.script is assigned, so the wrapper
    // owns it and does not call itself. The other wrapping starts below use the same pattern.
    start.script = [done = std::move(start.script)](Apps::AppContext& app, Backend::LocalBackend& backend) {
        // The base runs first, so that where both set the same thing, the settings below have the
        // last word.
        done(app, backend);
        backend.LogIn().SetStreamingAllowed(true);
        backend.Area<Backend::EventArea>().SetEvents({});
    };
    return start;
}

FreshStart HotRounds(const PlayTourOptions&) {
    FreshStart start = StoreDone(true);
    start.script = [done = std::move(start.script)](Apps::AppContext& app, Backend::LocalBackend& backend) {
        done(app, backend);
        backend.Area<Backend::CollectionsArea>().SetHotRounds(true);
        // No timed events: their pop-ups after the round would cover the collection bar's flight.
        backend.Area<Backend::EventArea>().SetEvents({});
    };
    return start;
}

FreshStart ReferralOn(const PlayTourOptions&) {
    FreshStart start;
    // Not built on ReturningPlayer: the day's bonus is not marked as collected here, and the count
    // of rounds played is left alone.
    start.script = [](Apps::AppContext&, Backend::LocalBackend& backend) {
        backend.Area<Backend::TutorialArea>().SetTutorialFinished();
        backend.LogIn().SetSingleScreenLogIn(false);
        backend.Area<Backend::ReferralArea>().SetReferralEnabled(true);
        // The side menu's e-mail share is there.
        backend.Area<Backend::OnboardingArea>().SetEmailVerificationEnabled(true);
    };
    return start;
}

FreshStart PartnersStart(const PlayTourOptions&) {
    FreshStart start;
    start.script = [](Apps::AppContext& app, Backend::LocalBackend& backend) {
        // The lobby's pop-ups end with the event's tutorial pop-up.
        ReturningPlayer(backend);
        Backend::PartnersArea& partners = backend.Area<Backend::PartnersArea>();
        Core::FrameLoop& loop = app.loop;
        // The clock is in place before StartEvent, ready for anything the start reads from it. The
        // lambda's reference binds to the app's own loop, not to the local name, so it stays valid
        // after the script returns, as long as the app's loop lives. This area takes its time as
        // Unix seconds.
        partners.SetClock([&loop] { return loop.Clock().UtcNow().ToUnixTimeSeconds(); });
        partners.StartEvent(Backend::PartnersArea::Week, Backend::PartnersArea::StartTokens, true);
    };
    return start;
}

FreshStart GoldenBallStart(const PlayTourOptions&) {
    FreshStart start;
    start.script = [](Apps::AppContext& app, Backend::LocalBackend& backend) {
        // The lobby's pop-ups end with the drop's pop-up.
        ReturningPlayer(backend);
        Backend::GoldenBallArea& goldenBall = backend.Area<Backend::GoldenBallArea>();
        Core::FrameLoop& loop = app.loop;
        // The same order and the same lifetime as for the partners' clock: set ahead of
        // StartEvent, and bound to the app's loop.
        goldenBall.SetClock([&loop] { return loop.Clock().UtcNow().ToUnixTimeSeconds(); });
        goldenBall.StartEvent(Backend::GoldenBallArea::Week, Backend::GoldenBallArea::StartTokens);
    };
    return start;
}

FreshStart EggsInTheIncubator(const PlayTourOptions&) {
    FreshStart start;
    start.script = [](Apps::AppContext& app, Backend::LocalBackend& backend) {
        ReturningPlayer(backend);
        backend.Area<Backend::EventArea>().SetEvents({});
        // The key the eggs' service keeps the introduction's showing under.
        app.preferences.SetInt("IsIncubatorTutorialSeen", 1);
        Backend::EggsArea& eggs = backend.Area<Backend::EggsArea>();
        // The silver egg gets a time of its own, TourEggSeconds, while the gold and plain ones are
        // given without one, so a stop can count on when the silver egg is due.
        eggs.GiveEgg(Api::EggsSilver, TourEggSeconds);
        eggs.GiveEgg(Api::EggsGold);
        eggs.GiveEgg(Api::EggsPlain);
    };
    return start;
}

FreshStart BingoHallStart(const PlayTourOptions&) {
    FreshStart start;
    start.script = [](Apps::AppContext&, Backend::LocalBackend& backend) {
        ReturningPlayer(backend);
        // ReturningPlayer leaves the events alone, so a start that wants none has to empty the
        // list itself.
        backend.Area<Backend::EventArea>().SetEvents({});
    };
    return start;
}

FreshStart InboxStart(const PlayTourOptions&) {
    FreshStart start;
    start.script = [](Apps::AppContext& app, Backend::LocalBackend& backend) {
        ReturningPlayer(backend);
        backend.Area<Backend::EventArea>().SetEvents({});
        Backend::InboxArea& inbox = backend.Area<Backend::InboxArea>();
        Core::FrameLoop& loop = app.loop;
        // This clock hands over the date and time itself, not Unix seconds as the event areas'
        // clocks do. It is set before the canned messages are asked for.
        inbox.SetClock([&loop] { return loop.Clock().UtcNow(); });
        inbox.UseCannedMessages();
        backend.Area<Backend::LeagueArea>().AddLeagueCompleteReward(Api::league_gold, 12, 4200);
        Api::BonusReward eggs;
        // The type and the data have to agree: this type goes with the egg-locked data filled in
        // below, here 2 silver eggs that unlock at level 20.
        eggs.set_type(Api::collection_item_egg_reward_level_locked);
        // add_payout returns an element owned by eggs, so the reference edits the message in place
        // and must not outlive it.
        Api::RewardItem& silver = *eggs.add_payout();
        silver.set_item_id(Api::EggsSilver);
        silver.set_amount(2);
        eggs.mutable_collection_item_egg_locked_reward_data()->set_unlocks_at_level(20);
        backend.Area<Backend::RewardArea>().AddBonusReward(eggs);
    };
    return start;
}

FreshStart ProfileStart(const PlayTourOptions&) {
    FreshStart start;
    // The smallest start past the tutorial: no bonus is marked as collected, no purchase is
    // recorded and the rounds played are not set. BonusCodesOn wraps it, so an addition here shows
    // up there too.
    start.script = [](Apps::AppContext&, Backend::LocalBackend& backend) {
        backend.Area<Backend::TutorialArea>().SetTutorialFinished();
        backend.LogIn().SetSingleScreenLogIn(false);
    };
    return start;
}

FreshStart BonusCodesOn(const PlayTourOptions& options) {
    FreshStart start = ProfileStart(options);
    start.script = [done = std::move(start.script)](Apps::AppContext& app, Backend::LocalBackend& backend) {
        done(app, backend);
        backend.Area<Backend::ProfileArea>().SetBonusCodesEnabled(true);
    };
    return start;
}

FreshStart MiniGameStart(const PlayTourOptions&) {
    // SoloSlotStart and SlotDownloadStart return this start unchanged, so an edit here alters all
    // three.
    FreshStart start = StoreDone(true);
    start.script = [done = std::move(start.script)](Apps::AppContext& app, Backend::LocalBackend& backend) {
        done(app, backend);
        // No timed events: their pop-ups after the purchase would cover the slots.
        backend.Area<Backend::EventArea>().SetEvents({});
    };
    return start;
}

FreshStart ThreeEventsStart(const PlayTourOptions&) {
    FreshStart start = StoreDone(true);
    start.script = [done = std::move(start.script)](Apps::AppContext& app, Backend::LocalBackend& backend) {
        done(app, backend);
        // The canned events are put in first and the rounds event is added after them; the other
        // way round would rest on UseCannedEvents keeping what is already there.
        backend.Area<Backend::EventArea>().UseCannedEvents();
        backend.Area<Backend::EventArea>().AddRoundsEvent();
    };
    return start;
}

FreshStart SoloSlotStart(const PlayTourOptions& options) {
    return MiniGameStart(options);
}

FreshStart SlotDownloadStart(const PlayTourOptions& options) {
    return MiniGameStart(options);
}

FreshStart GuidedSlotLobbyStart(const PlayTourOptions& options) {
    // Only the script is wrapped below. The replay list that AfterTheStore filled stays in start,
    // so without faults the tutorial is still replayed first.
    FreshStart start = AfterTheStore(options);
    start.script = [done = std::move(start.script)](Apps::AppContext& app, Backend::LocalBackend& backend) {
        done(app, backend);
        backend.Area<Backend::EventArea>().SetEvents({});
    };
    return start;
}

FreshStart AfterTheGuidedRoom(const PlayTourOptions& options) {
    FreshStart start = AfterTheStore(options);
    // Appended, so the order of play is kept: without faults the list is tutorial, room,
    // guided-round, round-end, show-games, back; with faults it begins at room.
    start.replay.insert(start.replay.end(), {"room", "guided-round", "round-end", "show-games", "back"});
    return start;
}

FreshStart SlotRoomStart(const PlayTourOptions&) {
    FreshStart start = StoreDone(true);
    start.script = [done = std::move(start.script)](Apps::AppContext& app, Backend::LocalBackend& backend) {
        done(app, backend);
        backend.Area<Backend::EventArea>().SetEvents({});
        // TourSlotBucks is a shared constant and not a number written here, so a stop that checks
        // the balance can use the same value.
        backend.Area<Backend::SlotRoomArea>().GiveSlotBucks(TourSlotBucks);
    };
    return start;
}

FreshStart MomentsOn(const PlayTourOptions&) {
    FreshStart start;
    start.script = [](Apps::AppContext&, Backend::LocalBackend& backend) {
        ReturningPlayer(backend);
        backend.Area<Backend::EventArea>().SetEvents({});
        // The welcome pack is queued as the feature turns on.
        backend.Area<Backend::MomentsArea>().SetStatus(true, false, 0);
    };
    return start;
}

FreshStart PullTabStart(const PlayTourOptions& options) {
    FreshStart start;
    // faults is copied into the closure; capturing options itself would tie the script to the
    // lifetime of the caller's object.
    start.script = [faults = options.faults](Apps::AppContext& app, Backend::LocalBackend& backend) {
        ReturningPlayer(backend);
        backend.Area<Backend::EventArea>().SetEvents({});
        // The party's rules not seen yet: the lobby opens its introduction and practice card.
        Backend::PullTabArea& pullTab = backend.Area<Backend::PullTabArea>();
        Core::FrameLoop& loop = app.loop;
        pullTab.SetClock([&loop] { return loop.Clock().UtcNow().ToUnixTimeSeconds(); });
        pullTab.StartEvent(Backend::PullTabArea::Week, Backend::PullTabArea::StartTokens);
        // The points are set once the event has been started, so they apply to the running event.
        pullTab.SetPoints(8);
        // One start serves both kinds of run: without faults the purchases are left to go through
        // normally, and with them failures and a held reply are lined up before the player buys
        // anything.
        if (faults) {
            pullTab.FailNextPurchases({503, 429});
            pullTab.HoldNextPurchaseReply();
        }
    };
    return start;
}

}  // namespace Tovak::Play
