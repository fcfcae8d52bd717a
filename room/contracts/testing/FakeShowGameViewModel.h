/*
 * Stands in for the show game in tests: the events, times and answer stream are public fields that
 * the overrides hand straight out, so a test raises or sets a field and the code under test sees
 * it through the interface. Nothing here raises an event by itself. The call log sits behind a
 * shared pointer, so several fakes can write to one vector and a test can check the order across
 * them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/rx/Subject.h"
#include "room/contracts/IShowGameViewModel.h"

namespace Tovak::Application {

// Events a test raises and answer windows it sets; SendAnswer records "SendAnswer(2)" in calls and answers
// with `answers`, which the test completes or fails.
class FakeShowGameViewModel final : public IShowGameViewModel {
public:
    Core::Event<const GameNotification&>& ShowGameTriggered() override { return showGameTriggered; }
    Core::Event<>& UnlockGame() override { return unlockGame; }
    Core::Event<>& LockGame() override { return lockGame; }
    Core::Event<const ResultNotification&>& ShowGameCompleted() override { return showGameCompleted; }
    Core::Event<const WinnersNotification&>& ShowGameRewarded() override { return showGameRewarded; }
    Core::Event<>& HideGame() override { return hideGame; }
    Core::DateTime StartAnswerGameTime() const override { return startAnswerGameTime; }
    Core::DateTime FinishGameTime() const override { return finishGameTime; }
    // The line is written when the method is called, whether or not the result is subscribed to.
    // Every call answers with the one `answers` subject, so two sends cannot be answered
    // separately.
    Rx::Observable<Rx::Unit> SendAnswer(int answerIndex) override {
        calls->push_back("SendAnswer(" + std::to_string(answerIndex) + ")");
        return answers;
    }

    Core::Event<const GameNotification&> showGameTriggered;
    Core::Event<> unlockGame;
    Core::Event<> lockGame;
    Core::Event<const ResultNotification&> showGameCompleted;
    Core::Event<const WinnersNotification&> showGameRewarded;
    Core::Event<> hideGame;
    Core::DateTime startAnswerGameTime;
    Core::DateTime finishGameTime;
    Rx::Subject<Rx::Unit> answers;
    // SendAnswer dereferences this without a check, so it must stay non-null. Point it at another
    // log before the calls of interest: lines already written stay in the old vector.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::Application
