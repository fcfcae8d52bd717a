/*
 * Shows the album pop-up with a tile for each usable set, and the set, tutorial, history and past
 * album pop-ups opened inside it. SetData builds the tiles; OnStart then connects the timer and
 * the menu and may show the tutorial, which uses those tiles. A tap goes from a tile's button
 * through its OpenSet to the album, which prepares an inner pop-up, fills it and opens it. Tiles
 * hold plain pointers to sets, so the album data must outlive them. Rx and asset callbacks test a
 * liveness token before touching their object.
 */
#include "collections/moments/views/MomentsAlbumPopUpView.h"

#include <utility>

#include "collections/contracts/MomentsAlbum.h"
#include "collections/moments/views/MomentsAlbumHistoryPopup.h"
#include "collections/moments/views/MomentsAlbumMenuView.h"
#include "collections/moments/views/MomentsHistoryPopup.h"
#include "collections/moments/views/MomentsSetPopUpView.h"
#include "collections/moments/views/MomentsTimerView.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/assets/AssetLoadingHelper.h"
#include "framework/logging/Log.h"
#include "framework/ui/ViewKit.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/api/MomentsAlbumResponse.pb.h"
#include "protocol/common/MomentsCard.pb.h"
#include "protocol/common/MomentsSet.pb.h"

namespace Tovak::Application::Views {

using Framework::AnalyticsData;
using Framework::AnalyticsEvent;
using Framework::AnalyticsHook;

namespace {

// Scene references are optional in these views; an empty one is passed over.
void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

// The tile positions in BuildSetButtons step by 470 across and 420 down, which leaves gaps of 30
// and 20 around this size.
constexpr float TileWidth = 440;
constexpr float TileHeight = 400;

}  // namespace

// The set tile.

void MomentsSetButtonView::SetData(const Api::MomentsSet* setData) {
    // Not owned: the set must stay alive and in place as long as the tile does.
    _setData = setData;
    if (setData == nullptr) {
        return;
    }
    // Counts from _setData, so the pointer above has to be stored first.
    const int owned = GetOpenedCardsCount();
    if (_nameLabel) {
        _nameLabel->SetText(Engine::RichText::Escape(setData->display_name()));
    }
    if (_setProgressLabel) {
        _setProgressLabel->SetText(Core::Format("{0}/{1}", owned, setData->cards_size()));
        // The count shows only while cards are missing: 3 of 9 gives "3/9", while 9 of 9 hides the
        // label and shows the completed overlay.
        _setProgressLabel->Object().SetActive(owned < setData->cards_size());
    }
    SetShown(_setCompletedOverlay, owned == setData->cards_size());
    bool anyNew = false;
    for (const Api::MomentsCard& card : setData->cards()) {
        anyNew = anyNew || card.is_first_time_seen();
    }
    SetShown(_newBadge, anyNew);
    // Hidden first, so a set without an end or without the timer flag shows no countdown left from
    // earlier data.
    if (_timerView) {
        _timerView->Hide();
    }
    const std::optional<Core::DateTime> end = LimitedSetEnd(*setData);
    if (!end) {
        return;
    }
    if (_timerView && setData->should_show_timer()) {
        _timerView->SetTimer(*end);
        _timerView->Show();
    }
    // Covers a set that is already over when the tile is filled. It comes after the progress label
    // is set up, because ShowEnded hides that label again. An end reached later arrives through
    // the timer's OnTimesUp.
    if (*end < Core::FrameLoop::Main().Clock().UtcNow()) {
        ShowEnded();
    }
}

void MomentsSetButtonView::ShowEnded() {
    SetShown(_setEnded, true);
    if (_setProgressLabel) {
        _setProgressLabel->Object().SetActive(false);
    }
}

// Gives an end only for a live-ops set. An empty end time means no end and is not logged; text
// that cannot be read is logged and then also treated as no end, so the set stays open.
std::optional<Core::DateTime> LimitedSetEnd(const Api::MomentsSet& set) {
    if (!set.is_liveops()) {
        return std::nullopt;
    }
    const std::optional<Core::DateTime> end = MomentsAlbum::ReadEndTime(set.end_time());
    if (!end && !set.end_time().empty()) {
        Framework::Log::Error("The set " + set.set_id() + " has an unreadable end time: " + set.end_time());
    }
    return end;
}

int MomentsSetButtonView::GetOpenedCardsCount() const {
    int owned = 0;
    if (_setData != nullptr) {
        for (const Api::MomentsCard& card : _setData->cards()) {
            // Counts different cards, not copies: counters of 0, 1 and 4 give 2.
            owned += card.collected_counter() > 0 ? 1 : 0;
        }
    }
    return owned;
}

// Reached by a tap and also directly, when the album's first tutorial closes. The badge is hidden
// on the tile alone; the set data keeps its flags.
void MomentsSetButtonView::OpenSet() {
    if (_setData == nullptr) {
        return;
    }
    SetShown(_newBadge, false);
    onClicked_->Raise(*_setData);
}

void MomentsSetButtonView::OnStart() {
    ADisposableView::OnStart();
    // SetData has to come before the start. Without data the tile connects no button, follows no
    // timer and loads no picture.
    if (_setData == nullptr) {
        return;
    }
    const Core::LivenessToken alive = Token();
    if (_button) {
        DisposeOnDestroy().Add(
            Rx::Observable<>::FromEvent(_button->OnClick()).Subscribe([this, alive](Rx::Unit) {
                if (alive) {
                    OpenSet();
                }
            }));
    }
    if (_timerView) {
        DisposeOnDestroy().Add(
            Rx::Observable<>::FromEvent(_timerView->OnTimesUp()).Subscribe([this, alive](Rx::Unit) {
                if (alive) {
                    ShowEnded();
                }
            }));
    }
    Framework::AssetLoadingHelper::LoadAssetAsync<Engine::SceneTemplate>(
        _setData->prefab_address(),
        [this, alive](std::shared_ptr<Engine::SceneTemplate> picture) {
            // The tile may be gone when the picture arrives. The asset is then released at once,
            // since no destroy step is left to do it.
            if (!alive || picture == nullptr) {
                Framework::AssetLoadingHelper::ReleaseAsset(picture);
                return;
            }
            // From here the tile holds the asset, and its destruction gives it back. The capture
            // keeps the template alive until then.
            DisposeOnDestroy().Add(
                Rx::Disposable::Create([picture] { Framework::AssetLoadingHelper::ReleaseAsset(picture); }));
            if (_pictureParent) {
                static_cast<Di::ISceneTemplate&>(*picture).Instantiate(
                    Engine::HandleOf(*_pictureParent).get(), [](Di::ISceneObject&) {});
            }
            // Runs only after a successful load; otherwise the loading view stays.
            SetShown(_loadingView, false);
        },
        [] {}, CancelOnDestroy());
}

// Makes the tiles in set order and returns pointers the caller does not own. The click connections
// go into `clicks`, which the caller has to keep for taps to arrive. The result can be shorter
// than `sets`.
std::vector<MomentsSetButtonView*> BuildSetButtons(
    const Di::Instantiator& instantiator, Engine::SceneObject* parent,
    const std::shared_ptr<Engine::SceneTemplate>& buttonPrefab, const std::vector<Api::MomentsSet*>& sets,
    std::vector<Core::EventConnection>& clicks,
    const std::function<void(const Api::MomentsSet&)>& onClicked) {
    std::vector<MomentsSetButtonView*> buttons;
    int index = 0;
    for (const Api::MomentsSet* set : sets) {
        // Skipped before `index` moves on, so a set without a picture leaves no gap in the grid.
        if (!Framework::AssetLoadingHelper::AssetExists(set->prefab_address())) {
            Framework::Log::Error("Missing prefab at address " + set->prefab_address() + " for set " +
                                  set->set_id() + "!");
            continue;
        }
        // Tested after the asset check, so missing pictures are logged even when nothing can be
        // built.
        if (parent == nullptr || !buttonPrefab) {
            continue;
        }
        Engine::RectTransform& cell =
            Framework::ViewKit::Centred(*parent, "Set" + std::to_string(index), {TileWidth, TileHeight});
        // Two columns, filled row by row from the top: index 0 is at (-235, 420), index 1 at (235,
        // 420) and index 4 at (-235, -420). The division is between integers, so both tiles of a
        // row get the same height.
        cell.SetAnchoredPosition(
            {index % 2 == 0 ? -235.0F : 235.0F, 420.0F - static_cast<float>(index / 2) * 420});
        ++index;
        auto button = instantiator.InstantiateComponent<MomentsSetButtonView>(
            *buttonPrefab, Engine::HandleOf(cell.Object()).get());
        if (!button) {
            continue;
        }
        // Given right after creation, because the tile's start depends on it.
        button->SetData(set);
        clicks.push_back(button->OnClicked().Connect(onClicked));
        buttons.push_back(button.get());
    }
    return buttons;
}

// The album.

void MomentsAlbumPopUpView::Init(std::shared_ptr<Di::Instantiator> instantiator,
                                 std::shared_ptr<IMomentsViewModel> momentsViewModel) {
    _instantiator = std::move(instantiator);
    _momentsViewModel = std::move(momentsViewModel);
}

std::string MomentsAlbumPopUpView::AlbumId() const {
    return _albumData ? _albumData->Id : std::string();
}

// A null album is allowed: it shows the empty view, builds no tiles and sends the opened event
// with an empty id.
void MomentsAlbumPopUpView::SetData(std::shared_ptr<MomentsAlbum> album, bool isLobby) {
    _albumData = std::move(album);
    SetShown(_emptyAlbumView, _albumData == nullptr);
    SetShown(_activeAlbumView, _albumData != nullptr);
    if (_albumData) {
        if (_albumNameLabel) {
            _albumNameLabel->SetText(Engine::RichText::Escape(_albumData->Name));
        }
        // One card with a zero counter in any set clears this. It starts as true, so an album
        // without cards counts as complete.
        bool complete = true;
        for (const Api::MomentsSet* set : _albumData->Sets) {
            for (const Api::MomentsCard& card : set->cards()) {
                complete = complete && card.collected_counter() > 0;
            }
        }
        // The handler captures this pop-up; the connections are kept in clicks_, a member of the
        // same object.
        _setButtons =
            BuildSetButtons(*_instantiator, _setButtonsParent.Get(), _loaderPrefab, _albumData->Sets,
                            *clicks_, [this](const Api::MomentsSet& clicked) { OpenSet(clicked); });
        if (complete && _statusLabel) {
            _statusLabel->SetText("Album Complete!\n Collect again to win");
        }
    }
    // Outside the album branch, so the button has its text for an empty album too.
    if (_closeBtnText) {
        _closeBtnText->SetText(isLobby ? BackToLobby : BackToGame);
    }
    AnalyticsEvent::Send(AnalyticsHook::bingo_moments_album_opened, AnalyticsData{{"album_id", AlbumId()}});
}

namespace {

// A pop-up made inside an album pop-up: destroyed at the end of its close animation or with the album.
template <class T>
T* PrepareInnerPopup(const Di::Instantiator& instantiator,
                     const std::shared_ptr<Engine::SceneTemplate>& source, Engine::SceneObject* parent,
                     Rx::CompositeDisposable& disposeOnDestroy) {
    // Null means no template, no parent or no such component; callers test for it before use. A
    // pop-up that is returned is not open yet, so it can be filled first.
    if (!source || parent == nullptr) {
        return nullptr;
    }
    auto made = instantiator.InstantiateComponent<T>(*source, Engine::HandleOf(*parent).get());
    if (!made) {
        return nullptr;
    }
    T* popup = made.get();
    const Core::LivenessToken alive = popup->Token();
    // The subscription belongs to the outer pop-up and is dropped with it. The token covers an
    // inner pop-up destroyed some other way before its animation ends.
    disposeOnDestroy.Add(
        popup->CloseAnimationFinishedAsObservable().Take(1).Subscribe([popup, alive](Rx::Unit) {
            if (alive) {
                popup->Object().Destroy();
            }
        }));
    return popup;
}

}  // namespace

template <class T>
T* MomentsAlbumPopUpView::PreparePopup(const std::shared_ptr<Engine::SceneTemplate>& source) {
    // Ties the inner pop-up to this album: same parent for all of them, same disposables.
    return PrepareInnerPopup<T>(*_instantiator, source, _setPopupsParent.Get(), DisposeOnDestroy());
}

void MomentsAlbumPopUpView::OpenSet(const Api::MomentsSet& set) {
    MomentsSetPopUpView* popup = PreparePopup<MomentsSetPopUpView>(_setPopupPrefab);
    if (popup == nullptr) {
        return;
    }
    // The second argument is the read-only flag: false here, true for a set of a past album.
    popup->SetData(&set, false);
    popup->Open();
    openedSet_ = popup;
    // Done only when a pop-up was really made, so a set that could not be shown is not marked as
    // displayed.
    _momentsViewModel->SetDisplayed(set.set_id());
}

// `onClose` may be empty, as it is from the menu. It is handed over before Open, so it is in place
// before the player can close the tutorial.
void MomentsAlbumPopUpView::ShowTutorial(std::function<void()> onClose) {
    MomentsTutorialPopUpView* popup = PreparePopup<MomentsTutorialPopUpView>(_tutorialPopupPrefab);
    if (popup == nullptr) {
        return;
    }
    popup->SetDoOnClose(std::move(onClose));
    popup->Open();
    tutorial_ = popup;
    // Stored when shown: a player who leaves during the tutorial does not get it again by itself.
    _momentsViewModel->SetTutorialCompleted(true);
}

void MomentsAlbumPopUpView::UpdateTimer() {
    if (!_momentsTimerView || !_albumData) {
        return;
    }
    // An album without an end has no countdown.
    _momentsTimerView->SetTimer(_albumData->EndTime.value_or(Core::DateTime::MinValue()));
    // Both are needed: an end time in the album and the view model's permission. The timer is set
    // before it is shown, so it does not appear with an old value.
    if (_albumData->EndTime && _momentsViewModel->ShowTimer().Value()) {
        _momentsTimerView->Show();
    } else {
        _momentsTimerView->Hide();
    }
}

void MomentsAlbumPopUpView::ConnectMenu() {
    // The menu button needs both parts; the menu's own events below need only the menu.
    if (_menuBtn && _menuView) {
        clicks_->push_back(_menuBtn->OnClick().Connect([this] { _menuView->Show(); }));
    }
    if (!_menuView) {
        return;
    }
    clicks_->push_back(_menuView->OnShowHistory().Connect([this] {
        if (MomentsHistoryPopup* popup = PreparePopup<MomentsHistoryPopup>(_historyPopupPrefab)) {
            popup->Open();
            history_ = popup;
        }
    }));
    // Opened from the menu, the tutorial leads to no set when it closes.
    clicks_->push_back(_menuView->OnShowTutorial().Connect([this] { ShowTutorial({}); }));
    clicks_->push_back(_menuView->OnShowAlbumsHistory().Connect([this] {
        if (MomentsAlbumHistoryPopup* popup =
                PreparePopup<MomentsAlbumHistoryPopup>(_historyAlbumsPopupPrefab)) {
            popup->Open();
            albumsHistory_ = popup;
        }
    }));
}

void MomentsAlbumPopUpView::OnStart() {
    AMomentsAlbumPopupView::OnStart();
    const Core::LivenessToken alive = Token();
    // This subscription and the next ignore the value they receive and call UpdateTimer, which
    // reads the current state itself. Whichever fires first, the result is the same.
    DisposeOnDestroy().Add(_momentsViewModel->ShowTimer().Subscribe([this, alive](bool) {
        if (alive) {
            UpdateTimer();
        }
    }));
    DisposeOnDestroy().Add(_momentsViewModel->AlbumEndTime().Subscribe([this, alive](const Core::DateTime&) {
        if (alive) {
            UpdateTimer();
        }
    }));
    ConnectMenu();
    // Closing only starts the animation; the object is destroyed when it ends.
    DisposeOnDestroy().Add(CloseAnimationFinishedAsObservable().Take(1).Subscribe([this, alive](Rx::Unit) {
        if (alive) {
            Object().Destroy();
        }
    }));
    if (!_momentsViewModel->IsTutorialCompleted()) {
        MomentsSetButtonView* fullest = nullptr;
        for (MomentsSetButtonView* button : _setButtons) {
            // Strictly greater, so the first tile wins a tie: counts of 2, 5 and 5 choose the
            // second tile. With no card owned at all, the first tile is taken.
            if (fullest == nullptr || button->GetOpenedCardsCount() > fullest->GetOpenedCardsCount()) {
                fullest = button;
            }
        }
        std::function<void()> openFullest;
        if (fullest != nullptr) {
            // The tile has its own token, because the callback runs when the tutorial closes and
            // the tile may be gone by then.
            const Core::LivenessToken buttonAlive = fullest->Token();
            openFullest = [fullest, buttonAlive] {
                if (buttonAlive) {
                    fullest->OpenSet();
                }
            };
        }
        // Without tiles the callback is empty and the tutorial simply closes.
        ShowTutorial(std::move(openFullest));
    }
}

void MomentsAlbumPopUpView::ShowPastAlbum(std::shared_ptr<Api::MomentsAlbumResponse> album,
                                          std::shared_ptr<Engine::SceneTemplate> title) {
    MomentsPastAlbumPopupView* popup = PreparePopup<MomentsPastAlbumPopupView>(_pastAlbumPopupView);
    if (popup == nullptr || album == nullptr) {
        return;
    }
    popup->SetData(std::move(album), false);
    popup->Open();
    popup->SetTitle(std::move(title));
    pastAlbum_ = popup;
}

void MomentsAlbumPopUpView::SetTitle(std::shared_ptr<Engine::SceneTemplate> albumTitle) {
    // Without a template or a parent the title is left out.
    if (albumTitle && _titleParent) {
        static_cast<Di::ISceneTemplate&>(*albumTitle)
            .Instantiate(Engine::HandleOf(*_titleParent).get(), [](Di::ISceneObject&) {});
    }
}

void MomentsAlbumPopUpView::Close() {
    AMomentsAlbumPopupView::Close();
    // Reads the id after the base Close, which is possible because this object stays until the
    // close animation ends.
    AnalyticsEvent::Send(AnalyticsHook::bingo_moments_album_closed, AnalyticsData{{"album_id", AlbumId()}});
}

// The tutorial.

std::string MomentsTutorialPopUpView::AlbumId() const {
    // The tutorial has no album data of its own and asks the view model at each event; without an
    // album the id is empty.
    const std::shared_ptr<MomentsAlbum> album = _momentsViewModel ? _momentsViewModel->Album() : nullptr;
    return album ? album->Id : std::string();
}

void MomentsTutorialPopUpView::OnStart() {
    APopUpView::OnStart();
    const Core::LivenessToken alive = Token();
    if (_nextButton) {
        DisposeOnDestroy().Add(
            Rx::Observable<>::FromEvent(_nextButton->OnClick()).Subscribe([this, alive](Rx::Unit) {
                // Stops at the last page: with three pages, index 1 moves to 2 and index 2 stays.
                // The button is hidden there as well, but the index does not rely on that.
                if (alive && _pageIndex + 1 < static_cast<int>(_pages.size())) {
                    ++_pageIndex;
                    ShowPage();
                }
            }));
    }
    if (_prevButton) {
        DisposeOnDestroy().Add(
            Rx::Observable<>::FromEvent(_prevButton->OnClick()).Subscribe([this, alive](Rx::Unit) {
                if (alive && _pageIndex > 0) {
                    --_pageIndex;
                    ShowPage();
                }
            }));
    }
    // Shows the first page and sets the buttons to match, without waiting for a tap.
    ShowPage();
}

// Makes pages and buttons follow _pageIndex, so callers change the index first. Of three pages,
// the first has only "next", the second "previous" and "next", the last "previous" and "done".
void MomentsTutorialPopUpView::ShowPage() {
    static constexpr AnalyticsHook IntroScreens[] = {AnalyticsHook::bingo_moments_intro_screen1,
                                                     AnalyticsHook::bingo_moments_intro_screen2,
                                                     AnalyticsHook::bingo_moments_intro_screen3};
    const int pages = static_cast<int>(_pages.size());
    for (int i = 0; i < pages; ++i) {
        SetShown(_pages[static_cast<std::size_t>(i)], i == _pageIndex);
    }
    if (_prevButton) {
        _prevButton->Object().SetActive(_pageIndex > 0);
    }
    if (_nextButton) {
        _nextButton->Object().SetActive(_pageIndex < pages - 1);
    }
    if (_doneButton) {
        _doneButton->Object().SetActive(_pageIndex == pages - 1);
    }
    // Keeps the index inside the three-entry table; later pages send no event. Going back to an
    // early page sends its event again.
    if (_pageIndex >= 0 && _pageIndex < 3) {
        AnalyticsEvent::Send(IntroScreens[_pageIndex], AnalyticsData{{"album_id", AlbumId()}});
    }
}

void MomentsTutorialPopUpView::Close() {
    APopUpView::Close();
    AnalyticsEvent::Send(AnalyticsHook::bingo_moments_intro_closed, AnalyticsData{{"album_id", AlbumId()}});
}

}  // namespace Tovak::Application::Views

namespace Tovak::Application::Views {

// A past album.

void MomentsPastAlbumPopupView::Init(std::shared_ptr<Di::Instantiator> instantiator,
                                     std::shared_ptr<IMomentsAlbumLoader> momentsAlbumLoader) {
    _instantiator = std::move(instantiator);
    _momentsAlbumLoader = std::move(momentsAlbumLoader);
}

std::string MomentsPastAlbumPopupView::AlbumId() const {
    return _albumData ? _albumData->album_id() : std::string();
}

void MomentsPastAlbumPopupView::SetData(std::shared_ptr<Api::MomentsAlbumResponse> album, bool) {
    // Stored before the pointers are collected: they point into this message, which has to stay
    // alive and keep its sets unchanged while tiles exist. The album must not be null here.
    _albumData = std::move(album);
    std::vector<Api::MomentsSet*> sets;
    for (Api::MomentsSet& set : *_albumData->mutable_sets()) {
        sets.push_back(&set);
    }
    _setButtons = BuildSetButtons(
        *_instantiator, _setButtonsParent.Get(), _loaderPrefab, sets, *clicks_,
        [this](const Api::MomentsSet& clicked) {
            // Read-only: nothing is marked as displayed.
            if (auto* popup = PrepareInnerPopup<MomentsSetPopUpView>(
                    *_instantiator, _setPopupPrefab, _setPopupsParent.Get(), DisposeOnDestroy())) {
                popup->SetData(&clicked, true);
                popup->Open();
                openedSet_ = popup;
            }
        });
    AnalyticsEvent::Send(AnalyticsHook::bingo_moments_album_opened, AnalyticsData{{"album_id", AlbumId()}});
}

void MomentsPastAlbumPopupView::SetTitle(std::shared_ptr<Engine::SceneTemplate> title) {
    if (title && _titleParent) {
        static_cast<Di::ISceneTemplate&>(*title).Instantiate(Engine::HandleOf(*_titleParent).get(),
                                                             [](Di::ISceneObject&) {});
    }
}

void MomentsPastAlbumPopupView::OnStart() {
    APopUpView::OnStart();
    const Core::LivenessToken alive = Token();
    DisposeOnDestroy().Add(CloseAnimationFinishedAsObservable().Take(1).Subscribe([this, alive](Rx::Unit) {
        if (alive) {
            Object().Destroy();
        }
    }));
    // The button closes the whole album through the loader, unlike Close below, which ends this
    // pop-up alone.
    if (_backToLobbyBtn) {
        clicks_->push_back(_backToLobbyBtn->OnClick().Connect([this] {
            if (_momentsAlbumLoader) {
                _momentsAlbumLoader->Close();
            }
        }));
    }
}

void MomentsPastAlbumPopupView::Close() {
    APopUpView::Close();
    // The same event as for the current album; the id tells them apart.
    AnalyticsEvent::Send(AnalyticsHook::bingo_moments_album_closed, AnalyticsData{{"album_id", AlbumId()}});
}

}  // namespace Tovak::Application::Views
