#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/AService.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "onboarding/prompts/WaitingFlowSave.h"
#include "platform/di/Declarations.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Framework {
class IJsonSerializer;
class IKeyValueStorage;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IApplicationApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class IPlayerViewModel;
class IPostTutorialService;
class IStoreViewModel;

enum class WaitingFlowType { RateUp = 0, ChangeName = 1, Slots = 2, Chat = 3 };

// The prompts between rounds (rate the app, change the name, try the solo slot, use the chat): at most one
// a round and none before a round has finished in the session, right after a card purchase more than 10 s
// before the round starts, or 5 s (unscaled) after the player's last card has called bingo; chosen by the
// server's configuration and the device's counters ("WaitingFlows"). The room's mini-game control,
// show-game API, pop-ups and chat are handed in later and held weakly, so that nothing of a room is used
// after its scene.
class WaitingFlowsService final : public Framework::AService, public IWaitingFlowsService {
public:
    using Interfaces = Di::Interfaces<IWaitingFlowsService>;
    using Dependencies =
        Di::Dependencies<Net::IApplicationApiService, IStoreViewModel, IPlayerViewModel,
                         Framework::IKeyValueStorage, IPostTutorialService, Framework::IJsonSerializer>;

    static constexpr std::string_view SaveFileName = "WaitingFlows";
    static constexpr int AfterCardPurchaseTime = 10;
    static constexpr int DelayToShowOnRoundEnd = 5;

    WaitingFlowsService(std::shared_ptr<Net::IApplicationApiService> api,
                        std::shared_ptr<IStoreViewModel> store, std::shared_ptr<IPlayerViewModel> playerView,
                        std::shared_ptr<Framework::IKeyValueStorage> storage,
                        std::shared_ptr<IPostTutorialService> postTutorial,
                        std::shared_ptr<Framework::IJsonSerializer> serializer);
    ~WaitingFlowsService() override;

    void Initialize() override;
    void Dispose() override;

    int SlotGameId() const override { return 1; }
    bool IsSlotActiveNow() const override { return isSlotActiveNow_; }
    bool IsShowGameActiveNow() const override { return isShowGameActiveNow_; }
    void SetIsShowGameActiveNow(bool active) override;
    void SetupMiniGameControls(std::shared_ptr<Framework::IControlMinigame> miniGame) override {
        miniGame_ = miniGame;
    }
    void SetupShowGameApi(std::shared_ptr<IShowApiService> showGameApi) override {
        showGameApi_ = showGameApi;
    }
    void SetupBingoViewModel(std::shared_ptr<BingoClient::IBingoPopUpViewModel> bingoPopUps) override {
        popUps_ = bingoPopUps;
    }
    void SetupChatViewModel(std::shared_ptr<IChatViewModel> chat) override { chat_ = chat; }
    void RoundStart() override;
    void RoundFinish() override { isFirstRoundFinished_ = true; }
    void CloseRateUs() override;
    Rx::Observable<Rx::Unit> ShowChangeName(std::function<void()> closed) override;
    void BingoCall(bool anyCardPlayable, bool bingoWon) override;
    void NameChangeInteracted() override;
    void PlaySlot() override;
    void ChatInteracted() override;
    void CardPurchase(Core::DateTime roundStartTime) override;

private:
    // A flow's type, its server configuration and its counters; defined with the messages in the .cpp.
    struct WaitingFlowData;

    void LoadSave();
    void StoreSave();
    void BuildFlows();
    void OnAuthorized();
    void LogState() const;
    std::string FlagsText() const;
    bool IsChatInteracting() const;
    std::vector<const WaitingFlowData*> Candidates(bool afterCardPurchase) const;
    bool CheckFlowShow(const WaitingFlowData& flow) const;
    // Steps before the pop-up opens: one prompt a round, the mini game off, the hands hidden, the event and
    // the counters.
    void BeginShow(const WaitingFlowData& flow);
    void Show(const WaitingFlowData& flow);
    FlowSave& SaveOf(WaitingFlowType type);

    std::shared_ptr<Net::IApplicationApiService> api_;
    std::shared_ptr<IStoreViewModel> store_;
    std::shared_ptr<IPlayerViewModel> playerView_;
    std::shared_ptr<Framework::IKeyValueStorage> storage_;
    std::shared_ptr<IPostTutorialService> postTutorial_;
    std::shared_ptr<Framework::IJsonSerializer> serializer_;
    std::weak_ptr<Framework::IControlMinigame> miniGame_;
    std::weak_ptr<IShowApiService> showGameApi_;
    std::weak_ptr<BingoClient::IBingoPopUpViewModel> popUps_;
    std::weak_ptr<IChatViewModel> chat_;

    WaitingFlowLocalSave save_;
    std::vector<WaitingFlowData> flows_;
    bool skipShowThisRound_ = false;
    bool isFirstRoundFinished_ = false;
    bool isShowGameActiveNow_ = false;
    bool isSlotActiveNow_ = false;
    Rx::SerialDisposable delayedShow_;
};

}  // namespace Tovak::Application
