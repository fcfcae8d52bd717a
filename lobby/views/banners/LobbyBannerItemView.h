#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/views/ADisposableView.h"
#include "platform/core/DateTime.h"
#include "platform/di/Factory.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Api {
class CRMPopup;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Button;
class Image;
class Label;
class SceneObject;
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class ICrmViewModel;
class IStoreViewModel;
}  // namespace Tovak::Application

namespace Tovak::Application::Views {

// One banner of the lobby's strip: its art (a spinner until it arrives), an optional count-down that ends
// the banner, and a tap that opens the banner's pop-up, or buys the default offer on the default banner.
class LobbyBannerItemView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::SceneObject> _timerGroup;
    Engine::Ref<Engine::Label> _timerText;
    Engine::Ref<Engine::SceneObject> _loader;
    Engine::Ref<Engine::Image> _bannerImage;
    Engine::Ref<Engine::Button> _storeButton;
    // May be left unset: the caption over the default banner's art, shown only while it has no banner.
    Engine::Ref<Engine::SceneObject> _defaultCaption;

    using Level = Di::Level<LobbyBannerItemView, Framework::ADisposableView>;
    using References =
        Engine::References<&LobbyBannerItemView::_timerGroup, &LobbyBannerItemView::_timerText,
                           &LobbyBannerItemView::_loader, &LobbyBannerItemView::_bannerImage,
                           &LobbyBannerItemView::_storeButton, &LobbyBannerItemView::_defaultCaption>;

    // Makes a banner item from the lobby scene's template under the strip's content.
    class Factory : public Di::Factory<LobbyBannerItemView()> {};

    void Init(std::shared_ptr<ICrmViewModel> crmViewModel, std::shared_ptr<IStoreViewModel> storeViewModel);
    using Injection = Di::Method<&LobbyBannerItemView::Init>;

    // None for the default banner; the callback runs when the count-down ends.
    void SetData(int index, std::shared_ptr<const Api::CRMPopup> banner, bool interactable,
                 std::function<void()> timerEnded);
    // None leaves the spinner.
    void SetImage(std::shared_ptr<Engine::Sprite> picture);
    void SendClickAnalytics();
    void OnTap();

    std::optional<std::string> BannerId() const;
    int Index() const { return _index; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void UpdateTimer();
    Core::DateTime Now() const;

    std::shared_ptr<ICrmViewModel> _crmViewModel;
    std::shared_ptr<IStoreViewModel> _storeViewModel;
    std::function<void()> _timerEnded;
    std::shared_ptr<const Api::CRMPopup> _banner;
    int _index = -1;
    Core::DateTime _endTime;
    Engine::NotCopied<Rx::SerialDisposable> _startsTimeUpdater;
};

}  // namespace Tovak::Application::Views
