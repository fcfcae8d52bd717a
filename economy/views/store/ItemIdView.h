#pragma once

#include "framework/contracts/ApiTypes.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"

namespace Tovak::Application::Views {

// Marks an object (a card or pack icon) with the item it stands for.
class ItemIdView : public Engine::Component {
public:
    Api::ItemId _itemId{};  // None
    using Level = Di::Level<ItemIdView>;
};

}  // namespace Tovak::Application::Views
