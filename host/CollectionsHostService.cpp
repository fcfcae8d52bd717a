/*
 * Follows three game events to decide when a hot round's collection items are announced. A join
 * looks the items up and raises them at once; a round's end looks up the next round's items and
 * keeps them in currentItems_ until the first ball. The announced_ flag spans both paths and is
 * cleared only at a round's end.
 */
#include "host/CollectionsHostService.h"

#include "collections/contracts/ICollectionsService.h"
#include "framework/logging/Log.h"
#include "net/IBingoApiService.h"
#include "platform/core/CompositeFormat.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/common/RoundState.pb.h"

namespace Tovak::BingoClient {

CollectionsHostService::CollectionsHostService(
    std::shared_ptr<Net::IBingoApiService> bingoApiService,
    std::shared_ptr<Application::ICollectionsService> collectionService)
    : bingoApiService_(std::move(bingoApiService)), collectionService_(std::move(collectionService)) {}

CollectionsHostService::~CollectionsHostService() = default;

void CollectionsHostService::Initialize() {
    AService::Initialize();
    connections_.push_back(bingoApiService_->BallCalled().Connect(
        [this](const std::shared_ptr<Api::BallCallNotification>&) { OnBallCalled(); }));
    connections_.push_back(bingoApiService_->RoundFinished().Connect(
        [this](const std::shared_ptr<Api::RoundFinishedNotification>& finished) {
            OnRoundFinished(*finished);
        }));
    connections_.push_back(bingoApiService_->GameJoined().Connect(
        [this](const std::shared_ptr<Api::RoundState>& state) { OnGameJoined(*state); }));
}

void CollectionsHostService::Dispose() {
    // The handlers hold a bare this, so the connections must go before the service does.
    connections_.clear();
    AService::Dispose();
}

CollectionsHostService::PrizeItems CollectionsHostService::FindCollectionItems(
    const Api::RoundRules& rules) const {
    PrizeItems found;
    auto add = [&](const google::protobuf::RepeatedPtrField<Api::CollectionItem>& items, bool isBuddy) {
        for (const Api::CollectionItem& item : items) {
            // An entry without an id cannot be looked up and is passed over.
            if (item.collection_item_id().empty()) {
                continue;
            }
            std::shared_ptr<const Api::CollectionItem> record =
                collectionService_->FindItemByItemId(item.collection_item_id());
            // An id the collection service does not know is left out, so the result can be shorter
            // than the rules' lists.
            if (record != nullptr) {
                found.push_back({std::move(record), isBuddy});
            }
        }
    };
    add(rules.collection_items(), false);
    add(rules.buddy_collection_items(), true);
    return found;
}

void CollectionsHostService::OnGameJoined(const Api::RoundState& state) {
    const Api::RoundRules& rules = state.round().round_rules();
    const bool enabled = collectionService_->IsFeatureEnabled();
    Framework::Log::Info(
        Core::Format("#collectionHost isHotRound {0} isInitialized {1}", rules.is_hot(), enabled));
    // A second join within the same round stops here on announced_.
    if (!rules.is_hot() || !enabled || announced_) {
        return;
    }
    // Set even when no known item is found: the round then stays unannounced at its balls too.
    announced_ = true;
    currentItems_ = FindCollectionItems(rules);
    if (HasCollectionItems()) {
        // A copy goes to the handlers, so the list they read stays whole if one of them leads to
        // currentItems_ being reset.
        const PrizeItems items = *currentItems_;
        firstBallCalled_.Raise(items);
    }
    currentItems_.reset();
}

void CollectionsHostService::OnBallCalled() {
    // After the first ball currentItems_ is empty, so the round's later balls return here.
    if (!HasCollectionItems() || !collectionService_->IsFeatureEnabled() || announced_) {
        return;
    }
    announced_ = true;
    const PrizeItems items = *currentItems_;
    firstBallCalled_.Raise(items);
    currentItems_.reset();
}

void CollectionsHostService::OnRoundFinished(const Api::RoundFinishedNotification& notification) {
    announced_ = false;
    // Items of a round that ended unannounced never pass to the next one.
    currentItems_.reset();
    if (notification.has_next_round() && notification.next_round().round_rules().is_hot() &&
        collectionService_->IsFeatureEnabled()) {
        // Only stored here; the next round's first ball raises it.
        currentItems_ = FindCollectionItems(notification.next_round().round_rules());
    }
    // Raised last, when the state already belongs to the next round.
    roundFinished_.Raise();
}

}  // namespace Tovak::BingoClient
