#pragma once

#include <memory>
#include <vector>

#include "economy/contracts/IStoreViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/popups/APopUpView.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/SerialDisposable.h"
#include "room/contracts/IChatViewModel.h"
#include "room/contracts/IGiftViewModel.h"

namespace Tovak::Application {

class AGiftPickerView;

namespace Views {

// The tutorial scene's gift pop-up around the room's picker: BUY COINS opens the coin store, SEND tells the
// chat and sends the chosen gift, then rests for 10 s, counting 9 to 1 before "SEND" comes back. While open,
// neither its close button nor its open button responds.
class TutorialGiftPopUpView : public Framework::APopUpView {
public:
    static constexpr int CooldownSeconds = 10;

    Engine::Ref<Engine::Button> _buyButton;
    Engine::Ref<Engine::Button> _sendButton;
    // May be left unset.
    Engine::Ref<Engine::Button> _openButton;
    Engine::Ref<AGiftPickerView> _giftView;
    Engine::Ref<Engine::Label> _sendButtonText;
    using Level = Di::Level<TutorialGiftPopUpView, Framework::APopUpView>;
    using References =
        Engine::References<&TutorialGiftPopUpView::_buyButton, &TutorialGiftPopUpView::_sendButton,
                           &TutorialGiftPopUpView::_openButton, &TutorialGiftPopUpView::_giftView,
                           &TutorialGiftPopUpView::_sendButtonText>;

    // The inventory is taken and not used.
    void Init(std::shared_ptr<IChatViewModel> chatViewModel, std::shared_ptr<IGiftViewModel> giftViewModel,
              Di::Optional<Framework::IInventoryViewModel> inventoryViewModel,
              std::shared_ptr<IStoreViewModel> storeViewModel);
    using Injection = Di::Method<&TutorialGiftPopUpView::Init>;

    void Open() override;
    void Close() override;
    void BuyCoins();
    void SendGift();
    int CountdownTime() const { return _countdownTime; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnCooldownTime();

    std::shared_ptr<IChatViewModel> _chatViewModel;
    std::shared_ptr<IGiftViewModel> _giftViewModel;
    std::shared_ptr<IStoreViewModel> _storeViewModel;
    int _countdownTime = 0;
    Engine::NotCopied<Rx::SerialDisposable> _cooldownTimerObserver;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
};

}  // namespace Views
}  // namespace Tovak::Application
