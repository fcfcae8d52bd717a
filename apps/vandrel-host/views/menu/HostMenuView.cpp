/*
 * Runs the host's menu, tying its controls to sound, clipboard, mail, the room list and the host
 * model. Init only stores the services, any of which may be absent; OnStart shows the current
 * state and connects the handlers, which test for their service when they run. The handlers
 * capture this, so their connections are kept in one list that OnDestroy clears before the base is
 * torn down. The newcomers' threshold takes another path: OnUpdate polls the slider and writes
 * through HostInfoView::Settings.
 */
#include "apps/vandrel-host/views/menu/HostMenuView.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "apps/vandrel-host/views/info/HostInfoView.h"
#include "apps/vandrel-host/views/menu/RoomChoice.h"
#include "framework/Config.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/Round.pb.h"

namespace Tovak::HostApplication::Views {
namespace {

// A null round and a round with an empty id read the same, so the diagnostics keep their line in
// both cases.
std::string RoundId(const Api::Round* round) {
    return round != nullptr && !round->round_id().empty() ? round->round_id() : HostMenuView::NoRoundId;
}

}  // namespace

// Splits the configured list at semicolons and drops empty pieces: "a;;b;" gives a and b, and an
// empty list gives no recipients. Spaces are kept as part of an address.
std::vector<std::string> HostMenuView::SupportRecipients() {
    std::vector<std::string> recipients;
    std::string current;
    for (const char c : std::string_view(VANDREL_HOST_SUPPORT_RECIPIENTS)) {
        if (c == ';') {
            if (!current.empty()) {
                recipients.push_back(current);
            }
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    // The last address need not end in a semicolon, in which case the loop leaves it in current.
    if (!current.empty()) {
        recipients.push_back(current);
    }
    return recipients;
}

// Takes over the control references and recipients only. Services and connections are left out:
// the original's handlers capture the original, so a copy needs its own Init and OnStart.
HostMenuView::HostMenuView(const HostMenuView& other)
    : ADisposableView(other),
      _lowLevelSlider(other._lowLevelSlider),
      _lowLevelText(other._lowLevelText),
      _toggleSound(other._toggleSound),
      _toggleMusic(other._toggleMusic),
      _copyButton(other._copyButton),
      _mailButton(other._mailButton),
      _copyDeviceIdButton(other._copyDeviceIdButton),
      _recognitionModeButton(other._recognitionModeButton),
      _roomName(other._roomName),
      _changeRoomDropdown(other._changeRoomDropdown),
      _changeRoomButton(other._changeRoomButton),
      _supportRecipients(other._supportRecipients) {}

void HostMenuView::Init(Di::Optional<Framework::IAudioService> audioService,
                        Di::Optional<IHostApplicationViewModel> hostApplicationViewModel,
                        Di::Optional<Native::IClipboard> clipboard,
                        Di::Optional<Native::IUrlOpener> urlOpener,
                        Di::Optional<Framework::IAudioViewModel> audioState,
                        Di::Optional<Application::IShowViewModel> showViewModel) {
    _audioService = std::move(audioService);
    _hostApplicationViewModel = std::move(hostApplicationViewModel);
    _clipboard = std::move(clipboard);
    _urlOpener = std::move(urlOpener);
    _audioState = std::move(audioState);
    _showService = std::move(showViewModel);
}

void HostMenuView::OnStart() {
    ADisposableView::OnStart();
    // The toggles start at the stored switches; only the host's changes play the tap and switch.
    const auto follow = [this](Engine::Toggle* toggle, bool (Framework::IAudioViewModel::*isOn)() const,
                               void (Framework::IAudioService::*enable)(bool)) {
        if (toggle == nullptr) {
            return;
        }
        if (_audioState != nullptr) {
            toggle->SetIsOnWithoutNotify(((*_audioState).*isOn)());
        }
        // The handler outlives this call of follow, so it captures the member pointer by value.
        _connections->push_back(toggle->OnValueChanged().Connect([this, enable](bool on) {
            if (_audioService != nullptr) {
                // The tap is requested before the switch takes effect, so turning the sounds off
                // still asks for it while they are on.
                _audioService->PlaySound(Framework::AudioItem::ButtonTap);
                ((*_audioService).*enable)(on);
            }
        }));
    };
    follow(_toggleMusic.Get(), &Framework::IAudioViewModel::IsMusicEnabled,
           &Framework::IAudioService::EnableMusic);
    follow(_toggleSound.Get(), &Framework::IAudioViewModel::IsSoundEnabled,
           &Framework::IAudioService::EnableSound);
    if (Engine::Button* copy = _copyButton.Get()) {
        _connections->push_back(copy->OnClick().Connect([this] {
            if (_clipboard != nullptr) {
                _clipboard->SetText(CreateDebugMessage());
            }
        }));
    }
    if (Engine::Button* copyId = _copyDeviceIdButton.Get()) {
        _connections->push_back(copyId->OnClick().Connect([this] {
            if (_clipboard != nullptr) {
                _clipboard->SetText(Framework::Config::PlayerId());
            }
        }));
    }
    if (Engine::Slider* slider = _lowLevelSlider.Get()) {
        // This must happen before the first OnUpdate, which stores any slider value that differs
        // from the threshold: a slider left at 0 would overwrite a stored 12.
        slider->SetValueWithoutNotify(static_cast<float>(HostInfoView::Settings::LowLevelPlayer()));
    }
    if (Engine::Button* mail = _mailButton.Get()) {
        _connections->push_back(mail->OnClick().Connect([this] {
            if (_urlOpener != nullptr) {
                // The message is built at the click, so it carries the rounds and time of that
                // moment.
                _urlOpener->OpenUrl(MailLink(_supportRecipients, CreateDebugMessage()));
            }
        }));
    }
    if (_hostApplicationViewModel != nullptr) {
        _connections->push_back(_hostApplicationViewModel->RoomNameChanged().Connect(
            [this](const std::string& room) { HostApplicationViewModelOnRoomNameChanged(room); }));
        // The menu first opens after the room's join told its name.
        if (const std::string room = _hostApplicationViewModel->RoomName(); !room.empty()) {
            HostApplicationViewModelOnRoomNameChanged(room);
        }
    }
    if (_showService != nullptr) {
        _connections->push_back(_showService->ShowUpdated().Connect([this] { UpdateRooms(); }));
    }
    if (Engine::Button* change = _changeRoomButton.Get()) {
        _connections->push_back(change->OnClick().Connect([this] {
            Framework::Dropdown* dropdown = _changeRoomDropdown.Get();
            if (dropdown == nullptr || _showService == nullptr || _hostApplicationViewModel == nullptr) {
                return;
            }
            // The selected text is looked up among the show's current rooms; if that finds none,
            // the watched room stays.
            if (auto room = RoomChoice::RoomOf(dropdown->SelectedText(), *_showService)) {
                _hostApplicationViewModel->SetGameRoom(*room);
            }
        }));
    }
    // Fills the list from what the show already holds, since the connection above only reports
    // later updates.
    UpdateRooms();
    if (Engine::Button* recognition = _recognitionModeButton.Get()) {
        _connections->push_back(recognition->OnClick().Connect([this] {
            if (_hostApplicationViewModel != nullptr) {
                _hostApplicationViewModel->SetRecognizeMode(true);
            }
        }));
    }
}

void HostMenuView::OnDestroy() {
    _connections->clear();
    ADisposableView::OnDestroy();
}

// The label is written before the slider is read, so a newly dragged level appears in the text one
// frame later.
void HostMenuView::OnUpdate() {
    if (_lowLevelText) {
        _lowLevelText->SetText(std::to_string(HostInfoView::Settings::LowLevelPlayer()));
    }
    if (Engine::Slider* slider = _lowLevelSlider.Get()) {
        // Stored when the whole value changes, not every frame.
        const auto level = static_cast<std::int32_t>(std::trunc(slider->Value()));
        // The value was cut toward zero, so 12.9 counts as 12 and causes no write while 12 is
        // stored.
        if (level != HostInfoView::Settings::LowLevelPlayer()) {
            HostInfoView::Settings::SetLowLevelPlayer(level);
        }
    }
}

// Without a host model both rounds are passed as null and appear as NoRoundId.
std::string HostMenuView::CreateDebugMessage() const {
    return DebugMessage(
        _hostApplicationViewModel != nullptr ? &_hostApplicationViewModel->Round() : nullptr,
        _hostApplicationViewModel != nullptr ? &_hostApplicationViewModel->NextRound() : nullptr,
        Core::FrameLoop::Main().Clock().UtcNow());
}

std::string HostMenuView::DebugMessage(const Api::Round* round, const Api::Round* nextRound,
                                       Core::DateTime utcNow) {
    return "Round id = " + RoundId(round) + ",\nNextRound Id = " + RoundId(nextRound) +
           ",\nTime = " + utcNow.ToIsoString();
}

// Encodes byte by byte, so a line break becomes %0A and a UTF-8 "é" becomes %C3%A9.
std::string HostMenuView::EscapeUrl(const std::string& text) {
    std::string escaped;
    // The unsigned type matters: where char is signed, the byte C3 would widen to a negative
    // number and print as FFFFFFC3.
    for (const unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.') {
            escaped.push_back(static_cast<char>(c));
        } else if (c == ' ') {
            // A form's space, which mail clients would show as "+".
            escaped += "%20";
        } else {
            // Holds exactly the percent sign, two hex digits and the terminating zero.
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            escaped += code;
        }
    }
    return escaped;
}

// Recipients a and b give "mailto:a;b?subject=...&body=...". Subject and body are escaped because
// a raw "&" or line break in them would be taken for part of the link's structure. With no
// recipients the link still carries both, but no address.
std::string HostMenuView::MailLink(const std::vector<std::string>& recipients,
                                   const std::string& debugMessage) {
    std::string to;
    for (const std::string& recipient : recipients) {
        to += (to.empty() ? "" : ";") + recipient;
    }
    return "mailto:" + to + "?subject=" + EscapeUrl(MailSubject) +
           "&body=" + EscapeUrl(std::string(MailBody) + debugMessage);
}

// Runs once at the start and again on each show update; without a list or a show it does nothing.
void HostMenuView::UpdateRooms() {
    Framework::Dropdown* dropdown = _changeRoomDropdown.Get();
    if (dropdown != nullptr && _showService != nullptr) {
        RoomChoice::FillRooms(*dropdown, *_showService);
    }
}

void HostMenuView::HostApplicationViewModelOnRoomNameChanged(const std::string& roomName) {
    if (_roomName) {
        _roomName->SetText(roomName);
    }
}

}  // namespace Tovak::HostApplication::Views
