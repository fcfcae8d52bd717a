#pragma once

#include <vector>

#include "platform/core/Event.h"

namespace Tovak::Api {
class MultiplierConfigItem;
enum MultiplierWinType : int;
}  // namespace Tovak::Api

namespace Tovak::BingoClient {

// The bet multiplier at which the player buys cards: the table's current entry, the range the round's
// rules leave open, and the choice remembered per room.
class IMultiplierCardsService {
public:
    virtual ~IMultiplierCardsService() = default;

    // After every change of the choice or of the open range.
    virtual Core::Event<>& MultiplierChanged() = 0;
    virtual Core::Event<Api::MultiplierWinType>& MultiplierWinTriggered() = 0;
    virtual bool FeatureIsOn() const = 0;
    virtual bool IsCurrentOpenNow() const = 0;
    virtual bool IsFeatureLocked() const = 0;
    virtual int FeatureUnlockLevel() const = 0;
    virtual bool IsUpperValue() const = 0;
    virtual bool IsLowerValue() const = 0;
    // False at the first read of a run, true after.
    virtual bool IsAnimationShowed() = 0;
    virtual bool IsNeedToShowTutorial() const = 0;
    virtual void SetIsNeedToShowTutorial(bool value) = 0;
    // The stored list itself: callers add to it, then StoreData.
    virtual std::vector<int>& AlreadyShownAnimations() = 0;
    virtual const Api::MultiplierConfigItem& CurrentMultiplier() const = 0;
    virtual int CurrentMultiplierIndex() const = 0;
    virtual const std::vector<int>& DisabledMultipliers() const = 0;
    // Stores the values and recomputes the open range.
    virtual void SetDisabledMultipliers(std::vector<int> multipliers) = 0;
    virtual bool MultiplierHideUntilUnlock() const = 0;
    virtual void ChangeMultiplier(bool toUp) = 0;
    virtual void MultiplierHardSet(int multiplier) = 0;
    virtual void InvokeBigWin() = 0;
    virtual void UpdateMultiplier() = 0;
    virtual void StoreData() = 0;
};

}  // namespace Tovak::BingoClient
