/*
 * Turns the live cards of a round into stored entries and back, working on one list that is loaded
 * at the first need. A save changes the list in memory and marks it unwritten; the file changes
 * when Flush runs, when the store is destroyed, or when expired entries are cleared. Restoring
 * reads the same list, so it also sees a save that has not reached the file. Pointers to entries
 * are used only within one call, because saving and clearing can move the entries.
 */
#include "bingo/ClientRoundDataStore.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "bingo/Bingo75Utils.h"
#include "bingo/BitArrayExtensions.h"
#include "bingo/CardViewModel.h"
#include "bingo/ClientRoundData.h"
#include "framework/logging/Log.h"
#include "framework/storage/IFileStorage.h"
#include "framework/time/DateTimeHelper.h"
#include "platform/core/Clock.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::BingoClient {
namespace {

using Core::DateTime;
using Core::TimeSpan;
using Framework::Log;

// The time left, rounded up to whole seconds and at least one.
TimeSpan LockTimeLeft(TimeSpan left) {
    // For 2.3 seconds left the division gives 2 and the remainder adds 1, so the lock runs 3
    // seconds; exactly 2 seconds stay 2. A lock whose end has passed gives 0, raised to 1, so the
    // result never equals the zero that RestoreCard passes for a lock without a known end.
    constexpr std::int64_t second = TimeSpan::TicksPerSecond;
    const std::int64_t ticks = left.Ticks();
    const std::int64_t seconds = ticks > 0 ? ticks / second + (ticks % second != 0 ? 1 : 0) : 0;
    return TimeSpan(std::max<std::int64_t>(seconds, 1) * second);
}

// The result points into the list and is valid only until an entry is added or removed. Both ids
// must match: two players on one device have separate entries for the same round.
ClientRoundData* FindEntry(std::vector<ClientRoundData>& list, std::string_view playerId,
                           std::string_view roundId) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const ClientRoundData& entry) {
        return entry.UserId == playerId && entry.RoundId == roundId;
    });
    return found == list.end() ? nullptr : &*found;
}

ClientCard ToClientCard(const CardViewModel& card) {
    ClientCard saved;
    saved.CardId = card.CardId();
    saved.BinaryDaubs = BitArrayExtensions::ToInt32(card.Daubs());
    saved.ConsumedBinaryDaubs = BitArrayExtensions::ToInt32(card.ConsumedDaubs());
    saved.HintedBinaryDaubs = BitArrayExtensions::ToInt32(card.HintedDaubs());
    // Without a server end the field stays unset, which RestoreCard treats like an empty text.
    if (!card.TimeoutServerTime().empty()) {
        saved.BadBingoTimeout = card.TimeoutServerTime();
    }
    return saved;
}

// An unreadable date costs only the cooldown: MinValue stands for none, and the caller still
// returns the saved daub count.
DateTime ParseCoolDownEnd(const std::string& text) {
    if (const std::optional<DateTime> end = DateTime::TryParseIso(text)) {
        return *end;
    }
    Log::Warn("ClientRoundData: unreadable BoosterCoolDownEndTime \"" + text + "\", no cooldown restored");
    return DateTime::MinValue();
}

}  // namespace

ClientRoundDataStore::ClientRoundDataStore(std::shared_ptr<Framework::IFileStorage> storage,
                                           const Core::IClock& clock)
    : storage_(std::move(storage)), clock_(clock) {}

ClientRoundDataStore::~ClientRoundDataStore() {
    // An exception leaving a destructor would end the program, so it stops here and is logged.
    try {
        Flush();
    } catch (...) {
        Log::Error("ClientRoundData: cannot write the last daubs", std::current_exception());
    }
}

std::vector<ClientRoundData>& ClientRoundDataStore::Entries() {
    // The optional tells "not loaded yet" from "loaded and empty", so a missing file is not read
    // again at each call.
    if (!entries_) {
        entries_ = storage_->Load<std::vector<ClientRoundData>>(ClientRoundDataStorageKey)
                       .value_or(std::vector<ClientRoundData>{});
    }
    return *entries_;
}

void ClientRoundDataStore::Flush() {
    if (!unwritten_) {
        return;
    }
    // Cleared before the write: a failed write is not repeated by the next Flush unless another
    // save has marked the list again.
    unwritten_ = false;
    storage_->Store(ClientRoundDataStorageKey, Entries());
}

void ClientRoundDataStore::SaveToClientRoundData(std::string_view playerId, std::string_view roundId,
                                                 const std::vector<std::shared_ptr<CardViewModel>>& cards,
                                                 const BoosterProgress& progress) {
    std::vector<ClientRoundData>& entries = Entries();
    ClientRoundData* entry = FindEntry(entries, playerId, roundId);
    if (entry == nullptr) {
        // The pointer is taken after the list has grown, since growing may move the entries.
        entry = &entries.emplace_back();
        entry->UserId = std::string(playerId);
        entry->RoundId = std::string(roundId);
    }
    entry->DaubsDoneForBooster = progress.daubsDoneForBooster;
    entry->ExpireTime = (clock_.UtcNow() + ExpiryTime).WithKind(Core::DateTimeKind::Utc).ToRoundTripString();
    entry->BoosterCoolDownEndTime = progress.boosterCoolDownEndTime.ToIsoString();
    // The card list is rebuilt rather than merged, so cards the round no longer holds drop out of
    // the entry.
    entry->ClientCards.clear();
    for (const std::shared_ptr<CardViewModel>& card : cards) {
        if (card) {
            entry->ClientCards.push_back(ToClientCard(*card));
        }
    }
    unwritten_ = true;
}

void ClientRoundDataStore::ClearOldClientRoundData() {
    std::vector<ClientRoundData>& list = Entries();
    if (list.empty()) {
        return;
    }
    // The write below covers the whole list, a pending save included, so a later Flush has nothing
    // left to do. The early return above loses nothing, because a list with an unwritten save
    // holds at least that entry.
    unwritten_ = false;
    const DateTime now = clock_.UtcNow();
    std::erase_if(list, [now](const ClientRoundData& entry) {
        const std::optional<DateTime> expiry = DateTime::TryParseLenient(entry.ExpireTime);
        if (!expiry) {
            Log::Warn("ClientRoundData: unreadable ExpireTime \"" + entry.ExpireTime + "\", entry of round " +
                      entry.RoundId + " removed");
            // Without a readable expiry the entry could never run out, so it goes now.
            return true;
        }
        // The limit itself counts as expired: an entry last saved at 12:00 is removed from 13:00
        // sharp.
        return *expiry <= now;
    });
    storage_->Store(ClientRoundDataStorageKey, list);
}

std::optional<ClientRoundDataStore::BoosterProgress> ClientRoundDataStore::LoadFromClientRoundData(
    std::string_view playerId, std::string_view roundId,
    const std::vector<std::shared_ptr<CardViewModel>>& cards, const CardStateUpdate& updateCardState) {
    // The expiry is not looked at here; an entry past its hour is still restored until
    // ClearOldClientRoundData has removed it.
    const ClientRoundData* entry = FindEntry(Entries(), playerId, roundId);
    if (entry == nullptr) {
        return std::nullopt;
    }
    for (const ClientCard& saved : entry->ClientCards) {
        const auto card =
            std::find_if(cards.begin(), cards.end(), [&](const std::shared_ptr<CardViewModel>& model) {
                return model && model->CardId() == saved.CardId;
            });
        // A saved card the round does not hold is passed over, and a held card without a saved
        // counterpart keeps its present state.
        if (card == cards.end()) {
            continue;
        }
        try {
            RestoreCard(saved, *card, updateCardState);
        } catch (...) {
            Log::Error("ClientRoundData: cannot restore card " + saved.CardId, std::current_exception());
            // The cards restored so far keep their daubs, and the booster progress is still
            // returned.
            break;
        }
    }
    return BoosterProgress{entry->DaubsDoneForBooster, ParseCoolDownEnd(entry->BoosterCoolDownEndTime)};
}

void ClientRoundDataStore::RestoreCard(const ClientCard& saved, const std::shared_ptr<CardViewModel>& card,
                                       const CardStateUpdate& updateCardState) {
    // Bit k stands for cell k, so a saved value of 5 marks cells 0 and 2.
    Bingo75Utils::SetDaubsFromInt32(card->Daubs(), saved.BinaryDaubs);
    Bingo75Utils::SetDaubsFromInt32(card->HintedDaubs(), saved.HintedBinaryDaubs);
    Bingo75Utils::SetDaubsFromInt32(card->ConsumedDaubs(), saved.ConsumedBinaryDaubs);
    // The card's present state decides, not the saved data: a saved lock end is ignored once the
    // card is no longer a bad bingo.
    if (card->CardState() != Api::bad_bingo) {
        return;
    }
    const std::string end = saved.BadBingoTimeout.value_or("");
    if (end.empty()) {
        // Locked without a known end: it stays locked until the server says otherwise.
        card->SetBingoTimeout(TimeSpan::Zero());
        if (updateCardState) {
            updateCardState(*card);
        }
        return;
    }
    // The end is server time, so it is compared with the server-corrected clock. With an end of
    // 12:00:10.0 and a server time of 12:00:07.4, 2.6 seconds are left and the lock runs 3.
    const TimeSpan left = DateTime::ParseIso(end) - Framework::DateTimeHelper::UtcServerTime(clock_);
    // Put back on the card so that the next save writes the same end again.
    card->SetTimeoutServerTime(end);
    // The callback holds the card weakly, so a running countdown does not keep it alive, and
    // captures nothing of the store, which may be gone by then.
    card->SetBingoTimeout(LockTimeLeft(left), [updateCardState, weak = std::weak_ptr<CardViewModel>(card)] {
        if (const std::shared_ptr<CardViewModel> model = weak.lock(); model && updateCardState) {
            updateCardState(*model);
        }
    });
}

}  // namespace Tovak::BingoClient
