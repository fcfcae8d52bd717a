#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/AService.h"
#include "framework/api/ApiServerError.h"
#include "platform/core/Liveness.h"
#include "platform/rx/ReactiveProperty.h"
#include "slots/contracts/ISlotLimitService.h"
#include "slots/contracts/ISlotViewModel.h"

namespace Tovak::Api {
class LiveShowNotification;
class SlotRoomGameConfig;
class SlotRoomGameSpinResponse;
class SlotRoomJackpotConfig;
class SlotRoomState;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IInventoryViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class ILiveShowViewModel;
}  // namespace Tovak::Net

namespace Tovak::Application {
class IShowViewModel;
class IVideoBreakViewModel;
}  // namespace Tovak::Application

namespace Tovak::SlotClient {

class ISlotApiService;

// What the room model is built with.
struct SlotServiceDependencies {
    std::shared_ptr<ISlotApiService> SlotApi;
    std::shared_ptr<Net::ILiveShowViewModel> LiveShow;
    std::shared_ptr<Framework::IInventoryViewModel> Inventory;
    std::shared_ptr<Application::IShowViewModel> Show;
    std::shared_ptr<Application::IVideoBreakViewModel> VideoBreak;
};

// The slot room's model: the machine's configuration from the join, the last spin's result, the jackpots and
// the bonus round, relayed from the server and stored. A paid spin takes its bet from the local balance and
// holds the currency display; its finalisation releases the hold and reads the server's inventory, which
// alone brings the winnings. A spin that fails is shown to the player (a pop-up) and ends with
// SpinRequestErrorException; the server's code 96 (the room is gone) moves to the main room instead, with no
// pop-up, and ends the spin the same way. Main thread only.
class SlotService final : public Framework::AService, public ISlotViewModel, public ISlotLimitService {
public:
    // The server's error code of a spin in a room that no longer plays.
    static constexpr int RoomClosedErrorCode = Framework::ApiErrorCodes::SlotSpinRefused;
    static constexpr int NoAutoSpinLimit = 2147483647;

    explicit SlotService(SlotServiceDependencies dependencies);
    ~SlotService() override;

    void Initialize() override;
    void Dispose() override;

    // ISlotViewModel
    Core::Event<>& Initialized() override { return initialized_; }
    Core::Event<const Api::SlotRoomBonusRoundState&>& BonusRoundStateUpdated() override {
        return bonusRoundStateUpdated_;
    }
    Core::Event<const List<Api::SlotRoomBonusRoundTopPlayer>&>& BonusRoundLeaderboardReceived() override {
        return bonusRoundLeaderboardReceived_;
    }
    Core::Event<>& JackpotBalancesUpdated() override { return jackpotBalancesUpdated_; }
    bool IsRoomClosing() const override { return isRoomClosing_; }
    Rx::Observable<Rx::Unit> JoinMainRoom() override;

    const std::vector<Strip>& Reels() const override { return reels_; }
    const List<Api::SlotRoomPayline>& PayLines() const override { return payLines_; }
    const List<Api::SlotRoomPayRule>& PayRules() const override { return payRules_; }
    const std::vector<int>& BetsPerLine() const override { return betsPerLine_; }
    int LinesCount() const override { return static_cast<int>(payLines_.size()); }
    int BonusRoundEligibleBetPerLine() const override;
    int GetJackpotEligibleBetPerLine(Api::SlotRoomJackpotType type) const override;
    bool HasJackpotCounter() const override;

    bool PayForSpin(int diveVodedAmount, bool isFreeSpin) override;
    Rx::Observable<Rx::Unit> Spin(int betPerLineIndex) override;
    Rx::Observable<Rx::Unit> Daub(int daubedIndex) override;

    bool HasUncollectedRewards() const override { return hasUncollectedRewards_; }
    std::shared_ptr<const Api::SlotRoomCollectionItem> CollectionItem() const override {
        return collectionItem_;
    }
    std::shared_ptr<const Application::CollectionSpriteCollectionItemData> CurrentItemData() const override {
        return currentItemData_;
    }
    void SetCurrentItemData(
        std::shared_ptr<const Application::CollectionSpriteCollectionItemData> data) override {
        currentItemData_ = std::move(data);
    }
    const std::vector<int>& ReelStops() const override { return reelStops_; }
    const std::vector<std::shared_ptr<const ISlotOutcome>>& Outcomes() const override { return outcomes_; }
    Rx::ReadOnlyReactiveProperty<int> XpReward() const override { return xpReward_; }

    std::shared_ptr<const Api::SlotRoomBonusRoundRunDetails> BonusRoundDetails() const override {
        return bonusRoundDetails_;
    }
    std::shared_ptr<const Api::SlotRoomBonusRoundCardDetails> BonusRoundCardDetails() const override {
        return bonusRoundCardDetails_;
    }
    int BonusRoundQualificationProgress() const override { return bonusRoundQualificationProgress_; }
    int BonusRoundCurrentScore() const override { return bonusRoundCurrentScore_; }
    const List<Api::SlotRoomBonusRoundFriend>& BonusRoundCurrentFriendsScore() const override {
        return bonusRoundCurrentFriendsScore_;
    }
    void ResetBonusRoundDetails() override;

    // The room runs no free spins.
    int FreeSpinsLeft() const override { return 0; }
    int FreeSpinsDone() const override { return 0; }
    int FreeSpinsReSpins() const override { return 0; }
    int FreeSpinsWinnings() const override { return 0; }
    int FreeSpinsBetPerLine() const override { return 0; }

    bool HasRandomWilds() const override { return !randomWildsPositions_.empty(); }
    const List<Api::SlotRoomOutcomeSymbol>& RandomWildsPositions() const override {
        return randomWildsPositions_;
    }
    const List<Api::SlotRoomJackpotBalance>& JackpotBalances() const override { return jackpotBalances_; }
    const List<Api::SlotRoomJackpotBalance>& JackpotPayouts() const override { return jackpotPayouts_; }

    // The room's winnings come with the inventory refresh: no roll of its own.
    void StartPayoutRoll() override {}
    void RollPayout(std::int64_t) override {}
    void FinalizePayoutRoll(std::int64_t) override {}
    Rx::Observable<Rx::Unit> FinalizeSpin() override;
    std::int64_t UncreditedSlotBucksWin(std::int64_t win) const override;

    // ISlotLimitService
    int LimitAutoSpin() const override { return limit_.LimitAutoSpin(); }
    int AutoSpinLeft() const override { return limit_.AutoSpinLeft(); }
    bool AutoSpinAvailable() const override { return limit_.AutoSpinAvailable(); }
    void AddSpinToCount() override { limit_.AddSpinToCount(); }
    void SetupSpinLimit(int value) override { limit_.SetupSpinLimit(value); }
    void Reset() override { limit_.Reset(); }

    // The live show's status is started or host changed.
    bool IsLiveShow() const { return isLiveShow_; }

private:
    void OnGameJoined(const std::shared_ptr<Api::SlotRoomState>& state);
    void OnRoomUpdate(bool isRoomClosing);
    void OnLiveShowStatusChanged(const std::shared_ptr<Api::LiveShowNotification>& notification);
    void StoreSpinResult(const std::shared_ptr<Api::SlotRoomGameSpinResponse>& reply);
    // Logs "Random wilds desync" when the landed window shows a "Wild" and the spin placed no random wilds.
    void CheckRandomWilds(const Api::SlotRoomGameSpinResponse& reply) const;
    Rx::Observable<Rx::Unit> OnSpinFailed(std::exception_ptr error);

    SlotServiceDependencies services_;
    Core::Liveness alive_;

    Core::Event<> initialized_;
    Core::Event<const Api::SlotRoomBonusRoundState&> bonusRoundStateUpdated_;
    Core::Event<const List<Api::SlotRoomBonusRoundTopPlayer>&> bonusRoundLeaderboardReceived_;
    Core::Event<> jackpotBalancesUpdated_;

    std::shared_ptr<const Api::SlotRoomGameConfig> gameConfig_;
    std::vector<Strip> reels_;
    List<Api::SlotRoomPayline> payLines_;
    List<Api::SlotRoomPayRule> payRules_;
    std::vector<int> betsPerLine_;
    List<Api::SlotRoomJackpotConfig> jackpotsConfig_;
    List<Api::SlotRoomJackpotBalance> jackpotBalances_;
    List<Api::SlotRoomJackpotBalance> jackpotPayouts_;
    std::vector<int> reelStops_;
    std::vector<std::shared_ptr<const ISlotOutcome>> outcomes_;
    Rx::ReactiveProperty<int> xpReward_{0};
    List<Api::SlotRoomOutcomeSymbol> randomWildsPositions_;
    std::shared_ptr<const Api::SlotRoomCollectionItem> collectionItem_;
    std::shared_ptr<const Application::CollectionSpriteCollectionItemData> currentItemData_;
    bool hasUncollectedRewards_ = false;
    std::shared_ptr<const Api::SlotRoomBonusRoundRunDetails> bonusRoundDetails_;
    std::shared_ptr<const Api::SlotRoomBonusRoundCardDetails> bonusRoundCardDetails_;
    int bonusRoundQualificationProgress_ = 0;
    int bonusRoundCurrentScore_ = 0;
    List<Api::SlotRoomBonusRoundFriend> bonusRoundCurrentFriendsScore_;
    std::optional<std::string> bonusRoundId_;
    bool isRoomClosing_ = false;
    bool isLiveShow_ = false;
    SlotLimitCounter limit_{NoAutoSpinLimit};
    // The slot bucks right after the last spin was paid for, the win not yet in.
    std::optional<std::int64_t> paidSlotBucks_;
};

}  // namespace Tovak::SlotClient
