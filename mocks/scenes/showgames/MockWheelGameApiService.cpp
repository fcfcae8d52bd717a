/*
 * Plays a cash wheel, then a wheel of players, then a single winner. Initialize draws both wheels
 * in full before the base class schedules anything, and the steps only copy them into
 * notifications with fresh times. The winner is drawn when its step is raised. All of them use the
 * one seeded source, so adding or moving a draw in Initialize changes everything drawn after it.
 */
#include "mocks/scenes/showgames/MockWheelGameApiService.h"

#include "framework/utils/NumericUtils.h"
#include "protocol/api/LiveShowGameNotification.pb.h"
#include "protocol/api/LiveShowGameWinnersNotification.pb.h"

namespace Tovak::ShowGames::Mock {

namespace {

constexpr int WheelWedges = 12;

}  // namespace

// The amounts a cash wedge can carry; the list must not be empty, as each wedge picks an entry by
// random index.
const std::vector<int> MockWheelGameApiService::Wedges{1, 25, 399, 4500, 99999};

MockWheelGameApiService::MockWheelGameApiService(std::shared_ptr<Core::Random> random)
    : AMockShowGameApiService(std::move(random)) {}

void MockWheelGameApiService::Initialize() {
    cashWheel_ = std::make_shared<Api::WheelGameData>();
    cashWheel_->set_wheel_type(Api::wheel_type_cash);
    cashWheel_->set_winning_index(RandomBelow(WheelWedges));
    // Jackpot and big win are drawn independently of each other and of the winning index, so one
    // wedge can hold both marks: if both draws give 4, wedge 4 has the two flags and the others
    // none.
    const int jackpot = RandomBelow(WheelWedges);
    const int bigWin = RandomBelow(WheelWedges);
    for (int i = 0; i < WheelWedges; ++i) {
        Api::WheelCashItem& item = *cashWheel_->mutable_cash_wheel()->add_wheel_items();
        item.set_index(i);
        // Drawn with replacement: twelve wedges share five amounts, so at least one amount appears
        // three times or more.
        const int amount = Wedges[static_cast<std::size_t>(RandomBelow(static_cast<int>(Wedges.size())))];
        item.set_reward("$" + Framework::NumericUtils::CreditFormat(static_cast<float>(amount)));
        item.set_jackpot(i == jackpot);
        item.set_big_win(i == bigWin);
    }
    playersWheel_ = std::make_shared<Api::WheelGameData>();
    playersWheel_->set_wheel_type(Api::wheel_type_players);
    playersWheel_->set_winning_index(RandomBelow(WheelWedges));
    FillPlayersWheel(*playersWheel_->mutable_players_wheel(), WheelWedges);
    // Comes last because the scheduled steps dereference both wheels.
    AMockShowGameApiService::Initialize();
}

// Copies the stored wheel into a new message, leaving the original untouched. The times are read
// from the clock at the call, so it has to be called as the step is raised, not while the timeline
// is built.
std::shared_ptr<Api::LiveShowGameNotification> MockWheelGameApiService::Wheel(
    const Api::WheelGameData& data) {
    auto wheel = std::make_shared<Api::LiveShowGameNotification>();
    wheel->set_id(Api::show_game_wheel);
    wheel->set_server_time(IsoFromNow(0));
    wheel->set_start_time(IsoFromNow(1));
    wheel->set_finish_time(IsoFromNow(5));
    *wheel->mutable_wheel_game_data() = data;
    return wheel;
}

std::vector<AMockShowGameApiService::Step> MockWheelGameApiService::Timeline() {
    // Each wheel finishes 5 s after it is raised: the cash wheel at 5 s, before the players' wheel
    // at 10 s, and that one at 15 s, before the winner at 18 s.
    return {
        {Core::TimeSpan::Zero(), [this] { showGameTriggered_.Raise(Wheel(*cashWheel_)); }},
        {Core::TimeSpan::FromSeconds(10), [this] { showGameTriggered_.Raise(Wheel(*playersWheel_)); }},
        {Core::TimeSpan::FromSeconds(18),
         [this] {
             auto winners = std::make_shared<Api::LiveShowGameWinnersNotification>();
             winners->set_id(Api::show_game_wheel);
             winners->set_server_time(IsoFromNow(0));
             winners->set_start_time(IsoFromNow(1));
             winners->set_finish_time(IsoFromNow(5));
             FillRandomWinner(*winners->add_winners());
             winners->set_jackpot(false);
             winners->set_big_win(false);
             showGameRewarded_.Raise(winners);
         }},
    };
}

}  // namespace Tovak::ShowGames::Mock
