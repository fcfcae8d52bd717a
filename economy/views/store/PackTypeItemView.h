#pragma once

#include <vector>

#include "economy/views/store/ItemIdView.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/AText.h"

namespace Tovak::Application::Views {

// One kind of moments pack in a pack product: the kind's icon and "x2".
class PackTypeItemView : public Engine::Component {
public:
    std::vector<Engine::Ref<ItemIdView>> _cardIcons;
    Engine::Ref<Engine::AText> _amountText;
    using Level = Di::Level<PackTypeItemView>;
    using References = Engine::References<&PackTypeItemView::_cardIcons, &PackTypeItemView::_amountText>;

    void SetData(Api::ItemId kind, int count);
};

}  // namespace Tovak::Application::Views
