#pragma once

#include <memory>

#include "framework/images/IImageViewModel.h"
#include "framework/popups/PopUpTextView.h"
#include "liveops/contracts/IBingoHallViewModel.h"
#include "liveops/contracts/popups/LiveOpsPopUpViews.h"
#include "liveops/views/bingohall/BingoHallHeaderView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Views {

// A milestone reached at the hall: the prize twice, the hall's icon, a title by the milestone's kind and a
// line naming the hall (its name escaped into the markup). Confirming collects and then opens the claim of
// the milestone's code; closing it otherwise collects and refreshes the track.
class BingoHallRewardPopUpView : public Application::BingoHallRewardPopUpView {
public:
    Engine::Ref<BingoHallHeaderView> _header;
    Engine::Ref<Engine::Label> _titleText;
    Engine::Ref<Engine::Label> _infoText;
    Engine::Ref<Engine::RawImage> _rewardImage;
    Engine::Ref<Engine::Label> _rewardText;
    Engine::Ref<Engine::Label> _rewardsText;

    void Init(Di::Optional<Application::IBingoHallViewModel> bingoHallViewModel) {
        bingoHallViewModel_ = std::move(bingoHallViewModel);
    }
    using Level = Di::Level<BingoHallRewardPopUpView, Application::BingoHallRewardPopUpView>;
    using Injection = Di::Method<&BingoHallRewardPopUpView::Init>;
    using References =
        Engine::References<&BingoHallRewardPopUpView::_header, &BingoHallRewardPopUpView::_titleText,
                           &BingoHallRewardPopUpView::_infoText, &BingoHallRewardPopUpView::_rewardImage,
                           &BingoHallRewardPopUpView::_rewardText, &BingoHallRewardPopUpView::_rewardsText>;

    void SetData(const Api::BingoHallUnclaimedRewardData& data) override;
    void Confirm() override;
    void OnCloseAnimationFinished() override;

    bool IsConfirmed() const { return confirmed_; }

protected:
    Rx::Observable<Rx::Unit> PlayCollectAnimation() override { return Rx::Observable<>::ReturnUnit(); }
    void OnDestroy() override;

private:
    std::shared_ptr<Application::IBingoHallViewModel> bingoHallViewModel_;
    Engine::NotCopied<Rx::SerialDisposable> imageRequest_;
    bool confirmed_ = false;
};

// A prize redeemed at the hall: the hall's logo; confirm and close both collect.
class BingoHallRewardClaimedPopUpView : public Application::BingoHallRewardClaimedPopUpView {
public:
    Engine::Ref<BingoHallHeaderView> _header;

    void Init(Di::Optional<Application::IBingoHallViewModel> bingoHallViewModel) {
        bingoHallViewModel_ = std::move(bingoHallViewModel);
    }
    using Level = Di::Level<BingoHallRewardClaimedPopUpView, Application::BingoHallRewardClaimedPopUpView>;
    using Injection = Di::Method<&BingoHallRewardClaimedPopUpView::Init>;
    using References = Engine::References<&BingoHallRewardClaimedPopUpView::_header>;

    void SetData() override;

protected:
    Rx::Observable<Rx::Unit> PlayCollectAnimation() override { return Rx::Observable<>::ReturnUnit(); }

private:
    std::shared_ptr<Application::IBingoHallViewModel> bingoHallViewModel_;
};

}  // namespace Tovak::Views
