/*
 * Plays the server's part for a slot room, from scene settings, a JSON answer or a derived game's
 * generator. A spin runs from Spin into BuildResult, which fills a local Result with the help of
 * TakeSpin; only a complete Result is moved into the members that the getters expose. Spin and
 * Daub do their work on subscription, not on the call, and check a liveness token before touching
 * the object. Init has to supply the collections service before Initialize, which decides there
 * and then whether to start the step that raises Initialized.
 */
#include "simulators/room/AMockSlotGameContainerService.h"

#include <google/protobuf/util/json_util.h>

#include <stdexcept>

#include "collections/contracts/ICollectionsService.h"
#include "framework/contracts/IAudioService.h"
#include "framework/logging/Log.h"
#include "protocol/api/SlotRoomGameSpinResponse.pb.h"
#include "protocol/common/SlotRoomBonusRoundState.pb.h"
#include "protocol/common/SlotRoomBonusRoundTopPlayer.pb.h"
#include "simulators/games/CheatReelStops.h"
#include "simulators/games/ZodiacItemDraw.h"
#include "simulators/room/MockSlotOutcome.h"

namespace Tovak::SlotClient {

using Framework::Log;

namespace {

// Copies each message into a shared object of its own, so the list outlives the response it was
// read from. T must be named by the caller, while Field is deduced.
template <class T, class Field>
ISlotViewModel::List<T> ListOf(const Field& field) {
    ISlotViewModel::List<T> list;
    for (const T& item : field) {
        list.push_back(std::make_shared<const T>(item));
    }
    return list;
}

}  // namespace

// A spin's result, built in full before anything is stored.
struct AMockSlotGameContainerService::Result {
    // Still empty once the settings and any response are taken, it makes BuildResult call the
    // generator.
    std::vector<int> reelStops;
    std::vector<std::shared_ptr<const ISlotOutcome>> outcomes;
    List<Api::SlotRoomOutcomeSymbol> randomWilds;
    List<Api::SlotRoomJackpotBalance> jackpotBalances;
    List<Api::SlotRoomJackpotBalance> jackpotPayouts;
    // Comes from the scene's _xp alone; TakeSpin does not write it.
    int xp = 0;
    int freeSpinsLeft = 0;
    int freeSpinsDone = 0;
    int freeSpinsWinnings = 0;
    // Null when a parsed response carries no item, and HasUncollectedRewards is then false after
    // the spin.
    std::shared_ptr<const Api::SlotRoomCollectionItem> collectionItem;
};

namespace {

// The spin's stops, outcomes (as the room model adapts them), random wilds, jackpots and free-spin counters.
void TakeSpin(AMockSlotGameContainerService::Result& result, const Api::SlotRoomGameSpinResponse& response) {
    // BuildResult can call this twice on one result, and outcomes are appended one by one, so the
    // earlier ones must go first. The other fields are assigned whole.
    result.outcomes.clear();
    for (const Api::SlotRoomOutcome& outcome : response.outcomes()) {
        result.outcomes.push_back(std::make_shared<const MockSlotOutcome>(MockSlotOutcomeFromWire(outcome)));
    }
    result.randomWilds = ListOf<Api::SlotRoomOutcomeSymbol>(response.random_wilds());
    result.jackpotBalances = ListOf<Api::SlotRoomJackpotBalance>(response.jackpot_updates());
    result.jackpotPayouts = ListOf<Api::SlotRoomJackpotBalance>(response.collected_jackpots());
    // An absent free_spins_state reads as that message's defaults, which still replace the
    // counters taken from the scene.
    result.freeSpinsLeft = response.free_spins_state().free_spins_left();
    result.freeSpinsDone = response.free_spins_state().free_spins_done();
    result.freeSpinsWinnings = response.free_spins_state().free_spins_winnings();
    // A response without stops empties the scene's stops too, and that is what leads BuildResult
    // on to the generator.
    result.reelStops.assign(response.reel_stops().begin(), response.reel_stops().end());
}

}  // namespace

// Copies the bases and the scene settings only; services, events, random source and spin state
// start from their own initializers. A new scene setting must be added here as well, or copies
// silently lose it.
AMockSlotGameContainerService::AMockSlotGameContainerService(const AMockSlotGameContainerService& other)
    : Framework::AMonoService(other),
      ISlotViewModel(other),
      ISlotLimitService(other),
      _reelStops(other._reelStops),
      _xp(other._xp),
      _freeSpinsLeft(other._freeSpinsLeft),
      _freeSpinsDone(other._freeSpinsDone),
      _freeSpinsWinnings(other._freeSpinsWinnings),
      _spinResponse(other._spinResponse),
      _cheatReelStops(other._cheatReelStops) {}

void AMockSlotGameContainerService::Init(std::shared_ptr<Application::ICollectionsService> collectionsService,
                                         std::shared_ptr<Framework::IAudioService> audioService) {
    _collectionsService = std::move(collectionsService);
    _audioService = std::move(audioService);
}

// Replaces a limit set earlier through SetupSpinLimit with 25. Stops, outcomes, collection item,
// auto-spin counter and bonus score are not reset here.
void AMockSlotGameContainerService::Initialize() {
    AMonoService::Initialize();
    xpReward_.SetValue(0);
    limitAutoSpin_ = 25;
    randomWilds_.clear();
    jackpotBalances_.clear();
    jackpotPayouts_.clear();
    freeSpinsLeft_ = 0;
    freeSpinsDone_ = 0;
    freeSpinsWinnings_ = 0;
    bonusRoundQualificationProgress_ = 50;
    // Both deferred steps end with the simulator's life.
    if (_collectionsService) {
        // The timer starts only when the configuration arrives, and Take(1) limits Initialized to
        // one raise for each Initialize call.
        DisposeWithService->Add(_collectionsService->FetchConfig()
                                    .SelectMany(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(0.3)))
                                    .Take(1)
                                    .Subscribe([this](std::int64_t) { initialized_.Raise(); }));
    }
    DisposeWithService->Add(Rx::Observable<>::NextFrame().Subscribe([this](const Rx::Unit&) {
        if (_audioService) {
            _audioService->EnableMusic(false);
        }
    }));
}

Rx::Observable<Rx::Unit> AMockSlotGameContainerService::JoinMainRoom() {
    return Rx::Observable<>::ReturnUnit();
}

bool AMockSlotGameContainerService::PayForSpin(int /*diveVodedAmount*/, bool /*isFreeSpin*/) {
    return true;
}

// Applies its sources in a fixed order: settings, response, generator, cheat. With _reelStops {3,
// 5, 7}, no _spinResponse and _cheatReelStops {-1, 9, -1}, the stops become 3, 9, 7, the generator
// is not called and the outcomes stay empty.
AMockSlotGameContainerService::Result AMockSlotGameContainerService::BuildResult() {
    Result result;
    result.reelStops = _reelStops;
    result.xp = _xp;
    result.freeSpinsLeft = _freeSpinsLeft;
    result.freeSpinsDone = _freeSpinsDone;
    result.freeSpinsWinnings = _freeSpinsWinnings;
    if (_spinResponse.empty()) {
        auto item = std::make_shared<Api::SlotRoomCollectionItem>();
        ZodiacItemDraw::Draw(random_, *item);
        result.collectionItem = std::move(item);
    } else {
        Api::SlotRoomGameSpinResponse response;
        // Default parse options apply, so a field name the message does not know fails the parse
        // just as malformed JSON does.
        const auto parsed = google::protobuf::util::JsonStringToMessage(_spinResponse, &response);
        if (!parsed.ok()) {
            throw std::invalid_argument("The scene's spin response is not a SlotRoomGameSpinResponse: " +
                                        std::string(parsed.message()));
        }
        TakeSpin(result, response);
        if (response.has_collection_item()) {
            result.collectionItem =
                std::make_shared<const Api::SlotRoomCollectionItem>(response.collection_item());
        }
    }
    // True when _reelStops is unset, or when a parsed response had no stops. In the second case
    // the generated spin replaces the parsed outcomes, jackpots and counters, but the parsed
    // collection item stays.
    if (result.reelStops.empty()) {
        Api::SlotRoomGameSpinResponse generated;
        GenerateSpin(generated);
        TakeSpin(result, generated);
    }
    // Comes last so that the override applies to whichever source gave the stops.
    Simulators::ApplyCheatReelStops(result.reelStops, _cheatReelStops);
    return result;
}

// Each subscription is a spin of its own: subscribing twice to one returned stream builds two
// results and adds 25 twice. The bet index is only logged.
Rx::Observable<Rx::Unit> AMockSlotGameContainerService::Spin(int betPerLineIndex) {
    const Core::LivenessToken alive = Token();
    return Rx::Observable<>::Defer([this, alive, betPerLineIndex]() -> Rx::Observable<Rx::Unit> {
        if (!alive) {
            // Never neither emits nor completes, so whatever the caller chained after the spin
            // does not run.
            return Rx::Observable<>::Never<Rx::Unit>();
        }
        Log::Debug("ISlotGameContainerService.Spin: betPerLineIndex=" + std::to_string(betPerLineIndex));
        Result result = BuildResult();
        // Stored only once built: a spin that fails leaves the last one's state, its progress too.
        bonusRoundQualificationProgress_ += 25;
        reelStops_ = std::move(result.reelStops);
        outcomes_ = std::move(result.outcomes);
        randomWilds_ = std::move(result.randomWilds);
        jackpotBalances_ = std::move(result.jackpotBalances);
        jackpotPayouts_ = std::move(result.jackpotPayouts);
        // The forced notification tells subscribers of each spin even when the XP equals the last
        // value. They run at this point, with the new stops and jackpots stored but the free-spin
        // counters and collection item still the previous ones.
        xpReward_.SetValueAndForceNotify(result.xp);
        freeSpinsLeft_ = result.freeSpinsLeft;
        freeSpinsDone_ = result.freeSpinsDone;
        freeSpinsWinnings_ = result.freeSpinsWinnings;
        collectionItem_ = std::move(result.collectionItem);
        // Raised after the last member is stored, so handlers read one consistent spin; they run 1
        // s before the returned stream emits.
        jackpotBalancesUpdated_.Raise();
        return Rx::Observable<>::ReturnUnit().Delay(Core::TimeSpan::FromSeconds(1));
    });
}

// The index is only logged, so daubing the same one twice still adds 2 to the score.
Rx::Observable<Rx::Unit> AMockSlotGameContainerService::Daub(int daubedIndex) {
    const Core::LivenessToken alive = Token();
    return Rx::Observable<>::Defer([this, alive, daubedIndex]() -> Rx::Observable<Rx::Unit> {
        if (!alive) {
            return Rx::Observable<>::Never<Rx::Unit>();
        }
        Log::Debug("AMockSlotGameContainerService::Daub(" + std::to_string(daubedIndex) + ")");
        ++bonusRoundCurrentScore_;
        bonusRoundCurrentFriendsScore_.clear();
        return Rx::Observable<>::ReturnUnit().Delay(Core::TimeSpan::FromSeconds(1));
    });
}

// Progress goes to 0, not to the 50 that Initialize sets, so the next spin brings it to 25. No
// event is raised, so views must read the getters again.
void AMockSlotGameContainerService::ResetBonusRoundDetails() {
    bonusRoundDetails_ = nullptr;
    bonusRoundCardDetails_ = nullptr;
    bonusRoundCurrentFriendsScore_.clear();
    bonusRoundQualificationProgress_ = 0;
    bonusRoundCurrentScore_ = 0;
}

Rx::Observable<Rx::Unit> AMockSlotGameContainerService::FinalizeSpin() {
    return Rx::Observable<>::ReturnUnit();
}

void AMockSlotGameContainerService::TriggerBonusRoundStateUpdated(const Api::SlotRoomBonusRoundState& state) {
    // Copied because the state is only borrowed for this call, and stored before the event so that
    // handlers already see the new details.
    bonusRoundDetails_ = state.has_run_details()
                             ? std::make_shared<const Api::SlotRoomBonusRoundRunDetails>(state.run_details())
                             : nullptr;
    bonusRoundStateUpdated_.Raise(state);
}

// The list is passed on without being kept, so a later subscriber does not get it.
void AMockSlotGameContainerService::TriggerBonusRoundLeaderboardReceived(
    const List<Api::SlotRoomBonusRoundTopPlayer>& players) {
    bonusRoundLeaderboardReceived_.Raise(players);
}

void AMockSlotGameContainerService::OnGameLoaded() {
    Log::Debug("ISlotGameContainerService.OnGameLoaded");
}

void AMockSlotGameContainerService::OnGameClosed() {
    Log::Debug("ISlotGameContainerService.OnGameClosed");
}

void AMockSlotGameContainerService::OnGameCloseAnimationFinished() {
    Log::Debug("ISlotGameContainerService.OnGameCloseAnimationFinished");
}

}  // namespace Tovak::SlotClient
