#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bingo/contracts/IMultiplierCardsService.h"
#include "framework/AService.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "platform/di/Declarations.h"

namespace Tovak::Api {
enum MultiplierWinType : int;
}  // namespace Tovak::Api

namespace Tovak::Framework {
enum class AudioItem;
}  // namespace Tovak::Framework

namespace Tovak::BingoClient {

// The position last chosen in one room.
struct SavedMultiplierUserData {
    std::string RoomName;
    int LastChosenMultiplierIndex = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SavedMultiplierUserData, RoomName, LastChosenMultiplierIndex)
};

// The stored choices under "NeedToShowMultiplierData"; the live-ops event pop-up reads the same record, so
// the field names are a stored format.
struct MultiplierUserData {
    bool IsNeedToShowTutorial = true;
    std::vector<int> AlreadyShowedAnimation{1};
    // The position taken when the service starts; read, never written.
    int LastChosenMultiplierIndex = 1;
    std::vector<SavedMultiplierUserData> SavedMultipliers;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(MultiplierUserData, IsNeedToShowTutorial,
                                                AlreadyShowedAnimation, LastChosenMultiplierIndex,
                                                SavedMultipliers)
};

// What the screen plays for a multiplied big win: a sound, and a voice after a delay. None plays nothing.
struct MultiplierWinCelebration {
    std::optional<Framework::AudioItem> Sound;
    std::optional<Framework::AudioItem> Voice;
    double VoiceDelaySeconds = 0;
};

// The bet multiplier at which the player buys cards, over the configuration's multiplier table: the current
// position, the range the round's rules leave open, the player's level, and the position kept per room.
// Session-wide; main thread only.
//
// Where the table is short or the stored position stale, it stays safe: a table of fewer than two entries
// is the feature off with unlock level 0; a value MultiplierHardSet does not know keeps the position (with a
// warning); a room's restored position is clamped to the table.
class MultiplierCardsService final : public Framework::AService, public IMultiplierCardsService {
public:
    using Interfaces = Di::Interfaces<IMultiplierCardsService>;
    using Dependencies = Di::Dependencies<Framework::IKeyValueStorage, Framework::IInventoryViewModel,
                                          Framework::IApplicationService>;

    MultiplierCardsService(std::shared_ptr<Framework::IKeyValueStorage> storage,
                           std::shared_ptr<Framework::IInventoryViewModel> inventory,
                           std::shared_ptr<Framework::IApplicationService> application);

    void Initialize() override;
    void Dispose() override;

    Core::Event<>& MultiplierChanged() override { return multiplierChanged_; }
    Core::Event<Api::MultiplierWinType>& MultiplierWinTriggered() override { return multiplierWinTriggered_; }
    bool FeatureIsOn() const override;
    bool IsCurrentOpenNow() const override;
    bool IsFeatureLocked() const override;
    int FeatureUnlockLevel() const override;
    bool IsUpperValue() const override;
    bool IsLowerValue() const override;
    bool IsAnimationShowed() override;
    bool IsNeedToShowTutorial() const override;
    void SetIsNeedToShowTutorial(bool value) override;
    std::vector<int>& AlreadyShownAnimations() override;
    const Api::MultiplierConfigItem& CurrentMultiplier() const override;
    int CurrentMultiplierIndex() const override { return currentMultiplierIndex_; }
    const std::vector<int>& DisabledMultipliers() const override { return disabledMultipliers_; }
    void SetDisabledMultipliers(std::vector<int> multipliers) override;
    bool MultiplierHideUntilUnlock() const override;
    void ChangeMultiplier(bool toUp) override;
    void MultiplierHardSet(int multiplier) override;
    void InvokeBigWin() override;
    void UpdateMultiplier() override;
    void StoreData() override;

    int FirstAvailableMultiplier() const { return firstAvailableMultiplier_; }
    int LastAvailableMultiplier() const;

    // The table's entry of the value; null for a value up to 0 or missing.
    static const Api::MultiplierConfigItem* FindByValue(int multiplier);
    // The pull-tab party's tokens for play at the value; 0 for a value up to 0 or missing.
    static int GetTokensAmountForMultiplier(int multiplier);
    // The big-win celebration of the tier; nothing for normal and for a number above 7.
    static MultiplierWinCelebration GetWinCelebration(int winType);

private:
    MultiplierUserData& UserData();
    int PlayerLevel() const;
    int Count() const;

    std::shared_ptr<Framework::IKeyValueStorage> storage_;
    std::shared_ptr<Framework::IInventoryViewModel> inventory_;
    std::shared_ptr<Framework::IApplicationService> application_;
    int currentMultiplierIndex_ = 0;
    std::vector<int> disabledMultipliers_;
    int firstAvailableMultiplier_ = 0;
    // -1 stands for the table's last position until it is first read.
    mutable int lastAvailableMultiplier_ = -1;
    std::optional<MultiplierUserData> multiplierUserData_;
    std::vector<Core::EventConnection> connections_;
    Core::Event<> multiplierChanged_;
    Core::Event<Api::MultiplierWinType> multiplierWinTriggered_;
};

}  // namespace Tovak::BingoClient
