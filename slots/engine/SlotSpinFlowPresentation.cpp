// The jackpot, collection-item and random-wild displays of the spin flow.
#include <string>
#include <vector>

#include "collections/contracts/ICollectionsService.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IAudioService.h"
#include "framework/logging/Log.h"
#include "platform/core/Random.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/ToTask.h"
#include "platform/tasks/WhenAll.h"
#include "protocol/common/SlotRoomCollectionItem.pb.h"
#include "protocol/common/SlotRoomJackpotBalance.pb.h"
#include "protocol/common/SlotRoomOutcomeSymbol.pb.h"
#include "slots/contracts/ISlotOutcome.h"
#include "slots/contracts/ISlotSymbolView.h"
#include "slots/contracts/ISlotViewModel.h"
#include "slots/engine/SlotGameUtils.h"
#include "slots/engine/SlotSpinFlow.h"
#include "slots/engine/views/ISlotReelView.h"

namespace Tovak::SlotClient {

using Framework::AnalyticsData;
using Framework::AnalyticsEvent;
using Framework::AnalyticsHook;
using Framework::Log;

namespace {

// The settings keep durations as float, while TimeSpan takes a double; 0.25f becomes 250 ms.
Core::TimeSpan Seconds(float seconds) {
    return Core::TimeSpan::FromSeconds(static_cast<double>(seconds));
}

// Null entries are skipped, and with two balances of one type the earlier in the list wins. The
// pointer is borrowed from the list's entry, so use it before the balances can change; both
// callers finish with it within the same loop step.
const Api::SlotRoomJackpotBalance* FirstOfType(
    const ISlotViewModel::List<Api::SlotRoomJackpotBalance>& balances, Api::SlotRoomJackpotType type) {
    for (const auto& balance : balances) {
        if (balance && balance->type() == type) {
            return balance.get();
        }
    }
    return nullptr;
}

// The jackpot of a jackpot symbol's code; none for any other code.
std::optional<Api::SlotRoomJackpotType> JackpotOfCode(const std::string& code) {
    // A quick way out for ordinary symbols. Passing it is not enough: the code must then equal one
    // of the three names exactly, case included, so "GrandJP" gets through here and still ends as
    // no jackpot.
    if (code.find("JP") == std::string::npos) {
        return std::nullopt;
    }
    if (code == "MiniJP") {
        return Api::mini_jackpot;
    }
    if (code == "MinorJP") {
        return Api::minor_jackpot;
    }
    if (code == "MajorJP") {
        return Api::major_jackpot;
    }
    return std::nullopt;
}

}  // namespace

// Matches by the view's jackpot id, so two views of one jackpot both get the update. A view whose
// jackpot has no balance in the model is not touched and keeps what it shows. The entries of
// _jackpotViews must not be null.
void SlotSpinFlow::OnJackpotBalancesUpdated() {
    for (ISlotJackpotView* view : _jackpotViews) {
        if (const Api::SlotRoomJackpotBalance* balance =
                FirstOfType(SlotViewModel->JackpotBalances(), view->JackpotId())) {
            view->UpdateJackpotBalance(*balance);
        }
    }
}

// Does nothing in games without a counter; the balances above are shown in either case.
void SlotSpinFlow::UpdateJackpotCounters() {
    if (!SlotViewModel->HasJackpotCounter()) {
        return;
    }
    for (ISlotJackpotView* view : _jackpotViews) {
        if (const Api::SlotRoomJackpotBalance* balance =
                FirstOfType(SlotViewModel->JackpotBalances(), view->JackpotId())) {
            view->UpdateJackpotCounter(*balance);
        }
    }
}

int SlotSpinFlow::CountOnLandedReels(const std::string& code) const {
    const auto found = SymbolCodeToCacheMap().find(code);
    const int index = found != SymbolCodeToCacheMap().end() ? found->second : ParsedSymbol::BlankSymbolIndex;
    const std::vector<ISlotReelView*> reels = ReelViews();
    const auto& stops = SlotViewModel->ReelStops();
    const auto& parsed = ParsedReels();
    int count = 0;
    // Stops at the shortest of the three lists, so a reel without a view, a stop or a parsed strip
    // adds nothing. The count runs on the strip at the landed stop rather than on the symbol
    // views, over Count() less 2 rows: a Count() of 5 passes 3.
    for (std::size_t i = 0; i < reels.size() && i < stops.size() && i < parsed.size(); ++i) {
        if (parsed[i]) {
            count +=
                SlotGameUtils::GetSymbolsCountAtReelStop(*parsed[i], stops[i], reels[i]->Count() - 2, index);
        }
    }
    return count;
}

// An effect leaves its pool while in use and belongs to the caller, who must hide it and push it
// back. The position reaches only a newly created effect; a pooled one ignores it, which is why
// callers pass the start again to FlyToTarget. The result is null when the pool is empty and no
// factory is set, and callers then go on without a flight.
std::shared_ptr<ISlotFlyEffect> SlotSpinFlow::TakeFlyEffect(SlotFlyEffectKind kind, Engine::Vector3 at) {
    auto& pool = kind == SlotFlyEffectKind::DiveVoded ? _diveVodedFlyFxsPool : _wildFlyFxsPool;
    std::shared_ptr<ISlotFlyEffect> effect;
    if (!pool.empty()) {
        effect = pool.front();
        pool.pop_front();
    } else if (_flyEffects) {
        effect = _flyEffects->Create(kind, at);
    }
    if (effect) {
        effect->SetActive(true);
    }
    return effect;
}

// Covers the effects resting in the pools. Without a factory their references are just dropped.
// The pools end up empty, so a second call finds nothing to destroy.
void SlotSpinFlow::DestroyFlyEffects() {
    for (auto* pool : {&_diveVodedFlyFxsPool, &_wildFlyFxsPool}) {
        for (const auto& effect : *pool) {
            if (_flyEffects) {
                _flyEffects->Destroy(effect);
            }
        }
        pool->clear();
    }
}

// One pass over the visible cells starts everything and a single wait at the end covers it, so all
// jackpot symbols play together, not in turn.
Tasks::Task<> SlotSpinFlow::ShowJackpotSymbols(Tasks::CancellationToken token) {
    const bool hasCounter = SlotViewModel->HasJackpotCounter();
    std::vector<std::shared_ptr<ISlotFlyEffect>> used;
    std::vector<Tasks::Task<>> steps;
    for (int visit = 0; visit < ReelsCount * VisibleRowsCount; ++visit) {
        const std::shared_ptr<ISlotSymbolView> symbol = SymbolAt(SlotCell::Visit(visit));
        const ISymbolSettings* settings = symbol ? GetSettingsForSymbol(symbol->Index()) : nullptr;
        if (settings == nullptr) {
            continue;
        }
        const std::string& code = settings->Code();
        const std::optional<Api::SlotRoomJackpotType> type = JackpotOfCode(code);
        // The bet must reach the jackpot's threshold: with a threshold of 10, a bet per line of 5
        // skips the symbol and 10 lets it through.
        if (!type || BetPerLine() < SlotViewModel->GetJackpotEligibleBetPerLine(*type)) {
            continue;
        }
        if (hasCounter) {
            Engine::Vector3 target;
            for (ISlotJackpotView* view : _jackpotViews) {
                if (view->JackpotSymbolId() == code) {
                    target = view->GetTargetPosition();
                    break;
                }
            }
            if (std::shared_ptr<ISlotFlyEffect> effect =
                    TakeFlyEffect(SlotFlyEffectKind::DiveVoded, symbol->GetWorldPosition())) {
                // The flight is started but not awaited; how long this method runs depends on the
                // win animations gathered in steps.
                effect->FlyToTarget(symbol->GetWorldPosition(), target, _diveVodedFlyTime);
                used.push_back(std::move(effect));
            }
            AudioService->PlaySound(_diveVodedFlySound, 0, 1);
        }
        // Without a counter a jackpot symbol only animates when the reels hold more than 2 of it.
        if (!hasCounter && CountOnLandedReels(code) <= 2) {
            continue;
        }
        steps.push_back(Tasks::ToTask(symbol->PlayWinAnim(false), token));
    }
    co_await Tasks::WhenAll(std::move(steps));
    // Only after the wait do the effects return to the pool, so two symbols of one call never
    // share an effect.
    for (const auto& effect : used) {
        effect->SetActive(false);
        _diveVodedFlyFxsPool.push_back(effect);
    }
}

void SlotSpinFlow::LoadCollectionItem() {
    const std::shared_ptr<const Api::SlotRoomCollectionItem> item = SlotViewModel->CollectionItem();
    // A negative position counts as no item, so nothing is loaded or reported.
    if (!item || item->position() < 0) {
        return;
    }
    Log::Debug("LoadCollectionItem(): " + item->collection_id() + " / " + item->collection_item_id());
    const auto current = SlotViewModel->CurrentItemData();
    if (current && current->CollectionId() != item->collection_id()) {
        // The art of another collection goes back before this one's is loaded.
        SlotViewModel->SetCurrentItemData(nullptr);
    }
    const std::optional<Framework::ShowGameModel> room = ApplicationService->CurrentRoomGame();
    // Sent before the art is requested, so the event does not depend on the load succeeding.
    // Without a current room the newbie flag is false.
    AnalyticsEvent::Send(
        AnalyticsHook::collection_item_appeared,
        AnalyticsData{{"collection_item", item->collection_item_id()},
                      {"collection_set", item->collection_id()},
                      {"collection_item_type", static_cast<int>(item->collection_item_rarity())},
                      {"is_newbie_room", room.has_value() && room->IsNewbie},
                      {"mode", "slot"}});
    // Setting the serial disposable ends the previous load, so a late answer for an earlier spin
    // cannot replace this one's art. CancelCollectionItemLoad uses the same slot. The error is
    // logged ahead of the retry, so each failed attempt leaves an entry; the last failure is then
    // swallowed and the spin carries on without the art.
    _collectionItemAppear.Set(
        CollectionsService->LoadCollectionData(item->collection_id(), true)
            .DoOnError(
                [](std::exception_ptr error) { Log::Error("Collection item's art failed to load", error); })
            .Retry(4, Framework::Config::HttpApiRequestRetryDelay)
            .Subscribe(
                [model = SlotViewModel](
                    const std::shared_ptr<const Application::CollectionSpriteCollectionItemData>& data) {
                    if (data) {
                        model->SetCurrentItemData(data);
                    }
                },
                [](std::exception_ptr) {}, [] {}));
}

Tasks::Task<> SlotSpinFlow::ShowCollectionItem(Tasks::CancellationToken token) {
    const std::shared_ptr<const Api::SlotRoomCollectionItem> item = SlotViewModel->CollectionItem();
    const auto& outcomes = SlotViewModel->Outcomes();
    // All three conditions are needed to collect. If one fails, or no winning cell is at the
    // item's position, control falls to the second pass, which only marks the item as seen.
    if (item && SlotViewModel->HasUncollectedRewards() && !outcomes.empty()) {
        for (const auto& outcome : outcomes) {
            for (const SlotCell& cell : outcome->Combination()) {
                if (cell.FlatIndex() != item->position()) {
                    continue;
                }
                if (const std::shared_ptr<ISlotSymbolView> symbol = SymbolAt(cell)) {
                    symbol->PlayCollectionCollectAnim();
                }
                // Counted even when the cell has no symbol view. The return after the delay keeps
                // an item lying on two winning lines from being counted twice.
                CollectionsService->AddCollectedCountForItemId(item->collection_item_id(),
                                                               item->collection_item_rarity(), false);
                co_await Tasks::Delay(Seconds(0.25f), token);
                co_return;
            }
        }
    }
    // This pass trusts the symbol views, not the item's position, and ends at the first view that
    // carries an item.
    for (int visit = 0; visit < ReelsCount * VisibleRowsCount; ++visit) {
        const std::shared_ptr<ISlotSymbolView> symbol = SymbolAt(SlotCell::Visit(visit));
        if (!symbol || !symbol->HasCollectionItem()) {
            continue;
        }
        symbol->PlayCollectionSkipAnim();
        // The view may carry an item while the model has none; the animation then plays with
        // nothing recorded.
        if (item) {
            CollectionsService->AddSeenStateForItemId(item->collection_item_id(),
                                                      item->collection_item_rarity());
        }
        co_await Tasks::Delay(Seconds(0.25f), token);
        co_return;
    }
}

// With visible wilds the cells are filled one by one: at the default times, 3 cells take 0.5 s of
// lead-in, 3 flights of 0.5 s and 0.1 s at the end, 2.1 s before the appear animations are
// stopped. Without them there is no delay and the cells change at once.
Tasks::Task<> SlotSpinFlow::ShowRandomWilds(Tasks::CancellationToken token) {
    const auto& positions = SlotViewModel->RandomWildsPositions();
    if (positions.empty()) {
        co_return;
    }
    // Collected before any cell is replaced, so the views animated at the start are the same ones
    // stopped at the end.
    std::vector<std::shared_ptr<ISlotSymbolView>> wilds;
    for (int visit = 0; visit < ReelsCount * VisibleRowsCount; ++visit) {
        const std::shared_ptr<ISlotSymbolView> symbol = SymbolAt(SlotCell::Visit(visit));
        const ISymbolSettings* settings = symbol ? GetSettingsForSymbol(symbol->Index()) : nullptr;
        if (settings != nullptr && settings->Code() == "Wild") {
            wilds.push_back(symbol);
        }
    }
    const auto randomWild = SymbolCodeToCacheMap().find("RandomWild");
    const int randomWildIndex =
        randomWild != SymbolCodeToCacheMap().end() ? randomWild->second : ParsedSymbol::BlankSymbolIndex;
    const std::vector<ISlotReelView*> reels = ReelViews();
    // Without a visible wild nothing flies: the cells still become random wilds.
    if (!wilds.empty()) {
        for (const auto& wild : wilds) {
            AudioService->PlaySound(_randomWildFlySound, 0, 1);
            (void)wild->PlayAppearAnim(true).Subscribe();
        }
        co_await Tasks::Delay(Seconds(_randomWildsFlyTime), token);
    }
    std::vector<std::shared_ptr<ISlotFlyEffect>> used;
    // The loop suspends at each flight, so it walks a local copy instead of the model's list.
    const ISlotViewModel::List<Api::SlotRoomOutcomeSymbol> cells = positions;
    for (const auto& cell : cells) {
        if (!cell || cell->reel() < 0 || cell->reel() >= static_cast<int>(reels.size())) {
            continue;
        }
        ISlotReelView& reel = *reels[static_cast<std::size_t>(cell->reel())];
        if (!wilds.empty()) {
            // Drawn anew for each cell, so one wild may send several: with 2 wilds the index is 0
            // or 1 each time.
            const auto& from =
                wilds[static_cast<std::size_t>(Core::Random::Shared().Next(static_cast<int>(wilds.size())))];
            if (std::shared_ptr<ISlotFlyEffect> effect =
                    TakeFlyEffect(SlotFlyEffectKind::RandomWild, from->GetWorldPosition())) {
                effect->FlyToTarget(from->GetWorldPosition(), reel.GetSymbolWorldPosition(cell->row()),
                                    _randomWildsFlyTime);
                used.push_back(std::move(effect));
            }
            // Waits exactly the flight time, so the symbol is swapped as the effect arrives, and
            // the next flight starts only after that.
            co_await Tasks::Delay(Seconds(_randomWildsFlyTime), token);
        }
        AudioService->PlaySound(_randomWildLandSound, 0, 1);
        // The old symbol goes first to free the row for the random wild.
        reel.DespawnSymbol(cell->row());
        if (const std::shared_ptr<ISlotSymbolView> placed =
                reel.SpawnSymbol(cell->row(), randomWildIndex, false, nullptr)) {
            (void)placed->PlayAppearAnim(false).Subscribe();
        }
    }
    if (!wilds.empty()) {
        co_await Tasks::Delay(Seconds(_randomWildsSpawnDelay), token);
        std::vector<Tasks::Task<>> stops;
        for (const auto& wild : wilds) {
            stops.push_back(Tasks::ToTask(wild->StopAppearAnim(), token));
        }
        co_await Tasks::WhenAll(std::move(stops));
    }
    // Effects are returned only after the last cell, so a call with 3 cells takes 3 of them
    // although they fly one at a time; later calls reuse them.
    for (const auto& effect : used) {
        effect->SetActive(false);
        _wildFlyFxsPool.push_back(effect);
    }
}

}  // namespace Tovak::SlotClient
