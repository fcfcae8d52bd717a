#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collections/contracts/IMomentsAlbumLoader.h"
#include "collections/contracts/IMomentsViewModel.h"
#include "collections/contracts/popups/CollectionsPopUpViews.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views {

class MomentsAlbumHistoryPopup;
class MomentsPastAlbumPopupView;
class MomentsAlbumMenuView;
class MomentsHistoryPopup;
class MomentsSetPopUpView;
class MomentsTimerView;
class MomentsTutorialPopUpView;

// One set's tile in the album: its picture (loaded by the set's address), name, progress and marks; a tap
// opens the set. A time-limited set counts down to its end and shows when it has ended (the progress then
// hidden); an empty or unreadable end reads as none.
class MomentsSetButtonView final : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::SceneObject> _pictureParent;
    Engine::Ref<Engine::SceneObject> _loadingView;
    Engine::Ref<Engine::Label> _nameLabel;
    Engine::Ref<Engine::Label> _setProgressLabel;
    Engine::Ref<Engine::SceneObject> _newBadge;
    Engine::Ref<Engine::SceneObject> _setCompletedOverlay;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<MomentsTimerView> _timerView;
    Engine::Ref<Engine::SceneObject> _setEnded;
    using Level = Di::Level<MomentsSetButtonView, Framework::ADisposableView>;
    using References =
        Engine::References<&MomentsSetButtonView::_pictureParent, &MomentsSetButtonView::_loadingView,
                           &MomentsSetButtonView::_nameLabel, &MomentsSetButtonView::_setProgressLabel,
                           &MomentsSetButtonView::_newBadge, &MomentsSetButtonView::_setCompletedOverlay,
                           &MomentsSetButtonView::_button, &MomentsSetButtonView::_timerView,
                           &MomentsSetButtonView::_setEnded>;

    void SetData(const Api::MomentsSet* setData);
    // Raises OnClicked with the set, its new badge hidden.
    void OpenSet();
    int GetOpenedCardsCount() const;
    const Api::MomentsSet* Set() const { return _setData; }
    Core::Event<const Api::MomentsSet&>& OnClicked() { return onClicked_.Get(); }

protected:
    void OnStart() override;

private:
    void ShowEnded();

    const Api::MomentsSet* _setData = nullptr;
    Engine::NotCopied<Core::Event<const Api::MomentsSet&>> onClicked_;
};

// The end of a time-limited set in UTC; none for another set or an empty or unreadable end (logged).
std::optional<Core::DateTime> LimitedSetEnd(const Api::MomentsSet& set);

// The set tiles of an album in two columns under the parent, one per set whose picture the catalogue holds
// (the others logged as missing); a tile's click calls onClicked with its set.
std::vector<MomentsSetButtonView*> BuildSetButtons(
    const Di::Instantiator& instantiator, Engine::SceneObject* parent,
    const std::shared_ptr<Engine::SceneTemplate>& buttonPrefab, const std::vector<Api::MomentsSet*>& sets,
    std::vector<Core::EventConnection>& clicks, const std::function<void(const Api::MomentsSet&)>& onClicked);

// The album pop-up: a grid of the active album's sets with the album's status and countdown line; the
// first opening shows the tutorial, whose close opens the set with the most cards. Every pop-up it opens is
// created inside it and goes with it.
class MomentsAlbumPopUpView final : public AMomentsAlbumPopupView {
public:
    static constexpr const char* BackToLobby = "Back to Lobby";
    static constexpr const char* BackToGame = "Back to Round";

    Engine::Ref<Engine::SceneObject> _setButtonsParent;
    Engine::Ref<Engine::SceneObject> _setPopupsParent;
    std::shared_ptr<Engine::SceneTemplate> _loaderPrefab;
    std::shared_ptr<Engine::SceneTemplate> _setPopupPrefab;
    std::shared_ptr<Engine::SceneTemplate> _tutorialPopupPrefab;
    std::shared_ptr<Engine::SceneTemplate> _historyPopupPrefab;
    std::shared_ptr<Engine::SceneTemplate> _historyAlbumsPopupPrefab;
    std::shared_ptr<Engine::SceneTemplate> _pastAlbumPopupView;
    Engine::Ref<MomentsAlbumMenuView> _menuView;
    Engine::Ref<Engine::Button> _menuBtn;
    Engine::Ref<MomentsTimerView> _momentsTimerView;
    Engine::Ref<Engine::SceneObject> _titleParent;
    Engine::Ref<Engine::SceneObject> _emptyAlbumView;
    Engine::Ref<Engine::SceneObject> _activeAlbumView;
    Engine::Ref<Engine::Label> _closeBtnText;
    Engine::Ref<Engine::Label> _statusLabel;
    Engine::Ref<Engine::Label> _albumNameLabel;
    using Level = Di::Level<MomentsAlbumPopUpView, AMomentsAlbumPopupView>;
    using References =
        Engine::References<&MomentsAlbumPopUpView::_setButtonsParent,
                           &MomentsAlbumPopUpView::_setPopupsParent, &MomentsAlbumPopUpView::_titleParent,
                           &MomentsAlbumPopUpView::_emptyAlbumView, &MomentsAlbumPopUpView::_activeAlbumView,
                           &MomentsAlbumPopUpView::_closeBtnText, &MomentsAlbumPopUpView::_statusLabel,
                           &MomentsAlbumPopUpView::_albumNameLabel, &MomentsAlbumPopUpView::_menuView,
                           &MomentsAlbumPopUpView::_menuBtn, &MomentsAlbumPopUpView::_momentsTimerView>;

    void Init(std::shared_ptr<Di::Instantiator> instantiator,
              std::shared_ptr<IMomentsViewModel> momentsViewModel);
    using Injection = Di::Method<&MomentsAlbumPopUpView::Init>;

    void SetData(std::shared_ptr<MomentsAlbum> album, bool isLobby) override;
    void ShowPastAlbum(std::shared_ptr<Api::MomentsAlbumResponse> album,
                       std::shared_ptr<Engine::SceneTemplate> title) override;
    void SetTitle(std::shared_ptr<Engine::SceneTemplate> albumTitle) override;
    void Close() override;

    const std::vector<MomentsSetButtonView*>& SetButtons() const { return _setButtons; }
    // The set pop-up opened last; none before.
    MomentsSetPopUpView* OpenedSet() const { return openedSet_.Get(); }
    MomentsTutorialPopUpView* Tutorial() const { return tutorial_.Get(); }
    // The card history and past-album pop-ups opened last from the menu; none before or once destroyed.
    MomentsHistoryPopup* History() const { return history_.Get(); }
    MomentsAlbumHistoryPopup* AlbumsHistory() const { return albumsHistory_.Get(); }
    MomentsPastAlbumPopupView* PastAlbum() const { return pastAlbum_.Get(); }

protected:
    void OnStart() override;

private:
    template <class T>
    T* PreparePopup(const std::shared_ptr<Engine::SceneTemplate>& source);
    void OpenSet(const Api::MomentsSet& set);
    void ShowTutorial(std::function<void()> onClose);
    void UpdateTimer();
    void ConnectMenu();
    std::string AlbumId() const;

    std::vector<MomentsSetButtonView*> _setButtons;
    std::shared_ptr<Di::Instantiator> _instantiator;
    std::shared_ptr<MomentsAlbum> _albumData;
    std::shared_ptr<IMomentsViewModel> _momentsViewModel;
    // The inner pop-ups opened last, each destroyed at the end of its close animation.
    Engine::Ref<MomentsSetPopUpView> openedSet_;
    Engine::Ref<MomentsTutorialPopUpView> tutorial_;
    Engine::Ref<MomentsHistoryPopup> history_;
    Engine::Ref<MomentsAlbumHistoryPopup> albumsHistory_;
    Engine::Ref<MomentsPastAlbumPopupView> pastAlbum_;
    Engine::NotCopied<std::vector<Core::EventConnection>> clicks_;
};

// The moments' introduction in three pages, with previous, next and done buttons; each page reached is
// reported.
class MomentsTutorialPopUpView final : public Framework::APopUpView {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> _pages;
    Engine::Ref<Engine::Button> _prevButton;
    Engine::Ref<Engine::Button> _nextButton;
    Engine::Ref<Engine::Button> _doneButton;
    using Level = Di::Level<MomentsTutorialPopUpView, Framework::APopUpView>;
    using References =
        Engine::References<&MomentsTutorialPopUpView::_pages, &MomentsTutorialPopUpView::_prevButton,
                           &MomentsTutorialPopUpView::_nextButton, &MomentsTutorialPopUpView::_doneButton>;

    void Init(std::shared_ptr<IMomentsViewModel> momentsViewModel) {
        _momentsViewModel = std::move(momentsViewModel);
    }
    using Injection = Di::Method<&MomentsTutorialPopUpView::Init>;

    void Close() override;
    int PageIndex() const { return _pageIndex; }

protected:
    void OnStart() override;

private:
    void ShowPage();
    std::string AlbumId() const;

    int _pageIndex = 0;
    std::shared_ptr<IMomentsViewModel> _momentsViewModel;
};

// One album of the past, read-only: its set tiles open their sets as past ones (nothing is marked as
// displayed); no reward, status or countdown. Its back-to-lobby button closes the whole album.
class MomentsPastAlbumPopupView final : public Framework::APopUpView {
public:
    Engine::Ref<Engine::Button> _backToLobbyBtn;
    Engine::Ref<Engine::SceneObject> _setButtonsParent;
    Engine::Ref<Engine::SceneObject> _setPopupsParent;
    std::shared_ptr<Engine::SceneTemplate> _loaderPrefab;
    std::shared_ptr<Engine::SceneTemplate> _setPopupPrefab;
    Engine::Ref<Engine::SceneObject> _titleParent;
    Engine::Ref<Engine::Label> _closeBtnText;
    using Level = Di::Level<MomentsPastAlbumPopupView, Framework::APopUpView>;
    using References = Engine::References<
        &MomentsPastAlbumPopupView::_backToLobbyBtn, &MomentsPastAlbumPopupView::_setButtonsParent,
        &MomentsPastAlbumPopupView::_setPopupsParent, &MomentsPastAlbumPopupView::_titleParent,
        &MomentsPastAlbumPopupView::_closeBtnText>;

    void Init(std::shared_ptr<Di::Instantiator> instantiator,
              std::shared_ptr<IMomentsAlbumLoader> momentsAlbumLoader);
    using Injection = Di::Method<&MomentsPastAlbumPopupView::Init>;

    void SetData(std::shared_ptr<Api::MomentsAlbumResponse> album, bool isLobby);
    void SetTitle(std::shared_ptr<Engine::SceneTemplate> title);
    void Close() override;

    const std::vector<MomentsSetButtonView*>& SetButtons() const { return _setButtons; }
    MomentsSetPopUpView* OpenedSet() const { return openedSet_.Get(); }

protected:
    void OnStart() override;

private:
    std::string AlbumId() const;

    std::vector<MomentsSetButtonView*> _setButtons;
    std::shared_ptr<Di::Instantiator> _instantiator;
    std::shared_ptr<Api::MomentsAlbumResponse> _albumData;
    std::shared_ptr<IMomentsAlbumLoader> _momentsAlbumLoader;
    Engine::Ref<MomentsSetPopUpView> openedSet_;
    Engine::NotCopied<std::vector<Core::EventConnection>> clicks_;
};

}  // namespace Tovak::Application::Views
