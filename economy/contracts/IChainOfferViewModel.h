#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class PopupChainOffer;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The chain offers of the CRM's last answer: taking their steps, their pop-up from the lobby and the egg
// pop-up after a step that gave eggs. Main thread only.
class IChainOfferViewModel {
public:
    using ChainOffer = std::shared_ptr<Api::PopupChainOffer>;

    virtual ~IChainOfferViewModel() = default;

    // A step was taken, a pop-up sequence ended, or UpdateData was called.
    virtual Core::Event<>& OnDataChanged() = 0;
    // The CRM has a chain offer with a step left to take.
    virtual bool HasEndlessOffers() const = 0;
    // The active chain offers, in order; none before the CRM's first answer.
    virtual std::optional<std::vector<ChainOffer>> GetActiveEvents() const = 0;
    // Takes the step at the position (bought first when paid); one value: whether it was taken.
    virtual Rx::Observable<bool> ClaimOffer(const Api::PopupChainOffer& chainOffer, int index) = 0;
    // Refreshes the CRM data and shows the chain offer's pop-up.
    virtual void ShowChainOfferPopup(const Api::PopupChainOffer& chainOffer) = 0;
    // Clears the pending egg pop-up and raises OnDataChanged.
    virtual void UpdateData(const Api::PopupChainOffer& chainOffer) = 0;
    // Shows the pending egg pop-up, when one is due and no lobby sequence was ever started.
    virtual void TryShowEggReward() = 0;
    // Fetches the pending rewards and shows the egg pop-up.
    virtual Rx::Observable<Rx::Unit> ShowEggRewardPopup() = 0;
    // Refreshes the store catalogue behind the blocking loading overlay.
    virtual Rx::Observable<Rx::Unit> UpdateStoreData() = 0;
};

}  // namespace Tovak::Application
