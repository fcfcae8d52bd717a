#pragma once

#include <memory>

#include "bingo/BingoRoundState.h"
#include "bingo/ClientRoundDataStore.h"
#include "platform/core/Liveness.h"

namespace Tovak::Framework {
class IFileStorage;
}  // namespace Tovak::Framework

namespace Tovak::BingoClient {

class RoundBoosters;

// The round's data on the device: the current round's cards (daubs, placed prizes) and the booster
// meter, stored on every change and read back when the player joins the round again. Main thread only.
class RoundClientData {
public:
    RoundClientData(BingoRoundState& state, RoundBoosters& boosters,
                    std::shared_ptr<Framework::IFileStorage> fileStorage);

    // Stores the current round's cards and the meter; within a frame the file is written at its end.
    void Save();
    // Drops other rounds' data, then reads the current round's back into its cards and the meter; a round
    // found stored counts as played.
    void Restore();
    // Writes what is stored and not written yet.
    void Flush() { store_.Flush(); }

private:
    std::vector<std::shared_ptr<CardViewModel>> CurrentRoundCards() const;

    BingoRoundState& state_;
    RoundBoosters& boosters_;
    ClientRoundDataStore store_;
    // Last: the restored cards' lock ends, which run later, check it.
    Core::Liveness alive_;
};

}  // namespace Tovak::BingoClient
