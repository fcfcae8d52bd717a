/*
 * Shows one winner's place, name and face. The face arrives later than the rest: SetFaceImage
 * keeps the handle, subscribes to its load and shows the loading object until the load delivers,
 * fails or completes. The handle and the subscription are owned here and are given up when a new
 * face is set, in OnDestroy or in the destructor.
 */
#include "bingo/views/info/BingoCallWinnerView.h"

#include <algorithm>

#include "framework/ui/FittedName.h"

namespace Tovak::BingoClient {

void BingoCallWinnerView::OnCreate() {
    FrameSpriteRendererView::OnCreate();
    if (_faceImage) {
        // Taken before any face is loaded, to fall back on when a load ends without a sprite.
        _defaultFaceImage = _faceImage->Sprite();
    }
}

void BingoCallWinnerView::SetName(const std::string& name) {
    if (_nameText) {
        _nameText->SetText(Framework::FittedName(*_nameText, name, _nameWidth));
    }
}

void BingoCallWinnerView::SetPlace(int place) {
    if (place <= 0) {
        Object().SetActive(false);
        return;
    }
    if (_placeText) {
        _placeText->SetText(std::to_string(place));
    }
    // With three icons, place 5 shows the third. The inner max keeps the upper bound at 1 when
    // there are no icons, as std::clamp needs bounds in order.
    const int icon = std::clamp(place, 1, std::max(1, static_cast<int>(_icons.size())));
    for (std::size_t index = 0; index < _icons.size(); ++index) {
        if (_icons[index]) {
            _icons[index]->SetActive(static_cast<int>(index) + 1 == icon);
        }
    }
    Object().SetActive(true);
}

void BingoCallWinnerView::ShowLoading(bool show) {
    if (_loading) {
        _loading->SetActive(show);
    }
}

void BingoCallWinnerView::SetFaceImage(std::shared_ptr<Framework::IImageHandle> handle) {
    if (_faceImageHandle) {
        _faceImageHandle->Release();
    }
    _faceImageHandle = std::move(handle);
    if (!_faceImage) {
        return;
    }
    // Ends the previous subscription, so that a late result of the old handle can't replace the
    // new face.
    StopLoading();
    if (!_faceImageHandle) {
        return;
    }
    // Comes before the subscription, so that a load finishing at once still leaves the loading
    // object hidden.
    ShowLoading(true);
    Engine::Ref<BingoCallWinnerView> self(this);
    // Weak: the handle's load stream holds this callback.
    std::weak_ptr<Framework::IImageHandle> loading = _faceImageHandle;
    *_faceImageLoading = _faceImageHandle->Load().Subscribe(
        [self, loading](Rx::Unit) {
            if (!self || !self->_faceImage) {
                return;
            }
            std::shared_ptr<Framework::IImageHandle> handle = loading.lock();
            std::shared_ptr<Engine::Sprite> sprite =
                handle && handle->IsLoaded() ? handle->Sprite() : nullptr;
            self->_faceImage->SetSprite(sprite ? sprite : self->_defaultFaceImage);
            self->ShowLoading(false);
        },
        [self](std::exception_ptr) {
            if (self) {
                self->ShowLoading(false);
            }
        },
        [self] {
            if (self) {
                self->ShowLoading(false);
            }
        });
}

void BingoCallWinnerView::StopLoading() {
    if (_faceImageLoading->has_value()) {
        (*_faceImageLoading)->Dispose();
        _faceImageLoading->reset();
        ShowLoading(false);
    }
}

// Unlike StopLoading it touches no scene object, as the destructor calls it too. Both members are
// emptied, so a second call after OnDestroy releases nothing twice.
void BingoCallWinnerView::ReleaseFace() {
    if (_faceImageLoading->has_value()) {
        (*_faceImageLoading)->Dispose();
        _faceImageLoading->reset();
    }
    if (_faceImageHandle) {
        _faceImageHandle->Release();
        _faceImageHandle = nullptr;
    }
}

void BingoCallWinnerView::OnDestroy() {
    FrameSpriteRendererView::OnDestroy();
    StopLoading();
    ReleaseFace();
}

BingoCallWinnerView::~BingoCallWinnerView() {
    ReleaseFace();
}

}  // namespace Tovak::BingoClient
