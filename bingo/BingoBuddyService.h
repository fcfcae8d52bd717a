#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/contracts/IBingoBuddyViewModel.h"
#include "bingo/contracts/IBingoViewModel.h"
#include "bingo/contracts/IBoostersViewModel.h"
#include "framework/ADisposableService.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "net/IBingoApiService.h"
#include "platform/di/Declarations.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Api {
class BallCallNotification;
class Round;
}  // namespace Tovak::Api

namespace Tovak::BingoClient::BingoBuddy {

// The bingo buddy: plays the buddy cards of a purchase by itself. It daubs each called number on them 3 s
// after the ball (clock time) and calls bingo on a complete card, holding the call while the card still has
// a collectable prize to collect, until few bingos are left. It follows the round's buddy period and wakes
// exactly at its start and its end. A reset of the card list cancels the pending daubs. Main thread only.
//
// A round end without a next round leaves the last round's buddy state as it was.
class BingoBuddyService final : public Framework::ADisposableService,
                                public BingoClient::IBingoBuddyViewModel {
public:
    static constexpr std::string_view IsOnKey = "IsBuddyOn";
    static constexpr double DaubCellDelaySeconds = 3;

    using Interfaces = Di::Interfaces<BingoClient::IBingoBuddyViewModel>;
    using Dependencies = Di::Dependencies<Net::IBingoApiService, IBingoViewModel, IBoostersViewModel,
                                          Framework::IKeyValueStorage>;

    BingoBuddyService(std::shared_ptr<Net::IBingoApiService> bingoApi, std::shared_ptr<IBingoViewModel> bingo,
                      std::shared_ptr<IBoostersViewModel> boosters,
                      std::shared_ptr<Framework::IKeyValueStorage> storage);
    ~BingoBuddyService() override;

    void Initialize() override;
    void Dispose() override;

    Core::Event<>& StateChanged() override { return stateChanged_; }
    bool IsEnabled() const override;
    const Framework::LifeSpan& StartsIn() const override { return startsIn_; }
    bool IsStarted() const override { return startsIn_.Expired(); }
    const Framework::LifeSpan& EndsIn() const override { return endsIn_; }
    bool IsEnded() const override { return endsIn_.Expired(); }
    bool IsEndTimeVisible() const override { return isEndTimeVisible_; }
    bool IsBuddyRound() const override { return isBuddyRound_; }
    bool IsActive() const override;
    bool IsOn() const override;
    void SetIsOn(bool value) override;
    std::int64_t CardMultiplier() const override;

private:
    void SetData(const Api::Round& round);
    void UpdateState();
    void UpdateStateDelayed(Core::TimeSpan delay);
    void OnBallCalled(const Api::BallCallNotification& notification);
    void TryDaubCell(const std::shared_ptr<ICardViewModel>& card, int ball);
    // Calls back with whether the daub was asked for: false at once for a number not on the card, and for
    // a wait that a reset of the card list ends.
    void TryDaubCellAsync(const std::shared_ptr<ICardViewModel>& card, int ball,
                          std::function<void(bool)> done);
    void TryCallBingo(const std::shared_ptr<ICardViewModel>& card);
    bool CanCallBingo(const ICardViewModel& card) const;
    void ValidateCard(const std::shared_ptr<ICardViewModel>& card);
    void OnBoosterAppliedToCardCell(Api::ItemId item, const std::shared_ptr<ICardViewModel>& card);
    void ResetCards();

    std::shared_ptr<Net::IBingoApiService> bingoApi_;
    std::shared_ptr<IBingoViewModel> bingo_;
    std::shared_ptr<IBoostersViewModel> boosters_;
    std::shared_ptr<Framework::IKeyValueStorage> storage_;

    std::string roundId_;
    bool isEnabled_ = false;
    Framework::LifeSpan startsIn_;
    Framework::LifeSpan endsIn_;
    bool isEndTimeVisible_ = false;
    bool isBuddyRound_ = false;
    // Loaded at the first read.
    mutable std::optional<bool> isOn_;
    Rx::SerialDisposable cancelUpdateState_;
    // The pending buddy daubs; a reset of the card list disposes them all.
    std::shared_ptr<Rx::CompositeDisposable> cancelOnResetCards_ =
        std::make_shared<Rx::CompositeDisposable>();
    std::vector<Core::EventConnection> connections_;
    // Set while the service ends: the daubs it cancels then try no bingo call.
    bool ending_ = false;
    Core::Event<> stateChanged_;
};

}  // namespace Tovak::BingoClient::BingoBuddy
