#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// The log-in screen's view of the log-in service.
class ILogInViewModel {
public:
    virtual ~ILogInViewModel() = default;
    // The screen shows the method buttons.
    virtual Core::Event<>& SelectLogInMethod() = 0;
    // The screen shows the age picker, 0 to the given maximum age, its input enabled unless locked.
    virtual Core::Event<int, bool>& ValidateAge() = 0;
    virtual void SubmitAge(int age) = 0;
    virtual void LogInAsGuest(std::string referralCode) = 0;
    virtual void LogInByFacebook(std::string referralCode) = 0;
    virtual void LogInByPhoneNumber(std::string referralCode) = 0;
    virtual void LogInWithApple(std::string referralCode) = 0;
    virtual void LogInWithGooglePlayGames(std::string referralCode) = 0;
    virtual void PlayerNameConfirmed() = 0;
    virtual void LogInWithGoogle(std::string referralCode) = 0;
    virtual Rx::Observable<Rx::Unit> ConfirmPlayerName() = 0;
    virtual Rx::Observable<Rx::Unit> LoggedIn() = 0;
};

}  // namespace Tovak::Application
