#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/ADisposableService.h"
#include "liveops/contracts/IGoldenBallDropViewModel.h"
#include "liveops/goldenball/GoldenBallDropUserData.h"
#include "net/ApiReply.h"
#include "platform/core/Liveness.h"
#include "platform/di/Declarations.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Api {
class GoldenBallEventResponse;
class GoldenBallResultRequest;
class GoldenBallResultResponse;
class GoldenBallWinFieldCounter;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IKeyValueStorage;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IGoldenBallDropApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class ILiveOpsPopUps;
struct GoldenBallDropCachedData;

// The client's model of the golden ball drop and the only caller of its endpoints: it holds the event data,
// pays for drops at the server, counts the board's bumper hits and landings, reports each drop's result
// (sent again on time-outs; kept on the device after a network error and sent again later) and keeps the
// introduction and the multiplier on the device. The points are the board's: the server checks the
// report. Main thread only.
class GoldenBallDropService final : public Framework::ADisposableService, public IGoldenBallDropViewModel {
public:
    using Interfaces = Di::Interfaces<IGoldenBallDropViewModel>;
    using Dependencies =
        Di::Dependencies<Net::IGoldenBallDropApiService, ILiveOpsPopUps, Framework::IKeyValueStorage>;

    static constexpr const char* BallDropCachedResultKey = "GoldenBallDropResult";
    static constexpr const char* BallDropUserDataKey = "GoldenBallDropUserData";
    // Sends of a result in all while they time out.
    static constexpr int ResultAttempts = 4;
    // A stored result that has failed this many sends is dropped.
    static constexpr int MaxSendTries = 3;

    GoldenBallDropService(std::shared_ptr<Net::IGoldenBallDropApiService> goldenBallDropApiService,
                          std::shared_ptr<ILiveOpsPopUps> overlayPopUpViewModel,
                          std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage);
    ~GoldenBallDropService() override;

    void Initialize() override;
    void Dispose() override;

    Core::Event<>& EventConfigChanged() override { return eventConfigChanged_; }
    Core::Event<const std::string&, int, int>& OnCardPrizeClaimed() override { return onCardPrizeClaimed_; }
    Core::Event<bool>& OnGameReset() override { return onGameReset_; }
    Core::Event<>& OnGameClosed() override { return onGameClosed_; }

    std::string EventId() const override;
    int GoldenBallsAmount() const override;
    int BallsPerDrop() const override;
    int Multiplier() const override;
    int Points() const override { return points_; }
    std::vector<Api::GoldenBallMilestone> Milestones() const override;
    std::vector<int> Baskets() const override;
    bool IsCompleted() const override;
    bool IsIntroSeen() const override;
    bool IsPopUpOpened() const override { return isPopUpOpened_; }
    bool IsEnabled() const override { return !EventId().empty(); }
    bool IsActive() const override;

    Core::DateTime GetEndTime() const override;
    Rx::Observable<Rx::Unit> ShowPopUp() override;
    void ClosePopUp() override { onGameClosed_.Raise(); }
    void SetIntroSeen() override;
    void IncreaseMultiplier() override { SetMultiplier(MultiplierIndex() + 1); }
    int TriggerBumper(Api::GoldenBallBumper& bumper) override;
    void TriggerHit(int tubeIndex, int basketIndex, int points, int bumpersHits) override;
    Bumper GetBumper() override;
    std::vector<Bumper> GetBumpers(int count) override;
    void ClaimCardPrize(const std::string& cardId, const Api::CellPrize& prize) override;
    Rx::Observable<Rx::Unit> GetEventConfig() override;
    Rx::Observable<bool> Drop() override;
    void TrySendCachedResult() override;

    // The stored position of the chosen multiplier.
    int MultiplierIndex() const { return userData_.MultiplierIndex; }
    bool IsEnded() const;
    void SetMultiplier(int multiplierIndex);

private:
    // A result as it is sent: fresh from a drop (sendTries 0) or read back from the device.
    struct Result {
        int progress = 0;
        int multiplier = 0;
        std::vector<Api::GoldenBallBumper> bumpers;
        std::vector<Api::GoldenBallWinFieldCounter> winFieldCounters;
        std::string transactionId;
        std::string eventId;
        int sendTries = 0;
    };

    void ResetGame();
    // Emits once when the result was reported, when the event was fetched again after a refused report, and
    // when it was kept on the device after a network error.
    Rx::Observable<Rx::Unit> SendGoldenBallResult(std::shared_ptr<const Result> result);
    // The request, sent again 2 s after each time-out, up to ResultAttempts sends in all.
    Net::ApiReply<Api::GoldenBallResultResponse> SendResultRequest(
        std::shared_ptr<const Api::GoldenBallResultRequest> request, int attempt);
    void StoreResult(const Result& result);
    Rx::Observable<Rx::Unit> CheckEventId(const std::string& eventId);
    // The bumper records of the held event, sharing its lifetime.
    std::vector<Bumper> HeldBumpers() const;
    // Subscribes a chain the service runs itself; it ends with the service.
    void Run(Rx::Observable<Rx::Unit> chain);

    std::shared_ptr<Net::IGoldenBallDropApiService> goldenBallDropApiService_;
    std::shared_ptr<ILiveOpsPopUps> overlayPopUpViewModel_;
    std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage_;

    Core::Event<> eventConfigChanged_;
    Core::Event<const std::string&, int, int> onCardPrizeClaimed_;
    Core::Event<bool> onGameReset_;
    Core::Event<> onGameClosed_;
    // The bumpers hit in the current drop, once each, in the order of their first hit, as last hit.
    std::vector<std::pair<int, Api::GoldenBallBumper>> activeBumpers_;
    // Balls of the current drop by basket value, in ascending order of value.
    std::map<int, int> winFieldCounters_;
    std::vector<int> installedBumpersIndices_;
    int ballsRefCount_ = 0;
    int points_ = 0;
    std::string eventTransactionId_;
    std::shared_ptr<Api::GoldenBallEventResponse> eventStatus_;
    bool isPopUpOpened_ = false;
    GoldenBallDropUserData userData_;
    // The reports and resends running, each leaving the list as it ends.
    std::map<int, Rx::Disposable> chains_;
    int nextChain_ = 0;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
