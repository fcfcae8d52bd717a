#pragma once

#include <memory>
#include <vector>

#include "framework/images/IImageViewModel.h"
#include "framework/popups/PopUpTextView.h"
#include "liveops/contracts/IBingoHallViewModel.h"
#include "liveops/contracts/popups/LiveOpsPopUpViews.h"
#include "liveops/views/bingohall/BingoHallHeaderView.h"
#include "liveops/views/bingohall/BingoHallTrackItemView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/Label.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/tasks/Task.h"

namespace Tovak::Views {

// The bingo hall's track: the hall's logo, the rounds played, the hall's address, and one item per milestone
// (as many as the design has places: six). Reached milestones fill at once; after AnimateProgressDelay the
// current one's bar grows over a second to the share of its stretch already played. Claiming a milestone
// writes its index to the service and confirms, which opens its claim.
class BingoHallPopUpView : public Application::BingoHallPopUpView {
public:
    static constexpr float AnimateProgressDelay = 0.5f;
    static constexpr float AnimateProgressDuration = 1.0f;

    Engine::Ref<BingoHallHeaderView> _header;
    Engine::Ref<Engine::Label> _roundsText;
    Engine::Ref<Engine::Label> _addressText;
    // Filled by the template, in track order.
    std::vector<Engine::Ref<BingoHallTrackItemView>> _trackItemViews;

    void Init(Di::Optional<Application::IBingoHallViewModel> bingoHallViewModel,
              Di::Optional<Framework::IImageViewModel> imageViewModel) {
        bingoHallViewModel_ = std::move(bingoHallViewModel);
        imageViewModel_ = std::move(imageViewModel);
    }
    using Level = Di::Level<BingoHallPopUpView, Application::BingoHallPopUpView>;
    using Injection = Di::Method<&BingoHallPopUpView::Init>;
    using References =
        Engine::References<&BingoHallPopUpView::_header, &BingoHallPopUpView::_roundsText,
                           &BingoHallPopUpView::_addressText, &BingoHallPopUpView::_trackItemViews>;

    void SetData(const Api::BingoHallProgressResponse& progress) override;
    void OnClaimMilestone(std::int32_t milestoneIndex);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Tasks::Task<> SetProgressAndClaim(std::shared_ptr<const Api::BingoHallProgressResponse> progress);

    std::shared_ptr<Application::IBingoHallViewModel> bingoHallViewModel_;
    std::shared_ptr<Framework::IImageViewModel> imageViewModel_;
    Engine::NotCopied<Rx::SerialDisposable> iconRequest_;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
    Engine::RoutineId routine_ = 0;
};

}  // namespace Tovak::Views
