#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/popups/ARewardPopUpView.h"

namespace Tovak::Api {
class BonusReward;
class RewardItem;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

class APopUpView;
class IImageService;
enum class SystemIcon;

// What the pop-up openers put on a view before it opens, shared by the features' openers.
namespace PopUpFilling {

// The texts given; an absent one keeps the template's.
void SetTexts(APopUpView& view, const std::optional<std::string>& title,
              const std::optional<std::string>& description);

// The system icon, or none (logged as a warning, naming the opener) when the image service has none.
std::shared_ptr<Engine::Sprite> SystemIconOrNone(const IImageService& images, SystemIcon icon,
                                                 const std::string& opener);

// The reward's payout, in order.
std::vector<Api::RewardItem> PayoutOf(const Api::BonusReward& reward);

// Puts the collect action on a reward view, then runs the rest of the preparation.
template <class T, class F>
std::function<void(T&)> Collecting(ARewardPopUpView::CollectAction doOnCollect, F prepare) {
    return [doOnCollect = std::move(doOnCollect), prepare = std::move(prepare)](T& view) {
        view.SetDoOnCollect(doOnCollect);
        prepare(view);
    };
}

}  // namespace PopUpFilling

}  // namespace Tovak::Framework
