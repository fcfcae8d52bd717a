/*
 * Runs the opening of the moments album as one asynchronous chain: album data, then the art
 * catalogue, then the title art, which the pop-up waits for. The loaded catalogue and art are held
 * in members and have to be given back, so they are replaced only through the two release helpers.
 * Each callback carries a token of alive_, which Dispose kills, and checks it before it touches
 * the loader. The pop-up is held as a raw pointer, so a second token, taken from the pop-up
 * itself, tells whether that pointer may still be used.
 */
#include "collections/moments/MomentsAlbumLoader.h"

#include <optional>
#include <utility>

#include "collections/contracts/IMomentsViewModel.h"
#include "collections/contracts/MomentsAlbum.h"
#include "collections/contracts/popups/CollectionsPopUpViews.h"
#include "collections/contracts/popups/ICollectionsPopUps.h"
#include "framework/assets/AssetLoadingHelper.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/logging/Log.h"
#include "protocol/api/MomentsAlbumResponse.pb.h"

namespace Tovak::Application {

using Framework::Log;

MomentsAlbumLoader::MomentsAlbumLoader(
    std::shared_ptr<Framework::IApplicationService> applicationService,
    std::shared_ptr<ICollectionsPopUps> overlayPopUpViewModel,
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> transparentLoadingScreenViewModel,
    std::shared_ptr<IMomentsViewModel> momentsViewModel)
    : _applicationService(std::move(applicationService)),
      _overlayPopUpViewModel(std::move(overlayPopUpViewModel)),
      _transparentLoadingScreenViewModel(std::move(transparentLoadingScreenViewModel)),
      _momentsViewModel(std::move(momentsViewModel)) {}

MomentsAlbumLoader::~MomentsAlbumLoader() = default;

// The token is killed first, so a load that finishes later gives its asset back instead of storing
// it in a loader that has already released everything.
void MomentsAlbumLoader::Dispose() {
    alive_.Kill();
    ClearAlbumTitle();
    ReleaseCatalogue();
    AService::Dispose();
}

// Also runs with nothing held, for example before the first load, and then passes a null pointer
// to ReleaseAsset. Resetting the member keeps a second call from releasing the same art twice.
void MomentsAlbumLoader::ClearAlbumTitle() {
    Framework::AssetLoadingHelper::ReleaseAsset(_albumTitle);
    _albumTitle = nullptr;
}

void MomentsAlbumLoader::ReleaseCatalogue() {
    Framework::AssetLoadingHelper::ReleaseAsset(_momentsData);
    _momentsData = nullptr;
}

Rx::Observable<Rx::Unit> MomentsAlbumLoader::LoadAlbumTitle(const std::string& albumId) {
    const Core::LivenessToken alive = alive_.Token();
    // Deferred, so nothing is released or loaded until someone subscribes, and each subscription
    // starts a load of its own.
    return Rx::Observable<>::Defer([this, alive, albumId] {
        if (!alive) {
            return Rx::Observable<>::Empty<Rx::Unit>();
        }
        // The old art goes before the new load starts. If the new album has no art or the load
        // fails, AlbumTitle() is null and not the previous album's title.
        ClearAlbumTitle();
        return Framework::AssetLoadingHelper::LoadAsset<MomentsData>(_momentsDataReference)
            .SelectMany([this, alive, albumId](const std::shared_ptr<MomentsData>& catalogue) {
                // Loaded too late for anyone to hold it, so this reference is given back here and
                // the chain ends without a value.
                if (!alive) {
                    Framework::AssetLoadingHelper::ReleaseAsset(catalogue);
                    return Rx::Observable<>::Empty<Rx::Unit>();
                }
                // The catalogue held before is given back, so that loading it again keeps one reference.
                ReleaseCatalogue();
                _momentsData = catalogue;
                // An empty id, a null catalogue and an album that is not listed all end up as no
                // title. The load still succeeds with a unit, so the album opens without art.
                const std::optional<std::string> title = albumId.empty() || catalogue == nullptr
                                                             ? std::nullopt
                                                             : catalogue->GetAlbumTitleReferenceById(albumId);
                if (!title) {
                    return Rx::Observable<>::ReturnUnit();
                }
                return Framework::AssetLoadingHelper::LoadAsset<Engine::SceneTemplate>(*title).Select(
                    [this, alive](const std::shared_ptr<Engine::SceneTemplate>& art) {
                        if (alive) {
                            // Another LoadAlbumTitle may have stored its art while this one was
                            // loading, and overwriting it would lose that reference without
                            // releasing it.
                            ClearAlbumTitle();
                            _albumTitle = art;
                        } else {
                            Framework::AssetLoadingHelper::ReleaseAsset(art);
                        }
                        return Rx::Unit{};
                    });
            });
    });
}

// Takes the loading screen away before it asks for the error pop-up. A failure of that pop-up is
// only logged, so one error doesn't lead to another pop-up.
void MomentsAlbumLoader::ShowError(const char* context) {
    _transparentLoadingScreenViewModel->SetLoadingScreenActive(false);
    if (GenericPopUpViewModel) {
        DisposeWithService->Add(
            GenericPopUpViewModel
                ->ShowErrorPopUp(Framework::GenericErrorPopupId::SomethingWentWrong, {context})
                .Subscribe([](Rx::Unit) {}, [](std::exception_ptr error) { Log::Error(std::move(error)); }));
    }
}

// The album id is ignored: it is the view model's current album that opens. No error handler is
// needed for failures in the chain, as ShowAlbum catches them and ends with a unit.
void MomentsAlbumLoader::Open(const std::string&) {
    DisposeWithService->Add(ShowAlbum().Subscribe([](Rx::Unit) {}));
}

Rx::Observable<Rx::Unit> MomentsAlbumLoader::ShowAlbum() {
    const Core::LivenessToken alive = alive_.Token();
    return Rx::Observable<>::Defer([this, alive] {
        if (!alive) {
            return Rx::Observable<>::ReturnUnit();
        }
        _transparentLoadingScreenViewModel->SetLoadingScreenActive(true);
        // The album is asked for at once and opens with its data and title art: what the player asked for
        // comes before any pop-up asked for while they are fetched.
        Rx::Observable<Rx::Unit> ready =
            _momentsViewModel->FetchAlbumData().SelectMany([this, alive](Rx::Unit) {
                if (!alive) {
                    return Rx::Observable<>::Empty<Rx::Unit>();
                }
                // Read only after the fetch has emitted. Without an album the empty id makes
                // LoadAlbumTitle finish without art.
                const std::shared_ptr<MomentsAlbum> album = _momentsViewModel->Album();
                return LoadAlbumTitle(album ? album->Id : std::string());
            });
        return _overlayPopUpViewModel
            ->ShowMomentsAlbumPopup(
                std::move(ready),
                [this, alive](AMomentsAlbumPopupView& popup) {
                    if (!alive) {
                        return;
                    }
                    _popup = &popup;
                    _popupAlive = popup.Token();
                    // The loader forgets its pop-up when the pop-up closes, and lets the title art go.
                    popup.SetDoOnClose([this, alive, closing = &popup] {
                        if (!alive) {
                            return;
                        }
                        ClearAlbumTitle();
                        // Only the pop-up on record is forgotten. If a newer one has taken its
                        // place, the pointer and token of the newer one stay.
                        if (_popup == closing) {
                            _popup = nullptr;
                            _popupAlive = Core::LivenessToken();
                        }
                    });
                    popup.SetData(_momentsViewModel->Album(),
                                  _applicationService->State() == Framework::ApplicationState::Lobby);
                    // The title can be read here because the pop-up opens on the ready chain,
                    // whose last step stored it.
                    popup.SetTitle(AlbumTitle());
                })
            .Take(1)
            .Catch([this, alive](std::exception_ptr error) {
                Log::Error("[MomentsAlbumLoader] the album could not be opened", std::move(error));
                if (alive) {
                    ShowError("MomentsAlbumLoader -> Open");
                }
                return Rx::Observable<>::ReturnUnit();
            })
            .FirstOrDefault(Rx::Unit{})
            .DoOnCompleted([this, alive] {
                // FirstOrDefault supplies a unit when the chain ended empty, so completion is
                // reached on that path too and the loading screen doesn't stay up.
                if (alive) {
                    _transparentLoadingScreenViewModel->SetLoadingScreenActive(false);
                }
            });
    });
}

// Starts at once, unlike ShowAlbum. The title is loaded before the album is requested, so
// AlbumTitle() already belongs to the past album when the pop-up gets both.
void MomentsAlbumLoader::OpenPastAlbum(const std::string& albumId) {
    const Core::LivenessToken alive = alive_.Token();
    _transparentLoadingScreenViewModel->SetLoadingScreenActive(true);
    DisposeWithService->Add(
        LoadAlbumTitle(albumId)
            .SelectMany([this, alive, albumId](Rx::Unit) {
                return alive ? _momentsViewModel->GetPastAlbum(albumId)
                             : Rx::Observable<>::Empty<std::shared_ptr<Api::MomentsAlbumResponse>>();
            })
            .Subscribe(
                [this, alive](const std::shared_ptr<Api::MomentsAlbumResponse>& album) {
                    // The player may have closed the pop-up during the two loads; the result is
                    // then dropped.
                    if (alive && _popup != nullptr && _popupAlive) {
                        _popup->ShowPastAlbum(album, AlbumTitle());
                    }
                },
                [this, alive](std::exception_ptr error) {
                    Log::Error("[MomentsAlbumLoader] the past album could not be opened", std::move(error));
                    if (alive) {
                        ShowError("");
                    }
                },
                [this, alive] {
                    // Covers success only, as an observable that fails does not complete. On
                    // failure ShowError takes the loading screen away.
                    if (alive) {
                        _transparentLoadingScreenViewModel->SetLoadingScreenActive(false);
                    }
                }));
}

// The members are cleared before the pop-up is told to close, so its close handler no longer finds
// itself on record. The handler may already have released the title art by the time the last line
// runs, which then works on a null pointer.
void MomentsAlbumLoader::Close() {
    AMomentsAlbumPopupView* popup = _popup;
    const bool open = popup != nullptr && _popupAlive;
    _popup = nullptr;
    _popupAlive = Core::LivenessToken();
    if (open) {
        popup->Close();
    }
    ReleaseCatalogue();
    ClearAlbumTitle();
}

}  // namespace Tovak::Application
