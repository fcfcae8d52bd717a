/*
 * Fills one league row from a leaderboard item and manages how rows are borrowed from and returned
 * to their pools. SetData writes the texts, colour, decoration and reward, and leaves the picture
 * in its waiting state; ShowFaceOf then picks where the picture comes from and hands it to
 * SetFaceImage, which owns the handle and its running load. Rows are reused, so each step
 * overwrites or switches off what the previous item left behind.
 */
#include "room/views/leagues/LeaderboardPlaceItemView.h"

#include <utility>

#include "app/contracts/IPlayerViewModel.h"
#include "framework/logging/Log.h"
#include "framework/ui/FittedName.h"
#include "framework/utils/NumericUtils.h"
#include "framework/utils/SceneObjectExtensions.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/Observable.h"
#include "protocol/common/LeaderboardItem.pb.h"
#include "room/views/leagues/LeagueKit.h"

namespace Tovak::Application::Views {

// Takes the first range that contains the place, so where two ranges overlap the earlier one in
// the list decides the colour.
Engine::Color PlaceTextColorOf(const std::vector<LeaderboardPlaceGraphics>& graphics, int place,
                               Engine::Color fallback) {
    for (const LeaderboardPlaceGraphics& range : graphics) {
        if (range.Contains(place)) {
            return range.PlaceTextColor;
        }
    }
    return fallback;
}

namespace {

// A pooled row remembers the parent it was made under, the pool's root, and goes back there; a row whose
// list is being destroyed goes with it.
void TakeOut(Engine::SceneObject& row, Engine::Ref<Engine::SceneObject>& poolParent) {
    // Read on the first spawn only, while the row still sits under the pool's root; later the list
    // may have moved it elsewhere.
    if (!poolParent) {
        poolParent = row.Parent();
    }
    row.SetAsLastSibling();
}

void GiveBack(Engine::SceneObject& row, const Engine::Ref<Engine::SceneObject>& poolParent) {
    // Does nothing when the root is gone or the row is already destroyed, as happens during scene
    // teardown.
    if (Engine::SceneObject* parent = poolParent.Get(); parent != nullptr && !row.IsDestroyed()) {
        row.SetParent(parent, false);
    }
}

}  // namespace

void LeaderboardPlaceItemView::Pool::OnSpawned(LeaderboardPlaceItemView& row) {
    TakeOut(row.Object(), row._poolParent);
}

void LeaderboardPlaceItemView::Pool::OnDespawned(LeaderboardPlaceItemView& row) {
    GiveBack(row.Object(), row._poolParent);
}

void LeaderboardEmptyPlaceItemView::Pool::OnSpawned(LeaderboardEmptyPlaceItemView& row) {
    TakeOut(row.Object(), row._poolParent);
}

void LeaderboardEmptyPlaceItemView::Pool::OnDespawned(LeaderboardEmptyPlaceItemView& row) {
    GiveBack(row.Object(), row._poolParent);
}

void LeaderboardPlaceItemView::OnCreate() {
    if (_place) {
        // Must be read before the first SetData, which overwrites the label's colour; read later
        // it could be some range's colour, not the row's own.
        _ownPlaceColor = _place->Color();
    }
}

void LeaderboardPlaceItemView::SetData(const Api::LeaderboardItem& item) {
    const int place = item.place();
    if (_place) {
        _place->SetText(std::to_string(place));
        // A place outside every range keeps the row's own colour.
        _place->SetColor(PlaceTextColorOf(_placeGraphics, place, _ownPlaceColor));
    }
    // Goes through all ranges, not just the matching one, so the decoration of the place this row
    // showed before is switched off.
    for (const LeaderboardPlaceGraphics& range : _placeGraphics) {
        Framework::SafeSetActive(range.Graphics, range.Contains(place));
    }
    if (_name) {
        _name->SetRichText(true);
        auto* box = static_cast<Engine::RectTransform*>(&_name->Object().Transform());
        _name->SetText(Framework::FittedName(*_name, item.name(), box->Rect().width));
    }
    if (_avatar) {
        // The old face is hidden and the loading mark shown until SetFaceImage or ShowFaceOf is
        // called; SetData alone leaves the row waiting.
        _avatar->Object().SetActive(false);
    }
    Framework::SafeSetActive(_loading, true);
    if (_score) {
        _score->SetText(Framework::NumericUtils::CreditFormat(static_cast<float>(item.score())));
    }
    if (_reward) {
        _reward->SetPayout(std::vector<Api::RewardItem>(item.place_reward().begin(), item.place_reward().end()));
    }
}

void LeaderboardPlaceItemView::SetFaceImage(std::shared_ptr<Framework::IImageHandle> handle) {
    // The new handle is stored before the old one is released, so the member never refers to a
    // released handle.
    std::shared_ptr<Framework::IImageHandle> previous = std::exchange(_faceImageHandle, std::move(handle));
    if (previous) {
        previous->Release();
    }
    if (!_avatar) {
        return;
    }
    // Drops the load still running for the previous picture, so a late answer cannot put the wrong
    // face on this row.
    _faceImageLoading->Set(Rx::Disposable());
    if (!_faceImageHandle) {
        Framework::SafeSetActive(_loading, false);
        return;
    }
    Framework::SafeSetActive(_loading, true);
    // The callback holds its own reference, so the handle object outlives a later exchange of the
    // member while the load runs.
    std::shared_ptr<Framework::IImageHandle> loading = _faceImageHandle;
    _faceImageLoading->Set(loading->Load()
                               .Finally([this] { Framework::SafeSetActive(_loading, false); })
                               .Subscribe([this, loading](Rx::Unit) {
                                   // A load can finish without a usable picture; the avatar then
                                   // stays as it was, and Finally has the loading mark hidden.
                                   if (!loading->IsLoaded() || loading->Texture() == nullptr) {
                                       return;
                                   }
                                   _avatar->SetIcon(loading->Sprite());
                                   _avatar->Object().SetActive(true);
                               }));
}

void LeaderboardPlaceItemView::ShowFaceOf(const Api::LeaderboardItem& item,
                                          Framework::IImageViewModel* images,
                                          const IPlayerViewModel* player) {
    // Only the player's own item without a picture address, with the player model at hand, goes on
    // to the local picture. Other items go through the image model, and without one the null
    // handle just ends the loading state.
    if (!item.is_current_user() || !item.profile_image().empty() || player == nullptr) {
        SetFaceImage(images != nullptr ? images->RequestImageByHandle(item.profile_image()) : nullptr);
        return;
    }
    // Releases the held handle and cancels its load first, so that load cannot later replace the
    // icon set below.
    SetFaceImage(nullptr);
    if (!_avatar) {
        return;
    }
    // A player who has none yet shows the face of a sender without a picture, as the chat does.
    std::shared_ptr<Engine::Sprite> picture = player->ProfileImage();
    _avatar->SetIcon(picture != nullptr ? std::move(picture) : LeagueKit::NoPictureSprite());
    _avatar->Object().SetActive(true);
}

void LeaderboardPlaceItemView::OnDestroy() {
    // The load is dropped before its handle is released, because its callbacks use this row.
    _faceImageLoading->Dispose();
    if (_faceImageHandle) {
        std::exchange(_faceImageHandle, nullptr)->Release();
    }
}

}  // namespace Tovak::Application::Views
