#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bingo/IBoosterPlacement.h"
#include "net/IBingoApiService.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Api {
class Booster;
class BoostersConfig;
class Card;
class CellPrize;
class Round;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IApplicationService;
class IInventoryViewModel;
class IKeyValueStorage;
struct InventoryItem;
}  // namespace Tovak::Framework

namespace Tovak::Application {
class ICollectionsService;
}  // namespace Tovak::Application

namespace Tovak::BingoClient {

// The bingo API of a bingo room with the boosters decided on the client. It keeps its own copy of the
// round (round, winning shape, called balls, the player's cards by id), checks each bingo call against the
// card before forwarding it, chooses the next booster from the inventory, places boosters and lucky rockets
// on the cards itself, sends the daubs a booster made, and keeps the round's booster state in the
// preferences ("BoostersState") for a re-join. The cards it holds are the very card messages of the join
// state and the purchase reply, which the round service's card models wrap. Everything else is forwarded
// unchanged. Main thread only.
class ClientBoostersBingoApiDecorator final
    : public Net::IBingoApiService,
      public std::enable_shared_from_this<ClientBoostersBingoApiDecorator> {
public:
    static constexpr std::string_view ClientBoostersDataKey = "BoostersState";
    // A booster daub that caught a collection item is counted this long after it was sent.
    static constexpr double CollectionCountDelaySeconds = 3.0;

    // Random placement unless a placement is given (the aimed one exists in test, mock and development
    // builds only).
    ClientBoostersBingoApiDecorator(std::shared_ptr<Net::IBingoApiService> bingoApiService,
                                    std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                                    std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage,
                                    std::shared_ptr<Application::ICollectionsService> collectionsService,
                                    std::shared_ptr<Framework::IApplicationService> applicationService,
                                    std::shared_ptr<const IBoosterPlacement> placement = nullptr);
    ~ClientBoostersBingoApiDecorator() override;
    ClientBoostersBingoApiDecorator(const ClientBoostersBingoApiDecorator&) = delete;
    ClientBoostersBingoApiDecorator& operator=(const ClientBoostersBingoApiDecorator&) = delete;

    // Releases the pending delayed collection count.
    void Dispose();

    Core::Event<const std::shared_ptr<Api::RoundState>&>& GameJoined() override { return gameJoined_; }
    Core::Event<const std::shared_ptr<Api::BallCallNotification>&>& BallCalled() override {
        return ballCalled_;
    }
    Core::Event<const std::shared_ptr<Api::BingoCallNotification>&>& BingoCalled() override {
        return bingoCalled_;
    }
    Core::Event<const std::shared_ptr<Api::RoundFinishedNotification>&>& RoundFinished() override {
        return roundFinished_;
    }
    Core::Event<const std::shared_ptr<Api::RoundStartTimeChanged>&>& RoundStartTimeChanged() override {
        return roundStartTimeChanged_;
    }

    Net::ApiReply<Api::PurchaseCardResponse> PurchaseCardPackage(
        const std::string& roundId, const Api::PurchaseCardRequest& request) override;
    // Fails at once, before any request, for a card it does not hold.
    Net::ApiReply<Api::BingoCallResponse> BingoCall(const std::string& roundId,
                                                    const Api::BingoCallRequest& request) override;
    Net::ApiReply<Api::ApplyLuckyRocketResponse> LuckyBingoCall(
        const std::string& roundId, const Api::ApplyLuckyRocketRequest& request) override;
    Rx::Observable<Rx::Unit> UpdatePlayerState() override;
    // False without sending for a card it does not hold.
    bool DaubCell(const Api::DaubCellRequest& request, std::optional<Framework::AnalyticsData> analytics,
                  bool forceSend) override;
    // Places the booster only once the server confirmed it and the inventory was refreshed; otherwise
    // nothing is placed, a new next booster is chosen and stored, and the stream fails.
    Net::ApiReply<Api::ApplyBoosterResponse> ApplyBooster(const std::string& roundId,
                                                          const Api::ApplyBoosterRequest& request) override;
    // Sends nothing: the rockets of the round that finished last, placed here.
    Net::ApiReply<Api::ApplyLuckyRocketResponse> ApplyLuckyDaub(
        const std::string& roundId, const Api::ApplyLuckyRocketRequest& request) override;
    // At once, from the client's choice.
    Net::ApiReply<Api::GetNextBoosterResponse> GetNextBooster() override;
    Net::ApiReply<Api::CollectRewardsResponse> ExecuteCoinBooster(const std::string& roundId,
                                                                  const std::string& cardId,
                                                                  const Api::BitArray& daubs) override;
    Net::ApiReply<Api::BingoCallResponse> ExecuteInstantWinBooster(const std::string& roundId,
                                                                   const std::string& cardId,
                                                                   const Api::BitArray& daubs) override;
    bool IsBoosterApplicable(Api::ItemId item, int cardIndex) override;

private:
    using CardsMap = std::map<std::string, std::shared_ptr<Api::Card>>;

    void OnGameJoined(const std::shared_ptr<Api::RoundState>& state);
    void OnBallCalled(const std::shared_ptr<Api::BallCallNotification>& notification);
    void OnRoundFinished(const std::shared_ptr<Api::RoundFinishedNotification>& notification);

    // The room's rule for choosing a booster.
    bool IsBoosterApplicable(Api::ItemId item) const;
    std::optional<Api::Booster> GetNextBoosterInternal() const;
    std::optional<Api::ItemId> GetPrioritizedBoosterInternal(
        const std::vector<Framework::InventoryItem>& candidates) const;
    std::optional<Api::ItemId> GetActiveBoosterInternal(
        const std::vector<Framework::InventoryItem>& candidates, bool isActiveBoosterOnly) const;
    int BoosterWeight(const Framework::InventoryItem& candidate, bool isActiveBoosterOnly) const;
    // The cards given, each with one daub entry per cell.
    void SetCardsMap(std::vector<std::shared_ptr<Api::Card>> cards);
    void SetCustomBingoPattern();
    void DiscardRoundCards();
    // The stored booster state: its effects merged back, its next booster kept when the room allows it.
    void RestoreRoundData();
    void StoreRoundData();
    const std::string& CurrentRoundId() const;

    // Places the booster on the current round's cards without a bingo and sends the daubs it made.
    std::shared_ptr<Api::ApplyBoosterResponse> PlaceBooster(Api::ItemId item);
    // A booster application the server did not confirm: a new next booster, stored, and the failure.
    Net::ApiReply<Api::ApplyBoosterResponse> FailBooster(std::exception_ptr error);
    void CatchCollectionPrizeWithBoosterIfAny(const Api::CellPrize* prize, const Api::Card& card, int index);
    void CatchCollectionPrizeWithLuckyDaubIfAny(const Api::CellPrize* prize, int index);
    // The cells that the merge turned from not extra-daubed to extra-daubed.
    static std::vector<int> NewlyExtraDaubed(const Api::BitArray& before, const Api::Card& card);

    std::shared_ptr<Net::IBingoApiService> bingoApiService_;
    std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel_;
    std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage_;
    std::shared_ptr<Application::ICollectionsService> collectionsService_;
    std::shared_ptr<Framework::IApplicationService> applicationService_;
    std::shared_ptr<const IBoosterPlacement> placement_;

    std::unique_ptr<Api::Booster> nextBooster_;
    std::unique_ptr<Api::BoostersConfig> boostersConfig_;
    std::set<int> ballCallsMap_;
    CardsMap cardsMap_;
    CardsMap luckyDaubCardsMap_;
    std::unique_ptr<Api::Round> round_;
    std::unique_ptr<Api::Round> luckyDaubRound_;
    int currentCustomShape_ = -1;
    Rx::Disposable daubCellDispose_;
    std::vector<Core::EventConnection> connections_;

    Core::Event<const std::shared_ptr<Api::RoundState>&> gameJoined_;
    Core::Event<const std::shared_ptr<Api::BallCallNotification>&> ballCalled_;
    Core::Event<const std::shared_ptr<Api::BingoCallNotification>&> bingoCalled_;
    Core::Event<const std::shared_ptr<Api::RoundFinishedNotification>&> roundFinished_;
    Core::Event<const std::shared_ptr<Api::RoundStartTimeChanged>&> roundStartTimeChanged_;
};

}  // namespace Tovak::BingoClient
