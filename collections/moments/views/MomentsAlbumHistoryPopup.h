/*
 * Declares the past albums pop-up in three layers: the pop-up starts the grid, the grid owns the
 * album data and makes the cells, and each cell passes its tap to the shared album loader. The
 * loader reaches the cells through the grid, which hands it to every holder it creates. Services
 * come in through the Init methods named by the Injection aliases, and these have to run before
 * the start methods that use them.
 */
#pragma once

#include <memory>
#include <string>

#include "collections/contracts/IMomentsAlbumLoader.h"
#include "collections/contracts/IMomentsViewModel.h"
#include "collections/moments/views/MomentsSetLogoViews.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/list/ListAdapter.h"
#include "framework/list/ListData.h"
#include "framework/popups/APopUpView.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/SerialDisposable.h"
#include "protocol/api/MomentsShortAlbumResponse.pb.h"

namespace Tovak::Application::Views {

// One past album's cell: its logo (or, for an album without one, its name) on a button at "Views" that opens
// the album through the loader.
class MomentsAlbumHistoryCellViewHolder final : public Framework::ItemViewsHolder {
public:
    using ItemViewsHolder::Init;
    // The using line above keeps the base overloads of Init callable, which this declaration would
    // otherwise hide.
    void Init(std::shared_ptr<IMomentsAlbumLoader> loader) { _momentsAlbumLoader = std::move(loader); }
    void CollectViews() override;
    // Can be called again for another album: it overwrites the id, the logo and the name, and
    // leaves the tap connection alone.
    void UpdateFromModel(const Api::MomentsShortAlbumResponse& model);
    // Drops the tap connection, whose handler captures this holder, before the holder goes away.
    void OnBeforeDestroy() override { tap_ = Core::EventConnection(); }

    Engine::Button* Button() const { return _button.Get(); }
    Engine::Label* Name() const { return _name.Get(); }
    MomentsSetLogoViewsHolder* Logos() const { return _momentsSetViewsHolder.Get(); }
    // Empty until the first UpdateFromModel.
    const std::string& AlbumId() const { return _albumId; }

private:
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Label> _name;
    Engine::Ref<MomentsSetLogoViewsHolder> _momentsSetViewsHolder;
    Core::EventConnection tap_;
    std::shared_ptr<IMomentsAlbumLoader> _momentsAlbumLoader;
    // The id the tap handler sends to the loader; it has to follow the album on show.
    std::string _albumId;
};

// The player's past albums, fetched once (no paging): the first fetch shows the loading screen at once.
class MomentsAlbumHistoryGridAdapter final
    : public Framework::ListAdapter<Framework::ListParams, MomentsAlbumHistoryCellViewHolder> {
public:
    using ListAdapter::ListAdapter;
    // Written by hand because the unique_ptr in data_ cannot be copied. A copy takes the list base
    // and the two scene references only; it has no data or services and fetched_ is false, so it
    // needs its own Init and makes its own fetch.
    MomentsAlbumHistoryGridAdapter(const MomentsAlbumHistoryGridAdapter& other);

    Engine::Ref<Engine::SceneObject> _emptyListInfo;
    Engine::Ref<Engine::RectTransform> _cell;
    using Level = Di::Level<MomentsAlbumHistoryGridAdapter>;
    using References = Engine::References<&MomentsAlbumHistoryGridAdapter::_emptyListInfo,
                                          &MomentsAlbumHistoryGridAdapter::_cell>;

    void Init(std::shared_ptr<IMomentsViewModel> momentsViewModel,
              std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> transparentLoadingScreen,
              std::shared_ptr<IMomentsAlbumLoader> momentsAlbumLoader);
    using Injection = Di::Method<&MomentsAlbumHistoryGridAdapter::Init>;

    // Lays the grid out and fetches the albums (the pop-up's start).
    void StartHistory();
    // Has no check of fetched_ itself: a direct call requests again and appends the reply to the
    // list. StartHistory is the guarded way in.
    void FetchHistory();

    // Null before Init; the grid keeps ownership.
    const Framework::ListData<Api::MomentsShortAlbumResponse>* Data() const { return data_.get(); }

protected:
    void OnStart() override;
    void OnDestroy() override;
    std::unique_ptr<MomentsAlbumHistoryCellViewHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(MomentsAlbumHistoryCellViewHolder& holder) override;
    // Forwards the list's notice to the cell, which is where the tap connection is held.
    void OnBeforeDestroyViewsHolder(MomentsAlbumHistoryCellViewHolder& holder) override {
        holder.OnBeforeDestroy();
    }

private:
    void ShowEmptyInfo(bool shown);

    // Built with a reference to this adapter, so it belongs to this one object and is not shared
    // with a copy.
    std::unique_ptr<Framework::ListData<Api::MomentsShortAlbumResponse>> data_;
    std::shared_ptr<IMomentsViewModel> _momentsViewModel;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> _transparentLoadingScreen;
    std::shared_ptr<IMomentsAlbumLoader> _momentsAlbumLoader;
    // True once a request has been sent, whatever its result.
    bool fetched_ = false;
    // Holds one fetch at a time: setting a new one disposes of the one before.
    Engine::NotCopied<Rx::SerialDisposable> _historyFetchDisposable;
};

// The past albums pop-up, offered in the lobby only. Its close closes the whole album through the loader,
// back to the lobby.
class MomentsAlbumHistoryPopup final : public Framework::APopUpView {
public:
    // May be empty; the pop-up then opens without starting any list.
    Engine::Ref<MomentsAlbumHistoryGridAdapter> _historyView;
    using Level = Di::Level<MomentsAlbumHistoryPopup, Framework::APopUpView>;
    using References = Engine::References<&MomentsAlbumHistoryPopup::_historyView>;

    // Without a loader the pop-up still works, but Close then shuts only the pop-up itself.
    void Init(std::shared_ptr<IMomentsAlbumLoader> momentsAlbumLoader) {
        _momentsAlbumLoader = std::move(momentsAlbumLoader);
    }
    using Injection = Di::Method<&MomentsAlbumHistoryPopup::Init>;

    void Close() override;

protected:
    void OnStart() override;

private:
    std::shared_ptr<IMomentsAlbumLoader> _momentsAlbumLoader;
};

}  // namespace Tovak::Application::Views
