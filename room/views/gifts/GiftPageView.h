#pragma once

#include <string>
#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Api {
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Application::Views {

class GiftContainerItemView;

// One page of the gift picker; its cells are laid out by the page's grid.
class GiftPageView : public Engine::Component {
public:
    int _maxGiftsOnPage = 8;
    using Level = Di::Level<GiftPageView>;

    // A new cell copied from the template under the page; a page past its maximum logs an error and keeps it.
    GiftContainerItemView& AddGift(Api::ItemId itemId, int page, const GiftContainerItemView& cellTemplate,
                                   const std::string& iconAddress);
    const std::vector<Engine::Ref<GiftContainerItemView>>& Gifts() const { return _gifts; }

private:
    std::vector<Engine::Ref<GiftContainerItemView>> _gifts;
};

}  // namespace Tovak::Application::Views
