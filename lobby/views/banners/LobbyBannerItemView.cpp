/*
 * Shows one banner and answers its tap. SetData assigns the banner, turns the spinner on and
 * starts the count-down; SetImage then puts the art in place and turns the spinner off, so SetData
 * has to come first. A null banner means the default one, and that choice runs through the
 * caption, the tap and the analytics alike. The same item is given new banners over its life, so
 * SetData replaces everything tied to the previous one. Times are read through Now, the UTC clock
 * of the world's loop.
 */
#include "lobby/views/banners/LobbyBannerItemView.h"

#include <cmath>

#include "economy/contracts/ICrmViewModel.h"
#include "economy/contracts/IStoreItem.h"
#include "economy/contracts/IStoreViewModel.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/AudioItem.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeUtils.h"
#include "lobby/views/CountdownText.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Observable.h"
#include "protocol/common/CRMPopup.pb.h"

namespace Tovak::Application::Views {

void LobbyBannerItemView::Init(std::shared_ptr<ICrmViewModel> crmViewModel,
                               std::shared_ptr<IStoreViewModel> storeViewModel) {
    _crmViewModel = std::move(crmViewModel);
    _storeViewModel = std::move(storeViewModel);
}

void LobbyBannerItemView::OnStart() {
    ADisposableView::OnStart();
    if (Engine::Button* button = _storeButton.Get()) {
        DisposeOnDestroy().Add(button->OnClickAsObservable().Subscribe([this](Rx::Unit) { OnTap(); }));
    }
}

void LobbyBannerItemView::OnDestroy() {
    _startsTimeUpdater->Dispose();
    ADisposableView::OnDestroy();
}

// Returns nothing for the default banner, which keeps it distinct from a banner whose id is an
// empty string.
std::optional<std::string> LobbyBannerItemView::BannerId() const {
    if (_banner == nullptr) {
        return std::nullopt;
    }
    return _banner->popup_id();
}

void LobbyBannerItemView::SetData(int index, std::shared_ptr<const Api::CRMPopup> banner, bool interactable,
                                  std::function<void()> timerEnded) {
    _index = index;
    _timerEnded = std::move(timerEnded);
    _banner = std::move(banner);
    // The previous banner's tick stops first; otherwise an item reused for a banner without a
    // count-down would go on ticking towards the old end.
    _startsTimeUpdater->Set(Rx::Disposable());
    if (Engine::SceneObject* loader = _loader.Get()) {
        loader->SetActive(true);
    }
    if (Engine::Button* button = _storeButton.Get()) {
        button->SetInteractable(interactable);
    }
    if (Engine::SceneObject* caption = _defaultCaption.Get()) {
        caption->SetActive(_banner == nullptr);
    }
    const std::optional<Core::DateTime> end =
        _banner != nullptr && !_banner->timer_until().empty()
            ? Framework::DateTimeUtils::TryParseFromIso(_banner->timer_until())
            : std::nullopt;
    if (!end) {
        // No count-down (or none that reads as one).
        if (Engine::SceneObject* group = _timerGroup.Get()) {
            group->SetActive(false);
        }
        return;
    }
    // Compared in UTC: the same instants as the local end time and the local clock.
    _endTime = *end;
    if (Engine::SceneObject* group = _timerGroup.Get()) {
        group->SetActive(true);
    }
    // The first text is set at once, not a second later. The tick starts only if the end is still
    // ahead, so an end already past goes through the closing branch of UpdateTimer without one.
    UpdateTimer();
    if (_endTime >= Now()) {
        _startsTimeUpdater->Set(Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(1))
                                    .Subscribe([this](std::int64_t) { UpdateTimer(); }));
    }
}

// An end equal to the current time still counts as running. With an end of 12:00:00, a tick at
// 11:59:30 shows thirty seconds and one at 12:00:00 shows zero; the first tick after that hides
// the group, stops the ticking and calls back.
void LobbyBannerItemView::UpdateTimer() {
    const Core::DateTime now = Now();
    if (_endTime >= now) {
        if (_timerText) {
            _timerText->SetText(CountdownText(_endTime - now));
        }
        return;
    }
    if (Engine::SceneObject* group = _timerGroup.Get()) {
        group->SetActive(false);
    }
    _startsTimeUpdater->Set(Rx::Disposable());
    // A copy is called because the callback can lead back into SetData on this same item, which
    // assigns _timerEnded anew while the old function is still running.
    if (_timerEnded) {
        // The strip rebuilds itself without this banner.
        std::function<void()> ended = _timerEnded;
        ended();
    }
}

void LobbyBannerItemView::SetImage(std::shared_ptr<Engine::Sprite> picture) {
    // With no picture the item stays as it is, its spinner still turning.
    if (picture == nullptr) {
        return;
    }
    if (Engine::SceneObject* loader = _loader.Get()) {
        loader->SetActive(false);
    }
    if (Engine::Image* image = _bannerImage.Get()) {
        image->SetSprite(std::move(picture));
    }
}

void LobbyBannerItemView::OnTap() {
    if (AudioService != nullptr) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    if (_banner == nullptr) {
        _crmViewModel->PurchaseDefaultBanner();
    } else {
        // The pop-up's result is not used, but the subscription is kept so that it ends with this
        // item.
        DisposeOnDestroy().Add(_crmViewModel->ShowCrmPopup(_banner->popup_id()).Subscribe());
    }
    SendClickAnalytics();
}

// The default banner sends its id alone. Others add type and priority, and the offer fields follow
// only when the button buys a store item. A missing bundle id is logged and the event still goes
// out, without those fields.
void LobbyBannerItemView::SendClickAnalytics() {
    Framework::AnalyticsData data;
    if (_banner == nullptr) {
        data.Set("banner_id", "default");
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::lobby_banner_clicked, data);
        return;
    }
    const Api::CRMPopup& banner = *_banner;
    data.Set("banner_id", banner.popup_id());
    data.Set("banner_type", static_cast<int>(banner.type()));
    data.Set("priority", banner.priority());
    if (banner.button().action() == Api::purchase_store_item) {
        const std::string& bundleId = banner.button().action_data();
        if (bundleId.empty()) {
            Framework::Log::Error("Button Action Data is null for Banner '" + banner.popup_id() + "'");
        } else {
            // Each offer field goes out when its source is there: the bundle's price, the offer's end in the
            // exact ISO form, the purchase limit.
            if (_storeViewModel != nullptr) {
                if (const auto bundle = _storeViewModel->GetStoreBundleItem(bundleId)) {
                    data.Set("price", bundle->Price());
                    data.Set("currency", "USD");
                }
            }
            if (const auto end = Framework::DateTimeUtils::TryParseFromIso(banner.end_date())) {
                data.Set("offer_time", end->ToUnixTimeSeconds());
                // Ticks are divided as a floating-point number, so ninety and a half seconds left
                // goes out as 90.5; an end already past gives a negative value.
                data.Set("remaining_offer_time",
                         static_cast<double>((*end - Now()).Ticks()) / Core::TimeSpan::TicksPerSecond);
            }
            if (banner.has_item_purchase_limit()) {
                const Api::CRMOfferPurchaseLimit& limit = banner.item_purchase_limit();
                data.Set("purchase_limit", limit.limit());
                // A limit of 3 with 1 purchased sends 2.
                data.Set("remaining_purchase_limit", limit.limit() - limit.purchased());
            }
        }
    }
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::lobby_banner_clicked, data);
}

// The item has to be in a world when this is called, since the world is used without a test.
Core::DateTime LobbyBannerItemView::Now() const {
    return Object().World()->Loop().Clock().UtcNow();
}

}  // namespace Tovak::Application::Views
