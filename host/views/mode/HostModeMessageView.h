#pragma once

#include <memory>
#include <vector>

#include "bingo/contracts/IBingoViewModel.h"
#include "host/contracts/IHostModeService.h"
#include "net/IBingoApiService.h"
#include "net/ILiveShowViewModel.h"
#include "net/IShowGameApiService.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/Image.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/SerialDisposable.h"
#include "room/contracts/IShowApiViewModel.h"
#include "room/views/host/HostBreakEndView.h"
#include "room/views/host/HostMessageView.h"
#include "room/views/host/HostView.h"

namespace Tovak::BingoClient {

// Host mode's message box over the round screen: the talking point of the day, one per round end; the
// directors' messages as red notices; and the room's video breaks, as the host panel base shows them. Each
// of the three sources can be switched off in the scene. It builds on the live room's host panel.
class HostModeMessageView : public Application::Views::HostView {
public:
    bool _talkingPoints = true;
    bool _hostMessage = true;
    bool _hostVideoBreaksMessage = true;
    using Level = Di::Level<HostModeMessageView, Application::Views::HostView>;

    void Init(std::shared_ptr<IBingoViewModel> round, std::shared_ptr<IHostModeService> hostModeService,
              std::shared_ptr<Net::IBingoApiService> bingoApi,
              std::shared_ptr<Net::ILiveShowViewModel> liveShow,
              std::shared_ptr<Application::IShowApiViewModel> showApi,
              std::shared_ptr<Net::IShowGameApiService> showGameApi);
    using Injection = Di::Method<&HostModeMessageView::Init>;

    // The next talking point of the day's entry, at once or after the configured delay.
    void OnRoundOver();
    void HostMessageReceived(const Api::HostAppNotification& notification);
    int TalkingPointsCounter() const { return _talkingPointsCounter; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<IBingoViewModel> _round;
    std::shared_ptr<IHostModeService> _hostModeService;
    std::shared_ptr<Net::IBingoApiService> _bingoApi;
    std::shared_ptr<Net::ILiveShowViewModel> _liveShow;
    std::shared_ptr<Application::IShowApiViewModel> _showApi;
    std::shared_ptr<Net::IShowGameApiService> _showGameApi;
    int _talkingPointsCounter = 0;
    Engine::NotCopied<Rx::SerialDisposable> _talkingPointsDisposable;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
    Engine::NotCopied<Rx::CompositeDisposable> _subscriptions;
};

}  // namespace Tovak::BingoClient
