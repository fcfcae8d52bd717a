#pragma once

#include <memory>
#include <string>

#include "liveops/views/pulltab/PullTabDragHandler.h"
#include "liveops/views/pulltab/PullTabRowCompleteVfx.h"
#include "platform/core/Event.h"
#include "platform/core/Liveness.h"
#include "platform/core/TimeSpan.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "protocol/common/PullTabRow.pb.h"

namespace Tovak::Api {
class PullTabRowRevealResponse;
}  // namespace Tovak::Api

namespace Tovak::Application {
class IPullTabPartyViewModel;
}  // namespace Tovak::Application

namespace Tovak::Views {

class PullTabBoneController;
class PullTabPartyPopupView;

// One row of a pull-tab card: three symbols under a paper strip torn by a leftward drag. The strip bends
// with the drag; letting go at half the strip or more tears it and asks the service to reveal the row (the
// practice card's locally), letting go earlier lets it fall back. Only one row in the application is dragged
// at a time, and a drag idle for 3 s is cancelled. A reveal that ends without an answer bends the strip back
// to be torn again. A won reveal plays the completion (PlaysCompleteAnimation) and, when a symbol is the
// jackpot, the pop-up's big reward pop-up; the reveal that opens the card's last row publishes
// CardCompletedWithWin. Main thread only.
class PullTabRowItemView {
public:
    static constexpr Core::TimeSpan DragTimeoutDuration = Core::TimeSpan(30'000'000);
    // The completion effect's length with its defaults: the fill's 0.6 s, then the check mark's 0.78 s.
    static constexpr double CompleteAnimationSeconds = 1.38;

    PullTabRowItemView(std::shared_ptr<Application::IPullTabPartyViewModel> viewModel,
                       std::unique_ptr<PullTabDragHandler> dragHandler, PullTabBoneController& rotator);
    ~PullTabRowItemView();
    PullTabRowItemView(const PullTabRowItemView&) = delete;
    PullTabRowItemView& operator=(const PullTabRowItemView&) = delete;

    // Shows the row of the card; a reveal in flight for the row shown before is no longer heard.
    void Bind(const std::string& cardId, const Api::PullTabRow& row);
    // One value after the reveal that opens the card's last row: true when it won.
    Rx::Observable<bool> CardCompletedWithWin() const { return cardCompletedWithWin_; }
    // The row as the reveal's answer leaves it (open, with the server's symbols).
    Rx::Observable<Api::PullTabRow> Revealed() const { return revealed_; }
    void SetRotatorProgress(float progress);
    // The owning pop-up, which shows a won jackpot's big reward pop-up; none: no pop-up.
    void SetPopupReference(PullTabPartyPopupView* popup) { popup_ = popup; }
    // Gives back the active drag and cancels the gesture, as when the view is disabled.
    void OnDisabled();

    PullTabDragHandler& DragHandler() { return *dragHandler_; }
    float Progress() const;
    bool CanReveal() const { return canReveal_; }
    bool IsActiveDraggingRow() const { return activeDraggingRow_ == this; }
    bool ShowsCompletedWin() const { return showsCompletedWin_; }
    int CompleteAnimationsPlayed() const { return completeAnimationsPlayed_; }
    const PullTabRowCompleteVfx& CompleteVfx() const { return completeVfx_; }
    // The completion effect back to its start, as the card does once a card's end has shown.
    void ResetCompleteVfx() { completeVfx_.ResetState(); }
    const Api::PullTabRow& Row() const { return currentRow_; }
    static bool AnyRowDragged() { return activeDraggingRow_ != nullptr; }

private:
    void OnDragBegan(const DragBeginData& data);
    void OnDragProgressed(const DragProgressData& data);
    void OnDragEnded(const DragEndData& data);
    void OnRowRevealComplete(const Api::PullTabRowRevealResponse& response);
    // The reveal ended without an answer: the strip back to be torn again.
    void OnRevealUnanswered();
    void UpdateState();
    void RestartTimeout();
    void ReleaseActiveDrag();
    void CheckCardCompleted(bool won);

    static PullTabRowItemView* activeDraggingRow_;

    std::shared_ptr<Application::IPullTabPartyViewModel> viewModel_;
    std::unique_ptr<PullTabDragHandler> dragHandler_;
    PullTabBoneController& rotator_;
    PullTabPartyPopupView* popup_ = nullptr;
    bool canReveal_ = true;
    Api::PullTabRow currentRow_;
    std::string cardId_;
    bool showsCompletedWin_ = false;
    PullTabRowCompleteVfx completeVfx_;
    int completeAnimationsPlayed_ = 0;
    Rx::Subject<bool> cardCompletedWithWin_;
    Rx::Subject<Api::PullTabRow> revealed_;
    Rx::Disposable dragTimeoutDisposable_;
    Rx::Disposable rowRevealSubscription_;
    Rx::Disposable userRevealSubscription_;
    bool revealRegistered_ = false;
    Core::EventConnection began_;
    Core::EventConnection progressed_;
    Core::EventConnection ended_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Views
