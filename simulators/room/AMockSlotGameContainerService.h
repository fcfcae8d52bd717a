#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/AMonoService.h"
#include "platform/core/Random.h"
#include "platform/di/Declarations.h"
#include "platform/rx/ReactiveProperty.h"
#include "slots/contracts/ISlotLimitService.h"
#include "slots/contracts/ISlotViewModel.h"

namespace Tovak::Api {
class SlotRoomGameSpinResponse;
}  // namespace Tovak::Api

namespace Tovak::Application {
class ICollectionsService;
}  // namespace Tovak::Application

namespace Tovak::Framework {
class IAudioService;
}  // namespace Tovak::Framework

namespace Tovak::SlotClient {

// The slot room's offline host in a stand-alone scene: it answers the room model and the auto-spin limit (25)
// itself and builds every spin result locally, 1 s after the engine asks. A spin takes the scene's stops
// (_reelStops, with the scene's free-spin counters) or, with _spinResponse (the server's answer in the
// Protocol Buffers JSON form), that answer's results; without stops the game's generator supplies them. A
// spin without _spinResponse carries a drawn "zodiac" item. _cheatReelStops overrides the next spin's stops
// reel by reel (-1 keeps one). The qualification progress starts at 50 and rises by 25 a spin. It charges
// nothing. Its deferred start (the collections' configuration, 0.3 s, then Initialized; music off a frame
// later) ends with its life.
class AMockSlotGameContainerService : public Framework::AMonoService,
                                      public ISlotViewModel,
                                      public ISlotLimitService {
public:
    using Level = Di::Level<AMockSlotGameContainerService>;
    void Init(std::shared_ptr<Application::ICollectionsService> collectionsService,
              std::shared_ptr<Framework::IAudioService> audioService);
    using Injection = Di::Method<&AMockSlotGameContainerService::Init>;
    using Interfaces = Di::Interfaces<ISlotViewModel, ISlotLimitService>;

    static constexpr const char* CollectionId = "zodiac";

    // Scene settings, read and never written (but _cheatReelStops, cleared after its spin).
    std::vector<int> _reelStops;
    int _xp = 0;
    int _freeSpinsLeft = 0;
    int _freeSpinsDone = 0;
    int _freeSpinsWinnings = 0;
    std::string _spinResponse;
    std::vector<int> _cheatReelStops;

    void Initialize() override;

    Core::Event<>& Initialized() override { return initialized_; }
    Core::Event<const Api::SlotRoomBonusRoundState&>& BonusRoundStateUpdated() override {
        return bonusRoundStateUpdated_;
    }
    Core::Event<const List<Api::SlotRoomBonusRoundTopPlayer>&>& BonusRoundLeaderboardReceived() override {
        return bonusRoundLeaderboardReceived_;
    }
    Core::Event<>& JackpotBalancesUpdated() override { return jackpotBalancesUpdated_; }
    bool IsRoomClosing() const override { return false; }
    Rx::Observable<Rx::Unit> JoinMainRoom() override;

    bool PayForSpin(int diveVodedAmount, bool isFreeSpin) override;
    // When subscribed: logs, builds the result, stores it and raises JackpotBalancesUpdated, then emits once
    // 1 s later (game time) and completes. A result that cannot be built fails the stream, nothing changed.
    // Nothing happens once the simulator is gone.
    Rx::Observable<Rx::Unit> Spin(int betPerLineIndex) override;
    // Score + 1 and no friends, then one unit 1 s later.
    Rx::Observable<Rx::Unit> Daub(int daubedIndex) override;

    bool HasUncollectedRewards() const override { return collectionItem_ != nullptr; }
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

    int FreeSpinsLeft() const override { return freeSpinsLeft_; }
    int FreeSpinsDone() const override { return freeSpinsDone_; }
    int FreeSpinsReSpins() const override { return 0; }
    int FreeSpinsWinnings() const override { return freeSpinsWinnings_; }
    int FreeSpinsBetPerLine() const override { return 0; }
    bool HasRandomWilds() const override { return false; }
    const List<Api::SlotRoomOutcomeSymbol>& RandomWildsPositions() const override { return randomWilds_; }
    const List<Api::SlotRoomJackpotBalance>& JackpotBalances() const override { return jackpotBalances_; }
    const List<Api::SlotRoomJackpotBalance>& JackpotPayouts() const override { return jackpotPayouts_; }
    void StartPayoutRoll() override {}
    void RollPayout(std::int64_t /*coinAmount*/) override {}
    void FinalizePayoutRoll(std::int64_t /*coinAmount*/) override {}
    Rx::Observable<Rx::Unit> FinalizeSpin() override;

    int LimitAutoSpin() const override { return limitAutoSpin_; }
    int AutoSpinLeft() const override { return limitAutoSpin_ - autoSpinCounter_; }
    bool AutoSpinAvailable() const override { return autoSpinCounter_ < limitAutoSpin_; }
    void AddSpinToCount() override { ++autoSpinCounter_; }
    void SetupSpinLimit(int value) override { limitAutoSpin_ = value; }
    void Reset() override { autoSpinCounter_ = 0; }

    void OnGameLoaded();
    void OnGameClosed();
    void OnGameCloseAnimationFinished();
    // The source of the drawn collection items.
    void Seed(std::uint64_t seed) { random_.Reseed(seed); }
    // A spin's result, built in full before anything is stored.
    struct Result;

protected:
    AMockSlotGameContainerService() = default;
    AMockSlotGameContainerService(const AMockSlotGameContainerService& other);

    // The game's spin, written into the response: its stops, outcomes, random wilds, jackpot balances and
    // payouts and free-spin counters.
    virtual void GenerateSpin(Api::SlotRoomGameSpinResponse& response) = 0;
    // Sets BonusRoundDetails to the state's run details (none without), then raises BonusRoundStateUpdated.
    void TriggerBonusRoundStateUpdated(const Api::SlotRoomBonusRoundState& state);
    void TriggerBonusRoundLeaderboardReceived(const List<Api::SlotRoomBonusRoundTopPlayer>& players);
    std::shared_ptr<Application::ICollectionsService> _collectionsService;
    std::shared_ptr<Framework::IAudioService> _audioService;

private:
    Result BuildResult();

    Core::Event<> initialized_;
    Core::Event<const Api::SlotRoomBonusRoundState&> bonusRoundStateUpdated_;
    Core::Event<const List<Api::SlotRoomBonusRoundTopPlayer>&> bonusRoundLeaderboardReceived_;
    Core::Event<> jackpotBalancesUpdated_;
    std::shared_ptr<const Api::SlotRoomCollectionItem> collectionItem_;
    std::shared_ptr<const Application::CollectionSpriteCollectionItemData> currentItemData_;
    std::vector<int> reelStops_;
    std::vector<std::shared_ptr<const ISlotOutcome>> outcomes_;
    Rx::ReactiveProperty<int> xpReward_{0};
    std::shared_ptr<const Api::SlotRoomBonusRoundRunDetails> bonusRoundDetails_;
    std::shared_ptr<const Api::SlotRoomBonusRoundCardDetails> bonusRoundCardDetails_;
    int bonusRoundQualificationProgress_ = 50;
    int bonusRoundCurrentScore_ = 0;
    List<Api::SlotRoomBonusRoundFriend> bonusRoundCurrentFriendsScore_;
    int freeSpinsLeft_ = 0;
    int freeSpinsDone_ = 0;
    int freeSpinsWinnings_ = 0;
    List<Api::SlotRoomOutcomeSymbol> randomWilds_;
    List<Api::SlotRoomJackpotBalance> jackpotBalances_;
    List<Api::SlotRoomJackpotBalance> jackpotPayouts_;
    int limitAutoSpin_ = 25;
    int autoSpinCounter_ = 0;
    Core::Random random_;
};

}  // namespace Tovak::SlotClient
