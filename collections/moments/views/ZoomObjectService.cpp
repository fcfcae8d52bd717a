/*
 * Lifts one card out of its place in the scene under a zoom parent, scales it up and later puts it
 * back. Zooming in and out both go through SetZoomActive, which switches the overlay and leaves
 * the end of the change to a timer held in _moveTween. The card and its first parent stay
 * remembered until the zoom-out timer fires, so Zoomed() is non-null during the whole way back.
 */
#include "collections/moments/views/ZoomObjectService.h"

#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

void ZoomObjectService::OnStart() {
    ADisposableView::OnStart();
    if (_touchOverlay) {
        _touchOverlay->Object().SetActive(false);
        const Core::LivenessToken alive = Token();
        DisposeOnDestroy().Add(
            Rx::Observable<>::FromEvent(_touchOverlay->OnClick()).Subscribe([this, alive](Rx::Unit) {
                if (alive) {
                    UnzoomCard();
                }
            }));
    }
}

void ZoomObjectService::OnDestroy() {
    _moveTween->Dispose();
    ADisposableView::OnDestroy();
}

void ZoomObjectService::ZoomObject(Engine::Transform& object) {
    if (_zoomObject != nullptr) {
        UnzoomCard();
        return;
    }
    if (!_zoomObjectParent) {
        return;
    }
    _zoomObject = &object;
    // Read before SetParent changes it, as the zoom-out needs it to put the card back.
    _zoomObjectOrgParent = object.Object().Parent();
    object.Object().SetParent(&_zoomObjectParent->Object(), false);
    object.SetLocalPosition({0, 0, 0});
    SetZoomActive(true);
}

void ZoomObjectService::UnzoomCard() {
    if (_zoomObject != nullptr) {
        SetZoomActive(false);
    }
}

void ZoomObjectService::SetZoomActive(bool active) {
    // Drops the timer still pending, so a zoom-out begun during the zoom-in can't have the overlay
    // made tappable by the older timer.
    _moveTween->Set(Rx::Disposable());
    if (_touchOverlay) {
        _touchOverlay->Object().SetActive(true);
        _touchOverlay->SetInteractable(false);
    }
    if (active && _zoomObject != nullptr) {
        _zoomObject->SetLocalScale({ZoomedScale, ZoomedScale, 1});
    }
    const Core::LivenessToken alive = Token();
    // With the default duration this fires after 0.333 + 0.016 = 0.349 s.
    _moveTween->Set(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(_zoomInDuration + 0.016F))
                        .Subscribe([this, alive, active](std::int64_t) {
                            if (!alive) {
                                return;
                            }
                            if (active) {
                                if (_touchOverlay) {
                                    _touchOverlay->SetInteractable(true);
                                }
                                return;
                            }
                            if (_zoomObject != nullptr && _zoomObjectOrgParent != nullptr) {
                                _zoomObject->Object().SetParent(_zoomObjectOrgParent, false);
                                _zoomObject->SetLocalPosition({0, 0, 0});
                                _zoomObject->SetLocalScale({1, 1, 1});
                            }
                            // Cleared only now: until here another ZoomObject call takes the
                            // zoom-out path instead of lifting a second card.
                            _zoomObject = nullptr;
                            _zoomObjectOrgParent = nullptr;
                            if (_touchOverlay) {
                                _touchOverlay->Object().SetActive(false);
                            }
                        }));
}

}  // namespace Tovak::Application::Views
