/*
 * Writes a store pack's price, toggles its buy button and plays its collect clip behind a signal
 * the caller can wait on.
 */
#include "economy/views/store/StoreItemView.h"

#include <fmt/format.h>

#include <cstdint>
#include <utility>

#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application {

void StoreItemView::SetStoreItem(std::shared_ptr<const IStoreItem<IStoreCustomData>> item, bool softCurrency,
                                 const std::optional<std::string>& localizedPrice) {
    storeItem_ = std::move(item);
    isSoftCurrency_ = softCurrency;
    if (storeItem_ == nullptr) {
        return;
    }
    // Soft currency counts as priced whatever localizedPrice holds; a real-money item counts as
    // priced once the optional has a value, even an empty string.
    const bool priced = softCurrency || localizedPrice.has_value();
    if (_priceText) {
        _priceText->SetText(softCurrency ? fmt::format("{}", storeItem_->CoinsPrice()) : localizedPrice.value_or(""));
    }
    if (_buyButton) {
        _buyButton->Object().SetActive(priced);
    }
}

void StoreItemView::SetInteractable(bool interactable) {
    if (_buyButton) {
        _buyButton->SetInteractable(interactable);
    }
}

Rx::Observable<Rx::Unit> StoreItemView::Collect() {
    float length = 0;
    if (_collectAnimation && _collectAnimation->Clip()) {
        length = _collectAnimation->Clip()->Length();
        _collectAnimation->Stop();
        _collectAnimation->Play();
    }
    // length stays 0 without a clip, so a missing clip and one of zero length both answer here and
    // the caller does not wait on a timer.
    if (length <= 0) {
        return Rx::Observable<>::ReturnUnit();
    }
    return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(length))
        .DelayFrame(1)
        .Select([](std::int64_t) { return Rx::Unit{}; })
        .Take(1);
}

}  // namespace Tovak::Application
