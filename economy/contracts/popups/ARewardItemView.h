#pragma once

#include <climits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/contracts/ApiTypes.h"
#include "framework/contracts/InventoryItem.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Label.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class RewardItem;
}  // namespace Tovak::Api

namespace Tovak::Application {

// One place of a reward view: the amount of the items it matches, and the volley of tokens it sends to the
// HUD when the reward is collected.
class ARewardItemView : public Framework::ADisposableView {
public:
    static constexpr int NoPriority = INT_MAX;

    // Optional: the amount's text, and where the tokens start (the view itself when none).
    Engine::Ref<Engine::Label> _amountLabel;
    Engine::Ref<Engine::Transform> _animationStart;
    // Turns the start into a screen point; none on a screen-space canvas, whose positions are screen points.
    Engine::Ref<Engine::Camera> Camera;

    std::shared_ptr<Framework::IFlyingTokenViewModel> FlyingTokenViewModel;

    void Init(Di::Optional<Framework::IFlyingTokenViewModel> flyingTokenViewModel) {
        FlyingTokenViewModel = std::move(flyingTokenViewModel);
    }
    using Level = Di::Level<ARewardItemView, Framework::ADisposableView>;
    using Injection = Di::Method<&ARewardItemView::Init>;
    using References = Engine::References<&ARewardItemView::_amountLabel, &ARewardItemView::_animationStart,
                                          &ARewardItemView::Camera>;

    // The display order of an item id (1 first); NoPriority for an id without one.
    static int PriorityOf(Api::ItemId item);
    // "Bingo Coins", "Power-Ups" ...; none for an id without a description.
    static std::optional<std::string_view> DescriptionOf(Api::ItemId item);

    virtual void SetPayout(const std::vector<Api::RewardItem>& items) = 0;
    virtual void SetPayout(const std::vector<Framework::InventoryItem>& items, bool useIncremented) = 0;
    // Shows the base payout, then counts up to the final one after the delay.
    virtual void SetPayoutWithAnimation(const std::vector<Api::RewardItem>& baseItems,
                                        const std::vector<Api::RewardItem>& finalItems, int delayMs) = 0;
    virtual int Key() const = 0;
    virtual bool Matches(Api::ItemId item) const = 0;
    // The volley of tokens; completes when the flying-token service has sent it.
    virtual Rx::Observable<Rx::Unit> Collect() = 0;

    int Amount() const { return amount_; }
    void SetAmountValue(int amount);

protected:
    ARewardItemView() = default;

    // The credit format of the amount.
    virtual void SetAmountText(int amount);
    // Where the tokens start, as a screen point.
    Engine::Vector2 StartScreenPoint() const;

private:
    int amount_ = 0;
};

}  // namespace Tovak::Application
