#include "mocks/scenes/economy/MockDailyBonusService.h"

#include "mocks/NotSupportedException.h"
#include "platform/rx/ReactiveProperty.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Mock::DailyBonus {

Application::IEconomyPopUps::RewardItems MockDailyBonusService::Payout() {
    const auto item = [](Api::ItemId id, int amount) {
        Api::RewardItem reward;
        reward.set_item_id(id);
        reward.set_amount(amount);
        return reward;
    };
    return {item(Api::BingoCredits, 5), item(Api::LuckyCoins, 3), item(Api::Coins, 2400),
            item(Api::DoubleDaubBooster, 2), item(Api::TripleDaubBooster, 2)};
}

Rx::Observable<Rx::Unit> MockDailyBonusService::ShowDailyBonus() {
    return popUps_->ShowDailyBonusRewardPopUp(Payout(), [] { return Rx::Observable<>::ReturnUnit(); });
}

Rx::ReadOnlyReactiveProperty<Core::TimeSpan> MockDailyBonusService::DailyBonusTimeToCollect() const {
    return Rx::ReactiveProperty<Core::TimeSpan>(Core::TimeSpan::FromMinutes(30));
}

Rx::Observable<Rx::Unit> MockDailyBonusService::GetDailyBonusInfo(int) {
    throw NotSupportedException("MockDailyBonusService.GetDailyBonusInfo");
}

}  // namespace Tovak::Mock::DailyBonus
