#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "liveops/contracts/IPullTabPartyViewModel.h"
#include "liveops/contracts/popups/ILiveOpsPopUps.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::Api {
enum PullTabCardRarity : int;
}  // namespace Tovak::Api

namespace Tovak::Mock {

// The pull-tab test scene's driver: opens the pop-up once as the scene starts, logs the event's changes, and
// offers by hand (the scene's buttons) batches of cards bought and rows torn on a schedule, reveal after
// reveal `_revealDelay` apart. Failures are logged and never retried. The scheduled reveals end with the
// tester. Main thread only.
class PullTabPartyTester final : public Framework::ADisposableView {
public:
    int _commonCardsToGenerate = 5;
    int _rareCardsToGenerate = 3;
    int _goldCardsToGenerate = 1;
    float _timeScale = 1;
    float _revealDelay = 0.5F;

    using Level = Di::Level<PullTabPartyTester, Framework::ADisposableView>;
    void Init(std::shared_ptr<Application::IPullTabPartyViewModel> pullTabPartyViewModel,
              std::shared_ptr<Application::ILiveOpsPopUps> popUps);
    using Injection = Di::Method<&PullTabPartyTester::Init>;

    void OpenPopup();
    void ClosePopup();
    void GenerateCards(Api::PullTabCardRarity rarity, int quantity);
    void GenerateTestScenario();
    void SimulateRevealAll();
    void SimulateRevealCard(const std::string& cardId);
    void ClearAllCards();
    void RevealRow(const std::string& cardId, int rowIndex);

    bool IsPopUpOpened() const { return _isPopUpOpened; }
    // The delays of the reveals scheduled so far, in seconds, with their card and row.
    struct Scheduled {
        double seconds;
        std::string cardId;
        int rowIndex;
    };
    const std::vector<Scheduled>& ScheduledReveals() const { return *scheduled_; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Schedule(double seconds, const std::string& cardId, int rowIndex);

    bool _isPopUpOpened = false;
    std::shared_ptr<Application::IPullTabPartyViewModel> _pullTabPartyViewModel;
    std::shared_ptr<Application::ILiveOpsPopUps> popUps_;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
    Engine::NotCopied<std::vector<Scheduled>> scheduled_;
};

}  // namespace Tovak::Mock
