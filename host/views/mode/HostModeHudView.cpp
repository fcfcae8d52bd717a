/*
 * Turns clicks on the strip and the stream control's events into changes of faces, badges and
 * labels. A play click flips the local streaming flag at once, counts down in the live label and
 * then asks the service for a stream; the service's events later confirm that state or take it
 * back. The flag decides what the next click means and whether queue updates are shown, and it
 * changes through ChangeButtonsState alone. One serial holder keeps the countdown; a stop click, a
 * completed start and a cancelled start each clear it.
 */
#include "host/views/mode/HostModeHudView.h"

#include <utility>

#include "framework/analytics/AnalyticsEvent.h"
#include "host/contracts/IHostModeService.h"
#include "host/views/mode/HostModeNotificationView.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Observable.h"
#include "room/contracts/IStreamService.h"

namespace Tovak::BingoClient {

namespace {

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void Paint(const Engine::Ref<Engine::Image>& image, const Engine::Color& color) {
    if (image) {
        image->SetColor(color);
    }
}

}  // namespace

void HostModeHudView::Init(std::shared_ptr<IHostModeService> hostModeService,
                           std::shared_ptr<Application::IStreamService> streamService) {
    _hostModeService = std::move(hostModeService);
    _streamService = std::move(streamService);
}

void HostModeHudView::OnStart() {
    ADisposableView::OnStart();
    // The green-screen state comes from the service, while sound and pause start from their field
    // defaults; it must be read before PaintSwitches below.
    _isChromaKey = _streamService != nullptr && _streamService->IsChromaKey();
    ChangeButtonsState(false);
    // The handlers capture this, so a connection added here must go into the list that OnDestroy
    // disconnects.
    std::vector<Core::EventConnection>& connections = *_connections;
    if (_playStopButton) {
        connections.push_back(_playStopButton->OnClick().Connect([this] { OnPlayStopClick(); }));
    }
    if (_hostModeService) {
        IHostModeService& service = *_hostModeService;
        connections.push_back(service.StartStreamComplete().Connect([this] { StartStreamComplete(); }));
        connections.push_back(
            service.StartStreamCanceled().Connect([this](int position) { StartStreamCanceled(position); }));
        connections.push_back(
            service.QueuePositionChange().Connect([this](int position) { QueuePositionChanged(position); }));
        connections.push_back(service.StopStreamComplete().Connect([this] { StopStreamComplete(); }));
        connections.push_back(service.ShowNotification().Connect(
            [this](const std::string& text, const Engine::Color& color, float seconds) {
                ShowNotification(text, color, seconds);
            }));
    }
    if (_pauseButton) {
        connections.push_back(_pauseButton->OnClick().Connect([this] { OnPauseStatusChangeClick(); }));
    }
    if (_soundButton) {
        connections.push_back(_soundButton->OnClick().Connect([this] { OnSoundChangeClick(); }));
    }
    if (_chromaKeyButton) {
        connections.push_back(_chromaKeyButton->OnClick().Connect([this] { OnChromaKeyChangeClick(); }));
    }
    PaintSwitches();
    SetShown(_musicBadge, false);
    SetShown(_queueBadge, false);
}

void HostModeHudView::OnDestroy() {
    for (Core::EventConnection& connection : *_connections) {
        connection.Disconnect();
    }
    _connections->clear();
    _countdownDisposable->Dispose();
    ADisposableView::OnDestroy();
}

void HostModeHudView::ChangeButtonsState(bool isActiveStream) {
    _isActiveStream = isActiveStream;
    SetShown(_playImage, !isActiveStream);
    SetShown(_stopImage, isActiveStream);
    if (_pauseButton) {
        _pauseButton->Object().SetActive(isActiveStream);
    }
}

void HostModeHudView::OnPlayStopClick() {
    if (_notificationView) {
        _notificationView->Hide();
    }
    // From here on the flag holds the wanted state: true means play was just clicked. It is
    // already true during the countdown, so a second click then takes the stop path.
    ChangeButtonsState(!_isActiveStream);
    if (_isActiveStream) {
        SetShown(_musicBadge, true);
        SetShown(_liveBadge, true);
        // The indicator stays hidden until StartStreamComplete; up to then the live badge only
        // carries the countdown.
        SetShown(_liveIndicator, false);
        SetShown(_disconnectedBadge, false);
        SetShown(_queueBadge, false);
        _countdown = CountdownSecondsBeforeStart;
        if (_liveText) {
            _liveText->SetText(std::to_string(_countdown));
        }
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::zuv_streaming_start);
        // 5, 4, 3, 2, 1 a second apart; the stream is asked for as the label reaches 1.
        _countdownDisposable->Set(Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(1))
                                      .Take(CountdownSecondsBeforeStart - 1)
                                      .Subscribe([this](std::int64_t) {
                                          // Four ticks pass, taking 5 to 4, 3, 2 and 1, so
                                          // StartStream is called once, about four seconds after
                                          // the click.
                                          --_countdown;
                                          if (_liveText) {
                                              _liveText->SetText(std::to_string(_countdown));
                                          }
                                          if (_countdown == 1 && _hostModeService) {
                                              _hostModeService->StartStream();
                                          }
                                      }));
        return;
    }
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::zuv_streaming_stop);
    SetShown(_musicBadge, false);
    SetShown(_liveBadge, false);
    SetShown(_disconnectedBadge, true);
    if (_hostModeService) {
        _hostModeService->StopStream(true);
    }
    // Without this, a stop clicked at 3 would be followed by two more ticks and a StartStream at
    // 1, under the play face.
    CancelCountdown();
}

void HostModeHudView::OnSoundChangeClick() {
    // The flag flips and is repainted even without a service; nothing is read back, so the switch
    // shows the last click and not a confirmed state. The pause and green-screen handlers work
    // alike.
    _isActiveSound = !_isActiveSound;
    if (_hostModeService) {
        _hostModeService->SetAudioActive(_isActiveSound);
    }
    PaintSwitches();
}

void HostModeHudView::OnPauseStatusChangeClick() {
    _isPauseNow = !_isPauseNow;
    if (_hostModeService) {
        _hostModeService->SetStreamPause(_isPauseNow);
    }
    PaintSwitches();
}

void HostModeHudView::OnChromaKeyChangeClick() {
    _isChromaKey = !_isChromaKey;
    if (_streamService) {
        _streamService->SetChromaKeyActive(_isChromaKey);
    }
    PaintSwitches();
}

void HostModeHudView::StartStreamComplete() {
    SetShown(_musicBadge, false);
    SetShown(_liveBadge, true);
    SetShown(_liveIndicator, true);
    if (_liveText) {
        _liveText->SetText("LIVE");
    }
    SetShown(_disconnectedBadge, false);
    CancelCountdown();
}

void HostModeHudView::StartStreamCanceled(int position) {
    SetShown(_musicBadge, false);
    SetShown(_liveBadge, false);
    // Called directly, since QueuePositionChanged would drop the position: the flag stays true
    // until ChangeButtonsState below.
    ShowQueueState(position);
    CancelCountdown();
    ChangeButtonsState(false);
}

void HostModeHudView::QueuePositionChanged(int position) {
    // Covers the countdown as well, so a queue update can't put its badge beside the live one.
    if (_isActiveStream) {
        return;
    }
    ShowQueueState(position);
}

// Repeats the badge changes of a stop click, so a stream that ends without one also brings back
// the play face.
void HostModeHudView::StopStreamComplete() {
    SetShown(_musicBadge, false);
    SetShown(_liveBadge, false);
    SetShown(_disconnectedBadge, true);
    ChangeButtonsState(false);
}

void HostModeHudView::ShowNotification(const std::string& text, const Engine::Color& color, float seconds) {
    if (_notificationView) {
        _notificationView->ShowMessage(text, color, seconds);
    }
}

// Position 0 shows the disconnected badge, 3 shows the queue badge with "3 in queue", and a
// negative one shows neither; the text is set in each case.
void HostModeHudView::ShowQueueState(int position) {
    SetShown(_disconnectedBadge, position == 0);
    SetShown(_queueBadge, position > 0);
    if (_queuePositionText) {
        _queuePositionText->SetText(Core::Format("{0} in queue", position));
    }
}

void HostModeHudView::PaintSwitches() {
    Paint(_pauseButtonImage, _isPauseNow ? Red : White);
    Paint(_soundButtonImage, _isActiveSound ? White : Red);
    Paint(_chromaKeyButtonImage, _isChromaKey ? Red : Green);
}

void HostModeHudView::CancelCountdown() {
    // Setting an empty disposable drops the running countdown and leaves the holder usable for the
    // next play click.
    _countdownDisposable->Set(Rx::Disposable());
}

}  // namespace Tovak::BingoClient
