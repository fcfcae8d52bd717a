#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"

namespace Tovak::Core {
class IClock;
}  // namespace Tovak::Core

namespace Tovak::Framework {
class IFileStorage;
}  // namespace Tovak::Framework

namespace Tovak::BingoClient {

class CardViewModel;
struct ClientCard;
struct ClientRoundData;

// The local round data: per player and round, the daubs of each card, its bad-bingo lock and the
// booster progress, kept in the file storage as "ClientRoundData" so that a player who comes back to a
// round finds the cards as they were. The round service saves at every change and restores when it
// joins. The file is read once, at the store's first need, and its entries are kept in memory from then
// on: a save changes them there, and Flush writes them whole when a save is not written yet, without
// reading the file again; the store flushes when it ends. Entries expire an hour after their last save.
// Storage failures are logged by the storage and never reach the caller. Main thread only.
class ClientRoundDataStore {
public:
    static constexpr std::string_view ClientRoundDataStorageKey = "ClientRoundData";
    static constexpr Core::TimeSpan ExpiryTime = Core::TimeSpan(Core::TimeSpan::TicksPerHour);

    // The booster side of a round.
    struct BoosterProgress {
        int daubsDoneForBooster = 0;
        // MinValue for no cooldown.
        Core::DateTime boosterCoolDownEndTime = Core::DateTime::MinValue();
    };

    // Runs the round service's card-state update for a card.
    using CardStateUpdate = std::function<void(CardViewModel&)>;

    // The clock gives the time of the saves and expiries, and, corrected by the server offset, the time
    // that bad-bingo locks are measured against.
    ClientRoundDataStore(std::shared_ptr<Framework::IFileStorage> storage, const Core::IClock& clock);
    ~ClientRoundDataStore();
    ClientRoundDataStore(const ClientRoundDataStore&) = delete;
    ClientRoundDataStore& operator=(const ClientRoundDataStore&) = delete;

    // Sets the entry of the player and the round, written at the next Flush: the round's cards as they are
    // now, the booster progress and an expiry an hour from now; an entry already there is updated in
    // place.
    void SaveToClientRoundData(std::string_view playerId, std::string_view roundId,
                               const std::vector<std::shared_ptr<CardViewModel>>& cards,
                               const BoosterProgress& progress);
    // Writes the entries when a save is not written yet.
    void Flush();
    // Removes every entry whose expiry has come, and writes the rest.
    void ClearOldClientRoundData();
    // Gives the cards the round holds their saved daubs back, and restarts the lock of every card the
    // server lists as a bad bingo (updateCardState runs for a lock without an end at once, for the
    // others when their countdown ends). None when the player has no entry for the round: the round
    // was not played here. A card that fails is logged and ends the restore of the cards after it.
    std::optional<BoosterProgress> LoadFromClientRoundData(
        std::string_view playerId, std::string_view roundId,
        const std::vector<std::shared_ptr<CardViewModel>>& cards, const CardStateUpdate& updateCardState);

private:
    // The entries, read from the file at the first call.
    std::vector<ClientRoundData>& Entries();
    void RestoreCard(const ClientCard& saved, const std::shared_ptr<CardViewModel>& card,
                     const CardStateUpdate& updateCardState);

    std::shared_ptr<Framework::IFileStorage> storage_;
    const Core::IClock& clock_;
    std::optional<std::vector<ClientRoundData>> entries_;
    // Whether a save is not written yet.
    bool unwritten_ = false;
};

}  // namespace Tovak::BingoClient
