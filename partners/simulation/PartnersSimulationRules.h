#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tovak::Api {
class BasePlayerInfo;
class BonusReward;
class PartnersEventResponse;
}  // namespace Tovak::Api

namespace Tovak::Core {
class Random;
}  // namespace Tovak::Core

namespace Tovak::Mock {

// The rules of the server-less partners event, as pure functions over a random source: the same seed
// gives the same event, players, draws and reward ids.
namespace PartnersSimulationRules {

struct WheelField {
    int value = 0;
    int weight = 0;
};

// The wheel in field order; a field of weight 0 is shown but never drawn.
std::vector<WheelField> Wheel();
// The index of the drawn field: r drawn from 0 to the weights' sum minus 1, then the first field whose
// weight is above what is left of r. None when no field can win.
std::optional<int> DrawField(const std::vector<WheelField>& wheel, Core::Random& random);
// Gives every reached milestone without a reward id a new one; the new ids, in the order given.
std::vector<std::string> CheckRewards(Api::PartnersEventResponse& event, Core::Random& random);
// The index of the first collab without a partner, or none.
std::optional<int> FirstFreeCollab(const Api::PartnersEventResponse& event);
// The made-up event: four empty collabs on the tutorial's track and prize, and the frame 1.
Api::PartnersEventResponse MakeEvent(Core::Random& random);
// `count` made-up players named `prefix` and the first five characters of their ids.
std::vector<Api::BasePlayerInfo> MakePlayers(int count, const std::string& prefix, Core::Random& random);
// A grand prize with random amounts of plain eggs, bingo credits and coin boosters.
std::shared_ptr<Api::BonusReward> MakeGrandPrize(Core::Random& random);
// An answer delay in milliseconds, 100 to 999.
int DelayMilliseconds(Core::Random& random);

}  // namespace PartnersSimulationRules
}  // namespace Tovak::Mock
