/*
 * Plays the daily bonus service from public fields that the test sets. Nothing is linked behind
 * the scenes: showing or fetching the bonus changes no flag and raises no event, so a test must do
 * both itself to imitate a full round.
 */
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "economy/contracts/IDailyBonusService.h"

namespace Tovak::Application {

// Records the calls and answers at once; the test raises its events and sets its countdown.
class FakeDailyBonusService final : public IDailyBonusService {
public:
    Core::Event<>& OnInitialize() override { return onInitialize; }
    Core::Event<>& OnDailyBonusShowed() override { return onDailyBonusShowed; }
    Core::Event<Core::TimeSpan>& OnNextBonusDateReceived() override { return onNextBonusDateReceived; }
    DataChangedHandler& DataChanged() override { return dataChanged; }
    Rx::Observable<Rx::Unit> ShowDailyBonus() override {
        calls.emplace_back("ShowDailyBonus");
        return showDailyBonusReply ? *showDailyBonusReply : Rx::Observable<>::ReturnUnit();
    }
    bool IsDailyBonusReady() const override { return isDailyBonusReady; }
    bool IsDailyBonusApplied() const override { return isDailyBonusApplied; }
    bool IsInitialized() const override { return isInitialized; }
    // Hands out a read-only view of timeToCollect, through which the test sets the countdown.
    Rx::ReadOnlyReactiveProperty<Core::TimeSpan> DailyBonusTimeToCollect() const override {
        return timeToCollect;
    }
    // The retry count appears in the log only when it is not 0: a first fetch is
    // "GetDailyBonusInfo", one with retry 2 is "GetDailyBonusInfo(2)". The call is logged even
    // when it is set to fail.
    Rx::Observable<Rx::Unit> GetDailyBonusInfo(int retry) override {
        calls.push_back(retry == 0 ? std::string("GetDailyBonusInfo")
                                   : "GetDailyBonusInfo(" + std::to_string(retry) + ")");
        // A null exception pointer counts as no failure. Once set, it fails every fetch until the
        // test clears it.
        return getDailyBonusInfoFailure ? Rx::Observable<>::Throw(getDailyBonusInfoFailure)
                                        : Rx::Observable<>::ReturnUnit();
    }

    bool isDailyBonusReady = false;
    bool isDailyBonusApplied = false;
    bool isInitialized = false;
    Rx::ReactiveProperty<Core::TimeSpan> timeToCollect{Core::TimeSpan()};
    Core::Event<> onInitialize;
    Core::Event<> onDailyBonusShowed;
    Core::Event<Core::TimeSpan> onNextBonusDateReceived;
    DataChangedHandler dataChanged;

    // Set, the fetch fails with it.
    std::exception_ptr getDailyBonusInfoFailure;
    // Set, what ShowDailyBonus answers (else one value at once).
    std::optional<Rx::Observable<Rx::Unit>> showDailyBonusReply;
    // The members called, by name, in order.
    std::vector<std::string> calls;
};

}  // namespace Tovak::Application
