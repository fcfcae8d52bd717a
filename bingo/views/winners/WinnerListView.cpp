#include "bingo/views/winners/WinnerListView.h"

#include <algorithm>

#include "bingo/views/winners/WinnerItemModel.h"
#include "platform/engine/render/PicturesPaintedAhead.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::BingoClient {

namespace {

// The name colour's low level of the winners' lists.
constexpr int LowLevelPlayer = 5;
// The scrolled share below which the list counts as standing at its first rows.
constexpr float AtTopShare = 0.05f;

}  // namespace

WinnerListView::WinnerListView() = default;

WinnerListView::WinnerListView(Framework::ListParams parameters) : ListAdapter(std::move(parameters)) {}

WinnerListView::WinnerListView(const WinnerListView& other)
    : ListAdapter(other), _placeholder(other._placeholder) {}

WinnerListView::~WinnerListView() = default;

void WinnerItemViewsHolder::CollectViews() {
    ItemViewsHolder::CollectViews();
    _winnerView = Root()->Object().GetComponentInChildren<TopWinnerView>(true);
    if (TopWinnerView* view = _winnerView.Get()) {
        view->ProfileAvatarView::Init(_imageViewModel);
        view->AFrameView::Init(_unlockablesService);
    }
}

void WinnerItemViewsHolder::UpdateFromModel(const WinnerItemModel& model) {
    if (TopWinnerView* view = _winnerView.Get()) {
        view->SetData(model.BingoCall, LowLevelPlayer);
    }
}

void WinnerListView::OnStart() {
    Data = std::make_unique<Framework::ListData<WinnerItemModel>>(*this, true);
    ListAdapter::OnStart();
    if (_placeholder) {
        _placeholder->SetActive(false);
    }
    // The rows come in at each round's end, all at once: the row template's pictures are painted ahead.
    if (const Engine::RectTransform* row = Parameters().itemPrefab.Get()) {
        Engine::PaintPicturesAhead(row->Object());
    }
}

std::unique_ptr<WinnerItemViewsHolder> WinnerListView::CreateViewsHolder(int itemIndex) {
    return MakeHolderFromPrefab(itemIndex,
                                std::make_unique<WinnerItemViewsHolder>(ImageViewModel, UnlockablesService));
}

void WinnerListView::UpdateViewsHolder(WinnerItemViewsHolder& holder) {
    holder.UpdateFromModel((*Data)[holder.ItemIndex]);
}

void WinnerListView::AddItem(const Api::BingoCall& call) {
    if (!Data) {
        return;
    }
    // Where the list stands is read before the change: an insert keeps the rows in sight in place, which
    // moves the offset by a row.
    const float maxOffset = MaxContentOffset();
    const bool atTop = maxOffset <= 0 || ContentOffset() / maxOffset < AtTopShare;
    const std::vector<WinnerItemModel>& models = Data->List();
    const auto same = std::find_if(models.begin(), models.end(), [&](const WinnerItemModel& model) {
        return model.BingoCall.place() == call.place();
    });
    if (same != models.end()) {
        Data->RemoveOne(static_cast<int>(same - models.begin()));
    }
    // A place below every listed one goes at the end.
    const auto lower = std::find_if(models.begin(), models.end(), [&](const WinnerItemModel& model) {
        return model.BingoCall.place() < call.place();
    });
    Data->InsertOne(static_cast<int>(lower - models.begin()), WinnerItemModel{call});
    if (!Data->Empty() && atTop) {
        RequestSmoothScrollTo(0);
    }
}

void WinnerListView::Clear() {
    if (Data && !Data->Empty()) {
        Data->Clear();
    }
}

void WinnerListView::RequestSmoothScrollTo(int index, std::function<void()> onDone) {
    if (index < 0 || !Data || Data->Count() <= index) {
        return;
    }
    SmoothScrollTo(index, SmoothScrollSeconds, 0.5f, 0.5f, std::move(onDone));
}

}  // namespace Tovak::BingoClient
