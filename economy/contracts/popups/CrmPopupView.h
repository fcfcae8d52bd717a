#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/images/IImageViewModel.h"
#include "framework/popups/GenericPopUpView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Framework {
class IImageViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Application {

// A colour as 8-bit red, green, blue and alpha.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool operator==(const Color32&) const = default;
};

// The server-driven pop-up: the picture of its `art_url` (`_popupImage`), one tinted button
// (`_buttonImage`) shown once the picture is there, a loader meanwhile and an optional countdown (`Timer`).
// A picture that does not come closes it, as its close control does. The close control shows 0.3 s after
// the view starts.
class CrmPopupView : public Framework::GenericPopUpView {
public:
    static constexpr double CloseButtonAppearanceDelay = 0.3;

    CrmPopupView() = default;
    CrmPopupView(const CrmPopupView& other) = default;
    // Takes the parts of a generic pop-up built by a layout.
    explicit CrmPopupView(const Framework::GenericPopUpView& layout) : GenericPopUpView(layout) {}

    Engine::Ref<Engine::RawImage> _popupImage;
    Engine::Ref<Engine::Image> _buttonImage;
    Engine::Ref<Engine::SceneObject> _loader;

    using Level = Di::Level<CrmPopupView, Framework::GenericPopUpView>;
    using References =
        Engine::References<&CrmPopupView::_popupImage, &CrmPopupView::_buttonImage, &CrmPopupView::_loader>;

    void Init(Di::Optional<Framework::IImageViewModel> imageViewModel);
    using Injection = Di::Method<&CrmPopupView::Init>;

    // Hides the button and the picture and shows the loader; the countdown shows nothing until it is set.
    virtual void TurnOffPopupUi();
    // Tints the button and sets its caption (empty keeps the template's; empty both hides it).
    virtual void SetButtonData(Color32 color, const std::string& text);
    virtual void SetBackgroundImage(const std::string& imageUrl);
    void Open() override;
    // The picture is let go.
    void OnCloseAnimationFinished() override;

protected:
    void OnStart() override;
    void OnDestroy() override;
    // The buttons hide while the picture loads and show with it.
    virtual void ShowButtons(bool shown);

private:
    void StopImageLoading();

    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;
    Engine::NotCopied<Rx::Disposable> _bgImageLoading;
    Engine::NotCopied<Rx::Disposable> _closeButtonAppearance;
    // The picture failed before the pop-up opened: it closes as soon as it opens.
    bool _closeWhenOpened = false;
};

}  // namespace Tovak::Application
