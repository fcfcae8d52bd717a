#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/images/IImageViewModel.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/native/IUrlOpener.h"
#include "platform/rx/Disposable.h"
#include "protocol/common/PlayerMessageData.pb.h"
#include "social/contracts/popups/SocialPopUpViews.h"

namespace Tovak::Engine {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// An operators' message in full: title, text, an optional picture (its height fitted to its width), the
// contact-us button when the message asks for it, and for an emergency the two crisis-hotline buttons and
// their own close button in place of the usual buttons. Each hotline button opens its link and closes.
// Shared by the plain pop-up and the host's video pop-up, each over its own contract base.
template <class Contract>
class APlayerMessagePopUp : public Contract {
public:
    Engine::Ref<Engine::Label> _title;
    Engine::Ref<Engine::Label> _description;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::SceneObject> _loader;
    Engine::Ref<Engine::SceneObject> _closeButtonUI;
    Engine::Ref<Engine::Button> _nationalHotlineButton;
    Engine::Ref<Engine::Button> _localHotlineButton;
    Engine::Ref<Engine::SceneObject> _defaultButtons;
    Engine::Ref<Engine::Button> _closeButtonX;
    Engine::Ref<Engine::SceneObject> _emergencyButtons;
    // The tallest the picture may stand (0: no limit).
    float _pictureMaxHeight = 0;
    // When set, the panel is fitted around what it shows: the body (the picture and the text, stacked from
    // the top) and, under it, each group of buttons shown, the panel never shorter than its least height.
    Engine::Ref<Engine::SceneObject> _panel;
    Engine::Ref<Engine::SceneObject> _body;
    float _panelMinHeight = 0;
    float _panelGap = 40;

    using Level = Di::Level<APlayerMessagePopUp, Contract>;
    using References =
        Engine::References<&APlayerMessagePopUp::_title, &APlayerMessagePopUp::_description,
                           &APlayerMessagePopUp::_image, &APlayerMessagePopUp::_loader,
                           &APlayerMessagePopUp::_closeButtonUI, &APlayerMessagePopUp::_nationalHotlineButton,
                           &APlayerMessagePopUp::_localHotlineButton, &APlayerMessagePopUp::_defaultButtons,
                           &APlayerMessagePopUp::_closeButtonX, &APlayerMessagePopUp::_emergencyButtons,
                           &APlayerMessagePopUp::_panel, &APlayerMessagePopUp::_body>;

    void Init(Di::Optional<Framework::IImageViewModel> imageService,
              Di::Optional<Native::IUrlOpener> urlOpener);
    using Injection = Di::Method<&APlayerMessagePopUp::Init>;

    void SetData(const Api::PlayerMessageData& message) override;
    void SetCloseButtonUIActive(bool active);
    // Counted: the loader shows while any request holds it.
    void SetLoaderActive(bool active);
    const Api::PlayerMessageData& Data() const { return *message_; }

protected:
    APlayerMessagePopUp() = default;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual void SetContent(const Api::PlayerMessageData& message);
    virtual void SetCloseButtonUI(const Api::PlayerMessageData& message);

private:
    void OpenHotline(const std::string& link);
    void FitPanel();

    std::shared_ptr<Framework::IImageViewModel> _imageService;
    std::shared_ptr<Native::IUrlOpener> _urlOpener;
    Engine::NotCopied<Api::PlayerMessageData> message_;
    int _loaderRetained = 0;
    float _pictureWidth = 0;
    Engine::NotCopied<Rx::Disposable> _imageLoading;
    Engine::NotCopied<std::vector<Core::EventConnection>> _hotlines;
};

extern template class APlayerMessagePopUp<Application::PlayerMessagePopUpView>;
extern template class APlayerMessagePopUp<Application::HostCameoPopUpView>;

class PlayerMessagePopUpView final : public APlayerMessagePopUp<Application::PlayerMessagePopUpView> {
public:
    using Level = Di::Level<PlayerMessagePopUpView, APlayerMessagePopUp<Application::PlayerMessagePopUpView>>;
};

}  // namespace Tovak::Application::Views
