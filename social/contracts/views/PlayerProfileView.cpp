#include "social/contracts/views/PlayerProfileView.h"

#include <utility>

#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application {

void PlayerProfileView::Open() {
    open_ = true;
    Object().SetActive(true);
}

void PlayerProfileView::Close() {
    if (!open_) {
        return;
    }
    open_ = false;
    Object().SetActive(false);
    if (DoOnClose) {
        std::function<void()> action = std::move(DoOnClose);
        DoOnClose = nullptr;
        action();
    }
}

}  // namespace Tovak::Application
