#pragma once

#include <memory>
#include <optional>

#include "framework/popups/PopUpTextView.h"
#include "liveops/contracts/IBingoHallViewModel.h"
#include "liveops/contracts/popups/LiveOpsPopUpViews.h"
#include "liveops/views/bingohall/BingoHallHeaderView.h"
#include "platform/core/DateTime.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Views {

// The code of a prize being claimed, to show at the hall: the code, the time it still runs on a bar that is
// full at CodeUpdateIntervalSeconds left and a "1m 30s" label, ticking every second, and a refresh of the
// code every 5 s that closes the pop-up once the hall has validated it (a failed refresh closes it too).
// Past its end the countdown keeps its last values until a refresh brings a new end time.
class BingoHallRewardClaimPopUpView : public Application::BingoHallRewardClaimPopUpView {
public:
    static constexpr int CodeUpdateIntervalSeconds = 120;
    static constexpr double RefreshSeconds = 5;

    Engine::Ref<BingoHallHeaderView> _header;
    Engine::Ref<Engine::Label> _codeText;
    Engine::Ref<Engine::Label> _countdownText;
    // A filled image.
    Engine::Ref<Engine::Image> _countdownImage;

    void Init(Di::Optional<Application::IBingoHallViewModel> bingoHallViewModel) {
        bingoHallViewModel_ = std::move(bingoHallViewModel);
    }
    using Level = Di::Level<BingoHallRewardClaimPopUpView, Application::BingoHallRewardClaimPopUpView>;
    using Injection = Di::Method<&BingoHallRewardClaimPopUpView::Init>;
    using References =
        Engine::References<&BingoHallRewardClaimPopUpView::_header, &BingoHallRewardClaimPopUpView::_codeText,
                           &BingoHallRewardClaimPopUpView::_countdownText,
                           &BingoHallRewardClaimPopUpView::_countdownImage>;

    void SetData(const Api::BingoHallCodeResponse& code) override;

protected:
    void OnDestroy() override;

private:
    void FetchBingoHallCode(std::int32_t milestoneIndex);
    void StartTimer(const Api::BingoHallCodeResponse* code);
    void UpdateTimer();
    void StopTimer();
    void ShowCode();

    std::shared_ptr<Application::IBingoHallViewModel> bingoHallViewModel_;
    std::optional<Core::DateTime> endTime_;
    Engine::NotCopied<Rx::SerialDisposable> refresh_;
    Engine::NotCopied<Rx::SerialDisposable> countdown_;
    // Refreshes still running when a later tick came; the later completion wins.
    Engine::NotCopied<Rx::SerialDisposable> fetch_;
};

}  // namespace Tovak::Views
