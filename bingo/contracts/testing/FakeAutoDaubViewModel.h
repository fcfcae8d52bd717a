/*
 * Serves auto-daub state to views from fields that a test may write. SetActive is the one method
 * that raises the event, and it does so after both fields are stored, so handlers read a
 * consistent pair.
 */
#pragma once

#include "bingo/contracts/IAutoDaubViewModel.h"

namespace Tovak::BingoClient {

// Auto-daub in the mode a test sets; SetActive changes the mode and raises AutoDaubStateChanged.
class FakeAutoDaubViewModel final : public IAutoDaubViewModel {
public:
    Core::Event<bool>& AutoDaubStateChanged() override { return autoDaubStateChanged; }
    bool IsActive() const override { return isActive; }
    Rx::ReadOnlyReactiveProperty<Core::TimeSpan> AutoDaubTimeToExpire() const override {
        return autoDaubTimeToExpire;
    }
    // The enum is written with its namespace because this method hides its name within the class.
    BingoClient::AutoDaubType AutoDaubType() const override { return autoDaubType; }

    void SetActive(bool active, BingoClient::AutoDaubType type = BingoClient::AutoDaubType::Highlight) {
        isActive = active;
        // Switching off discards the type passed in, so an inactive mode set through here always
        // reads Off.
        autoDaubType = active ? type : BingoClient::AutoDaubType::Off;
        autoDaubStateChanged.Raise(active);
    }

    Core::Event<bool> autoDaubStateChanged;
    bool isActive = false;
    Rx::ReactiveProperty<Core::TimeSpan> autoDaubTimeToExpire{Core::TimeSpan()};
    BingoClient::AutoDaubType autoDaubType = BingoClient::AutoDaubType::Off;
};

}  // namespace Tovak::BingoClient
