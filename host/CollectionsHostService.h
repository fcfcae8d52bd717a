#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "collections/contracts/ICollectionsHostService.h"
#include "framework/AService.h"

namespace Tovak::Api {
class BallCallNotification;
class RoundFinishedNotification;
class RoundRules;
class RoundState;
}  // namespace Tovak::Api

namespace Tovak::Net {
class IBingoApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {
class ICollectionsService;
}  // namespace Tovak::Application

namespace Tovak::BingoClient {

// The hot round's collection items for the host's screens: found from the round's rules at the join or at the
// previous round's end, announced once per round (at the join of a hot round, else at its first ball), and
// every round's end told. Each announced entry is a copy that carries its own buddy flag, so an item on both
// the player's and the buddy's cards is listed once as each. Main thread only.
class CollectionsHostService final : public Framework::AService, public Application::ICollectionsHostService {
public:
    CollectionsHostService(std::shared_ptr<Net::IBingoApiService> bingoApiService,
                           std::shared_ptr<Application::ICollectionsService> collectionService);
    ~CollectionsHostService() override;

    void Initialize() override;
    void Dispose() override;

    Core::Event<const PrizeItems&>& FirstBallCalled() override { return firstBallCalled_; }
    Core::Event<>& RoundFinished() override { return roundFinished_; }

    // The round's known items: the regular ones in order, then the buddy's.
    PrizeItems FindCollectionItems(const Api::RoundRules& rules) const;

private:
    bool HasCollectionItems() const { return currentItems_ && !currentItems_->empty(); }
    void OnGameJoined(const Api::RoundState& state);
    void OnBallCalled();
    void OnRoundFinished(const Api::RoundFinishedNotification& notification);

    Core::Event<const PrizeItems&> firstBallCalled_;
    Core::Event<> roundFinished_;
    std::shared_ptr<Net::IBingoApiService> bingoApiService_;
    std::shared_ptr<Application::ICollectionsService> collectionService_;
    std::optional<PrizeItems> currentItems_;
    bool announced_ = false;
    std::vector<Core::EventConnection> connections_;
};

}  // namespace Tovak::BingoClient
