#pragma once

#include <memory>
#include <string>

#include "framework/contracts/ApiTypes.h"
#include "framework/flyingtokens/FlyingTokenTargetView.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::Framework {

class IFlyingTokenViewModel;

// A counter of one item that registers itself as the item's landing target before its first frame.
class DynamicFlyingTokenTargetView : public FlyingTokenTargetView {
public:
    void Init(std::shared_ptr<IFlyingTokenViewModel> flyingTokenViewModel) {
        _flyingTokenViewModel = std::move(flyingTokenViewModel);
    }
    using Level = Di::Level<DynamicFlyingTokenTargetView, FlyingTokenTargetView>;
    using Injection = Di::Method<&DynamicFlyingTokenTargetView::Init>;

    Api::ItemId _itemId{};
    Engine::Ref<Engine::AText> _valueText;
    // "{0}" stands for the amount in credit format.
    std::string _formatValue = "{0}";
    using References = Engine::References<&DynamicFlyingTokenTargetView::_valueText>;

    void SetAmount(std::int64_t amount) override;

protected:
    void OnStart() override;

private:
    std::shared_ptr<IFlyingTokenViewModel> _flyingTokenViewModel;
};

}  // namespace Tovak::Framework
