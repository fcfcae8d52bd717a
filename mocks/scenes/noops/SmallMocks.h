#pragma once

#include <memory>
#include <string>

#include "framework/contracts/ICheatService.h"
#include "onboarding/contracts/NullOnboardingServices.h"
#include "slots/contracts/ISlotContainerViewModel.h"
#include "social/contracts/NullSocialServices.h"

namespace Tovak::Mock {

// The inbox, the e-mail prompt and the referral codes of the test scenes answer as their contracts' null
// objects do: nothing to read, the prompt completes at once, no event is raised.
using MockInboxService = Application::NullInboxService;
using MockPlayerDataCollectionService = Application::NullEmailCollectionViewModel;
using MockReferralCodeService = Application::NullReferralCodeService;

// The debug cheat registry: a registered action is never run, nothing is raised.
class MockCheatService final : public Framework::ICheatService {
public:
    void RegisterCheat(const std::string&, CheatAction) override {}
    void UnregisterCheat(const CheatAction&) override {}
    Core::Event<int>& GiftSent() override { return giftSent_; }
    Core::Event<>& GiftsDispose() override { return giftsDispose_; }

private:
    Core::Event<int> giftSent_;
    Core::Event<> giftsDispose_;
};

// No slot game and no mini game: the queries answer false, and what would open, load or price a game refuses
// at the call with NotSupportedException.
class MockSlotContainerService final : public Application::ISlotContainerViewModel {
public:
    Core::Event<bool>& OnStateChanged() override { return onStateChanged_; }
    bool IsSlotGameActive(Api::SlotGameId) const override { return false; }
    int GetSlotGameUnlockLevel(Api::SlotGameId id) const override;
    void PlaySlotGame(Api::SlotGameId id) override;
    bool IsSlotNeedManualDownload(Api::SlotGameId id) const override;
    bool IsMiniGameActive() const override { return false; }
    void PlayMiniGame() override;
    void PreloadSlot(Api::SlotGameId id) override;
    bool TryGetDownloadHandle(Api::SlotGameId id, std::shared_ptr<Application::SlotDownloadHandle>& handle) override;

private:
    Core::Event<bool> onStateChanged_;
};

}  // namespace Tovak::Mock
