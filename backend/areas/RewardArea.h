#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/BackendArea.h"
#include "net/testing/LoopbackHttpsServer.h"

namespace Tovak::Api {
class BonusReward;
class PackReward;
class RewardsListResponse;
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::Backend {

class BackendState;
struct RoundWin;

// The player's pending rewards: "rewards/" lists them, "rewards/{id}/collect" pays one out to the player
// (so "inventory/v2" shows it; its experience goes onto the level) and forgets it; a reward collected before
// answers code 9 (already collected). Each round the player wins becomes a round reward: a line per place won
// (its credits and experience), the league points of the places won, and, when the round's cards were bought
// with a multiplier, a multiplier line with what the multiplier adds. Bonus rewards come from the script: a
// level-up when scripted experience crosses a level, deep-link, wheel (with its gift part), web-shop and
// league rewards. Each daub on a called number adds its experience to the player's level.
class RewardArea : public BackendArea {
public:
    using Payout = std::vector<std::pair<Api::ItemId, int>>;
    static constexpr int XpPerPlace = 25;
    // The experience of a daub on a called number: the daub experience of the log-in's x1 multiplier.
    static constexpr int DaubXp = 2;
    // The league points a round reward carries for each place won.
    static constexpr int LeaguePointsPerPlace = 40;

    explicit RewardArea(BackendState& state);
    ~RewardArea() override;
    void Install(BackendRoutes& routes) override;

    // A bonus reward as given, kept after those already pending; an empty id is made up. Returns the id.
    std::string AddBonusReward(const Api::BonusReward& reward);
    // The same from another area's handler, which holds the state's lock already.
    std::string AddBonusRewardLocked(const Api::BonusReward& reward);
    // Experience for the player; a `level_up_reward` for each level it reaches. Returns their ids.
    std::vector<std::string> AddExperience(int xp);
    std::string AddDeepLinkReward(const Payout& payout, const std::string& title);
    // The wheel's prize split in two: the credits part (`wheel_game`) and the gift part
    // (`partial_wheel_game_gift`, naming the credits part); returns the gift part's id, then the credits
    // part's.
    std::pair<std::string, std::string> AddWheelGiftReward(int giftCardDollars, int credits);
    // A prize-wheel win (`wheel_game`) paying the payout; returns its id.
    std::string AddWheelGameReward(const Payout& payout);
    std::string AddWebstoreReward(const Payout& payout, const std::string& storeItemId, float price);
    // The same, for another area's route, under the state's lock.
    std::string AddWebstoreRewardLocked(const Payout& payout, const std::string& storeItemId, float price);
    // Asked before a bonus reward is paid out, with the collect request's body, under the state's lock
    // (registered at install): a step refuses the collection with it, and the reward stays pending.
    using BonusCheck = std::function<std::optional<Net::Testing::ScriptStep>(const Api::BonusReward&,
                                                                             const std::string& body)>;
    void CheckBonusCollect(BonusCheck check);
    // Told of each bonus reward the player collects, under the state's lock (registered at install).
    void OnBonusCollected(std::function<void(const Api::BonusReward&)> hook);
    // Told of the moments packs of each reward the player collects (a bonus reward's, or those of every line
    // of a round reward), under the state's lock (registered at install).
    using PacksHook = std::function<void(const std::vector<Api::PackReward>&)>;
    void OnPacksCollected(PacksHook hook);
    // Draws the moments packs a place won carries on its line, under the state's lock (registered at
    // install); without a drawer the line carries the win's count of packs, without cards.
    using PackDrawer = std::function<std::vector<Api::PackReward>(const RoundWin&)>;
    void DrawRoundPacks(PackDrawer drawer);
    // Each moments pack of the rewards still pending (bonus rewards' and round rewards' lines), under the
    // state's lock, to be changed in place.
    void ForEachPendingPackLocked(const std::function<void(Api::PackReward&)>& each);
    // The next collections answer 500 and pay nothing.
    void FailNextCollects(int count);

    // What "rewards/" answers now.
    Api::RewardsListResponse Pending() const;
    // Whether a round the player won has its reward still to collect (listed or not yet).
    bool RoundRewardPending() const;
    // Whether a reward that the player's round end shows is still to collect: a won round's, or an event's
    // stage reward (its STAGE COMPLETE! pop-up comes among the round end's pop-ups).
    bool RoundEndRewardPending() const;
    // The ids collected, in order.
    std::vector<std::string> Collected() const;

private:
    struct Held;

    // Under the state's lock: the player's new wins taken into round rewards (also when only read).
    void TakeRoundWins() const;
    std::string Add(Api::BonusReward reward);
    std::vector<std::string> AddExperienceLocked(int xp);

    BackendState& state_;
    std::unique_ptr<Held> held_;
};

}  // namespace Tovak::Backend
