#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/WorldText.h"

namespace Tovak::Api {
class CellPrize;
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::BingoClient::Views {

// The amount under a cell's prize item, shown only above 1.
class CardCellItemView : public Engine::Component {
public:
    Api::ItemId _itemId{};
    Engine::Ref<Engine::WorldText> _textAmount;
    using Level = Di::Level<CardCellItemView>;
    using References = Engine::References<&CardCellItemView::_textAmount>;

    // The sum of the prize's rewards of this view's item.
    void SetAmount(const Api::CellPrize& prize);
};

}  // namespace Tovak::BingoClient::Views
