/*
 * Feeds the host panel's message box from three sources, each wired in OnStart only if its flag is
 * on and its service is there. A round end goes to OnRoundOver, which picks the day's next text
 * and shows it at once or through a timer; directors' messages pass straight to the box; break,
 * schedule and round events go to handlers inherited from HostView. The talking point counter
 * lives as long as the view, and OnDestroy releases the connections, subscriptions and pending
 * timer.
 */
#include "host/views/mode/HostModeMessageView.h"

#include <utility>

#include "platform/core/FrameLoop.h"
#include "platform/rx/Observable.h"
#include "protocol/api/HostAppNotification.pb.h"
#include "protocol/api/LiveShowGameScheduledNotification.pb.h"
#include "protocol/api/RoundStartTimeChanged.pb.h"
#include "protocol/api/VideoRoundBreakScheduledNotification.pb.h"
#include "protocol/api/VideoRoundBreakStartNotification.pb.h"
#include "protocol/api/VideoRoundBreakStopNotification.pb.h"
#include "protocol/common/RoundState.pb.h"
#include "room/views/host/HostMessageView.h"

namespace Tovak::BingoClient {

void HostModeMessageView::Init(std::shared_ptr<IBingoViewModel> round,
                               std::shared_ptr<IHostModeService> hostModeService,
                               std::shared_ptr<Net::IBingoApiService> bingoApi,
                               std::shared_ptr<Net::ILiveShowViewModel> liveShow,
                               std::shared_ptr<Application::IShowApiViewModel> showApi,
                               std::shared_ptr<Net::IShowGameApiService> showGameApi) {
    _round = std::move(round);
    _hostModeService = std::move(hostModeService);
    _bingoApi = std::move(bingoApi);
    _liveShow = std::move(liveShow);
    _showApi = std::move(showApi);
    _showGameApi = std::move(showGameApi);
}

void HostModeMessageView::OnStart() {
    HostView::OnStart();
    std::vector<Core::EventConnection>& connections = *_connections;
    // The flags are read once, here, so switching one later neither connects nor silences its
    // source.
    if (_talkingPoints && _round) {
        connections.push_back(_round->RoundFinished().Connect([this] { OnRoundOver(); }));
    }
    if (_hostMessage && _hostModeService) {
        connections.push_back(_hostModeService->HostMessageReceived().Connect(
            [this](const std::shared_ptr<Api::HostAppNotification>& notification) {
                // Messages come as shared pointers while the handlers take references, so a null
                // one is dropped before the dereference, here and in the lambdas below.
                if (notification) {
                    HostMessageReceived(*notification);
                }
            }));
    }
    // Everything below serves the video breaks; a source that must work with them switched off has
    // to be connected above this return.
    if (!_hostVideoBreaksMessage) {
        return;
    }
    if (_round) {
        _subscriptions->Add(
            _round->BingoCalls().ObserveReset().Subscribe([this](const Rx::Unit&) { FinishRound(); }));
        _subscriptions->Add(
            _round->BingoLeft().Subscribe([this](int left) { UpdateBingoLeftProgress(left); }));
    }
    if (_bingoApi) {
        connections.push_back(
            _bingoApi->GameJoined().Connect([this](const std::shared_ptr<Api::RoundState>& state) {
                if (state) {
                    OnGameJoined(*state);
                }
            }));
        connections.push_back(_bingoApi->RoundStartTimeChanged().Connect(
            [this](const std::shared_ptr<Api::RoundStartTimeChanged>& changed) {
                if (changed) {
                    OnRoundStartTimeChanged(*changed);
                }
            }));
    }
    if (_liveShow) {
        connections.push_back(_liveShow->VideoRoundBreakScheduled().Connect(
            [this](const std::shared_ptr<Api::VideoRoundBreakScheduledNotification>& scheduled) {
                if (scheduled) {
                    OnVideoRoundBreakScheduled(*scheduled);
                }
            }));
        connections.push_back(_liveShow->VideoRoundBreakStarted().Connect(
            [this](const std::shared_ptr<Api::VideoRoundBreakStartNotification>& started) {
                if (started) {
                    OnVideoRoundBreakStarted(*started);
                }
            }));
        connections.push_back(_liveShow->VideoRoundBreakStopped().Connect(
            [this](const std::shared_ptr<Api::VideoRoundBreakStopNotification>& stopped) {
                if (stopped) {
                    OnVideoRoundBreakStopped(*stopped);
                }
            }));
    }
    if (_showGameApi) {
        connections.push_back(_showGameApi->ShowGameScheduled().Connect(
            [this](const std::shared_ptr<Api::LiveShowGameScheduledNotification>& scheduled) {
                if (scheduled) {
                    OnShowGameScheduled(*scheduled);
                }
            }));
    }
}

void HostModeMessageView::OnDestroy() {
    for (Core::EventConnection& connection : *_connections) {
        connection.Disconnect();
    }
    _connections->clear();
    _subscriptions->Dispose();
    // A delayed talking point may still be waiting, and its callback uses this view.
    _talkingPointsDisposable->Dispose();
    HostView::OnDestroy();
}

void HostModeMessageView::OnRoundOver() {
    // Fetched anew at each round end, so a config that arrives or changes between rounds is picked
    // up.
    const std::shared_ptr<const Application::TalkingPointsConfig> config =
        _showApi ? _showApi->TalkingPointsConfig() : nullptr;
    if (!config || !_hostMessageView) {
        return;
    }
    // Days are compared in local time on both sides: at UTC+3 an entry stamped 22:00 UTC on the
    // 4th belongs to the 5th. The first match wins, so a second entry for the same day is not
    // used.
    const Core::DateTime today = Core::FrameLoop::Main().Clock().UtcNow().ToLocalTime().Date();
    const Application::TalkingPoints* entry = nullptr;
    for (const Application::TalkingPoints& points : config->TalkingPoints) {
        if (points.Date.ToLocalTime().Date() == today) {
            entry = &points;
            break;
        }
    }
    if (entry == nullptr || entry->Messages.empty()) {
        return;
    }
    // With three messages the rounds show 0, 1, 2 and then 0 again. The test is >= because the
    // counter may come from a longer entry: at 4 with two messages today it restarts at 0. The
    // empty check above keeps index 0 valid.
    if (_talkingPointsCounter >= static_cast<int>(entry->Messages.size())) {
        _talkingPointsCounter = 0;
    }
    // A copy, because the delayed callback can run after the config holding the entry has been
    // released.
    const std::string text = entry->Messages[static_cast<std::size_t>(_talkingPointsCounter)];
    // Counts when the message is picked, not when it is shown; one replaced while still waiting is
    // passed over until the list wraps.
    ++_talkingPointsCounter;
    const auto ttl = static_cast<float>(config->Ttl);
    if (config->Delay < 1) {
        // Drops an earlier message still waiting, which would otherwise replace this one later.
        _talkingPointsDisposable->Set(Rx::Disposable());
        _hostMessageView->DisplayTalkingPoint(text, ttl);
        return;
    }
    _talkingPointsDisposable->Set(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(config->Delay))
                                      .Subscribe([this, text, ttl](std::int64_t) {
                                          if (_hostMessageView) {
                                              _hostMessageView->DisplayTalkingPoint(text, ttl);
                                          }
                                      }));
}

// Leaves the talking point timer alone, so a waiting talking point can still follow the notice.
void HostModeMessageView::HostMessageReceived(const Api::HostAppNotification& notification) {
    if (_hostMessageView) {
        _hostMessageView->DisplayNotification(notification);
    }
}

}  // namespace Tovak::BingoClient
