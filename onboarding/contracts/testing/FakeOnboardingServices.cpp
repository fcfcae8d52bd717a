/*
 * Test doubles for the guide, the waiting prompts and the e-mail prompt, which write calls down as
 * text lines for a test to compare. Some also act on state the test sets: the guide accepts steps
 * just while isActiveNow is true, and the change-name prompt stays open until the test runs
 * changeNameClosed.
 */
#include "onboarding/contracts/testing/FakeOnboardingServices.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/time/DateTimeUtils.h"
#include "platform/rx/Subject.h"
#include "protocol/common/OnboardingFunnelConfig.pb.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::Application {

// Copies the default funnel, so the shared one is left alone. Members are initialised in the order
// of their declaration, so heldFunnel_ must be declared before funnel, which reads it.
FakePostTutorialService::FakePostTutorialService()
    : heldFunnel_(std::make_unique<Api::OnboardingFunnelConfig>(DefaultOnboardingFunnel())),
      funnel(*heldFunnel_) {}

// Defined here because destroying the unique_ptr needs the complete OnboardingFunnelConfig type,
// which this file includes.
FakePostTutorialService::~FakePostTutorialService() = default;

bool FakePostTutorialService::ShouldShowBoosterTutorial(Api::ItemId item) const {
    // The test's flag opens InstantWinBooster alone; another item answers false even with the flag
    // set.
    return shouldShowBoosterTutorial && item == Api::ItemId::InstantWinBooster;
}

bool FakePostTutorialService::TrySetStep(int step, const StepData& data) {
    // Step 6 with bingoPlace 2 gives "TrySetStep(6, bingoPlace=2)"; several entries come in key
    // order, as the map sorts them.
    std::string line = fmt::format("TrySetStep({}", step);
    for (const auto& [key, value] : data) {
        line += fmt::format(", {}={}", key, value);
    }
    // Recorded before the active test, so refused steps show up too.
    Record(line + ")");
    if (!isActiveNow) {
        return false;
    }
    // Steps only rise: at 4, a request for 3 leaves 4 and still answers true.
    currentStep = std::max(currentStep, step);
    return true;
}

void FakePostTutorialService::PostTutorialEnd() {
    Record("PostTutorialEnd");
    // Later TrySetStep calls are refused, while currentStep keeps its last value.
    isActiveNow = false;
}

void FakePostTutorialService::SetHandsActive(bool active, float delay) {
    // Booleans are written as words, as in "SetHandsActive(true, 0.5)".
    Record(fmt::format("SetHandsActive({}, {})", active, delay));
}

void FakePostTutorialService::CardPackageBuyActive(bool active, float delay) {
    Record(fmt::format("CardPackageBuyActive({}, {})", active, delay));
}

void FakePostTutorialService::AddCalledCell(int cardIndex, int cellIndex) {
    Record(fmt::format("AddCalledCell({}, {})", cardIndex, cellIndex));
}

void FakePostTutorialService::SetCardsPosition(bool onTheLeft) {
    Record(fmt::format("SetCardsPosition({})", onTheLeft));
}

void FakePostTutorialService::DaubCellOnCard(int cardIndex, int cellIndex) {
    Record(fmt::format("DaubCellOnCard({}, {})", cardIndex, cellIndex));
}

void FakePostTutorialService::DaubCell(int number, bool isFirstCard) {
    Record(fmt::format("DaubCell({}, {})", number, isFirstCard));
}

void FakePostTutorialService::BingoClick(int cardIndex) {
    Record(fmt::format("BingoClick({})", cardIndex));
}

void FakePostTutorialService::CardHasMatchedPatterns(int cardIndex) {
    Record(fmt::format("CardHasMatchedPatterns({})", cardIndex));
}

void FakePostTutorialService::FormAndSendAnalytics(Framework::AnalyticsHook hook, bool hinted) {
    Record(fmt::format("FormAndSendAnalytics({}, {})", Framework::ToString(hook), hinted));
}

void FakePostTutorialService::SetBoosterReady(bool ready) {
    Record(fmt::format("SetBoosterReady({})", ready));
}

void FakeWaitingFlowsService::SetupMiniGameControls(std::shared_ptr<Framework::IControlMinigame> control) {
    miniGameControl = std::move(control);
    calls->emplace_back("SetupMiniGameControls");
}

void FakeWaitingFlowsService::SetupShowGameApi(std::shared_ptr<IShowApiService> api) {
    showGameApi = std::move(api);
    calls->emplace_back("SetupShowGameApi");
}

void FakeWaitingFlowsService::SetupBingoViewModel(std::shared_ptr<BingoClient::IBingoPopUpViewModel> popUps) {
    bingoPopUps = std::move(popUps);
    calls->emplace_back("SetupBingoViewModel");
}

void FakeWaitingFlowsService::CardPurchase(Core::DateTime roundStartTime) {
    calls->push_back("CardPurchase(" + Framework::DateTimeUtils::GetIsoFromDateTime(roundStartTime) + ")");
}

void FakeWaitingFlowsService::BingoCall(bool anyCardPlayable, bool bingoWon) {
    calls->push_back(fmt::format("BingoCall({}, {})", anyCardPlayable, bingoWon));
}

Rx::Observable<Rx::Unit> FakeWaitingFlowsService::ShowChangeName(std::function<void()> closed) {
    calls->emplace_back("ShowChangeName");
    // Shared by the returned stream and the closure below, so it outlives this call. A Subject
    // does not replay, so subscribe before running changeNameClosed or the unit is missed.
    auto done = std::make_shared<Rx::Subject<Rx::Unit>>();
    // Plays the player closing the pop-up: the callback runs first, then the stream emits and
    // completes. Another ShowChangeName replaces this closure.
    changeNameClosed = [closed = std::move(closed), done] {
        if (closed) {
            closed();
        }
        done->OnNext(Rx::Unit{});
        done->OnCompleted();
    };
    return done->AsObservable();
}

Tasks::Task<> FakeEmailCollectionViewModel::TryShowEmailSharePopUp() {
    ++shown;
    calls->emplace_back("TryShowEmailSharePopUp");
    co_return;
}

Tasks::Task<> FakeEmailCollectionViewModel::ShareEmail(std::string) {
    // The line holds the name alone; the string passed in is not recorded, nor are
    // SendConfirmationCode's arguments.
    calls->emplace_back("ShareEmail");
    co_return;
}

Tasks::Task<> FakeEmailCollectionViewModel::SendConfirmationCode(std::string, int) {
    calls->emplace_back("SendConfirmationCode");
    co_return;
}

}  // namespace Tovak::Application
