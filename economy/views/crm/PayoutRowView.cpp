/*
 * Shows a list of reward items in a fixed row of slots and makes the row vanish when it is
 * collected. Slots, icons and amounts are parallel lists, matched with the items by index. Collect
 * leaves the row scaled to zero and SetPayout scales it back, so one row can serve several payouts
 * in turn.
 */
#include "economy/views/crm/PayoutRowView.h"

#include <fmt/format.h>

#include <algorithm>
#include "framework/images/IImageViewModel.h"
#include "framework/utils/NumericUtils.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/operators/Time.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application::Views {
namespace {

// A drawn stand-in for an item without an icon of its own.
std::shared_ptr<Engine::Sprite> FallbackIcon(Api::ItemId item) {
    switch (item) {
        case Api::Coins:
            return Engine::DrawnSprites::Find("Icons/Coin");
        case Api::BingoCredits:
            return Engine::DrawnSprites::Find("Icons/Credits");
        // Every other item shares the ticket, so a new item id needs no case here.
        default:
            return Engine::DrawnSprites::Find("Icons/Ticket");
    }
}

}  // namespace

void PayoutRowView::Init(Di::Optional<Framework::IImageViewModel> imageViewModel) {
    _imageViewModel = std::move(imageViewModel);
}

std::string PayoutRowView::AmountText(Api::ItemId item, std::int64_t amount) {
    if (item == Api::AutoDaubBooster) {
        return fmt::format("{}h", amount);
    }
    // Other amounts pass through float, which holds whole numbers exactly up to 16,777,216.
    return Framework::NumericUtils::CreditFormat(static_cast<float>(amount));
}

void PayoutRowView::SetPayout(const std::vector<Api::RewardItem>& payout) {
    // Undoes the zero scale that Collect leaves; without it a reused row would stay invisible.
    Object().TransformAs<Engine::Transform>().SetLocalScale({1, 1, 1});
    for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
        Engine::SceneObject* object = _slots[slot].Get();
        if (object == nullptr) {
            continue;
        }
        // Items past the last slot are dropped: 5 items in 4 slots show the first 4.
        const bool shown = slot < payout.size();
        object->SetActive(shown);
        if (!shown) {
            continue;
        }
        if (_centreRow) {
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(&object->Transform())) {
                // Spreads the shown slots evenly around 0, with the slot's own width as the step.
                // At a width of 200, three slots land at -200, 0 and 200, and two at -100 and 100.
                // The height is kept.
                const float shown = static_cast<float>(std::min(payout.size(), _slots.size()));
                rect->SetAnchoredPosition({(static_cast<float>(slot) - (shown - 1) / 2) * rect->SizeDelta().x,
                                           rect->AnchoredPosition().y});
            }
        }
        const Api::RewardItem& item = payout[slot];
        if (slot < _icons.size() && _icons[slot]) {
            std::shared_ptr<Engine::Sprite> icon =
                _imageViewModel ? _imageViewModel->GetItemIcon(item.item_id()) : nullptr;
            _icons[slot]->SetSprite(icon ? icon : FallbackIcon(item.item_id()));
        }
        if (slot < _amounts.size() && _amounts[slot]) {
            _amounts[slot]->SetText(AmountText(item.item_id(), item.amount()));
        }
    }
}

std::vector<std::string> PayoutRowView::Shown() const {
    std::vector<std::string> shown;
    // Slots without an object or an amount text are left out, so the result can be shorter than
    // the payout.
    for (std::size_t slot = 0; slot < _slots.size() && slot < _amounts.size(); ++slot) {
        if (_slots[slot] && _slots[slot]->ActiveSelf() && _amounts[slot]) {
            shown.push_back(std::string(_amounts[slot]->Text()));
        }
    }
    return shown;
}

Rx::Observable<Rx::Unit> PayoutRowView::Collect() {
    // The timer may fire after the view is gone; the token tells so without touching this. The
    // unit is passed on either way, so a waiting subscriber isn't left hanging.
    const Core::LivenessToken alive = Token();
    return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(CollectSeconds), Core::TimeKind::Unscaled)
        .Select([this, alive](std::int64_t) {
            if (alive) {
                Object().TransformAs<Engine::Transform>().SetLocalScale({0, 0, 0});
            }
            return Rx::Unit{};
        });
}

}  // namespace Tovak::Application::Views
