#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/images/IImageViewModel.h"
#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/Image.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class RewardItem;
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IImageViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Application::Views {

// A payout in a row of slots, each an item's icon over its amount (auto-daub boosters in hours, "24h");
// slots past the payout hide. Collecting shrinks the row away.
class PayoutRowView final : public Framework::ADisposableView {
public:
    static constexpr double CollectSeconds = 0.5;

    std::vector<Engine::Ref<Engine::SceneObject>> _slots;
    std::vector<Engine::Ref<Engine::Image>> _icons;
    std::vector<Engine::Ref<Engine::AText>> _amounts;
    // One row of slots: the shown ones gather in its middle.
    bool _centreRow = false;
    using Level = Di::Level<PayoutRowView, Framework::ADisposableView>;
    using References =
        Engine::References<&PayoutRowView::_slots, &PayoutRowView::_icons, &PayoutRowView::_amounts>;

    void Init(Di::Optional<Framework::IImageViewModel> imageViewModel);
    using Injection = Di::Method<&PayoutRowView::Init>;
    void SetPayout(const std::vector<Api::RewardItem>& payout);
    // Completes when the row has shrunk away.
    Rx::Observable<Rx::Unit> Collect();
    // The amounts shown, in order.
    std::vector<std::string> Shown() const;
    // The amount of an item as a slot shows it: hours for auto-daub boosters, else the credit format.
    static std::string AmountText(Api::ItemId item, std::int64_t amount);

private:
    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;
};

}  // namespace Tovak::Application::Views
