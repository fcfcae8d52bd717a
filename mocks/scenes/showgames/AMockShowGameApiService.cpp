/*
 * Runs a subclass's scripted steps and gives them the random and clock helpers they fill their
 * messages with. Initialize asks Timeline() for the steps once; a frame later it raises those at
 * zero and sets a timer for each later one. The frame subscription and the timers all sit in
 * DisposeWithService, which matters because the steps call back into this object.
 */
#include "mocks/scenes/showgames/AMockShowGameApiService.h"

#include "framework/time/DateTimeUtils.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Random.h"
#include "platform/rx/CompositeDisposable.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/BingoCallNotification.pb.h"
#include "protocol/api/LiveShowGameNotification.pb.h"
#include "protocol/api/LiveShowGameResultNotification.pb.h"
#include "protocol/api/LiveShowGameScheduledNotification.pb.h"
#include "protocol/api/LiveShowGameWinnersNotification.pb.h"

namespace Tovak::ShowGames::Mock {

namespace {

constexpr int PictureCount = 7;
constexpr int HighestLevel = 31;
constexpr int WinnerCoins = 10000;

}  // namespace

const std::vector<std::string> AMockShowGameApiService::_names{"Oren", "Mila", "Teo", "Ania", "Bram", "Lise"};

AMockShowGameApiService::AMockShowGameApiService(std::shared_ptr<Core::Random> random)
    : random_(std::move(random)) {}

void AMockShowGameApiService::Initialize() {
    AService::Initialize();
    // Timeline() runs now but its raise functions run later, so a step must build its message
    // inside raise for the times in it to be current.
    std::shared_ptr<std::vector<Step>> steps = std::make_shared<std::vector<Step>>(Timeline());
    DisposeWithService->Add(Rx::Observable<>::NextFrame().Subscribe([this, steps](const Rx::Unit&) {
        for (Step& step : *steps) {
            if (step.at <= Core::TimeSpan::Zero()) {
                step.raise();
                continue;
            }
            // All timers start in this one callback, so delays count from the same frame and not
            // from each other: steps at 12 s and 20 s come 8 s apart. The raise function is
            // copied, so a timer doesn't need the step list.
            DisposeWithService->Add(
                Rx::Observable<>::Timer(step.at).Subscribe([raise = step.raise](std::int64_t) { raise(); }));
        }
    }));
}

Rx::Observable<Rx::Unit> AMockShowGameApiService::SendShowGameAnswer(const std::string&, const std::string&,
                                                                     int) {
    return Rx::Observable<>::ReturnUnit();
}

std::string AMockShowGameApiService::RandomPlayerName() {
    // Names are drawn with replacement, so one wheel or winners' list can show the same name
    // twice.
    return _names[static_cast<std::size_t>(RandomBelow(static_cast<int>(_names.size())))];
}

std::string AMockShowGameApiService::RandomProfilePicture() {
    // Next leaves out its upper bound, hence the + 1 that lets picture 7 come up.
    return "profile://" + std::to_string(random_->Next(1, PictureCount + 1));
}

int AMockShowGameApiService::RandomLevel() {
    return random_->Next(1, HighestLevel + 1);
}

int AMockShowGameApiService::RandomBelow(int bound) {
    return random_->Next(bound);
}

void AMockShowGameApiService::FillRandomWinner(Api::RewardWinner& winner) {
    winner.set_display_name(RandomPlayerName());
    winner.set_profile_picture(RandomProfilePicture());
    winner.set_player_level(RandomLevel());
    Api::RewardItem& coins = *winner.add_rewards();
    coins.set_item_id(Api::Coins);
    coins.set_amount(WinnerCoins);
    winner.set_frame(Api::PlayerFrameWhite);
}

// Appends without clearing, so the wheel should arrive empty: a second call would start again at
// index 0. Each wedge takes three draws (name, picture, level), 36 for 12 wedges, and changing
// their order changes what a seed gives.
void AMockShowGameApiService::FillPlayersWheel(Api::PlayersWheel& wheel, int wedges) {
    for (int i = 0; i < wedges; ++i) {
        Api::WheelPlayerItem& item = *wheel.add_wheel_items();
        item.set_index(i);
        item.set_player_name(RandomPlayerName());
        item.set_profile_picture(RandomProfilePicture());
        item.set_level(RandomLevel());
        item.set_frame(Api::PlayerFrameWhite);
    }
}

std::string AMockShowGameApiService::IsoFromNow(double seconds) {
    return Framework::DateTimeUtils::GetIsoFromDateTime(Core::FrameLoop::Main().Clock().UtcNow() +
                                                        Core::TimeSpan::FromSeconds(seconds));
}

}  // namespace Tovak::ShowGames::Mock
