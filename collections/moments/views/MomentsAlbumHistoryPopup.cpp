/*
 * Fills the past albums pop-up and turns a tap on a cell into a request to the album loader. The
 * pop-up's start calls StartHistory on the grid, which lays out the list and then requests the
 * history once. The reply is put into data_, and the list binds its holders to those entries by
 * index. The grid's Init has to run before StartHistory, because the fetch quits without a view
 * model or a data list.
 */
#include "collections/moments/views/MomentsAlbumHistoryPopup.h"

#include <utility>
#include <vector>

#include "collections/moments/views/MomentsListFetch.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/api/MomentsAlbumsResponse.pb.h"

namespace Tovak::Application::Views {

// A cell.

void MomentsAlbumHistoryCellViewHolder::CollectViews() {
    ItemViewsHolder::CollectViews();
    Engine::SceneObject* views = Root()->Object().Find("Views");
    // Without a "Views" child the references stay empty and the cell takes no taps.
    if (views == nullptr) {
        return;
    }
    _button = views->GetComponent<Engine::Button>();
    if (Engine::SceneObject* name = views->Find("TMP_Name")) {
        _name = name->GetComponent<Engine::Label>();
    }
    _momentsSetViewsHolder = views->GetComponent<MomentsSetLogoViewsHolder>();
    if (_button) {
        // The handler reads _albumId at the tap, not now, so a cell bound to another album later
        // opens that one without a new connection.
        tap_ = _button->OnClick().Connect([this] {
            if (_momentsAlbumLoader) {
                _momentsAlbumLoader->OpenPastAlbum(_albumId);
            }
        });
    }
}

void MomentsAlbumHistoryCellViewHolder::UpdateFromModel(const Api::MomentsShortAlbumResponse& model) {
    _albumId = model.album_id();
    bool logo = false;
    // Without a logos component `logo` stays false, and the name is shown instead.
    if (MomentsSetLogoViewsHolder* logos = _momentsSetViewsHolder.Get()) {
        logos->ShowLogo(_albumId);
        logo = logos->HasLogo(_albumId);
    }
    if (_name) {
        // Escaped so that markup characters in a name appear as text and do not format the label.
        _name->SetText(Engine::RichText::Escape(model.display_name()));
        _name->Object().SetActive(!logo);
    }
}

// The grid.

MomentsAlbumHistoryGridAdapter::MomentsAlbumHistoryGridAdapter(const MomentsAlbumHistoryGridAdapter& other)
    : ListAdapter(other), _emptyListInfo(other._emptyListInfo), _cell(other._cell) {}

void MomentsAlbumHistoryGridAdapter::Init(
    std::shared_ptr<IMomentsViewModel> momentsViewModel,
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> transparentLoadingScreen,
    std::shared_ptr<IMomentsAlbumLoader> momentsAlbumLoader) {
    _momentsViewModel = std::move(momentsViewModel);
    _transparentLoadingScreen = std::move(transparentLoadingScreen);
    _momentsAlbumLoader = std::move(momentsAlbumLoader);
    // A repeated Init keeps the list and the albums already in it; only the services are replaced.
    if (!data_) {
        data_ = std::make_unique<Framework::ListData<Api::MomentsShortAlbumResponse>>(*this, true);
    }
    ShowEmptyInfo(false);
}

void MomentsAlbumHistoryGridAdapter::ShowEmptyInfo(bool shown) {
    if (_emptyListInfo) {
        _emptyListInfo->SetActive(shown);
    }
}

void MomentsAlbumHistoryGridAdapter::OnStart() {
    // The prefab must be in the parameters before the base starts. StartHistory sets it too, so
    // either of the two may run first.
    Parameters().itemPrefab = _cell;
    ListAdapter::OnStart();
}

void MomentsAlbumHistoryGridAdapter::OnDestroy() {
    // Replacing the running fetch with an empty disposable ends it before the base takes the list
    // down.
    _historyFetchDisposable->Set(Rx::Disposable());
    ListAdapter::OnDestroy();
}

void MomentsAlbumHistoryGridAdapter::StartHistory() {
    Parameters().itemPrefab = _cell;
    ListAdapterBase::Init();
    if (!fetched_) {
        FetchHistory();
    }
}

std::unique_ptr<MomentsAlbumHistoryCellViewHolder> MomentsAlbumHistoryGridAdapter::CreateViewsHolder(
    int itemIndex) {
    auto holder = std::make_unique<MomentsAlbumHistoryCellViewHolder>();
    holder->Init(_momentsAlbumLoader);
    return MakeHolderFromPrefab(itemIndex, std::move(holder));
}

void MomentsAlbumHistoryGridAdapter::UpdateViewsHolder(MomentsAlbumHistoryCellViewHolder& holder) {
    // An index outside the data leaves the cell as it is.
    if (data_ && holder.ItemIndex >= 0 && holder.ItemIndex < data_->Count()) {
        holder.UpdateFromModel((*data_)[holder.ItemIndex]);
    }
}

void MomentsAlbumHistoryGridAdapter::FetchHistory() {
    if (!_momentsViewModel || !data_) {
        return;
    }
    // Set when the request goes out, not when the reply comes, so a second StartHistory during the
    // wait sends nothing. The early return above leaves it false, so a call made before Init does
    // not use up the one fetch.
    fetched_ = true;
    const Core::LivenessToken alive = Token();
    _historyFetchDisposable->Set(FetchBehindLoader<std::shared_ptr<Api::MomentsAlbumsResponse>>(
        _transparentLoadingScreen, data_->Empty(), _momentsViewModel->GetAlbumsHistory(),
        [this, alive](const std::shared_ptr<Api::MomentsAlbumsResponse>& reply) {
            // The reply may come after the grid is gone; the token is tested before any member is
            // touched.
            if (!alive.IsAlive()) {
                return;
            }
            if (reply != nullptr && !reply->albums().empty()) {
                // Appends behind what is there: with 0 entries and 12 albums in the reply, they go
                // in at index 0.
                data_->InsertItems(data_->Count(), {reply->albums().begin(), reply->albums().end()});
            } else {
                // A null or empty reply shows the empty notice only if no album is listed already.
                ShowEmptyInfo(data_->Empty());
            }
        }));
}

// The pop-up.

void MomentsAlbumHistoryPopup::OnStart() {
    APopUpView::OnStart();
    if (_historyView) {
        _historyView->StartHistory();
    }
}

void MomentsAlbumHistoryPopup::Close() {
    // The whole album closes, everything in it with it: the player goes back to the lobby.
    if (_momentsAlbumLoader) {
        _momentsAlbumLoader->Close();
    } else {
        APopUpView::Close();
    }
}

}  // namespace Tovak::Application::Views
