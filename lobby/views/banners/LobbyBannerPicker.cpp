/*
 * Keeps the strip's items in step with the banners of the CRM view model and moves the strip on by
 * itself. Each DataUpdated event, and each count-down that ends, runs OnBannersUpdated, which
 * filters, sorts and caps the banners, then gives banner i to view i. Views are reused and hidden,
 * not destroyed, and the default banner is view 0. OnItemSelect is where a selection arrives, from
 * the scroll list or from a rebuild: it records the position, restarts the advance timer and
 * updates the page dot. _bannerCount counts real banners only, so it is 0 while the default one
 * shows.
 */
#include "lobby/views/banners/LobbyBannerPicker.h"

#include <algorithm>

#include "economy/contracts/ICrmViewModel.h"
#include "framework/Config.h"
#include "framework/images/IImageViewModel.h"
#include "framework/time/DateTimeUtils.h"
#include "framework/ui/PaginatorView.h"
#include "framework/ui/PickerScrollList.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/Observable.h"
#include "protocol/common/CRMPopup.pb.h"

namespace Tovak::Application::Views {

void LobbyBannerPicker::Init(std::shared_ptr<ICrmViewModel> crmViewModel,
                             std::shared_ptr<Framework::IImageViewModel> images,
                             std::shared_ptr<LobbyBannerItemView::Factory> factory) {
    _crmViewModel = std::move(crmViewModel);
    _images = std::move(images);
    _factory = std::move(factory);
}

void LobbyBannerPicker::OnStart() {
    ADisposableView::OnStart();
    // The list starts with the default banner, so that the first real banner takes over that item
    // and no new one is created for it.
    _bannerViews->clear();
    if (_defaultBanner) {
        _bannerViews->push_back(_defaultBanner);
    }
    // Until the banners arrive the strip shows its default banner: one dot.
    if (Framework::PaginatorView* paginator = _paginator.Get()) {
        paginator->SetPagesCount(1);
    }
    Rx::CompositeDisposable& subscriptions = DisposeOnDestroy();
    subscriptions.Add(Rx::Observable<>::FromEvent(_crmViewModel->DataUpdated()).Subscribe([this](Rx::Unit) {
        OnBannersUpdated();
    }));
    if (Framework::PickerScrollList* picker = _pickerScroll.Get()) {
        subscriptions.Add(
            Rx::Observable<>::FromEvent(picker->ItemSelected(), Token()).Subscribe([this](int index) {
                if (Framework::PickerScrollList* list = _pickerScroll.Get()) {
                    // The event gives a position in the scroll list; OnItemSelect works from the
                    // item itself and looks up its place in _bannerViews.
                    OnItemSelect(list->Item(index));
                }
            }));
    }
    subscriptions.Add(Rx::Observable<>::NextFrame().Subscribe([this](Rx::Unit) {
        if (Framework::PickerScrollList* picker = _pickerScroll.Get()) {
            picker->Relayout();
        }
    }));
}

void LobbyBannerPicker::OnDestroy() {
    _paginatorObserver->Dispose();
    _showNextTimerObserver->Dispose();
    // Requests still under way are dropped along with the timers.
    for (Rx::Disposable& request : *_pictureRequests) {
        request.Dispose();
    }
    _pictureRequests->clear();
    ADisposableView::OnDestroy();
}

void LobbyBannerPicker::OnBannersUpdated() {
    std::vector<std::shared_ptr<const Api::CRMPopup>> banners;
    for (std::shared_ptr<const Api::CRMPopup>& banner : _crmViewModel->Banners()) {
        // A banner whose end time cannot be read is kept, as IsTimerExpired is false for it; its
        // item then shows no count-down.
        if (banner != nullptr && (banner->timer_until().empty() || !IsTimerExpired(*banner))) {
            banners.push_back(std::move(banner));
        }
    }
    // Lower numbers come first, and equal ones keep the order of the view model: priorities 2, 1,
    // 2 give the second banner, then the first, then the third. The cap follows the sort, so the
    // banners cut are those with the highest numbers.
    std::stable_sort(banners.begin(), banners.end(),
                     [](const auto& a, const auto& b) { return a->priority() < b->priority(); });
    if (banners.size() > MaxBanners) {
        banners.resize(MaxBanners);
    }

    // The items are about to get other banners, and a late answer to an old request would put the
    // wrong art on them.
    for (Rx::Disposable& request : *_pictureRequests) {
        request.Dispose();
    }
    _pictureRequests->clear();
    std::vector<Engine::Ref<LobbyBannerItemView>>& views = *_bannerViews;
    for (std::size_t index = 0; index < banners.size(); ++index) {
        if (index >= views.size()) {
            views.emplace_back(_factory->Create().get());
        }
        LobbyBannerItemView* item = views[index].Get();
        if (item == nullptr) {
            continue;
        }
        // Items hidden when the strip last shrank come back.
        item->Object().SetActive(true);
        const bool interactable = banners[index]->button().action() != Api::do_nothing;
        // The callback rebuilds the whole strip when this banner's time runs out. SetData comes
        // before the request because it turns the spinner on: were the picture to arrive at once,
        // the reverse order would leave the spinner over it.
        item->SetData(static_cast<int>(index), banners[index], interactable, [this] { OnBannersUpdated(); });
        Engine::Ref<LobbyBannerItemView> target = views[index];
        _pictureRequests->push_back(_images->RequestSprite(
            banners[index]->banner_art_url(), [target](std::shared_ptr<Engine::Sprite> picture) {
                // The item may be gone by the time the picture arrives.
                if (LobbyBannerItemView* shown = target.Get()) {
                    shown->SetImage(std::move(picture));
                }
            }));
    }

    // Automatic advance stops here and is started again by the OnItemSelect call at the end,
    // provided there are at least two banners.
    _showNextTimerObserver->Set(Rx::Disposable());
    _bannerCount = static_cast<int>(banners.size());
    Framework::PickerScrollList* picker = _pickerScroll.Get();
    // Keeps the index valid when the strip shrinks: at index 3 with 2 banners left it returns to
    // 0, without animation. With the same index still in range the strip stays where it is.
    if (_currentBannerIndex >= _bannerCount) {
        _currentBannerIndex = 0;
        if (picker != nullptr) {
            picker->ScrollTo(0, false);
        }
    }
    if (banners.empty()) {
        if (!views.empty() && views[0].Get() != nullptr) {
            LobbyBannerItemView& first = *views[0];
            first.Object().SetActive(true);
            // No end callback is needed, since an item without a banner has no count-down. The
            // image comes second because SetData has just turned the spinner on.
            first.SetData(0, nullptr, true, nullptr);
            first.SetImage(_defaultBannerImage);
        }
        for (std::size_t index = 1; index < views.size(); ++index) {
            if (LobbyBannerItemView* item = views[index].Get()) {
                item->Object().SetActive(false);
            }
        }
        if (picker != nullptr) {
            picker->SetSwipeEnabled(false);
        }
        if (Framework::PaginatorView* paginator = _paginator.Get()) {
            paginator->SetPagesCount(1);
        }
    } else {
        // Surplus items are only hidden, ready for a later update with more banners.
        for (std::size_t index = banners.size(); index < views.size(); ++index) {
            if (LobbyBannerItemView* item = views[index].Get()) {
                item->Object().SetActive(false);
            }
        }
        if (picker != nullptr) {
            // A single banner has nowhere to go, so swiping is off.
            picker->SetSwipeEnabled(banners.size() > 1);
        }
        if (Framework::PaginatorView* paginator = _paginator.Get()) {
            paginator->SetPagesCount(_bannerCount);
        }
    }
    if (Framework::PaginatorView* paginator = _paginator.Get()) {
        paginator->Object().SetActive(true);
    }
    // Follows the showing and hiding of items above, so the layout is worked out from the final
    // set.
    if (picker != nullptr) {
        picker->Relayout();
    }
    if (static_cast<std::size_t>(_currentBannerIndex) < views.size() && views[_currentBannerIndex].Get()) {
        OnItemSelect(&static_cast<Engine::RectTransform&>(views[_currentBannerIndex]->GetTransform()));
    }
}

void LobbyBannerPicker::OnItemSelect(Engine::RectTransform* item) {
    LobbyBannerItemView* view =
        item != nullptr ? item->Object().GetComponent<LobbyBannerItemView>() : nullptr;
    // An index of -1 marks an item that SetData has not reached, such as the default banner before
    // the first update; selecting it starts no timer.
    if (view == nullptr || view->Index() == -1) {
        return;
    }
    const std::vector<Engine::Ref<LobbyBannerItemView>>& views = *_bannerViews;
    const auto found =
        std::find_if(views.begin(), views.end(),
                     [view](const Engine::Ref<LobbyBannerItemView>& ref) { return ref.Get() == view; });
    if (found == views.end()) {
        return;
    }
    _currentBannerIndex = static_cast<int>(found - views.begin());
    _paginatorObserver->Set(Rx::Disposable());
    // The wait starts over with every selection, so a banner the player has just swiped to gets a
    // full period before the strip moves on.
    _showNextTimerObserver->Set(Rx::Disposable());
    if (_bannerCount > 1) {
        // A delay below a second (a configuration that leaves it unset sends 0) would restart the snap every
        // frame, holding the strip between two banners: the built-in delay stands in.
        const int delay = Framework::Config::LobbyBannerPickerDelay();
        const auto period = Core::TimeSpan::FromSeconds(delay >= 1 ? delay : DefaultAdvanceDelay);
        _showNextTimerObserver->Set(
            Rx::Observable<>::Interval(period).Subscribe([this](std::int64_t) { ShowNextBanner(); }));
    }
    const int page = view->Index();
    // The dot changes on the next frame. As each selection replaces the pending one, several
    // within a frame leave only the last page to be set.
    _paginatorObserver->Set(Rx::Observable<>::NextFrame().Subscribe([this, page](Rx::Unit) {
        if (Framework::PaginatorView* paginator = _paginator.Get()) {
            paginator->SetPage(page);
        }
    }));
}

void LobbyBannerPicker::ShowNextBanner() {
    if (_bannerCount == 0) {
        return;
    }
    // Wraps at the end: with three banners the index goes 0, 1, 2 and back to 0.
    _currentBannerIndex = _currentBannerIndex + 1 < _bannerCount ? _currentBannerIndex + 1 : 0;
    if (Framework::PickerScrollList* picker = _pickerScroll.Get()) {
        picker->ScrollTo(_currentBannerIndex, true);
    }
}

// False for an end time that cannot be read and for one equal to the current time, which matches
// the item's own count-down, where zero left still counts as running.
bool LobbyBannerPicker::IsTimerExpired(const Api::CRMPopup& banner) const {
    const std::optional<Core::DateTime> end = Framework::DateTimeUtils::TryParseFromIso(banner.timer_until());
    return end && *end < Object().World()->Loop().Clock().UtcNow();
}

// Positions match _bannerViews, so hidden items are included, and an entry is null where its item
// no longer exists.
std::vector<LobbyBannerItemView*> LobbyBannerPicker::Items() const {
    std::vector<LobbyBannerItemView*> items;
    for (const Engine::Ref<LobbyBannerItemView>& item : *_bannerViews) {
        items.push_back(item.Get());
    }
    return items;
}

}  // namespace Tovak::Application::Views
