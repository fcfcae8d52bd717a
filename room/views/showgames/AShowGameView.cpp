/*
 * Drives a show-game view through two animator flags and stores the services its derived views
 * read. Init has to run before those services are used. Without an animator, setting a flag does
 * nothing and IsShown answers false.
 */
#include "room/views/showgames/AShowGameView.h"

#include <utility>

#include "platform/engine/animation/Animator.h"

namespace Tovak::Application::Views {

void AShowGameView::Init(std::shared_ptr<Framework::IImageViewModel> imageViewModel,
                         std::shared_ptr<IShowGameViewModel> showGameViewModel,
                         std::shared_ptr<BingoClient::IBingoStatisticsViewModel> bingoStatisticsViewModel,
                         std::shared_ptr<Framework::IMiniGameContainerService> miniGameContainerService) {
    ImageViewModel = std::move(imageViewModel);
    ShowGameViewModel = std::move(showGameViewModel);
    BingoStatisticsViewModel = std::move(bingoStatisticsViewModel);
    MiniGameContainerService = std::move(miniGameContainerService);
}

// Clears the backdrop flag alone: "show" keeps its value, so IsShown can still be true afterwards.
void AShowGameView::Hide() { SetBackdrop(false); }

bool AShowGameView::IsShown() const { return _animator && _animator->GetBool(ShowParameter); }

void AShowGameView::SetShown(bool shown) {
    if (_animator) {
        _animator->SetBool(ShowParameter, shown);
    }
}

void AShowGameView::SetBackdrop(bool shown) {
    if (_animator) {
        _animator->SetBool(BackdropParameter, shown);
    }
}

}  // namespace Tovak::Application::Views
