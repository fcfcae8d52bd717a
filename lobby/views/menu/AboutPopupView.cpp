/*
 * Wires the about pop-up's buttons once, at start, and sends each tap to the browser, the
 * clipboard or the generic pop-up view model. Init must have run before a tap arrives, because the
 * delete action uses the view model unchecked; the audio service, URL opener and clipboard are
 * each tested and skipped when absent.
 */
#include "lobby/views/menu/AboutPopupView.h"

#include <string>
#include <utility>

#include "framework/Config.h"
#include "framework/contracts/AudioItem.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

void AboutPopupView::Init(std::shared_ptr<Framework::IGenericPopUpViewModel> genericPopUpViewModel,
                          Di::Optional<Native::IUrlOpener> urlOpener,
                          Di::Optional<Native::IClipboard> clipboard) {
    _genericPopUpViewModel = std::move(genericPopUpViewModel);
    urlOpener_ = std::move(urlOpener);
    clipboard_ = std::move(clipboard);
}

void AboutPopupView::OnStart() {
    APopUpView::OnStart();
    OnTap(_buttonTovakWebsite, [this] { OpenPage(Framework::Config::TovakSite); });
    OnTap(_buttonTerms, [this] { OpenPage(Framework::Config::TovakTerms); });
    OnTap(_buttonPrivacy, [this] { OpenPage(Framework::Config::TovakPrivacyPolicy); });
    OnTap(_buttonDeleteAccount, [this] {
        if (AudioService) {
            AudioService->PlaySound(Framework::AudioItem::ButtonTap);
        }
        // No handler is given, so the outcome is not used here; the subscription lasts until this
        // view is destroyed.
        _genericPopUpViewModel->ShowDeleteAccount().Subscribe().AddTo(DisposeOnDestroy());
    });
    // Read once, so the label and the copied text stay the same id while this view lives.
    const std::string playerId = Framework::Config::PlayerId();
    OnTap(_playerIdButton, [this, playerId] {
        if (clipboard_) {
            clipboard_->SetText(playerId);
        }
        if (_idTooltipAnimator) {
            _idTooltipAnimator->SetTrigger(std::string(Play));
        }
    });
    if (_playerId) {
        _playerId->SetText(playerId);
    }
}

void AboutPopupView::OpenPage(const std::string& url) {
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    if (urlOpener_) {
        urlOpener_->OpenUrl(url);
    }
}

void AboutPopupView::OnTap(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
    if (!button) {
        return;
    }
    // The actions capture the raw this pointer, so the handler tests a Ref first: a tap delivered
    // after the view is gone does nothing.
    Engine::Ref<AboutPopupView> self(this);
    button->OnClickAsObservable()
        .Subscribe([self, action = std::move(action)](Rx::Unit) {
            if (self) {
                action();
            }
        })
        .AddTo(DisposeOnDestroy());
}

}  // namespace Tovak::Application::Views
