#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/AMonoService.h"
#include "framework/popups/GenericPopUpView.h"
#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Subject.h"
#include "slots/contracts/solo/ISlotGameService.h"
#include "slots/solo/SlotBetSelection.h"
#include "slots/solo/SlotGameUtils.h"
#include "slots/solo/SymbolTable.h"

namespace Tovak::Framework {
class IAudioService;
class IKeyValueStorage;
}  // namespace Tovak::Framework

namespace Tovak::SlotClient {
class ISlotLimitService;
}  // namespace Tovak::SlotClient

namespace Tovak::Slots {

class ISlotGameContainerService;

// The part of a solo slot game's service that does not depend on its reel views: opening and closing inside
// its host, the symbol table and the parsed strips, the kept bet and the published state. A component of the
// game's object; the host's container injects it, calls Initialize once and Dispose when the game goes.
class ABaseSlotGameService : public Framework::AMonoService, public ISlotGameService {
public:
    // Set in the scene.
    float _startAnimationDuration = 0.35F;
    Engine::Ref<Engine::Animator> _animator;
    int _closeAnimationState = -1;
    float _closeAnimationDuration = 0.35F;
    Engine::Ref<Engine::Button> _closeButton;
    // The paytable, a generic pop-up over the game opened by its button (and closed by its own); optional.
    Engine::Ref<Framework::GenericPopUpView> _paytablePopUp;
    Engine::Ref<Engine::Button> _paytableButton;
    SymbolTable::Settings _symbolSettings;
    Engine::Ref<Engine::Transform> _symbolPoolRoot;
    Engine::Ref<Engine::Transform> _symbolAnimationPoolRoot;
    using References =
        Engine::References<&ABaseSlotGameService::_animator, &ABaseSlotGameService::_closeButton,
                           &ABaseSlotGameService::_paytablePopUp, &ABaseSlotGameService::_paytableButton,
                           &ABaseSlotGameService::_symbolPoolRoot,
                           &ABaseSlotGameService::_symbolAnimationPoolRoot>;

    void Init(std::shared_ptr<ISlotGameContainerService> slotGameContainerService,
              std::shared_ptr<Framework::IAudioService> audioService,
              std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage,
              std::shared_ptr<SlotClient::ISlotLimitService> slotLimitService,
              std::shared_ptr<ISymbolViewPoolFactory> symbolViewPoolFactory);
    using Level = Di::Level<ABaseSlotGameService>;
    using Injection = Di::Method<&ABaseSlotGameService::Init>;

    // Reads the kept bet, builds the symbol table and the strips, tells the host it is loaded and becomes
    // playable (RestoreState) after the opening animation and one frame.
    void Initialize() override;
    // Completes at the end of Initialize, or at once once the game has initialised: a view of the package
    // shows the game's values on the frame that opens it, before the view has started.
    Rx::Observable<Rx::Unit> WhenInitialized() const;
    // Cancels a pending opening or closing wait and resets the auto-spin counter.
    void Dispose() override;

    Slots::SlotGameState SlotGameState() const override { return _slotGameState; }
    Rx::Observable<Rx::Unit> SlotGameStateChanged() const override;
    int BetPerLine() const override;
    int BetPerLineIndex() const { return _bet ? _bet->Index() : 0; }
    void IncreaseBetPerLine() override;
    void DecreaseBetPerLine() override;
    void SetMaxBetPerLine() override;
    SymbolView* SpawnSymbol(int symbolHash) override;
    void DespawnSymbol(SymbolView* symbolView) override;
    const ISymbolSettings* GetSettingsForSymbol(int symbolHash) const override;
    int GetRandomSymbolHash() override;

    // The game's id: the key of its kept bet and its analytics value.
    virtual std::string SlotGameId() const = 0;
    // Tells the host, then plays the closing animation (the host hears when it ended).
    virtual void Close();

    // One parsed strip per strip of the host's Reels; empty for a missing or empty one.
    const std::vector<SlotGameUtils::Strip>& ParsedReels() const { return _parsedReels; }
    const SymbolTable& Symbols() const { return _symbols; }

protected:
    ABaseSlotGameService() = default;
    ABaseSlotGameService(const ABaseSlotGameService& other);

    // After the opening wait: the close button usable, the state Idle.
    virtual void RestoreState();
    // Binds the reel views to their strips; false when the strips do not fit them (the game then closes).
    virtual bool BindReels() { return true; }
    // The host raised ForceClose while a spin runs: the spin flow closes the game once the spin finished.
    virtual void OnForceCloseDuringSpin() {}
    virtual Engine::Transform* GetSymbolPoolRoot(int symbolHash, bool isAnimation) const;
    virtual bool IsSymbolValidForRandom(const ISymbolSettings& setting) const;
    // Nothing for the same state; the state is stored and published, and the paytable button is usable in
    // every state but Loading.
    void SetSlotGameState(Slots::SlotGameState state);
    void SetCloseButtonInteractable(bool interactable);
    // Selects and keeps the bet at that index of the host's bets; one outside them changes nothing.
    void SelectBetPerLineIndex(int index);

    std::shared_ptr<ISlotGameContainerService> SlotGameContainerService;
    std::shared_ptr<Framework::IAudioService> AudioService;
    std::shared_ptr<Framework::IKeyValueStorage> KeyValueStorage;
    std::shared_ptr<SlotClient::ISlotLimitService> SlotLimitService;
    std::shared_ptr<ISymbolViewPoolFactory> SymbolViewPoolFactory;

private:
    void ParseReels();

    Engine::NotCopied<Rx::ReactiveProperty<bool>> _isInitialized;

    Slots::SlotGameState _slotGameState = Slots::SlotGameState::Loading;
    std::unique_ptr<SlotBetSelection> _bet;
    SymbolTable _symbols;
    std::vector<SlotGameUtils::Strip> _parsedReels;
    std::shared_ptr<Rx::Subject<Rx::Unit>> _slotGameStateChanged;
    // The opening or the closing wait.
    Rx::SerialDisposable _pendingWait;
};

}  // namespace Tovak::Slots
