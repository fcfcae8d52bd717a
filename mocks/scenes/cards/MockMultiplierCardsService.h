#pragma once

#include <optional>
#include <vector>

#include "bingo/contracts/IMultiplierCardsService.h"
#include "framework/AService.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// Card-price multipliers with the feature off: the index stays 0 (the table's first entry, the built-in
// "x1"), every command does nothing, no event is raised. Initialize puts the multipliers 2 to 250 into the
// shared table, replacing entries of the same value; Dispose puts the table back as it found it, so that a
// test scene leaves nothing in it for the scenes after. Made and destroyed in its own unit, where the table's
// messages are whole.
class MockMultiplierCardsService final : public Framework::AService,
                                         public BingoClient::IMultiplierCardsService {
public:
    using Interfaces = Di::Interfaces<BingoClient::IMultiplierCardsService>;

    MockMultiplierCardsService();
    ~MockMultiplierCardsService() override;

    void Initialize() override;
    void Dispose() override;

    Core::Event<>& MultiplierChanged() override { return multiplierChanged_; }
    Core::Event<Api::MultiplierWinType>& MultiplierWinTriggered() override { return multiplierWinTriggered_; }
    bool FeatureIsOn() const override { return false; }
    bool IsCurrentOpenNow() const override { return true; }
    bool IsFeatureLocked() const override { return false; }
    int FeatureUnlockLevel() const override { return 1; }
    bool IsUpperValue() const override;
    bool IsLowerValue() const override { return true; }
    bool IsAnimationShowed() override { return true; }
    bool IsNeedToShowTutorial() const override { return isNeedToShowTutorial_; }
    void SetIsNeedToShowTutorial(bool value) override { isNeedToShowTutorial_ = value; }
    // Never set: an empty list.
    std::vector<int>& AlreadyShownAnimations() override { return alreadyShownAnimations_; }
    const Api::MultiplierConfigItem& CurrentMultiplier() const override;
    int CurrentMultiplierIndex() const override { return 0; }
    const std::vector<int>& DisabledMultipliers() const override { return disabledMultipliers_; }
    void SetDisabledMultipliers(std::vector<int> multipliers) override {
        disabledMultipliers_ = std::move(multipliers);
    }
    bool MultiplierHideUntilUnlock() const override { return false; }
    void ChangeMultiplier(bool) override {}
    void MultiplierHardSet(int) override {}
    void InvokeBigWin() override {}
    void UpdateMultiplier() override {}
    void StoreData() override {}

private:
    Core::Event<> multiplierChanged_;
    Core::Event<Api::MultiplierWinType> multiplierWinTriggered_;
    bool isNeedToShowTutorial_ = false;
    std::vector<int> alreadyShownAnimations_;
    std::vector<int> disabledMultipliers_;
    // The shared table as Initialize found it; none before and after.
    std::optional<std::vector<Api::MultiplierConfigItem>> foundTable_;
};

}  // namespace Tovak::Mock
