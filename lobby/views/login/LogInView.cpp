/*
 * Connects the log-in controls to the log-in model and decides when they take input. The model's
 * events choose what shows: an age request opens the age screen, a method request the buttons, a
 * name request the guest pop-up. A log-in or submit click calls the model and then switches input
 * off, which guards against a second tap; the next request for a method or an unlocked age, or the
 * closing of the pop-up, switches it on again. Init must run before the start step, which uses the
 * model unchecked.
 */
#include "lobby/views/login/LogInView.h"

#include <tuple>
#include <utility>

#include "framework/Config.h"
#include "framework/analytics/AnalyticsData.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/AudioItem.h"
#include "framework/logging/Log.h"
#include "lobby/views/login/GuestLogInPopupView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

void LogInView::Init(std::shared_ptr<ILogInViewModel> logInViewModel,
                     Di::Optional<Native::IUrlOpener> urlOpener) {
    _logInViewModel = std::move(logInViewModel);
    urlOpener_ = std::move(urlOpener);
}

void LogInView::OnCreate() {
    ADisposableView::OnCreate();
    if (_ageValidation) {
        _ageValidation->SetActive(false);
    }
    if (_logInScreen) {
        _logInScreen->SetActive(false);
    }
}

void LogInView::OnStart() {
    ADisposableView::OnStart();
    Rx::CompositeDisposable& disposables = DisposeOnDestroy();
    // The subscriptions test this Ref before touching the view, since an event may come once the
    // view is gone.
    Engine::Ref<LogInView> self(this);

    // Input back on: the guest pop-up closed (not confirmed; its close button clicks), an age screen not
    // locked, the method buttons.
    std::vector<Rx::Observable<Rx::Unit>> inputBackOn;
    if (_guestLogInPopUp) {
        inputBackOn.push_back(_guestLogInPopUp->ClosedAsObservable());
    }
    // The filter does the work of opening the age screen as well as judging the event, so it has
    // to stay in the chain even where its answer seems not to matter.
    inputBackOn.push_back(Rx::Observable<>::FromEvent(_logInViewModel->ValidateAge())
                              .Where([self](const std::tuple<int, bool>& ask) {
                                  if (!self) {
                                      return false;
                                  }
                                  const auto [maxAge, locked] = ask;
                                  if (self->_agePicker) {
                                      // The wheel counts from 0, so it needs one entry more than
                                      // the highest age: a maximum of 99 gives 100 entries, 0 to
                                      // 99.
                                      self->_agePicker->SetItemCount(maxAge + 1);
                                  }
                                  if (self->_ageValidation) {
                                      self->_ageValidation->SetActive(true);
                                  }
                                  if (self->_logInScreen) {
                                      self->_logInScreen->SetActive(false);
                                  }
                                  if (locked) {
                                      // A locked gate keeps every control off, the wheel too.
                                      self->SetInputActive(false);
                                  }
                                  // A locked request stops here; let through, it would reach the
                                  // merged stream below and switch the input on again.
                                  return !locked;
                              })
                              .Select([](const std::tuple<int, bool>&) { return Rx::Unit(); }));
    // The swap of screens is done inside the mapping, so it is complete before the merged stream
    // switches the input on.
    inputBackOn.push_back(
        Rx::Observable<>::FromEvent(_logInViewModel->SelectLogInMethod()).Select([self](Rx::Unit) {
            if (self) {
                if (self->_twoScreensLogInButtons) {
                    self->_twoScreensLogInButtons->SetActive(true);
                }
                if (self->_ageValidation) {
                    self->_ageValidation->SetActive(false);
                }
                if (self->_logInScreen) {
                    self->_logInScreen->SetActive(true);
                }
                if (self->_refCodeInputField) {
                    // A code typed earlier is cleared, so it is not sent along with a new attempt.
                    self->_refCodeInputField->SetText("");
                }
            }
            return Rx::Unit();
        }));
    Rx::Observable<>::Merge(std::move(inputBackOn))
        .Subscribe([self](Rx::Unit) {
            if (self) {
                self->SetInputActive(true);
            }
        })
        .AddTo(disposables);

    if (_agePicker) {
        // Each turn of the wheel judges the submit button again, as it depends on the chosen age.
        Rx::Observable<>::FromEvent(_agePicker->SelectedIndexChanged(), _agePicker->Token())
            .Subscribe([self](int) {
                if (self && self->_submitAgeButton) {
                    self->_submitAgeButton->SetInteractable(self->AgeSubmittable());
                }
            })
            .AddTo(disposables);
    }
    _logInViewModel->ConfirmPlayerName()
        .Subscribe([self](Rx::Unit) {
            if (self) {
                self->OpenGuestLoginPopup();
            }
        })
        .AddTo(disposables);
    if (_privacyPolicyButton) {
        _privacyPolicyButton->OnClickAsObservable()
            .Subscribe([self](Rx::Unit) {
                // The opener is optional; without one a click on the link does nothing.
                if (self && self->urlOpener_) {
                    self->urlOpener_->OpenUrl(Framework::Config::TovakPrivacyPolicy);
                }
            })
            .AddTo(disposables);
    }
    if (_returningPlayerButton) {
        _returningPlayerButton->OnClickAsObservable()
            .Subscribe([self](Rx::Unit) {
                if (self) {
                    // This only swaps the buttons and calls no model, so the input stays on for
                    // the next choice.
                    self->SelectReturningPLayerLogInMethod();
                    self->PlayTap();
                }
            })
            .AddTo(disposables);
    }

    // Binds a button to one of the model's log-in methods, all of which take the referral code.
    // The code is read at the click and not here, so it is what the field holds by then. The inner
    // action can use a bare this because OnLogInButton tests its own Ref before running it. A
    // button left unset is skipped.
    auto logIn = [this](Engine::Ref<Engine::Button>& button, std::string type,
                        void (ILogInViewModel::*method)(std::string)) {
        if (!button) {
            return;
        }
        OnLogInButton(*button, [this, type = std::move(type), method] {
            SendLoginButtonPressAnalyticEvent(type);
            ((*_logInViewModel).*method)(RefCode());
        });
    };
    logIn(_appleSignInButton, "apple_sign_in", &ILogInViewModel::LogInWithApple);
    logIn(_guestButton, "guest", &ILogInViewModel::LogInAsGuest);
    // The new-player and guest buttons call the same method; only the type sent to analytics tells
    // them apart.
    logIn(_newPlayerButton, "new_player", &ILogInViewModel::LogInAsGuest);
    logIn(_facebookButton, "facebook", &ILogInViewModel::LogInByFacebook);
    logIn(_googleLogInButton, "google", &ILogInViewModel::LogInWithGoogle);
    if (_submitAgeButton) {
        OnLogInButton(*_submitAgeButton,
                      [this] { _logInViewModel->SubmitAge(_agePicker ? _agePicker->SelectedIndex() : 0); });
    }

    // Both start hidden. Choosing the returning player shows the Google button again and leaves
    // the Apple one off.
    if (_appleSignInButton) {
        _appleSignInButton->Object().SetActive(false);
    }
    if (_googleLogInButton) {
        _googleLogInButton->Object().SetActive(false);
    }
}

void LogInView::OnLogInButton(Engine::Button& button, const std::function<void()>& action) {
    Engine::Ref<LogInView> self(this);
    button.OnClickAsObservable()
        .Subscribe([self, action](Rx::Unit) {
            if (!self) {
                return;
            }
            action();
            self->PlayTap();
            self->SetInputActive(false);
        })
        .AddTo(DisposeOnDestroy());
}

void LogInView::SetInputActive(bool active) {
    // Stored before anything else, because AgeSubmittable reads it further down.
    inputActive_ = active;
    for (Engine::Button* button :
         {_facebookButton.Get(), _guestButton.Get(), _appleSignInButton.Get(), _googleLogInButton.Get(),
          _newPlayerButton.Get(), _returningPlayerButton.Get(), _privacyPolicyButton.Get()}) {
        if (button != nullptr) {
            button->SetInteractable(active);
        }
    }
    if (_agePicker) {
        _agePicker->SetInteractable(active);
    }
    // Kept out of the list above, as this button needs a chosen age as well as active input.
    if (_submitAgeButton) {
        _submitAgeButton->SetInteractable(AgeSubmittable());
    }
}

bool LogInView::AgeSubmittable() const {
    // Age 0 counts as not chosen: with input on, index 0 gives false and index 1 gives true. A
    // missing picker gives false too.
    return inputActive_ && _agePicker && _agePicker->SelectedIndex() > 0;
}

void LogInView::OpenGuestLoginPopup() {
    // The screen behind is locked while the pop-up is open. Closing it brings the input back
    // through the merged stream, while confirming leaves it off.
    SetInputActive(false);
    if (_guestLogInPopUp) {
        _guestLogInPopUp->Open();
    }
}

void LogInView::SendLoginButtonPressAnalyticEvent(const std::string& type) {
    // One set of data goes to both events below, so the two reports of a press always agree.
    const Framework::AnalyticsData data{
        {"log_in_location", "login_screen"}, {"type", type}, {"log_out", false}};
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::login_button_press, data);
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::funnel_login_login_button_press, data);
}

// Swaps the first set of buttons for the second within the same group. Nothing in this class swaps
// them back, so the choice lasts as long as the view.
void LogInView::SelectReturningPLayerLogInMethod() {
    for (Engine::Button* button : {_newPlayerButton.Get(), _returningPlayerButton.Get()}) {
        if (button != nullptr) {
            button->Object().SetActive(false);
        }
    }
    for (Engine::Button* button : {_facebookButton.Get(), _googleLogInButton.Get(), _guestButton.Get()}) {
        if (button != nullptr) {
            button->Object().SetActive(true);
        }
    }
    if (_appleSignInButton) {
        _appleSignInButton->Object().SetActive(false);
    }
}

std::string LogInView::RefCode() const {
    // Without a field the model gets an empty code, the same as when the player leaves it blank.
    return _refCodeInputField ? _refCodeInputField->Text() : std::string();
}

void LogInView::PlayTap() {
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
}

}  // namespace Tovak::Application::Views
