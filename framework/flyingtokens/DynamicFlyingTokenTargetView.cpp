/*
 * Registers its object under _itemId on start, so that the flying token service can find it for
 * items without a built-in target, and shows each amount through _formatValue: with "x{0}", an
 * amount formatted as 500 reads x500.
 */
#include "framework/flyingtokens/DynamicFlyingTokenTargetView.h"

#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "framework/utils/NumericUtils.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::Framework {

void DynamicFlyingTokenTargetView::OnStart() {
    FlyingTokenTargetView::OnStart();
    if (_flyingTokenViewModel) {
        _flyingTokenViewModel->SetAnimationTarget(_itemId, Object());
    }
}

void DynamicFlyingTokenTargetView::SetAmount(std::int64_t amount) {
    FlyingTokenTargetView::SetAmount(amount);
    if (_valueText) {
        _valueText->SetText(
            Core::Format(_formatValue, NumericUtils::CreditFormat(static_cast<float>(amount))));
    }
}

}  // namespace Tovak::Framework
