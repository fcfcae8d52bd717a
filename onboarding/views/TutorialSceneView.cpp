/*
 * Plays the scripted first round as steps 1 to 13. SetStep passes the number to the animator, sets
 * the bubble's text and voice, and lets DoStepWork arrange the card, balls, meter and buttons.
 * Taps, timers, a closing pop-up and step 5 itself move the script on, mostly through
 * IncrementStep, while animation events run the callbacks that steps 9 and 13 leave in two lists.
 * Step 11 meets the live host, or ends the tutorial early when there is none. The ways out lead to
 * FinishTutorial, which acts once, and timers and subscriptions end with the view's dispose list.
 */
#include "onboarding/views/TutorialSceneView.h"

#include <stdexcept>
#include <utility>

#include "app/contracts/IPlayerViewModel.h"
#include "app/contracts/ITopHudViewModel.h"
#include "bingo/contracts/IBingoPopUpViewModel.h"
#include "economy/contracts/popups/IEconomyPopUps.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/AudioItem.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/flyingtokens/ITutorialFakeCoins.h"
#include "framework/logging/Log.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "lobby/contracts/popups/LobbyPopUpViews.h"
#include "lobby/contracts/views/HostIconView.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/ITutorialSceneService.h"
#include "onboarding/contracts/ITutorialViewModel.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/graphics/SortingGroup.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RichText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/Card.pb.h"
#include "protocol/common/OnboardingFunnelConfig.pb.h"
#include "protocol/common/PlayerState.pb.h"
#include "room/contracts/IHostViewModel.h"
#include "room/contracts/IShowViewModel.h"

namespace Tovak::Application::Views {

namespace {

using Framework::AnalyticsEvent;
using Framework::AnalyticsHook;
using Framework::AudioItem;
using MeterState = BingoClient::BoosterMeterViewState;

constexpr const char* StateParameter = "state";
constexpr double GoodLuckDelaySeconds = 3.1;
constexpr double WelcomeBonusPauseSeconds = 0.5;
// Sorting orders: the group a step points at goes to 13 and the one it gives way to drops to 12.
// The counter waits at 11 until step 9 lifts it to 13.
constexpr int Front = 13;
constexpr int Behind = 12;
constexpr int CounterGroupOrder = 11;
constexpr float PlaceholderFontSize = 42;

// The script's card: row by row, the columns B I N G O; the middle cell a free daub with no number, as the
// server deals it.
std::shared_ptr<Api::Card> TutorialCard() {
    auto card = std::make_shared<Api::Card>();
    card->set_card_id("tutorial-card");
    card->set_round_id("tutorial-round");
    card->set_place(0);
    card->set_card_state(Api::playable);
    // Five numbers to a row. The third row, 1 21 0 50 67, holds the three numbers the script calls
    // and the free cell's zero at index 12, so the guided taps leave one cell of that row open.
    // The numbers must stay in step with the balls and the bubble texts.
    for (int number :
         {12, 23, 39, 56, 72, 8, 16, 34, 47, 70, 1, 21, 0, 50, 67, 5, 18, 38, 49, 66, 14, 24, 40, 51, 68}) {
        card->add_cells(number);
    }
    // One flag for each cell, not just the free one: the power-up's landing later sets its flag by
    // index, which needs the entry to exist.
    for (int cell = 0; cell < BingoClient::ITutorialCardView::CellCount; ++cell) {
        card->mutable_card_features()->add_extra_daubs(cell == BingoClient::ITutorialCardView::FreeCell);
    }
    return card;
}

void SetOrder(const Engine::Ref<Engine::SortingGroup>& group, int order) {
    if (group) {
        group->SetSortingOrder(order);
    }
}

void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (button) {
        button->Object().SetActive(shown);
    }
}

// Names the animator's state for a step: 11 gives "Step11". RestoreAfterNamePrompt uses it to play
// the current step again.
std::string StateName(int step) {
    return "Step" + std::to_string(step);
}

}  // namespace

void TutorialSceneView::Init(
    std::shared_ptr<ITutorialSceneService> sceneService, std::shared_ptr<ITutorialViewModel> tutorial,
    std::shared_ptr<IPostTutorialService> postTutorial, std::shared_ptr<IWaitingFlowsService> waitingFlows,
    std::shared_ptr<IShowViewModel> shows, std::shared_ptr<Framework::ITutorialFakeCoins> fakeCoins,
    std::shared_ptr<IEconomyPopUps> economyPopUps, std::shared_ptr<ITopHudViewModel> topHud,
    std::shared_ptr<Framework::IInventoryViewModel> inventory,
    std::shared_ptr<Framework::IPlayerService> playerService, std::shared_ptr<IPlayerViewModel> player,
    std::shared_ptr<BingoClient::IBingoPopUpViewModel> bingoPopUps) {
    // Filled by position, so the order here must follow the order Collaborators expects. OnStart
    // already uses these, so Init has to run before it.
    _c = Collaborators{std::move(sceneService),  std::move(tutorial), std::move(postTutorial),
                       std::move(waitingFlows),  std::move(shows),    std::move(fakeCoins),
                       std::move(economyPopUps), std::move(topHud),   std::move(inventory),
                       std::move(playerService), std::move(player),   std::move(bingoPopUps)};
}

// Sets the opening scene: the card package in, the card and the buttons hidden, step 1 begun. The
// controls are wired last, after the first step has been laid out.
void TutorialSceneView::OnStart() {
    ADisposableView::OnStart();
    _c.waitingFlows->SetupBingoViewModel(_c.bingoPopUps);
    *_tutorialCard = TutorialCard();
    if (_cardPackageView) {
        _cardPackageView->SetPackageIndex(0);
        _cardPackageView->SetShown(true);
        _cardPackageView->Animate(BingoClient::CardPackageAnimation::Appear);
    }
    if (_card) {
        _card->SetShown(false);
    }
    SetShown(_backgroundButton, false);
    SetShown(_bubbleMessageOkButton, false);
    SetShown(_bubbleMessageAwesomeButton, false);
    SetShown(_continueButton, false);
    SetShown(_joingGameButton, false);
    // Step 1 is entered directly, not through IncrementStep, so starting the script does not raise
    // the tutorial's own step count.
    _currentStep = 1;
    SetStep(1);
    if (_card) {
        // Null leaves no cell open to taps; step 4 is the first to name one.
        _card->SetCellInteractable(nullptr);
    }
    if (_boosterMeterView) {
        _boosterMeterView->SetState(MeterState::Hidden);
    }
    if (_bingoCallsLeftView) {
        _bingoCallsLeftView->SetState(BingoClient::BingoCallsLeftTrigger::Disappear);
    }
    if (_bingoButton) {
        _bingoButton->SetInteractable(false);
    }
    // The full-screen tap target moves the script on wherever it is tapped, so it is active just
    // while that is wanted: in step 3, and in step 11 once the host is shown.
    if (_backgroundButton) {
        DisposeOnDestroy().Add(
            _backgroundButton->OnClickAsObservable().Subscribe([this](Rx::Unit) { IncrementStep(); }));
    }
    SetOrder(_bingoCallsLeftGroup, CounterGroupOrder);
    if (_c.postTutorial->OnboardingFunnelConfig().welcome_bonus_popup()) {
        _c.topHud->ShowTopHud(false);
    }
    if (_grpMessage) {
        _grpMessage->SetActive(false);
    }
    // With an unlock level of 5 the bar reads "Reach Level 5 to Unlock!". When the chat is not
    // locked, the label keeps the text and size it was built with.
    if (_placeholderText && _c.sceneService->IsChatLevelLocked()) {
        _placeholderText->SetText(
            Core::Format("Reach Level {0} to Unlock!", _c.sceneService->ChatUnlockLvl()));
        _placeholderText->SetFontSize(PlaceholderFontSize);
    }
    WireControls();
}

// Handlers are added once, for the whole script. Most do not check the step, so what keeps a tap
// from coming at the wrong time is which button is shown or interactable.
void TutorialSceneView::WireControls() {
    // Shared by the controls that just play a sound and move on. It captures this alone, so each
    // handler can keep its own copy after WireControls returns.
    auto tap = [this](AudioItem sound) {
        if (AudioService) {
            AudioService->PlaySound(sound);
        }
        IncrementStep();
    };
    if (_buyCardButton) {
        (void)_buyCardButton->onClick().Add([this] {
            // The move from 1 to 2 bypasses IncrementStep, so the tutorial's own count is not
            // raised for it. The check makes a second tap on the package do nothing once step 2
            // has begun.
            if (_currentStep == 1) {
                ++_currentStep;
                SetStep(_currentStep);
            }
        });
    }
    if (_bubbleMessageOkButton) {
        _bubbleMessageOkButton->OnClick().Clear();
        (void)_bubbleMessageOkButton->OnClick().Add([tap] { tap(AudioItem::ButtonTap); });
    }
    if (_bingoButton) {
        // Handlers already on the button are dropped, so a tap here runs the script's reaction
        // alone.
        _bingoButton->onClick().Clear();
        (void)_bingoButton->onClick().Add([this] {
            if (AudioService) {
                AudioService->PlaySound(AudioItem::BingoWon);
                AudioService->PlayVoice(AudioItem::VOBingo);
            }
            IncrementStep();
        });
    }
    // The cells' own daub handlers stay, and the script's step is added to them.
    // SetCellInteractable decides which of the three can be tapped at a given step.
    for (const Engine::Ref<BingoClient::ICardCellView>* cell :
         {&_cell50Button, &_cell1Button, &_cell21Button}) {
        if (*cell && (*cell)->DaubButton() != nullptr) {
            (void)(*cell)->DaubButton()->onClick().Add([tap] { tap(AudioItem::Daub); });
        }
    }
    if (_boosterButton) {
        (void)_boosterButton->onClick().Add([tap] { tap(AudioItem::BoosterApplied); });
    }
    if (_bubbleMessageAwesomeButton) {
        (void)_bubbleMessageAwesomeButton->OnClick().Add([tap] { tap(AudioItem::ButtonTap); });
    }
    if (_continueButton) {
        (void)_continueButton->OnClick().Add([tap] { tap(AudioItem::ButtonTap); });
    }
    // Joining skips the rest of the script: it ends the tutorial at once, without waiting for step
    // 12's timer or step 13's animation.
    if (_joingGameButton) {
        (void)_joingGameButton->OnClick().Add([this] {
            if (AudioService) {
                AudioService->PlaySound(AudioItem::ButtonTap);
            }
            FinishTutorial();
        });
    }
}

// SetStep runs before the tutorial is told, and may come back here. A tap in step 4 enters 5,
// whose work enters 6 at once: the count is raised first for 6, then for 5, two raises for one
// tap. Going past 13 throws in GetBubbleText.
void TutorialSceneView::IncrementStep() {
    ++_currentStep;
    SetStep(_currentStep);
    _c.tutorial->IncrementTutorialStep();
}

// DoStepWork must stay last: in step 5 it starts step 6, and anything done after it would put step
// 5's values over those of step 6.
void TutorialSceneView::SetStep(int step) {
    if (_sceneAnimator) {
        _sceneAnimator->SetInteger(StateParameter, step);
    }
    const std::string text = GetBubbleText(step, HostName());
    if (_bubbleText) {
        _bubbleText->SetText(text);
    }
    // Steps 9 and 10 get their voice from OnLateSound, when an animation event carries their
    // number. Step 11 has no case in PlaySound; ShowNamePrompt and ShowHost choose its voice.
    if (step != 9 && step != 10 && step != 11) {
        PlaySound(step);
    }
    DoStepWork(step);
}

// Steps 5 and 13 have no words because step 5 passes straight on and step 13 hides the bubble. The
// host's name matters to step 11 alone, and a number outside 1 to 13 throws.
std::string TutorialSceneView::GetBubbleText(int step, const std::string& hostName) {
    switch (step) {
        case 1:
            return "Pick your first\nBINGO card";
        case 2:
            return "Tap numbers to\nform a winning line";
        case 3:
            return "G50\nThe balls appear here as I call them";
        case 4:
            return "G50 is blinking!\nTap on it!";
        case 5:
            return "";
        case 6:
            return "B1, Keep tapping the blinking numbers";
        case 7:
            return "I21, Keep tapping the blinking numbers";
        case 8:
            return "Your power-up is ready!\nTap here to activate";
        case 9:
            return "You got a BINGO! Tap it!";
        case 10:
            return "Congratulations on winning your FIRST BINGO!";
        // The host's name is the server's: escaped, so that it cannot bring markup of its own.
        case 11:
            return "Meet your LIVE host " + Engine::RichText::Escape(hostName) + "!";
        case 12:
            return "Good luck and see\nyou in the SHOW!";
        case 13:
            return "";
        default:
            throw std::out_of_range("step");
    }
}

// Steps 5 and 13 are known but silent. Step 11 falls to the default and throws, so neither SetStep
// nor a late-sound event may pass it.
void TutorialSceneView::PlaySound(int step) {
    std::optional<AudioItem> voice;
    switch (step) {
        case 1:
            voice = AudioItem::FtuePickYourCard;
            break;
        case 2:
            voice = AudioItem::FtueWinningLine;
            break;
        case 3:
            voice = AudioItem::FtueG50BallsAppear;
            break;
        case 4:
            voice = AudioItem::FtueG50IsBlinking;
            break;
        case 5:
            break;
        case 6:
            voice = AudioItem::FtueB1KeepTaping;
            break;
        case 7:
            voice = AudioItem::FtueI21KeepTaping;
            break;
        case 8:
            voice = AudioItem::FtueYourPowerUpIsReady;
            break;
        case 9:
            voice = AudioItem::FtueYouGotABingo;
            break;
        case 10:
            voice = AudioItem::FtueCongratulations;
            break;
        case 12:
            voice = AudioItem::FtueGoodLuck;
            break;
        case 13:
            break;
        default:
            throw std::out_of_range("step");
    }
    // A silent step makes no call at all, rather than passing an empty voice as FinishTutorial
    // does.
    if (voice && AudioService) {
        AudioService->PlaySingleVoice(voice);
    }
}

void TutorialSceneView::ResizeBubble(float width, float height, Engine::RectTransform& rect) {
    rect.SetSizeDelta({width, height});
}

// Sizes and offsets are in the units of the bubble's anchor, which the scene template scales to
// 0.8: step 1's 650 by 380 is drawn as 520 by 304 canvas units, and its offset of -100 as 80. A
// more negative y puts the bubble lower.
void TutorialSceneView::Bubble(float width, float height, float x, float y) {
    if (_bubbleRect) {
        ResizeBubble(width, height, *_bubbleRect);
        _bubbleRect->SetAnchoredPosition({x, y});
    }
}

// Each case changes just what differs from the step before, so orders, highlights and button
// states carry over. Moving or removing a step means checking what the later ones inherit from it.
void TutorialSceneView::DoStepWork(int step) {
    BingoClient::ICardCellView* cell50 = _cell50Button.Get();
    BingoClient::ICardCellView* cell1 = _cell1Button.Get();
    BingoClient::ICardCellView* cell21 = _cell21Button.Get();
    switch (step) {
        case 1:
            Bubble(650, 380, 40, -100);
            AnalyticsEvent::Send(AnalyticsHook::funnel_ftue_buy_cards);
            break;
        case 2:
            if (_winningPatternPopup) {
                // Subscribed before the pop-up opens, so that its closing cannot be missed.
                // Take(1) lets one closing move the script on, and a later one does nothing.
                DisposeOnDestroy().Add(_winningPatternPopup->ClosedAsObservable().Take(1).Subscribe(
                    [this](Rx::Unit) { IncrementStep(); }));
                _winningPatternPopup->Open();
            }
            if (_cardPackageView) {
                _cardPackageView->Animate(BingoClient::CardPackageAnimation::Disappear);
            }
            if (_card) {
                _card->SetShown(true);
                _card->BindToCard(*_tutorialCard);
            }
            Bubble(800, 380, 40, -80);
            AnalyticsEvent::Send(AnalyticsHook::funnel_ftue_win_patterns);
            break;
        case 3:
            _ballPlacer->AddNewBall(50);
            // The strip comes forward and the card drops behind while the balls are explained;
            // step 4 swaps them back.
            SetOrder(_ballsGroup, Front);
            SetOrder(_playerCardGroup, Behind);
            SetShown(_backgroundButton, true);
            AnalyticsEvent::Send(AnalyticsHook::funnel_ftue_number_called);
            // The guided first round's time-out of a step that waits for a tap.
            Later(_c.postTutorial->SkipTimeout(), [this] {
                // The timer is not stopped by a tap. If the player has already gone on to step 4,
                // this check keeps the time-out from skipping that step.
                if (_currentStep == 3) {
                    IncrementStep();
                }
            });
            Bubble(900, 480, 40, -150);
            break;
        case 4:
            // From here to step 7 one cell at a time takes taps, the one whose number has just
            // been called: 50, then 1, then 21.
            _card->SetCellInteractable(cell50 != nullptr ? cell50->DaubButton() : nullptr);
            if (cell50 != nullptr) {
                cell50->SetHighlight(true);
            }
            _boosterMeterView->SetState(MeterState::Active);
            // The meter fills by a third for each daub: 0.33 here, 0.66 in step 6 and 1 in step 8,
            // when the power-up becomes available. Step 9 empties it.
            _boosterMeterView->SetProgress(0.33f);
            SetOrder(_playerCardGroup, Front);
            SetOrder(_ballsGroup, Behind);
            // The tap target goes off, so that a tap beside the cell no longer counts as progress.
            SetShown(_backgroundButton, false);
            Bubble(700, 380, 40, -80);
            AnalyticsEvent::Send(AnalyticsHook::funnel_ftue_first_daubed);
            break;
        // A step with no wait of its own: the tap on 50 ends step 4, and the script goes straight
        // on to calling ball 1.
        case 5:
            IncrementStep();
            break;
        case 6:
            _ballPlacer->AddNewBall(1);
            if (cell1 != nullptr) {
                cell1->SetHighlight(true);
            }
            _card->SetCellInteractable(cell1 != nullptr ? cell1->DaubButton() : nullptr);
            _boosterMeterView->SetProgress(0.66f);
            Bubble(800, 380, 40, -80);
            AnalyticsEvent::Send(AnalyticsHook::funnel_ftue_second_daub);
            break;
        case 7:
            _ballPlacer->AddNewBall(21);
            _card->SetCellInteractable(cell21 != nullptr ? cell21->DaubButton() : nullptr);
            if (cell1 != nullptr) {
                cell1->SetHighlight(true);
            }
            if (cell21 != nullptr) {
                cell21->SetHighlight(true);
            }
            // The strip's group is switched off and the new ball's own group raised to 13, level
            // with the card's. The bubble is not placed again, so it keeps step 6's size and
            // position.
            if (_ballsGroup) {
                _ballsGroup->SetEnabled(false);
            }
            SetOrder(_playerCardGroup, Front);
            SetOrder(_newBallGroup, Front);
            AnalyticsEvent::Send(AnalyticsHook::funnel_ftue_third_daub);
            break;
        case 8:
            // The card's part is done: a second tap on cell 21 must not skip the power-up.
            _card->SetCellInteractable(nullptr);
            _boosterMeterView->SetProgress(1);
            if (AudioService) {
                AudioService->PlaySound(AudioItem::BoosterReady);
            }
            _boosterMeterView->SetState(MeterState::BoosterAvailable);
            Bubble(900, 380, 40, -65);
            AnalyticsEvent::Send(AnalyticsHook::funnel_ftue_booster_used);
            break;
        case 9:
            SetOrder(_bingoCallsLeftGroup, Front);
            // The tap that led here has used the power-up; with its handlers gone, another tap
            // cannot move the script on again.
            if (_boosterButton) {
                _boosterButton->onClick().Clear();
            }
            _boosterMeterView->SetProgress(0);
            _boosterMeterView->SetState(MeterState::Active);
            StartPowerUpLanding();
            // Locked until the power-up has landed: StartPowerUpLanding unlocks the button when
            // the landing completes.
            if (_bingoButton) {
                _bingoButton->SetInteractable(false);
            }
            // The list goes from change and remove, to remove, to empty: the first cue runs both
            // entries and erases the first, the second cue erases the remover itself. This needs
            // the list to be empty before step 9, because the remover takes whatever stands in
            // front.
            _onLateSound->push_back([this] {
                if (_card) {
                    _card->ChangeBingoButton();
                }
            });
            // The bingo button's change runs at the first cue only.
            _onLateSound->push_back([this] { _onLateSound->erase(_onLateSound->begin()); });
            Bubble(900, 300, 40, -50);
            AnalyticsEvent::Send(AnalyticsHook::funnel_ftue_bingo_call);
            break;
        case 10:
            if (_bingoCallsLeftView) {
                _bingoCallsLeftView->Show(0);
                _bingoCallsLeftView->UpdateBingoCallsLeft(0);
            }
            _card->PlayWinAnimation();
            // The tap target has been off since step 4, so this button is the bubble's way on to
            // the host.
            SetShown(_bubbleMessageAwesomeButton, true);
            Bubble(900, 480, 40, -200);
            AnalyticsEvent::Send(AnalyticsHook::funnel_ftue_host_intro);
            break;
        case 11:
            SetShown(_bubbleMessageAwesomeButton, false);
            MeetTheLiveHost();
            break;
        case 12:
            // With the tap target and CONTINUE gone, two ways on are left: the join button, which
            // ends the tutorial, and the timer below, which leads to step 13.
            SetShown(_backgroundButton, false);
            SetShown(_continueButton, false);
            SetShown(_joingGameButton, true);
            Later(GoodLuckDelaySeconds, [this] { IncrementStep(); });
            if (_bubbleRect) {
                _bubbleRect->SetAnchoredPosition({0, -263.8f});
            }
            // The funnel names only the steps the player sees: this script has no gift to buy and no thanks
            // from the host, so neither of those funnel steps is sent.
            break;
        case 13:
            SetShown(_joingGameButton, false);
            if (_bubbleRect) {
                _bubbleRect->Object().SetActive(false);
            }
            _c.tutorial->SetHostLoading();
            // The ending waits for the next state-finished event, so it is not cut short here. The
            // entry stays in the list, and FinishTutorial ignores repeated calls.
            _onAnimationEnd->push_back([this] { FinishTutorial(); });
            break;
        default:
            break;
    }
}

void TutorialSceneView::StartPowerUpLanding() {
    if (!_flyingBooster) {
        return;
    }
    _flyingBooster->SetShown(true);
    _flyingBooster->SetIcon(_singleDaubIcon);
    _flyingBooster->FlyToCard(0, false);
    // The landing is asked for a tenth of a second after the flight begins. Its completion, not
    // the delay, opens the bingo button and marks the cell.
    Later(0.1, [this] {
        DisposeOnDestroy().Add(
            _flyingBooster->LandToCardCell(0, PowerUpCell, Api::SingleDaubBooster, false)
                .Subscribe([](Rx::Unit) {},
                           [](std::exception_ptr error) {
                               Framework::Log::Error("Tutorial: the power-up did not land", error);
                           },
                           [this] {
                               _flyingBooster->SetShown(false);
                               if (_bingoButton) {
                                   _bingoButton->SetInteractable(true);
                               }
                               // The card keeps the power-up's daub in its features, as a round's card keeps
                               // a booster's effect, so every later redraw shows the cell booster-daubed.
                               Api::CardFeatures& features = *(*_tutorialCard)->mutable_card_features();
                               // Set needs an existing entry. TutorialCard adds a flag for each
                               // cell, and the check covers a card with fewer.
                               if (PowerUpCell < features.extra_daubs_size()) {
                                   features.mutable_extra_daubs()->Set(PowerUpCell, true);
                               }
                               DisposeOnDestroy().Add(
                                   _card->AnimateItemOnCell(PowerUpCell, Api::SingleDaubBooster).Subscribe());
                           }));
    });
}

// Looks at the first room alone: if just the second room is live, the answer is null, as it is for
// an empty list. The id lookup's result is passed on as it is, so callers test for null.
std::shared_ptr<IHostViewModel> TutorialSceneView::FirstRoomHost() const {
    const std::vector<ShowRoomViewModel>& rooms = _c.shows->Rooms();
    if (rooms.empty() || rooms.front().LiveHost.empty()) {
        return nullptr;
    }
    return _c.shows->GetHostById(rooms.front().LiveHost);
}

std::string TutorialSceneView::HostName() const {
    const std::shared_ptr<IHostViewModel> host = FirstRoomHost();
    return host ? host->Name().value_or("") : "";
}

// Step 11's fork. With no host the script ends from here and steps 12 and 13 are not played. With
// one, the optional name prompt comes first, then the welcome bonus if due, then the host.
void TutorialSceneView::MeetTheLiveHost() {
    const std::shared_ptr<IHostViewModel> host = FirstRoomHost();
    if (!host) {
        FinishTutorialNameChange();
        return;
    }
    if (Framework::Config::NameChangeStep()) {
        // The host is captured by its shared pointer, so the one found now is the one shown, even
        // if the show list changes while the prompt or the bonus is open.
        ShowNamePrompt([this, host] {
            WelcomeBonusThen([this, host] {
                // The round is still hidden by the prompt while the host is set up;
                // RestoreAfterNamePrompt then brings it back and plays the step's animation again.
                ShowHost(host);
                RestoreAfterNamePrompt();
            });
        });
        return;
    }
    WelcomeBonusThen([this, host] { ShowHost(host); });
}

// Opens the two ways on, the tap target and CONTINUE, and puts the card away. It is called after
// the prompt and the bonus, so neither can be skipped by a tap meant for the host's message.
void TutorialSceneView::ShowHost(const std::shared_ptr<IHostViewModel>& host) {
    SetShown(_backgroundButton, true);
    SetShown(_continueButton, true);
    if (_hostIconView) {
        _hostIconView->SetHost(host);
    }
    // The loading placeholder gets the same host here, while the host is known; step 13 tells the
    // tutorial that the host is loading.
    if (_loadingScreenPlaceholder) {
        _loadingScreenPlaceholder->SetHost(host);
    }
    if (_hostIsLiveText) {
        // Escaped for the same reason as in the bubble: a name holding markup must show as plain
        // characters. A host without a name gives just " IS LIVE NOW!".
        _hostIsLiveText->SetText(Engine::RichText::Escape(host->Name().value_or("")) + " IS LIVE NOW!");
    }
    if (_grpMessage) {
        _grpMessage->SetActive(true);
    }
    if (AudioService) {
        AudioService->PlaySingleVoice(AudioItem::FtueMeetYourLiveHost);
    }
    SetOrder(_playerCardGroup, Behind);
    SetOrder(_newBallGroup, Behind);
    if (_card) {
        _card->SetShown(false);
    }
    Bubble(900, 380, 40, -80);
    AnalyticsEvent::Send(AnalyticsHook::funnel_ftue_good_luck);
}

void TutorialSceneView::ShowNamePrompt(std::function<void()> closed) {
    if (AudioService) {
        AudioService->PlaySingleVoice(AudioItem::FtueWhatsYourName);
    }
    // Saved before the prompt's question replaces it. SetStep writes the bubble before it calls
    // DoStepWork, so what is kept here is step 11's greeting.
    _bubbleTextBeforePrompt = _bubbleText ? _bubbleText->Text() : std::string();
    if (_bubbleText) {
        _bubbleText->SetText("What's your name");
    }
    Bubble(900, 310, 0, -263.8f);
    if (_rootObject) {
        _rootObject->SetActive(false);
    }
    // The prompt may close after the scene is gone: then nothing more happens.
    Engine::Ref<TutorialSceneView> self(this);
    _c.waitingFlows
        ->ShowChangeName([self, closed = std::move(closed)] {
            if (self) {
                closed();
            }
        })
        .Subscribe()
        .AddTo(DisposeOnDestroy());
}

// Undoes ShowNamePrompt's changes to the text and the round, but not to the bubble's size and
// place; on the host's path ShowHost has already set those.
void TutorialSceneView::RestoreAfterNamePrompt() {
    if (_bubbleText) {
        _bubbleText->SetText(_bubbleTextBeforePrompt);
    }
    if (_rootObject) {
        _rootObject->SetActive(true);
    }
    if (_sceneAnimator) {
        // Played from its start, so that the step's animation is not left where it ran on behind
        // the prompt.
        _sceneAnimator->Play(StateName(_currentStep), 0, 0);
    }
}

// The ending for a player with no live host to meet: the name prompt if configured, the welcome
// bonus if due, then FinishTutorial.
void TutorialSceneView::FinishTutorialNameChange() {
    if (Framework::Config::NameChangeStep()) {
        ShowNamePrompt([this] {
            WelcomeBonusThen([this] {
                RestoreAfterNamePrompt();
                FinishTutorial();
            });
        });
    } else {
        WelcomeBonusThen([this] { FinishTutorial(); });
    }
    // This does not wait for the callbacks above. With a bonus pending it runs before the tutorial
    // ends; with neither prompt nor bonus, FinishTutorial has already run by now.
    const Api::PlayerState* state = _c.player->PlayerState();
    // Both counts must show no round played; a player state that is missing counts as none.
    if (_c.playerService->BingoRoundsPlayed() == 0 && (state == nullptr || state->round_played() == 0)) {
        SendInitialBalanceAnalytics();
    }
}

// All three must hold: the pop-up is switched on, it is configured for the tutorial and not
// another place, and there is at least one reward to show.
bool TutorialSceneView::WelcomeBonusDue() const {
    const Api::OnboardingFunnelConfig& funnel = _c.postTutorial->OnboardingFunnelConfig();
    return funnel.welcome_bonus_popup() && funnel.show_in() == Api::onboarding_funnel_ftue &&
           funnel.welcome_bonus_reward_size() > 0;
}

// Runs the next action at once, before returning, when no bonus is due. Otherwise it comes after
// half a second, the pop-up, and half a second more, so callers must not count on either timing.
void TutorialSceneView::WelcomeBonusThen(std::function<void()> next) {
    if (!WelcomeBonusDue()) {
        next();
        return;
    }
    auto shared = std::make_shared<std::function<void()>>(std::move(next));
    Later(WelcomeBonusPauseSeconds, [this, shared] {
        auto done = std::make_shared<bool>(false);
        auto after = [this, shared, done] {
            // Failure and completion both lead here. The first call finds false, sets true and
            // schedules the next action; a second finds true and does nothing, so the script
            // cannot go on twice.
            if (!std::exchange(*done, true)) {
                Later(WelcomeBonusPauseSeconds, [shared] { (*shared)(); });
            }
        };
        // A pop-up that fails to show is logged and the script goes on: else the player would be stuck.
        DisposeOnDestroy().Add(_c.economyPopUps->ShowWelcomeBonusPopUp().Subscribe(
            [](Rx::Unit) {},
            [after](std::exception_ptr error) {
                Framework::Log::Error("Tutorial: the welcome bonus could not be shown", error);
                after();
            },
            after));
    });
}

void TutorialSceneView::SendInitialBalanceAnalytics() {
    Framework::IInventoryViewModel& inventory = *_c.inventory;
    auto boosters = [&inventory](Api::ItemId item) {
        const std::int64_t amount = inventory.GetQuantity(item);
        // A negative quantity is reported as zero: -2 gives 0, 3 gives 3. The amount is narrowed
        // to int for the event.
        return static_cast<int>(amount > 0 ? amount : 0);
    };
    Framework::AnalyticsData data{{"coins_amount", inventory.Coins().Value()},
                                  {"credits_amount", inventory.BingoCredits().Value()},
                                  {"coin_booster_amount", boosters(Api::CoinBooster)},
                                  {"single_daub_booster_amount", boosters(Api::SingleDaubBooster)},
                                  {"double_booster_amount", boosters(Api::DoubleDaubBooster)},
                                  {"triple_booster_amount", boosters(Api::TripleDaubBooster)},
                                  {"instant_win_booster_amount", boosters(Api::InstantWinBooster)},
                                  {"auto_daub_booster_amount", inventory.GetAutoDaubQuantity()}};
    AnalyticsEvent::SendLimited(1, AnalyticsHook::initial_balance_reward, std::move(data));
}

void TutorialSceneView::FinishTutorial() {
    // The join button and the last step's end both lead here; the scene ends once.
    if (std::exchange(_finished, true)) {
        return;
    }
    if (AudioService) {
        AudioService->PlaySingleVoice(std::nullopt);
    }
    // The tutorial is closed and its state settled before PlayGame, which comes last because it
    // takes the player on to the game.
    _c.tutorial->FinishTutorial();
    _c.fakeCoins->ReleaseCoins();
    _c.postTutorial->PostTutorialStart();
    _c.tutorial->SetCurrentState(Framework::TutorialState::AllPopupsFinished);
    _c.sceneService->PlayGame();
}

// The step comes from the animation event, not from _currentStep, so a clip's cue names the voice
// it wants. The voice starts before the callbacks run.
void TutorialSceneView::OnLateSound(int step) {
    PlaySound(step);
    // A copy: a callback may change the list.
    const std::vector<std::function<void()>> callbacks = *_onLateSound;
    for (const auto& callback : callbacks) {
        callback();
    }
}

// Does not look at which state finished, and leaves the list as it is. Copied first, as in
// OnLateSound, because a callback may add to it.
void TutorialSceneView::OnAnimatorStateFinished(int) {
    const std::vector<std::function<void()>> callbacks = *_onAnimationEnd;
    for (const auto& callback : callbacks) {
        callback();
    }
}

// Returns true for the two events the script handles, and false for others so that the caller can
// tell they were not taken.
bool TutorialSceneView::OnAnimationEvent(const Engine::AnimationEvent& event) {
    if (event.functionName == LateSoundEvent) {
        OnLateSound(event.intParameter);
        return true;
    }
    if (event.functionName == StateFinishedEvent) {
        OnAnimatorStateFinished(event.intParameter);
        return true;
    }
    return false;
}

// The timer sits on the dispose list, so a pending action is dropped when the view goes; that is
// why actions may capture this. A change of step does not cancel it, so an action tied to one step
// must check the step itself.
void TutorialSceneView::Later(double seconds, std::function<void()> action) {
    DisposeOnDestroy().Add(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(seconds))
                               .Subscribe([action = std::move(action)](std::int64_t) { action(); }));
}

}  // namespace Tovak::Application::Views
