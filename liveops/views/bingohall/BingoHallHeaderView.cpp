/*
 * Loads a logo by URL into a raw image, holding at most one picture request, which the next URL
 * replaces and destruction ends.
 */
#include "liveops/views/bingohall/BingoHallHeaderView.h"

#include <utility>

#include "platform/engine/graphics/Texture.h"

namespace Tovak::Views {

void BingoHallHeaderView::SetData(const std::optional<std::string>& logoUrl) {
    // Ending the earlier request first keeps its late picture from covering the image just emptied
    // below.
    request_->Set(Rx::Disposable());
    if (!logoUrl || logoUrl->empty() || imageViewModel_ == nullptr) {
        if (_logoImage) {
            _logoImage->SetTexture(nullptr);
        }
        return;
    }
    request_->Set(
        imageViewModel_->RequestTexture2D(*logoUrl, [this](std::shared_ptr<Engine::Texture> texture) {
            if (texture != nullptr && _logoImage) {
                _logoImage->SetTexture(std::move(texture));
            }
        }));
}

void BingoHallHeaderView::OnDestroy() {
    request_->Dispose();
    Engine::Component::OnDestroy();
}

}  // namespace Tovak::Views
