/*
 * Lets a test drive code that depends on the log-in view model. Each command only appends one line
 * to a single log, so a test can check what was asked and in which order. Nothing here answers a
 * command: the events and streams are handed out from the public members below, and they stay
 * silent until the test raises or publishes on them.
 */
#pragma once

#include <string>
#include <vector>

#include "app/contracts/ILogInViewModel.h"
#include "platform/rx/Subject.h"

namespace Tovak::Application {

// Records every call with its argument; a test raises the events and publishes on the subjects.
class FakeLogInViewModel final : public ILogInViewModel {
public:
    Core::Event<>& SelectLogInMethod() override { return selectLogInMethod; }
    Core::Event<int, bool>& ValidateAge() override { return validateAge; }
    // SubmitAge(21) logs "SubmitAge 21" and raises nothing; a test that needs the answer raises
    // validateAge itself.
    void SubmitAge(int age) override { calls.push_back("SubmitAge " + std::to_string(age)); }
    void LogInAsGuest(std::string code) override { calls.push_back("LogInAsGuest " + code); }
    void LogInByFacebook(std::string code) override { calls.push_back("LogInByFacebook " + code); }
    void LogInByPhoneNumber(std::string code) override { calls.push_back("LogInByPhoneNumber " + code); }
    void LogInWithApple(std::string code) override { calls.push_back("LogInWithApple " + code); }
    void LogInWithGooglePlayGames(std::string code) override {
        calls.push_back("LogInWithGooglePlayGames " + code);
    }
    void PlayerNameConfirmed() override { calls.emplace_back("PlayerNameConfirmed"); }
    void LogInWithGoogle(std::string code) override { calls.push_back("LogInWithGoogle " + code); }
    Rx::Observable<Rx::Unit> ConfirmPlayerName() override { return confirmPlayerName.AsObservable(); }
    Rx::Observable<Rx::Unit> LoggedIn() override { return loggedIn.AsObservable(); }

    Core::Event<> selectLogInMethod;
    Core::Event<int, bool> validateAge;
    Rx::Subject<Rx::Unit> confirmPlayerName;
    Rx::Subject<Rx::Unit> loggedIn;
    std::vector<std::string> calls;
};

}  // namespace Tovak::Application
