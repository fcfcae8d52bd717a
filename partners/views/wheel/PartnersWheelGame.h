#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/contracts/IKeyValueStorage.h"
#include "framework/views/ADisposableView.h"
#include "partners/contracts/IPartnersViewModel.h"
#include "partners/views/wheel/PartnersWheelRules.h"
#include "partners/views/wheel/PartnersWheelWedge.h"
#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/tasks/Task.h"

namespace Tovak::Application::Views {

class IPartnersMiniGame;

// The partners wheel: the bet (kept between visits under "PartnersMinigameLastBet" as its index), the
// wedges' values at that bet, and the spin, which asks the screen for the server's play and turns the wheel
// the long way to the server's WinField. The pointer ticks as wedges pass. One token short of the spin's
// cost shows the "not enough" notice and sends nothing; the cost itself is the server's.
class PartnersWheelGame : public Framework::ADisposableView {
public:
    static constexpr const char* LastBetKey = "PartnersMinigameLastBet";

    Engine::Ref<Engine::Button> _spinBtn;
    Engine::Ref<Engine::Label> _spinValueLabel;
    Engine::Ref<Engine::Button> _betBtn;
    Engine::Ref<Engine::Label> _betValueLabel;
    Engine::Ref<Engine::Transform> _pointer;
    Engine::Ref<Engine::Transform> _wheelTransform;
    std::vector<Engine::Ref<PartnersWheelWedge>> _wedges;
    // What "NotEnoughCurrency" and "EventDone" show.
    Engine::Ref<Engine::SceneObject> _notEnoughCurrency;
    Engine::Ref<Engine::SceneObject> _completedView;
    float _wheelSpinDuration = 3;
    float _punchPower = 18;
    float _pointerAnimDuration = 0.15f;

    void Init(std::shared_ptr<IPartnersViewModel> partners,
              Di::Optional<Framework::IKeyValueStorage> storage) {
        partners_ = std::move(partners);
        storage_ = std::move(storage);
    }
    using Level = Di::Level<PartnersWheelGame, Framework::ADisposableView>;
    using Injection = Di::Method<&PartnersWheelGame::Init>;
    using References = Engine::References<&PartnersWheelGame::_spinBtn, &PartnersWheelGame::_spinValueLabel,
                                          &PartnersWheelGame::_betBtn, &PartnersWheelGame::_betValueLabel,
                                          &PartnersWheelGame::_pointer, &PartnersWheelGame::_wheelTransform,
                                          &PartnersWheelGame::_wedges, &PartnersWheelGame::_notEnoughCurrency,
                                          &PartnersWheelGame::_completedView>;

    // The screen that plays each spin; set by the screen before any spin.
    void SetMiniGame(IPartnersMiniGame* miniGame) { miniGame_ = miniGame; }
    void SetInteractable(bool interactable);
    void SetCompletedState(bool completed);
    void PartnerChanged();
    Tasks::Task<> MakeSpin();

    Engine::Button* SpinButton() { return _spinBtn.Get(); }
    Engine::Button* MultiplierButton() { return _betBtn.Get(); }
    bool IsSpinning() const { return spinning_; }
    bool IsCompleted() const { return completed_; }
    int BetIndex() const { return betIndex_; }
    // The bet at the index; 0 with no bets.
    int Bet() const;
    int NotEnoughCurrencyShown() const { return notEnoughShown_; }
    int PointerTicks() const { return pointerTicks_; }
    // The wedge the last spin stopped on.
    int StoppedField() const { return fieldToStop_; }
    Core::Event<>& OnWheelStarted() { return *wheelStarted_; }
    Core::Event<>& OnWheelStopped() { return *wheelStopped_; }
    // The random source of the spins' easing and jitter, for tests.
    void SetRandom(std::uint64_t seed) { random_ = Core::Random(seed); }

protected:
    void OnStart() override;

private:
    void NextBet();
    void UpdateBet();
    void SetupWedges();
    void CheckLowBalance();
    void Tick();
    void ShowNotEnoughCurrency();

    std::shared_ptr<IPartnersViewModel> partners_;
    std::shared_ptr<Framework::IKeyValueStorage> storage_;
    IPartnersMiniGame* miniGame_ = nullptr;
    Core::Random random_;
    int betIndex_ = 0;
    bool interactable_ = false;
    bool spinning_ = false;
    bool completed_ = false;
    int notEnoughShown_ = 0;
    int pointerTicks_ = 0;
    int fieldToStop_ = -1;
    float lastRot_ = 0;
    std::optional<PartnersWheelRules::PointerTicker> ticker_;
    Engine::NotCopied<Core::Event<>> wheelStarted_;
    Engine::NotCopied<Core::Event<>> wheelStopped_;
};

}  // namespace Tovak::Application::Views
