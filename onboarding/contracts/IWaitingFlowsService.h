#pragma once

#include <functional>
#include <memory>

#include "platform/core/DateTime.h"

namespace Tovak::BingoClient {
class IBingoPopUpViewModel;
}  // namespace Tovak::BingoClient

namespace Tovak::Framework {
class IControlMinigame;
}  // namespace Tovak::Framework

namespace Tovak::Application {

class IChatViewModel;
class IShowApiService;

// The prompts shown between rounds (rate the app, change name, slots, chat).
class IWaitingFlowsService {
public:
    virtual ~IWaitingFlowsService() = default;

    virtual void SetupMiniGameControls(std::shared_ptr<Framework::IControlMinigame> miniGame) = 0;
    virtual void SetupShowGameApi(std::shared_ptr<IShowApiService> showGameApi) = 0;
    virtual void SetupBingoViewModel(std::shared_ptr<BingoClient::IBingoPopUpViewModel> bingoPopUps) = 0;
    // The room's chat, whose input the prompts wait for.
    virtual void SetupChatViewModel(std::shared_ptr<IChatViewModel> chat) = 0;
    virtual void RoundStart() = 0;
    virtual void RoundFinish() = 0;
    virtual void CardPurchase(Core::DateTime roundStartTime) = 0;
    virtual void BingoCall(bool anyCardPlayable, bool bingoWon) = 0;
    virtual void ChatInteracted() = 0;
    virtual void NameChangeInteracted() = 0;
    virtual void CloseRateUs() = 0;
    virtual void PlaySlot() = 0;
    // Opens the change-name prompt through the bingo pop-ups set up; `closed` runs when the player closes it.
    virtual void ShowChangeName(std::function<void()> closed) = 0;
    // A live-show game or its winners are on screen; the prompts wait meanwhile.
    virtual bool IsShowGameActiveNow() const = 0;
    virtual void SetIsShowGameActiveNow(bool active) = 0;
};

}  // namespace Tovak::Application
