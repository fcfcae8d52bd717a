#pragma once

#include <functional>
#include <memory>

#include "platform/core/DateTime.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::BingoClient {
class IBingoPopUpViewModel;
}  // namespace Tovak::BingoClient

namespace Tovak::Framework {
class IControlMinigame;
}  // namespace Tovak::Framework

namespace Tovak::Application {

class IChatViewModel;
class IShowApiService;

// The prompts shown between rounds (rate the app, change name, slots, chat). The room hands in its mini-game
// control, show-game API and pop-ups, the chat its model; the round engine reports the round's events.
class IWaitingFlowsService {
public:
    virtual ~IWaitingFlowsService() = default;

    // The solo mini-slot the slots prompt opens.
    virtual int SlotGameId() const = 0;
    // Only while the slots prompt switches the mini game on.
    virtual bool IsSlotActiveNow() const = 0;
    // A live-show game or its winners are on screen; the prompts wait meanwhile.
    virtual bool IsShowGameActiveNow() const = 0;
    virtual void SetIsShowGameActiveNow(bool active) = 0;
    virtual void SetupMiniGameControls(std::shared_ptr<Framework::IControlMinigame> miniGame) = 0;
    virtual void SetupShowGameApi(std::shared_ptr<IShowApiService> showGameApi) = 0;
    virtual void SetupBingoViewModel(std::shared_ptr<BingoClient::IBingoPopUpViewModel> bingoPopUps) = 0;
    // The room's chat, whose input the prompts wait for.
    virtual void SetupChatViewModel(std::shared_ptr<IChatViewModel> chat) = 0;
    virtual void RoundStart() = 0;
    virtual void RoundFinish() = 0;
    virtual void CloseRateUs() = 0;
    // Shows the change-name prompt when subscribed; `closed` runs when the player closes it. Completes after
    // the pop-up's stream.
    virtual Rx::Observable<Rx::Unit> ShowChangeName(std::function<void()> closed) = 0;
    virtual void BingoCall(bool anyCardPlayable, bool bingoWon) = 0;
    virtual void NameChangeInteracted() = 0;
    virtual void PlaySlot() = 0;
    virtual void ChatInteracted() = 0;
    virtual void CardPurchase(Core::DateTime roundStartTime) = 0;
};

}  // namespace Tovak::Application
