/*
 * Fills one winner row: it picks the label for the place, then passes name, amount, frame and
 * picture on to the child views, skipping a child that is unset. SetCurrentLabel has to come
 * before SetData, which writes the name and place into the chosen label alone. One picture load is
 * kept at a time, and its handle is dropped on a new load or on destruction.
 */
#include "bingo/views/winners/WinnerItemView.h"

#include <utility>

namespace Tovak::BingoClient {

void WinnerItemView::SetCurrentLabel(int place) {
    for (const Engine::Ref<WinnerLabelView>& label : _places) {
        if (label) {
            label->Object().SetActive(false);
        }
    }
    if (_commonPlace) {
        _commonPlace->Object().SetActive(false);
    }
    // With three labels, places 1 to 3 take _places[0] to _places[2]; place 4, and also 0 or less,
    // takes the common label.
    const bool own = place >= 1 && place <= static_cast<int>(_places.size());
    _currentLabel = own ? _places[static_cast<std::size_t>(place - 1)] : _commonPlace;
    if (_currentLabel) {
        _currentLabel->Object().SetActive(true);
    }
}

void WinnerItemView::SetFrame(Api::ItemId frame, int unlockableFrame) {
    if (Framework::ProfileAvatarView* avatar = _faceImage.Get()) {
        avatar->SetFrame(frame, unlockableFrame);
    }
}

void WinnerItemView::SetTexture(ImageLoader loader) {
    // The former load ends first, so its late answer can't replace the new picture.
    StopLoading();
    if (!loader) {
        return;
    }
    Engine::Ref<WinnerItemView> self(this);
    *_imageLoading = loader([self](std::shared_ptr<Engine::Sprite> sprite) {
        if (self && self->_faceImage) {
            // An absent sprite puts the avatar's default back.
            self->_faceImage->SetIcon(std::move(sprite));
        }
    });
}

void WinnerItemView::SetData(const std::string& name, int place, int amount, bool isCurrentPlayer) {
    if (_rewardBadge) {
        _rewardBadge->SetData(amount);
    }
    if (_currentLabel) {
        _currentLabel->SetData(name, place);
    }
    if (_currentPlayer) {
        _currentPlayer->SetActive(isCurrentPlayer);
    }
}

void WinnerItemView::SetPrizeItem(Api::ItemId item) {
    if (_rewardBadge) {
        _rewardBadge->SetItem(item);
    }
}

void WinnerItemView::StopLoading() {
    if (_imageLoading->has_value()) {
        Rx::Disposable loading = std::move(**_imageLoading);
        // Emptied before Dispose, so a nested call finds nothing left to stop.
        _imageLoading->reset();
        loading.Dispose();
    }
}

void WinnerItemView::OnDestroy() {
    StopLoading();
    Engine::Component::OnDestroy();
}

}  // namespace Tovak::BingoClient
