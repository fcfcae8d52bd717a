#pragma once

#include <functional>
#include <memory>

#include "onboarding/contracts/IWaitingFlowsService.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// The prompts between rounds of a composition that runs none: no prompt ever shows, what the room hands in
// is not kept, and only the show-game flag is stored. The change-name prompt completes at once with one
// value and never calls its callback.
class MockWaitingFlowsService final : public Application::IWaitingFlowsService {
public:
    using Interfaces = Di::Interfaces<Application::IWaitingFlowsService>;

    // The first solo mini-slot.
    int SlotGameId() const override { return 1; }
    bool IsSlotActiveNow() const override { return false; }
    bool IsShowGameActiveNow() const override { return isShowGameActiveNow_; }
    void SetIsShowGameActiveNow(bool active) override { isShowGameActiveNow_ = active; }
    void SetupMiniGameControls(std::shared_ptr<Framework::IControlMinigame>) override {}
    void SetupShowGameApi(std::shared_ptr<Application::IShowApiService>) override {}
    void SetupBingoViewModel(std::shared_ptr<BingoClient::IBingoPopUpViewModel>) override {}
    void SetupChatViewModel(std::shared_ptr<Application::IChatViewModel>) override {}
    void RoundStart() override {}
    void RoundFinish() override {}
    void CloseRateUs() override {}
    Rx::Observable<Rx::Unit> ShowChangeName(std::function<void()>) override {
        return Rx::Observable<>::ReturnUnit();
    }
    void BingoCall(bool, bool) override {}
    void NameChangeInteracted() override {}
    void PlaySlot() override {}
    void ChatInteracted() override {}
    void CardPurchase(Core::DateTime) override {}

private:
    bool isShowGameActiveNow_ = false;
};

}  // namespace Tovak::Mock
