#pragma once

#include <memory>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "lobby/views/banners/LobbyBannerItemView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Engine {
class RectTransform;
}  // namespace Tovak::Engine

namespace Tovak::Framework {
class IImageViewModel;
class PaginatorView;
class PickerScrollList;
}  // namespace Tovak::Framework

namespace Tovak::Application::Views {

// The lobby's banner strip: at most five CRM banners by priority, swiped or advanced every
// LobbyBannerPickerDelay seconds while more than one shows, with a page dot each; without banners the
// default banner, which buys the default offer.
class LobbyBannerPicker : public Framework::ADisposableView {
public:
    static constexpr int MaxBanners = 5;
    // Seconds between automatic advances when the configured delay is below one.
    static constexpr int DefaultAdvanceDelay = 5;

    Engine::Ref<Framework::PickerScrollList> _pickerScroll;
    Engine::Ref<LobbyBannerItemView> _defaultBanner;
    Engine::Ref<Framework::PaginatorView> _paginator;
    std::shared_ptr<Engine::Sprite> _defaultBannerImage;

    using Level = Di::Level<LobbyBannerPicker, Framework::ADisposableView>;
    using References = Engine::References<&LobbyBannerPicker::_pickerScroll,
                                          &LobbyBannerPicker::_defaultBanner, &LobbyBannerPicker::_paginator>;

    void Init(std::shared_ptr<ICrmViewModel> crmViewModel, std::shared_ptr<Framework::IImageViewModel> images,
              std::shared_ptr<LobbyBannerItemView::Factory> factory);
    using Injection = Di::Method<&LobbyBannerPicker::Init>;

    void OnBannersUpdated();
    void OnItemSelect(Engine::RectTransform* item);
    void ShowNextBanner();
    // Whether the banner's count-down end, in the exact ISO form, lies before now; false when it does not
    // read.
    bool IsTimerExpired(const Api::CRMPopup& banner) const;

    int BannerCount() const { return _bannerCount; }
    int CurrentBannerIndex() const { return _currentBannerIndex; }
    std::vector<LobbyBannerItemView*> Items() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ICrmViewModel> _crmViewModel;
    std::shared_ptr<Framework::IImageViewModel> _images;
    std::shared_ptr<LobbyBannerItemView::Factory> _factory;
    Engine::NotCopied<std::vector<Engine::Ref<LobbyBannerItemView>>> _bannerViews;
    Engine::NotCopied<std::vector<Rx::Disposable>> _pictureRequests;
    int _bannerCount = 0;
    int _currentBannerIndex = 0;
    Engine::NotCopied<Rx::SerialDisposable> _paginatorObserver;
    Engine::NotCopied<Rx::SerialDisposable> _showNextTimerObserver;
};

}  // namespace Tovak::Application::Views
