/*
 * Serves the multiplier feature's state from independent public fields. The index, the upper and
 * lower flags and the disabled list are not worked out from the current entry, so a test sets each
 * to suit its case. No command raises multiplierChanged or multiplierWinTriggered; the test does.
 * To see the order of calls across fakes, point their calls at one log before the code under test
 * runs, because earlier entries stay in the old one.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/IMultiplierCardsService.h"

namespace Tovak::BingoClient {

// A multiplier table of one current entry that a test sets (currentMultiplier, multiplier 1 at first).
// Records "MultiplierHardSet(3)", "SetDisabledMultipliers(2,5)", "UpdateMultiplier",
// "ChangeMultiplier(true)", "InvokeBigWin" and "StoreData" in calls, which a test may share with other fakes;
// MultiplierHardSet makes the value the current entry's.
class FakeMultiplierCardsService final : public IMultiplierCardsService {
public:
    // Defined in the .cpp, where the MultiplierConfigItem that the unique_ptr owns is a complete
    // type.
    FakeMultiplierCardsService();
    ~FakeMultiplierCardsService() override;

    Core::Event<>& MultiplierChanged() override { return multiplierChanged; }
    Core::Event<Api::MultiplierWinType>& MultiplierWinTriggered() override { return multiplierWinTriggered; }
    bool FeatureIsOn() const override { return featureIsOn; }
    bool IsCurrentOpenNow() const override { return isCurrentOpenNow; }
    bool IsFeatureLocked() const override { return isFeatureLocked; }
    int FeatureUnlockLevel() const override { return featureUnlockLevel; }
    bool IsUpperValue() const override { return isUpperValue; }
    bool IsLowerValue() const override { return isLowerValue; }
    bool IsAnimationShowed() override { return isAnimationShowed; }
    bool IsNeedToShowTutorial() const override { return isNeedToShowTutorial; }
    // Leaves no entry in calls, so a test checks the field instead.
    void SetIsNeedToShowTutorial(bool value) override { isNeedToShowTutorial = value; }
    // Hands out the list itself, so whatever the caller adds appears in the public field without a
    // log entry.
    std::vector<int>& AlreadyShownAnimations() override { return alreadyShownAnimations; }
    // The reference points into the owned message: it shows a later MultiplierHardSet, but dangles
    // once a test replaces currentMultiplier with another object.
    const Api::MultiplierConfigItem& CurrentMultiplier() const override { return *currentMultiplier; }
    int CurrentMultiplierIndex() const override { return currentMultiplierIndex; }
    const std::vector<int>& DisabledMultipliers() const override { return disabledMultipliers; }
    void SetDisabledMultipliers(std::vector<int> multipliers) override;
    bool MultiplierHideUntilUnlock() const override { return multiplierHideUntilUnlock; }
    void ChangeMultiplier(bool toUp) override;
    void MultiplierHardSet(int multiplier) override;
    // Logs the request without raising multiplierWinTriggered.
    void InvokeBigWin() override { calls->emplace_back("InvokeBigWin"); }
    void UpdateMultiplier() override { calls->emplace_back("UpdateMultiplier"); }
    void StoreData() override { calls->emplace_back("StoreData"); }

    Core::Event<> multiplierChanged;
    Core::Event<Api::MultiplierWinType> multiplierWinTriggered;
    // Off by default although isCurrentOpenNow is on, so a test of the running feature has to turn
    // this on.
    bool featureIsOn = false;
    bool isCurrentOpenNow = true;
    bool isFeatureLocked = false;
    int featureUnlockLevel = 0;
    // Both flags start true, which fits a table of one entry: its only value is the highest and
    // the lowest.
    bool isUpperValue = true;
    bool isLowerValue = true;
    bool isAnimationShowed = true;
    bool isNeedToShowTutorial = false;
    std::vector<int> alreadyShownAnimations;
    // Never null.
    std::unique_ptr<Api::MultiplierConfigItem> currentMultiplier;
    // Neither ChangeMultiplier nor MultiplierHardSet moves it.
    int currentMultiplierIndex = 0;
    std::vector<int> disabledMultipliers;
    bool multiplierHideUntilUnlock = false;
    // Must not be null, as the logging commands write through it without a check.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::BingoClient
