/*
 * Runs the two steps of the pop-up: it takes an address and sends it, then takes the code and
 * sends that. Changes in the input fields and the toggle refresh the buttons and also store the
 * address and the parsed code, and the requests send those stored values. Presses start routines
 * that wait for the view model's answer and then switch the panel, close the pop-up or play the
 * wrong-code feedback. The time of the last successful share drives the resend countdown, so it is
 * set before that countdown starts.
 */
#include "social/views/email/EmailSharePopupView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/Config.h"
#include "framework/contracts/GenericErrorPopupId.h"
#include "framework/logging/Log.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/utils/Utils.h"
#include "platform/core/Clock.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/Try.h"
#include "platform/tween/TransformTweens.h"

namespace Tovak::Application::Views {
namespace {

// The error's text without the address or the code in it, should the server have echoed them.
std::string Scrubbed(std::string message, const std::string& secret) {
    // An empty text is found at every position, so without this return the loop below would insert
    // masks without end.
    if (secret.empty()) {
        return message;
    }
    for (std::size_t at = message.find(secret); at != std::string::npos; at = message.find(secret, at)) {
        message.replace(at, secret.size(), "***");
        // Steps over the mask just written, so that a secret made of asterisks is not found again
        // inside it.
        at += 3;
    }
    return message;
}

// The colour is read back first, so the label keeps its tint and only the alpha changes.
void SetAlpha(Engine::Label& label, float alpha) {
    Engine::Color color = label.Color();
    color.a = alpha;
    label.SetColor(color);
}

}  // namespace

// The audio service and the URL opener may be null and are checked at use. The e-mail view model
// is called without a check and has to be set before a button is pressed.
void EmailSharePopupView::Init(std::shared_ptr<IEmailCollectionViewModel> emailCollectionViewModel,
                               std::shared_ptr<Framework::IGenericPopUpViewModel> genericPopUpViewModel,
                               Di::Optional<Framework::IAudioService> audioService,
                               Di::Optional<Native::IUrlOpener> urlOpener) {
    _emailCollectionViewModel = std::move(emailCollectionViewModel);
    _genericPopUpViewModel = std::move(genericPopUpViewModel);
    _audioService = std::move(audioService);
    _urlOpener = std::move(urlOpener);
}

std::optional<int> EmailSharePopupView::ParseCode(std::string_view text) {
    // The exact length also bounds the result: six digits give at most 999999, which fits an int.
    if (text.size() != static_cast<std::size_t>(CodeLength) ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int code = 0;
    // For "012345" the value runs 0, 1, 12, 123, 1234, 12345. Leading zeros count towards the
    // length but are gone from the number.
    for (const char c : text) {
        code = code * 10 + (c - '0');
    }
    return code;
}

// Time comes from the world's own loop, the same source for the moment of sending and for the
// countdown, so the two can be subtracted.
Core::DateTime EmailSharePopupView::UtcNow() const {
    return Object().World()->Loop().Clock().UtcNow();
}

// Every widget is optional: a missing one only loses its handler. The handlers capture this, and
// their connections are kept so that OnDestroy can drop them.
void EmailSharePopupView::OnStart() {
    Application::EmailSharePopupView::OnStart();
    auto& connections = *_connections;
    if (_policyToggle) {
        connections.push_back(
            _policyToggle->OnValueChanged().Connect([this](bool) { UpdateSendButtonState(); }));
    }
    if (_emailInputField) {
        connections.push_back(_emailInputField->OnValueChanged().Connect(
            [this](const std::string&) { UpdateSendButtonState(); }));
    }
    if (_codeInputField) {
        connections.push_back(_codeInputField->OnValueChanged().Connect(
            [this](const std::string&) { UpdateConfirmButtonState(); }));
    }
    if (_confirmCodeButton) {
        connections.push_back(_confirmCodeButton->OnClick().Connect([this] { SendCode(); }));
    }
    if (_sendEmailButton) {
        connections.push_back(_sendEmailButton->OnClick().Connect([this] { ShareEmail(); }));
    }
    if (_resendCodeButton) {
        _resendCodeButton->Object().SetActive(false);
        // A press does not send again by itself; it leads back to the address panel, and the next
        // share sends the new code.
        connections.push_back(_resendCodeButton->OnClick().Connect([this] { ResetPopup(); }));
    }
    // Shared by both links. The sound and the page are independent, so a missing audio service
    // does not stop the page from opening.
    const auto openPage = [this](const std::string& page) {
        if (_audioService != nullptr) {
            _audioService->PlaySound(Framework::AudioItem::ButtonTap);
        }
        if (_urlOpener != nullptr) {
            _urlOpener->OpenUrl(page);
        }
    };
    if (_termsOfServiceButton) {
        connections.push_back(_termsOfServiceButton->OnClick().Connect(
            [openPage] { openPage(Framework::Config::TovakTerms); }));
    }
    if (_privacyPolicyButton) {
        connections.push_back(_privacyPolicyButton->OnClick().Connect(
            [openPage] { openPage(Framework::Config::TovakPrivacyPolicy); }));
    }
    // No change event has come yet, so both buttons are brought in line with the fields' present
    // contents here.
    UpdateConfirmButtonState();
    UpdateSendButtonState();
}

void EmailSharePopupView::OnDestroy() {
    // The handlers go first, so that no event reaches the view while it is being taken down; the
    // base class comes last.
    _connections->clear();
    if (*shake_) {
        (*shake_)->Kill();
    }
    Application::EmailSharePopupView::OnDestroy();
}

void EmailSharePopupView::Open() {
    Application::EmailSharePopupView::Open();
    // Each opening starts at the address step, even if the pop-up was last closed at the code
    // step.
    ShowPanel(false);
}

void EmailSharePopupView::ShowPanel(bool codePanel) {
    if (_emailSharePanel) {
        _emailSharePanel->SetActive(!codePanel);
    }
    if (_codeConfirmPanel) {
        _codeConfirmPanel->SetActive(codePanel);
    }
}

void EmailSharePopupView::UpdateSendButtonState() {
    // The address is stored on each refresh, valid or not. The requests read _email and not the
    // field, so this has to run after every change of the text.
    _email = _emailInputField ? _emailInputField->Text() : std::string();
    if (_sendEmailButton) {
        // Needs both the tick and a valid address; without a toggle the button stays disabled.
        _sendEmailButton->SetInteractable(_policyToggle && _policyToggle->IsOn() &&
                                          Framework::Utils::IsValidEmail(_email));
    }
}

void EmailSharePopupView::UpdateConfirmButtonState() {
    const std::optional<int> code = ParseCode(_codeInputField ? _codeInputField->Text() : std::string());
    // A text that is no code leaves the last good value in place. The button is disabled in that
    // case, so the old value is not sent from it.
    if (code) {
        _verificationCode = *code;
    }
    if (_confirmCodeButton) {
        _confirmCodeButton->SetInteractable(code.has_value());
    }
}

void EmailSharePopupView::ShareEmail() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    StartRoutine([this]() -> Tasks::Task<> { co_await ShareEmailAsync(); });
}

Tasks::Task<> EmailSharePopupView::ShareEmailAsync() {
    if (_userEmailText) {
        _userEmailText->SetText(_email);
    }
    // Taken before the wait, so the cooldown runs from the request and not from the answer: if the
    // answer takes 4 s, the countdown begins at about 176.
    const Core::DateTime sentAt = UtcNow();
    if (_sendEmailButton) {
        // Disabled before the wait, so a second press does not start a second request; it stays so
        // until UpdateSendButtonState runs again.
        _sendEmailButton->SetInteractable(false);
    }
    // Try hands a failure back as an outcome instead of throwing it, so both results are dealt
    // with below.
    const auto outcome = co_await Tasks::Try(_emailCollectionViewModel->ShareEmail(_email));
    if (outcome.Succeeded()) {
        // Set on success only, and before the timer starts, because the timer reads it at once.
        _lastEmailSentTime = sentAt;
        ShowPanel(true);
        StartResendCodeButtonTimer();
        co_return;
    }
    Framework::Log::Warn("Failed to share email: " +
                         Scrubbed(Core::ExceptionMessage(outcome.Error()), _email));
    if (_genericPopUpViewModel != nullptr) {
        std::vector<std::string> values{"Share Email"};
        (void)_genericPopUpViewModel
            ->ShowErrorPopUp(Framework::GenericErrorPopupId::SomethingWentWrong, std::move(values))
            .Subscribe([](const Rx::Unit&) {});
    }
    Close();
}

void EmailSharePopupView::SendCode() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    StartRoutine([this]() -> Tasks::Task<> { co_await SendCodeAsync(); });
}

Tasks::Task<> EmailSharePopupView::SendCodeAsync() {
    if (_confirmCodeButton) {
        _confirmCodeButton->SetInteractable(false);
    }
    // Copied before the wait, as the field's text can change while the server answers. The text
    // also keeps the leading zeros that the number drops.
    const std::string typed = _codeInputField ? _codeInputField->Text() : std::string();
    const auto outcome =
        co_await Tasks::Try(_emailCollectionViewModel->SendConfirmationCode(_email, _verificationCode));
    if (outcome.Succeeded()) {
        Close();
        co_return;
    }
    Framework::Log::Warn("Failed to send confirmation code: " +
                         Scrubbed(Scrubbed(Core::ExceptionMessage(outcome.Error()), _email), typed));
    // Every failure is shown as a wrong code, and the pop-up stays open for another try.
    HandleWrongCode();
}

void EmailSharePopupView::HandleWrongCode() {
    if (_confirmCodeButton) {
        _confirmCodeButton->SetInteractable(false);
        // A shake still running is completed first, so the new one starts from the button's
        // resting place and not from a displaced one.
        if (*shake_) {
            (*shake_)->Kill(true);
        }
        *shake_ = Tween::DOShakePosition(_confirmCodeButton->Object().Transform(), 1,
                                         Engine::Vector3(64, 64, 0), 10, 90, false, true);
    }
    // Two feedback routines would write the same colour, alpha and position, so the earlier one is
    // stopped. Zero means that none is running.
    if (feedback_ != 0) {
        StopRoutine(feedback_);
    }
    feedback_ = StartRoutine([this]() -> Tasks::Task<> {
        Engine::AText* field = _codeInputField ? _codeInputField->TextComponent() : nullptr;
        // Kept as the base of the blend below and for the restore at the end.
        const Engine::Color fieldColor = field != nullptr ? field->Color() : Engine::Color::White();
        Engine::RectTransform* wrong = _wrongCodeText ? _wrongCodeText->GetRectTransform() : nullptr;
        const Engine::Vector2 start = wrong != nullptr ? wrong->AnchoredPosition() : Engine::Vector2{};
        if (_wrongCodeText) {
            _wrongCodeText->Object().SetActive(true);
            SetAlpha(*_wrongCodeText, 0);
        }
        double elapsed = 0;
        bool emptied = false;
        // The field reddens in 3 s and comes back in 3 s; the text rises and fades in for 0.5 s, stays 2 s,
        // fades out for 0.5 s, and then the field is emptied.
        while (elapsed < 6) {
            // Climbs from 0 to 1 and back: 0.5 at 1.5 s, 1 at 3 s, 0.5 again at 4.5 s.
            const float redness = static_cast<float>(elapsed < 3 ? elapsed / 3 : (6 - elapsed) / 3);
            if (field != nullptr) {
                // Red moves towards 1 while green and blue move towards 0, so a white field at
                // redness 0.5 becomes (1, 0.5, 0.5). Its alpha is kept.
                field->SetColor(Engine::Color(fieldColor.r + (1 - fieldColor.r) * redness,
                                              fieldColor.g * (1 - redness), fieldColor.b * (1 - redness),
                                              fieldColor.a));
            }
            if (_wrongCodeText && !emptied) {
                const double t = elapsed;
                // Gives 0.5 at 0.25 s, 1 at 2 s and 0.5 at 2.75 s. The max keeps the alpha from
                // going negative when a frame lands past 3 s.
                const float alpha = static_cast<float>(t < 0.5   ? t / 0.5
                                                       : t < 2.5 ? 1
                                                                 : std::max(0.0, (3 - t) / 0.5));
                SetAlpha(*_wrongCodeText, alpha);
                if (wrong != nullptr) {
                    // Half of WrongCodeRise, 10, is reached at 0.25 s; from 0.5 s on the min holds
                    // it at 20.
                    const float rise = static_cast<float>(std::min(t / 0.5, 1.0)) * WrongCodeRise;
                    wrong->SetAnchoredPosition({start.x, start.y + rise});
                }
            }
            // Frames seldom land on 3 s exactly, hence the comparison, and the flag makes this
            // happen once. Without the flag, digits typed during the last 3 s would be wiped on
            // every frame.
            if (!emptied && elapsed >= 3) {
                emptied = true;
                if (wrong != nullptr) {
                    wrong->SetAnchoredPosition(start);
                }
                if (_wrongCodeText) {
                    SetAlpha(*_wrongCodeText, 0);
                }
                if (_codeInputField) {
                    _codeInputField->SetText("");
                }
            }
            co_await Tasks::NextFrame();
            elapsed += Object().World()->Loop().DeltaTime();
        }
        if (field != nullptr) {
            // The loop ends at the first frame at or past 6 s without writing a redness of 0, so
            // the exact colour is put back here.
            field->SetColor(fieldColor);
        }
        feedback_ = 0;
    });
}

void EmailSharePopupView::StartResendCodeButtonTimer() {
    // One countdown at a time; an older one would go on writing the same line.
    if (countdown_ != 0) {
        StopRoutine(countdown_);
    }
    countdown_ = StartRoutine([this]() -> Tasks::Task<> {
        if (_resendCodeButton) {
            _resendCodeButton->Object().SetActive(false);
        }
        if (_resendCodeText) {
            _resendCodeText->Object().SetActive(true);
        }
        while (true) {
            // Worked out from the clock on each pass and not counted down, so late or long waits
            // do not add up to an error.
            const double remaining = EmailSendCooldown - (UtcNow() - _lastEmailSentTime).TotalSeconds();
            if (remaining <= 0) {
                if (_resendCodeText) {
                    _resendCodeText->SetText("Resend code");
                }
                if (_resendCodeButton) {
                    _resendCodeButton->Object().SetActive(true);
                }
                countdown_ = 0;
                co_return;
            }
            if (_resendCodeText) {
                // Rounded up, so 167.6 s shows 168, and the line does not show 0 while time is
                // left.
                _resendCodeText->SetText(
                    Core::Format("Resend code in {0} s", static_cast<int>(std::ceil(remaining))));
            }
            co_await Tasks::Delay(Core::TimeSpan::FromSeconds(1));
        }
    });
}

// The tick and the countdown are left alone. The button that leads here appears only once the
// countdown has ended.
void EmailSharePopupView::ResetPopup() {
    if (_emailInputField) {
        _emailInputField->SetText("");
    }
    ShowPanel(false);
}

}  // namespace Tovak::Application::Views
