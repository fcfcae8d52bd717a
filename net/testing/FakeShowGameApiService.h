/*
 * Lets a test play the server's side of a show game: it raises the public events to push
 * notifications and reads calls to see which answers were sent back. Pushes and answers are not
 * linked, so sending an answer raises no result event; the test raises that itself.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/IShowGameApiService.h"
#include "platform/rx/Subject.h"

namespace Tovak::Net::Testing {

// The room's show-game pushes, which a test raises; SendShowGameAnswer records
// "SendShowGameAnswer(game-1, round-1, 2)" in calls and answers with `answers`.
class FakeShowGameApiService final : public IShowGameApiService {
public:
    Core::Event<const std::shared_ptr<Api::BallCallNotification>&>& BallCalled() override { return ballCalled; }
    Core::Event<const std::shared_ptr<Api::BingoCallNotification>&>& BingoCalled() override { return bingoCalled; }
    Core::Event<const std::shared_ptr<Api::LiveShowGameScheduledNotification>&>& ShowGameScheduled() override {
        return showGameScheduled;
    }
    Core::Event<const std::shared_ptr<Api::LiveShowGameNotification>&>& ShowGameTriggered() override {
        return showGameTriggered;
    }
    Core::Event<const std::shared_ptr<Api::LiveShowGameResultNotification>&>& ShowGameCompleted() override {
        return showGameCompleted;
    }
    Core::Event<const std::shared_ptr<Api::LiveShowGameWinnersNotification>&>& ShowGameRewarded() override {
        return showGameRewarded;
    }
    Rx::Observable<Rx::Unit> SendShowGameAnswer(const std::string& liveShowGameId,
                                                const std::string& liveShowGameRoundId,
                                                int answerIndex) override {
        // Logged when the method is called, even if the returned observable is not subscribed to.
        calls->push_back("SendShowGameAnswer(" + liveShowGameId + ", " + liveShowGameRoundId + ", " +
                         std::to_string(answerIndex) + ")");
        // Each call gets the same subject, so one value emitted there reaches the subscribers of
        // every pending answer.
        return answers;
    }

    Core::Event<const std::shared_ptr<Api::BallCallNotification>&> ballCalled;
    Core::Event<const std::shared_ptr<Api::BingoCallNotification>&> bingoCalled;
    Core::Event<const std::shared_ptr<Api::LiveShowGameScheduledNotification>&> showGameScheduled;
    Core::Event<const std::shared_ptr<Api::LiveShowGameNotification>&> showGameTriggered;
    Core::Event<const std::shared_ptr<Api::LiveShowGameResultNotification>&> showGameCompleted;
    Core::Event<const std::shared_ptr<Api::LiveShowGameWinnersNotification>&> showGameRewarded;
    Rx::Subject<Rx::Unit> answers;
    // A shared pointer, so a test can put in a log that other fakes also write to and check the
    // order across them. It must not be null, since SendShowGameAnswer writes through it
    // unchecked.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::Net::Testing
