#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/Image.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::BingoClient {

// A winner's reward amount, with thousands separators ("12,500"), beside the icon of the item it is paid in.
class WinnerBadgeView : public Engine::Component {
public:
    Engine::Ref<Engine::AText> _rewardText;
    // May be left unset.
    Engine::Ref<Engine::Image> _itemIcon;
    using Level = Di::Level<WinnerBadgeView>;
    using References = Engine::References<&WinnerBadgeView::_rewardText, &WinnerBadgeView::_itemIcon>;

    void SetData(int amount);
    // The icon of the item the prize is paid in, the one the round's reward shows for it.
    void SetItem(Api::ItemId item);
};

}  // namespace Tovak::BingoClient
