#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Graphic.h"

namespace Tovak::Api {
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

// The root of a gift's picker icon: the graphic its cell's toggle lights up.
class GiftItemView : public Engine::Component {
public:
    Engine::Ref<Engine::Graphic> _graphic;
    int _itemId = 0;
    using Level = Di::Level<GiftItemView>;
    using References = Engine::References<&GiftItemView::_graphic>;

    Engine::Graphic* TargetGraphic() const { return _graphic.Get(); }
    Api::ItemId ItemId() const { return static_cast<Api::ItemId>(_itemId); }
};

}  // namespace Tovak::Application::Views
