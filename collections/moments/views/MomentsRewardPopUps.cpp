/*
 * Shows the payouts and artwork of two reward pop-ups, one for a completed set and one for a
 * completed album. The set's pop-up loads a catalogue, finds the album's logo art in it, places a
 * copy and picks the set's logo, and it releases both assets itself. The album's pop-up leaves
 * loading and releasing to the album loader and only places a copy of the title. In both, the
 * reward view plays the collect animation, and the load is disposed of before the base class is
 * destroyed.
 */
#include "collections/moments/views/MomentsRewardPopUps.h"

#include <exception>
#include <optional>
#include <utility>

#include "collections/moments/views/MomentsSetLogoViews.h"
#include "framework/assets/AssetLoadingHelper.h"
#include "framework/logging/Log.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application::Views {

namespace {

using Framework::AssetLoadingHelper;

// A copy of the art under the parent; its object.
Engine::SceneObject* PlaceCopy(Engine::SceneTemplate& art, Engine::SceneObject& parent) {
    // The parent is taken by reference, so callers test their holder first. The callback given to
    // Instantiate has nothing to set up, and the pointer returned does not own the copy.
    auto made = static_cast<Di::ISceneTemplate&>(art).Instantiate(Engine::HandleOf(parent).get(),
                                                                  [](Di::ISceneObject&) {});
    return Engine::SceneObject::From(made.get());
}

}  // namespace

// The set complete.

void MomentsSetCompletePopUpView::SetData(const std::string& setId, const std::string& albumId,
                                          const std::vector<Api::RewardItem>& payout) {
    // Both ids are needed: the album's finds the logo art in the catalogue, the set's picks one
    // logo inside it.
    if (setId.empty() || albumId.empty()) {
        Framework::Log::Error("AlbumId or SetId is null");
        return;
    }
    LoadLogo(setId, albumId);
    if (MomentsRewardView* view = _rewardView.Get()) {
        view->SetPayout(payout);
    }
}

void MomentsSetCompletePopUpView::LoadLogo(const std::string& setId, const std::string& albumId) {
    const Core::LivenessToken alive = Token();
    // The catalogue must arrive first, as it holds the reference of the second asset. The
    // operation is kept so that OnDestroy can end it at either stage.
    _loadOperation->Set(
        AssetLoadingHelper::LoadAsset<MomentsData>(_momentsDataHelper.MomentsData())
            .SelectMany([this, alive, albumId](const std::shared_ptr<MomentsData>& catalogue) {
                // A catalogue that arrives after the view is gone is released here and not stored,
                // since ReleaseArt has no later turn. The empty stream ends the chain without
                // reaching the logo handler.
                if (!alive) {
                    AssetLoadingHelper::ReleaseAsset(catalogue);
                    return Rx::Observable<>::Empty<std::shared_ptr<Engine::SceneTemplate>>();
                }
                // Art held from an earlier SetData is released before the members are overwritten,
                // or its references would be lost.
                ReleaseArt();
                _momentsData = catalogue;
                const std::optional<std::string> logos =
                    catalogue != nullptr ? catalogue->GetSetTitlesReferenceById(albumId) : std::nullopt;
                // No catalogue, or no entry for this album, ends the load quietly: no logo is
                // placed and no error is logged.
                if (!logos) {
                    return Rx::Observable<>::Empty<std::shared_ptr<Engine::SceneTemplate>>();
                }
                return AssetLoadingHelper::LoadAsset<Engine::SceneTemplate>(*logos);
            })
            .Subscribe(
                [this, alive, setId](const std::shared_ptr<Engine::SceneTemplate>& logos) {
                    if (!alive) {
                        AssetLoadingHelper::ReleaseAsset(logos);
                        return;
                    }
                    // Stored before the holder is tested, so the art is still released later when
                    // there is nowhere to place it.
                    _setTitlePrefab = logos;
                    Engine::SceneObject* holder = _logoViewsHolder.Get();
                    Engine::SceneObject* copy = logos && holder ? PlaceCopy(*logos, *holder) : nullptr;
                    if (copy == nullptr) {
                        return;
                    }
                    logo_ = copy;
                    if (auto* views = copy->GetComponent<MomentsSetLogoViewsHolder>()) {
                        views->ShowLogo(setId);
                    }
                },
                [](std::exception_ptr error) {
                    // A failure of either load ends up here, as an error in the first passes
                    // through SelectMany.
                    Framework::Log::Error("[MomentsSetCompletePopup] the set's logo could not be loaded",
                                          std::move(error));
                }));
}

void MomentsSetCompletePopUpView::ReleaseArt() {
    AssetLoadingHelper::ReleaseAsset(_setTitlePrefab);
    AssetLoadingHelper::ReleaseAsset(_momentsData);
    // Cleared after the release, so the next call, from a new load or from OnDestroy, does not
    // release the same art twice.
    _setTitlePrefab = nullptr;
    _momentsData = nullptr;
}

Rx::Observable<Rx::Unit> MomentsSetCompletePopUpView::PlayCollectAnimation() {
    MomentsRewardView* view = _rewardView.Get();
    // Without a reward view a unit is yielded at once, so the collecting does not wait for an
    // animation that never plays.
    return view != nullptr ? view->Collect() : Rx::Observable<>::ReturnUnit();
}

void MomentsSetCompletePopUpView::OnDestroy() {
    // The load is ended before the art is released; the other way round, a late result could store
    // new art after the release.
    _loadOperation->Dispose();
    ReleaseArt();
    MomentsSetCompletePopup::OnDestroy();
}

// The album complete.

void MomentsAlbumCompletePopUpView::SetData(const std::string& albumId) {
    if (albumId.empty() || _momentsAlbumLoader == nullptr) {
        return;
    }
    const Core::LivenessToken alive = Token();
    titleLoad_->Set(_momentsAlbumLoader->LoadAlbumTitle(albumId).Subscribe(
        [this, alive](Rx::Unit) {
            if (!alive) {
                return;
            }
            // The load yields only a signal, so the title itself is fetched from the loader, which
            // keeps ownership of it.
            const std::shared_ptr<Engine::SceneTemplate> art = _momentsAlbumLoader->AlbumTitle();
            if (art && _titleParent) {
                title_ = PlaceCopy(*art, *_titleParent);
            }
        },
        [](std::exception_ptr error) {
            Framework::Log::Error("[MomentsAlbumCompletePopup] the album's title could not be loaded",
                                  std::move(error));
        }));
    // The loader's close releases the art it loaded.
    SetDoOnClose([loader = _momentsAlbumLoader] { loader->Close(); });
}

void MomentsAlbumCompletePopUpView::SetPayout(const std::vector<Api::RewardItem>& payout) {
    if (MomentsRewardView* view = _rewardView.Get()) {
        view->SetPayout(payout);
    }
}

Rx::Observable<Rx::Unit> MomentsAlbumCompletePopUpView::PlayCollectAnimation() {
    MomentsRewardView* view = _rewardView.Get();
    return view != nullptr ? view->Collect() : Rx::Observable<>::ReturnUnit();
}

void MomentsAlbumCompletePopUpView::OnDestroy() {
    // Only the load is ended here; the title art is released through the close action set in
    // SetData, which holds its own share of the loader.
    titleLoad_->Dispose();
    MomentsAlbumCompletePopup::OnDestroy();
}

}  // namespace Tovak::Application::Views
