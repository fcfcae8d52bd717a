#pragma once

#include <functional>
#include <memory>

#include "bingo/views/winners/HostWinnerItemView.h"
#include "bingo/views/winners/IWinnerList.h"
#include "framework/contracts/IUnlockablesService.h"
#include "framework/images/IImageViewModel.h"
#include "framework/list/ListAdapter.h"
#include "framework/list/ListData.h"

namespace Tovak::BingoClient {

// A row's call (WinnerItemModel.h): whole only where a unit reads the rows.
struct WinnerItemModel;

// One visible row of the winners list: its TopWinnerView, handed the image and unlockables services.
class WinnerItemViewsHolder : public Framework::ItemViewsHolder {
public:
    WinnerItemViewsHolder(std::shared_ptr<Framework::IImageViewModel> imageViewModel,
                          std::shared_ptr<Framework::IUnlockablesService> unlockablesService)
        : _imageViewModel(std::move(imageViewModel)), _unlockablesService(std::move(unlockablesService)) {}

    TopWinnerView* WinnerView() const { return _winnerView.Get(); }

    void CollectViews() override;
    void UpdateFromModel(const WinnerItemModel& model);

private:
    Engine::Ref<TopWinnerView> _winnerView;
    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;
    std::shared_ptr<Framework::IUnlockablesService> _unlockablesService;
};

// The round's winners in a recycling list, from the highest place down; a place that comes again replaces
// its row. While the list stands at its first rows, each addition scrolls smoothly to the top.
class WinnerListView : public Framework::ListAdapter<Framework::ListParams, WinnerItemViewsHolder>,
                       public IWinnerList {
public:
    static constexpr float SmoothScrollSeconds = 0.25f;

    WinnerListView();
    explicit WinnerListView(Framework::ListParams parameters);
    WinnerListView(const WinnerListView& other);
    ~WinnerListView() override;

    Engine::Ref<Engine::SceneObject> _placeholder;
    using Level = Di::Level<WinnerListView>;
    using References = Engine::References<&WinnerListView::_placeholder>;

    void Init(Di::Optional<Framework::IImageViewModel> imageViewModel,
              Di::Optional<Framework::IUnlockablesService> unlockablesService) {
        ImageViewModel = std::move(imageViewModel);
        UnlockablesService = std::move(unlockablesService);
    }
    using Injection = Di::Method<&WinnerListView::Init>;

    std::shared_ptr<Framework::IImageViewModel> ImageViewModel;
    std::shared_ptr<Framework::IUnlockablesService> UnlockablesService;
    // Made when the list starts.
    std::unique_ptr<Framework::ListData<WinnerItemModel>> Data;

    void AddItem(const Api::BingoCall& call) override;
    void Clear() override;
    // Brings the row's middle to the viewport's middle in 0.25 s; nothing out of range.
    void RequestSmoothScrollTo(int index, std::function<void()> onDone = {});

protected:
    void OnStart() override;
    std::unique_ptr<WinnerItemViewsHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(WinnerItemViewsHolder& holder) override;
};

}  // namespace Tovak::BingoClient
