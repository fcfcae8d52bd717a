#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/AService.h"
#include "net/IShowGameApiService.h"
#include "platform/core/TimeSpan.h"

namespace Tovak::Api {
class PlayersWheel;
class RewardWinner;
}  // namespace Tovak::Api

namespace Tovak::Core {
class Random;
}  // namespace Tovak::Core

namespace Tovak::ShowGames::Mock {

// The show-game side of a room with no server: a scripted back end raises the notifications a live room
// delivers, on a timeline that starts one frame after it is initialised, every time in them counted from
// the moment it is raised. Answers go nowhere. Winners, player names and pictures come from the scene's
// seeded random source. The timeline ends with the service: a step still to come when the scene ends is
// never raised.
class AMockShowGameApiService : public Framework::AService, public Net::IShowGameApiService {
public:
    // The canned player names, alternating male and female.
    static const std::vector<std::string> _names;

    void Initialize() override;

    Core::Event<const std::shared_ptr<Api::BallCallNotification>&>& BallCalled() override {
        return ballCalled_;
    }
    Core::Event<const std::shared_ptr<Api::BingoCallNotification>&>& BingoCalled() override {
        return bingoCalled_;
    }
    Core::Event<const std::shared_ptr<Api::LiveShowGameScheduledNotification>&>& ShowGameScheduled()
        override {
        return showGameScheduled_;
    }
    Core::Event<const std::shared_ptr<Api::LiveShowGameNotification>&>& ShowGameTriggered() override {
        return showGameTriggered_;
    }
    Core::Event<const std::shared_ptr<Api::LiveShowGameResultNotification>&>& ShowGameCompleted() override {
        return showGameCompleted_;
    }
    Core::Event<const std::shared_ptr<Api::LiveShowGameWinnersNotification>&>& ShowGameRewarded() override {
        return showGameRewarded_;
    }
    // One value at once, whatever is answered.
    Rx::Observable<Rx::Unit> SendShowGameAnswer(const std::string& liveShowGameId,
                                                const std::string& liveShowGameRoundId,
                                                int answerIndex) override;

protected:
    // One step of a timeline: raised `at` after the first, which is raised one frame after Initialize.
    struct Step {
        Core::TimeSpan at;
        std::function<void()> raise;
    };

    explicit AMockShowGameApiService(std::shared_ptr<Core::Random> random);

    // The timeline the back end runs once.
    virtual std::vector<Step> Timeline() = 0;

    std::string RandomPlayerName();
    // "profile://1" to "profile://7".
    std::string RandomProfilePicture();
    void FillRandomWinner(Api::RewardWinner& winner);
    void FillPlayersWheel(Api::PlayersWheel& wheel, int wedges);
    int RandomLevel();
    // 0 up to but not including the bound.
    int RandomBelow(int bound);
    // The scene clock's UTC time plus the offset, in the server's ISO text.
    static std::string IsoFromNow(double seconds);

    Core::Event<const std::shared_ptr<Api::BallCallNotification>&> ballCalled_;
    Core::Event<const std::shared_ptr<Api::BingoCallNotification>&> bingoCalled_;
    Core::Event<const std::shared_ptr<Api::LiveShowGameScheduledNotification>&> showGameScheduled_;
    Core::Event<const std::shared_ptr<Api::LiveShowGameNotification>&> showGameTriggered_;
    Core::Event<const std::shared_ptr<Api::LiveShowGameResultNotification>&> showGameCompleted_;
    Core::Event<const std::shared_ptr<Api::LiveShowGameWinnersNotification>&> showGameRewarded_;

private:
    std::shared_ptr<Core::Random> random_;
};

}  // namespace Tovak::ShowGames::Mock
