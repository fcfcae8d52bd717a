/*
 * Fills the wild-egg pop-up from a reward: the rarity chooses the egg's picture and, through a
 * small word table, the wording of both text lines.
 */
#include "collections/eggs/views/WildEggReceivingPopupView.h"

#include <string>

#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/WildEggRewardData.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views::WildEgg {
namespace {

struct RarityWords {
    const char* egg;
    const char* animal;
};

// Indexed by the rarity's own number, so the rows must keep the enum's order: silver is 1 and
// gives "silver wild egg" and "any silvern".
constexpr RarityWords Words[] = {{"common", "common"}, {"silver", "silvern"}, {"gold", "golden"}};

}  // namespace

void WildEggReceivingPopupView::SetData(const Api::BonusReward& rewardData) {
    _rarity = rewardData.wild_egg_reward_data().rarity();
    if (EggRarityController* egg = _eggRarityView.Get()) {
        egg->SetEggRarity(_rarity);
    }
    // Keeps the table lookup below in range. The picture has already been given the rarity by this
    // point, and Rarity() returns it even when it is rejected here.
    if (_rarity < Api::rarity_plain || _rarity > Api::rarity_gold) {
        Framework::Log::Error(
            Core::Format("Not implemennted wild egg rarity type: {0}", static_cast<int>(_rarity)));
        return;
    }
    const RarityWords& words = Words[_rarity];
    if (Engine::Label* label = _textEggRarity.Get()) {
        label->SetText(std::string("you've just received\na <color=#FFFF00>") + words.egg +
                       " wild egg</color>!");
    }
    if (Engine::Label* label = _textAnimalRarity.Get()) {
        label->SetText(std::string("Tap to pick\n<uppercase><color=#FFFF00>any ") + words.animal +
                       "</color></uppercase> animal!");
    }
}

}  // namespace Tovak::Application::Views::WildEgg
