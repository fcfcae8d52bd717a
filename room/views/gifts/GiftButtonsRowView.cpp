#include "room/views/gifts/GiftButtonsRowView.h"

#include <utility>

#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

void GiftButtonsRowView::Init(Di::Optional<ITopHudViewModel> topHudViewModel) {
    _topHudViewModel = std::move(topHudViewModel);
}

void GiftButtonsRowView::OnStart() {
    ADisposableView::OnStart();
    if (!_topHudViewModel) {
        return;
    }
    Rx::Observable<>::FromEvent(_topHudViewModel->TopHudSetActive())
        .Subscribe([self = Engine::Ref<GiftButtonsRowView>(this)](bool shown) {
            if (!self) {
                return;
            }
            for (const Engine::Ref<Engine::SceneObject>& button : self->_buttons) {
                if (button) {
                    button->SetActive(shown);
                }
            }
        })
        .AddTo(DisposeOnDestroy());
}

}  // namespace Tovak::Application::Views
