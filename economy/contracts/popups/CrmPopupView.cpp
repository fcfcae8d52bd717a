/*
 * Runs a CRM pop-up whose picture is loaded while a loader is shown. TurnOffPopupUi puts it in the
 * waiting state, and the arrival of the picture in SetBackgroundImage ends that state. Call them
 * in this order, since a picture that arrives at once would otherwise be hidden again. Without a
 * picture the pop-up closes, or closes as soon as it opens. The pending load and the close
 * button's timer both call back into the view, so they are stopped when it is destroyed.
 */
#include "economy/contracts/popups/CrmPopupView.h"

#include "framework/images/IImageViewModel.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/popups/PopUpTimerView.h"
#include "platform/core/DateTime.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/operators/Time.h"

namespace Tovak::Application {

void CrmPopupView::Init(Di::Optional<Framework::IImageViewModel> imageViewModel) {
    _imageViewModel = std::move(imageViewModel);
}

void CrmPopupView::OnStart() {
    Framework::GenericPopUpView::OnStart();
    if (Engine::Button* close = _closeButton.Get()) {
        // Hidden at first and shown after the delay, which runs on unscaled time and so passes
        // even while the game's time scale is zero.
        close->Object().SetActive(false);
        *_closeButtonAppearance =
            Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(CloseButtonAppearanceDelay),
                                    Core::TimeKind::Unscaled)
                .Subscribe([this](std::int64_t) {
                    // Looked up again, since the button may have gone during the wait.
                    if (Engine::Button* button = _closeButton.Get()) {
                        button->Object().SetActive(true);
                    }
                });
    }
}

// Covers the confirm button only; the close button follows its own timer from OnStart.
void CrmPopupView::ShowButtons(bool shown) {
    if (Engine::Button* confirm = _confirmButton.Get()) {
        confirm->Object().SetActive(shown);
    }
}

void CrmPopupView::TurnOffPopupUi() {
    ShowButtons(false);
    if (Engine::RawImage* picture = _popupImage.Get()) {
        picture->Object().SetActive(false);
    }
    if (Engine::SceneObject* loader = _loader.Get()) {
        loader->SetActive(true);
    }
    if (Framework::PopUpTimerView* timer = Timer.Get()) {
        timer->SetEmptyTimerText(std::string());
        // The earliest possible date leaves no time to count down. It and the empty text are set
        // before UpdateTimer, so the update works with both.
        timer->SetEndTime(Core::DateTime::MinValue());
        timer->UpdateTimer();
    }
}

void CrmPopupView::SetButtonData(Color32 color, const std::string& text) {
    if (Engine::Image* image = _buttonImage.Get()) {
        image->SetColor(Engine::Color::FromBytes(color.r, color.g, color.b, color.a));
    }
    if (Framework::PopUpTextView* texts = Text.Get()) {
        texts->SetConfirmButtonText(text);
    }
}

void CrmPopupView::SetBackgroundImage(const std::string& imageUrl) {
    // Ends an earlier request first, so a late answer to it can't replace the newer picture.
    StopImageLoading();
    const auto arrived = [this](std::shared_ptr<Engine::Texture> texture) {
        if (!texture) {
            // No picture: the pop-up closes, as its close control does.
            if (IsClosed()) {
                // Closing has no effect to wait for while the pop-up isn't open, so the wish is
                // kept and Open carries it out.
                _closeWhenOpened = true;
            } else {
                Close();
            }
            return;
        }
        if (Engine::RawImage* picture = _popupImage.Get()) {
            // The picture covers its frame, cut to the frame's shape rather than stretched.
            const auto* rect = dynamic_cast<const Engine::RectTransform*>(&picture->Object().Transform());
            // A picture without a RectTransform gets a zero size, which skips the cropping and the
            // divisions below.
            const Engine::Vector2 size = rect != nullptr ? rect->Size() : Engine::Vector2{0, 0};
            if (size.x > 0 && size.y > 0 && texture->Width() > 0 && texture->Height() > 0) {
                const float frame = size.x / size.y;
                const float art =
                    static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
                // Cuts the longer side equally at both ends. In a frame of 2:1, art of 4:1 shows
                // the middle half of its width (x 0.25, width 0.5), and square art the middle half
                // of its height (y 0.25, height 0.5).
                picture->SetUVRect(art > frame ? Engine::Rect(0.5f - frame / art / 2, 0, frame / art, 1)
                                               : Engine::Rect(0, 0.5f - art / frame / 2, 1, art / frame));
            }
            picture->SetTexture(std::move(texture));
            picture->Object().SetActive(true);
        }
        ShowButtons(true);
        if (Engine::SceneObject* loader = _loader.Get()) {
            loader->SetActive(false);
        }
    };
    if (imageUrl.empty() || !_imageViewModel) {
        // An empty address or a missing image service takes the same path as a failed load.
        arrived(nullptr);
        return;
    }
    *_bgImageLoading = _imageViewModel->RequestTexture2D(imageUrl, arrived);
}

void CrmPopupView::Open() {
    Framework::GenericPopUpView::Open();
    if (_closeWhenOpened) {
        // Cleared before closing, so that a later opening of the same view isn't closed too.
        _closeWhenOpened = false;
        Close();
    }
}

void CrmPopupView::StopImageLoading() {
    _bgImageLoading->Dispose();
    *_bgImageLoading = Rx::Disposable();
}

void CrmPopupView::OnCloseAnimationFinished() {
    if (Engine::RawImage* picture = _popupImage.Get()) {
        // Lets go of the texture once the pop-up is out of sight; doing it earlier would blank the
        // picture during the close animation.
        picture->SetTexture(nullptr);
    }
    StopImageLoading();
    Framework::GenericPopUpView::OnCloseAnimationFinished();
}

void CrmPopupView::OnDestroy() {
    // Both subscriptions capture this, so they end before the base class tears the view down.
    StopImageLoading();
    _closeButtonAppearance->Dispose();
    Framework::GenericPopUpView::OnDestroy();
}

}  // namespace Tovak::Application
