#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/native/IUrlOpener.h"

namespace Tovak::Application::Views {

// The charity gifts' information panel: its close and back buttons hide it.
class GiftCharityInfoView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _backButton;
    using Level = Di::Level<GiftCharityInfoView, Framework::ADisposableView>;
    using References = Engine::References<&GiftCharityInfoView::_closeButton, &GiftCharityInfoView::_backButton>;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
};

// The panel's text with its links: a tap on a link opens its address in the system browser, https only.
class GiftCharityInfoLinkView : public Engine::Component, public Engine::IPointerClickHandler {
public:
    Engine::Ref<Engine::Label> _descriptionText;
    // Null on a screen-space canvas.
    Engine::Camera* _camera = nullptr;
    using Level = Di::Level<GiftCharityInfoLinkView>;
    using References = Engine::References<&GiftCharityInfoLinkView::_descriptionText>;

    void Init(Di::Optional<Native::IUrlOpener> urlOpener) { _urlOpener = std::move(urlOpener); }
    using Injection = Di::Method<&GiftCharityInfoLinkView::Init>;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    // Opens the link's address when it is an https one; false otherwise.
    bool OpenLink(const std::string& link) const;

private:
    std::shared_ptr<Native::IUrlOpener> _urlOpener;
};

}  // namespace Tovak::Application::Views
