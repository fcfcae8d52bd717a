/*
 * Turns the view model's game events into what the trivia panel shows. A question fills the rows
 * with their buttons off, unlock and lock switch those buttons, a tap sends the choice, and a
 * result or a list of winners replaces the question. _answerIndex links the steps: a tap sets it,
 * it then blocks further taps and unlocks, and the result reads it for the verdict. Both states
 * appear through one delayed step, so the content is filled in before the panel is seen.
 */
#include "room/views/showgames/TriviaGameView.h"

#include <exception>
#include <string>

#include "framework/api/HttpApiErrorException.h"
#include "framework/logging/Log.h"
#include "framework/utils/SceneObjectExtensions.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/Observable.h"
#include "protocol/api/LiveShowGameNotification.pb.h"
#include "protocol/api/LiveShowGameResultNotification.pb.h"
#include "protocol/api/LiveShowGameWinnersNotification.pb.h"
#include "protocol/common/RewardWinner.pb.h"
#include "protocol/common/TriviaGameData.pb.h"
#include "room/views/showgames/WinnerItemView.h"
#include "room/views/showgames/WinnerRows.h"

namespace Tovak::Application::Views {
namespace {

constexpr float GameShownSoundDelay = 0.5f;
constexpr float WinnersShownSoundDelay = 0.75f;
// One value times both the verdict's sound and the reveal of the correct row, so the two stay
// together. A wrong or missing choice takes the longer delay.
constexpr float CorrectRevealDelay = 1;
constexpr float WrongRevealDelay = 2;

// An answer the server's error reply refused; a failure to reach it is not one.
bool RefusedByServer(std::exception_ptr error) {
    // An exception_ptr can be looked into only by throwing it again, so the catch clauses do the
    // sorting.
    try {
        std::rethrow_exception(error);
    } catch (const Framework::HttpApiErrorException& refused) {
        // Without the server's own error inside, the exception does not tell how the answer was
        // judged, so it does not count as a refusal.
        return refused.ApiServerError().has_value();
    } catch (...) {
        return false;
    }
}

}  // namespace

void TriviaGameView::OnStart() {
    AShowGameView::OnStart();
    IShowGameViewModel& games = *ShowGameViewModel;
    // The handlers below capture this, so every subscription is tied to the view's life through
    // this set.
    Rx::CompositeDisposable& disposables = DisposeOnDestroy();
    // As the game view it takes the question and the result, as the winners view the winners.
    Rx::Observable<>::FromEvent(games.ShowGameTriggered())
        .Where([this](const IShowGameViewModel::GameNotification& game) {
            return !IsWinnersView && IsOwnGame(game->id());
        })
        .Subscribe([this](const IShowGameViewModel::GameNotification& game) { Show(game); })
        .AddTo(disposables);
    // Unlock and lock carry no game id, so the view's role is all there is to filter by.
    Rx::Observable<>::FromEvent(games.UnlockGame())
        .Where([this](Rx::Unit) { return !IsWinnersView; })
        .Subscribe([this](Rx::Unit) { Unlock(); })
        .AddTo(disposables);
    Rx::Observable<>::FromEvent(games.LockGame())
        .Where([this](Rx::Unit) { return !IsWinnersView; })
        .Subscribe([this](Rx::Unit) { Lock(); })
        .AddTo(disposables);
    Rx::Observable<>::FromEvent(games.ShowGameCompleted())
        .Where([this](const IShowGameViewModel::ResultNotification& result) {
            return !IsWinnersView && IsOwnGame(result->id());
        })
        .Subscribe([this](const IShowGameViewModel::ResultNotification& result) { ShowResult(result); })
        .AddTo(disposables);
    Rx::Observable<>::FromEvent(games.ShowGameRewarded())
        .Where([this](const IShowGameViewModel::WinnersNotification& winners) {
            return IsWinnersView && IsOwnGame(winners->id());
        })
        .Subscribe([this](const IShowGameViewModel::WinnersNotification& winners) { ShowWinners(winners); })
        .AddTo(disposables);
    // Hiding has no filter: the game copy and the winners copy both take it.
    Rx::Observable<>::FromEvent(games.HideGame()).Subscribe([this](Rx::Unit) { Hide(); }).AddTo(disposables);
    // The list may hold empty references. They are skipped and not removed, so a row's place in
    // the list stays equal to its answer's index.
    for (const Engine::Ref<TriviaAnswerItemView>& item : _answerItemViews) {
        if (item) {
            Rx::Observable<>::FromEvent(item->Clicked())
                .Subscribe([this](int index) { OnAnswerClicked(index); })
                .AddTo(disposables);
            Rx::Observable<>::FromEvent(item->ReadOnlyClicked())
                .Subscribe([this](int index) { OnReadOnlyClicked(index); })
                .AddTo(disposables);
        }
    }
}

std::size_t TriviaGameView::ItemCount(int answers) const {
    // A negative count is raised to 0 before the cast, as -1 would turn into a huge unsigned
    // number.
    const std::size_t count = static_cast<std::size_t>(std::max(0, answers));
    if (count > _answerItemViews.size()) {
        // Five answers for four rows are logged and cut to four, so callers can index the list
        // with any number below the result.
        Framework::Log::Error(
            Core::Format("TriviaGameView: {0} answers for {1} answer items; the rest are left out", count,
                         _answerItemViews.size()));
        return _answerItemViews.size();
    }
    return count;
}

void TriviaGameView::Show(const IShowGameViewModel::GameNotification& notification) {
    const Api::TriviaGameData& trivia = notification->trivia_game_data();
    // A repeated notification with the same round id keeps the choice, so it does not give the
    // player a second one.
    if (notification->live_show_game_round_id() != _questionRoundId) {
        // A new question: the choice of the one before does not carry over.
        _questionRoundId = notification->live_show_game_round_id();
        _answerIndex = -1;
    }
    // The winner rule decides who may answer: buyers of cards in the round, its bingo winners, or,
    // under any other rule, everyone.
    switch (trivia.winner_rule()) {
        case Api::round_participants:
            _isPlayerParticipant = BingoStatisticsViewModel->AreCardsPurchased(trivia.round_id());
            break;
        case Api::bingo_winners:
            _isPlayerParticipant = BingoStatisticsViewModel->IsBingoWon(trivia.round_id());
            break;
        default:
            _isPlayerParticipant = true;
            break;
    }
    // Despite its name this object is the notice for players who may not answer, hence the
    // negation.
    Framework::SafeSetActive(_participant, !_isPlayerParticipant);
    Framework::SafeSetActive(_tooltip, false);
    if (_timerView) {
        _timerView->SetTimer(ShowGameViewModel->StartAnswerGameTime(), ShowGameViewModel->FinishGameTime());
    }
    if (_questionText) {
        _questionText->SetText(trivia.question());
    }
    const std::size_t count = ItemCount(trivia.answers_size());
    for (std::size_t i = 0; i < _answerItemViews.size(); ++i) {
        TriviaAnswerItemView* item = _answerItemViews[i].Get();
        if (item == nullptr) {
            continue;
        }
        // Rows are switched both ways, since the question before may have used more or fewer:
        // three answers leave rows 0 to 2 on and row 3 off.
        item->Object().SetActive(i < count);
        if (i >= count) {
            continue;
        }
        // SetAnswer has to come first: it puts the row back into the Answer state, and a row still
        // in Selected would ignore SetInteractable. The buttons then stay off until Unlock.
        item->SetAnswer(static_cast<int>(i), trivia.answers(static_cast<int>(i)), !_isPlayerParticipant);
        item->SetInteractable(false);
    }
    Show(true);
}

void TriviaGameView::Show(bool gameState) {
    // Set before the wait and not after it, so that a result arriving in between does not ask for
    // the panel again.
    _showRequested = true;
    // Shown the next frame, once the round's finish sequence is over: its pop-ups and the game never share
    // the screen. The game's times run on meanwhile.
    Rx::Observable<>::NextFrame()
        .SelectMany([this](Rx::Unit) {
            // Waits for the first false and then ends the stream; without Take(1) the end of a
            // later round's sequence would show the panel again.
            return MiniGameContainerService->IsRoundFinishRoutineInProgress()
                .AsObservable()
                .Where([](bool inProgress) { return !inProgress; })
                .Take(1)
                .AsUnitObservable();
        })
        .Subscribe([this, gameState](Rx::Unit) { ShowNow(gameState); })
        .AddTo(DisposeOnDestroy());
}

void TriviaGameView::ShowNow(bool gameState) {
    Framework::SafeSetActive(_gameState, gameState);
    Framework::SafeSetActive(_rewardState, !gameState);
    // PlaySound checks IsShown(), so this has to come before the sounds below.
    SetShown(true);
    SetBackdrop(!IsTransparentBackground);
    if (gameState) {
        PlaySound(Framework::AudioItem::PopupAppearance, GameShownSoundDelay);
    } else {
        PlaySound(Framework::AudioItem::RewardPopupAppearance, WinnersShownSoundDelay);
    }
}

void TriviaGameView::Unlock() {
    Framework::Log::Info(Core::Format("Unlock(): {0}", _isPlayerParticipant));
    // After the one choice the other answers stay locked.
    if (!_isPlayerParticipant || _answerIndex >= 0) {
        return;
    }
    for (const Engine::Ref<TriviaAnswerItemView>& item : _answerItemViews) {
        if (item) {
            item->SetInteractable(true);
        }
    }
}

void TriviaGameView::Lock() {
    Framework::Log::Info("Lock(): ");
    // A chosen row ignores the call because of its Selected state; the others lose their buttons.
    for (const Engine::Ref<TriviaAnswerItemView>& item : _answerItemViews) {
        if (item) {
            item->SetInteractable(false);
        }
    }
}

void TriviaGameView::OnAnswerClicked(int index) {
    if (_answerIndex >= 0) {
        // One answer a question.
        return;
    }
    // The other rows close at once, without waiting for the game's Lock.
    for (const Engine::Ref<TriviaAnswerItemView>& item : _answerItemViews) {
        if (item && item->AnswerIndex() != index) {
            item->SetInteractable(false);
        }
    }
    if (index >= 0 && static_cast<std::size_t>(index) < _answerItemViews.size() && _answerItemViews[index]) {
        _answerItemViews[index]->SetState(TriviaAnswerItemView::State::Selected, false);
    }
    // Stored before the send, so that an error delivered while subscribing already finds the
    // choice and can clear it.
    _answerIndex = index;
    ShowGameViewModel->SendAnswer(index)
        .Subscribe(
            [](Rx::Unit) {},
            [this, index](std::exception_ptr error) {
                // The comparison keeps a late refusal of answer 2 from clearing a choice of 1 made
                // since. After other failures the choice stands, because the answer may have
                // arrived.
                if (RefusedByServer(error) && _answerIndex == index) {
                    Framework::Log::Warn(Core::Format("TriviaGameView: the answer {0} was refused", index));
                    _answerIndex = -1;
                }
            },
            [] {})
        .AddTo(DisposeOnDestroy());
    PlaySound(Framework::AudioItem::ButtonTap, 0);
}

void TriviaGameView::OnReadOnlyClicked(int index) {
    if (_tooltip && index >= 0 && static_cast<std::size_t>(index) < _answerItemViews.size() &&
        _answerItemViews[index]) {
        Engine::Transform& tip = _tooltip->Transform();
        // Moved before it is switched on, so it appears at the tapped row. It stays there until
        // the next question or result turns it off.
        tip.SetPosition(_answerItemViews[index]->Object().Transform().Position());
        _tooltip->SetActive(true);
    }
    PlaySound(Framework::AudioItem::ButtonTap, 0);
}

void TriviaGameView::ShowResult(const IShowGameViewModel::ResultNotification& notification) {
    const Api::TriviaGameData& trivia = notification->trivia_game_data();
    if (_timerView) {
        _timerView->SetTimer(0);
    }
    if (_questionText) {
        _questionText->SetText(trivia.question());
    }
    Framework::SafeSetActive(_tooltip, false);
    const std::size_t count = ItemCount(trivia.answers_size());
    // Shares belong to answers by position, so a short list affects the last rows. With three
    // shares for four answers, row 3 gets 0.
    if (trivia.percents_size() < static_cast<int>(count)) {
        Framework::Log::Error(
            Core::Format("TriviaGameView: {0} shares for {1} answers; the missing ones read 0",
                         trivia.percents_size(), count));
    }
    const int correct = trivia.correct_answer();
    for (std::size_t i = 0; i < count; ++i) {
        if (TriviaAnswerItemView* item = _answerItemViews[i].Get()) {
            const int index = static_cast<int>(i);
            // A result can come without its question having been shown here, so the rows are
            // switched on again, and the question's text is set above for the same reason.
            item->Object().SetActive(true);
            const float share =
                index < trivia.percents_size() ? static_cast<float>(trivia.percents(index)) : 0;
            item->SetResult(index, _answerIndex, index == correct, share);
        }
    }
    PlaySound(Framework::AudioItem::TriviaBarsCountUp, 0);
    // The first test keeps a missing choice, -1, from counting as right when correct_answer is
    // negative too.
    const bool right = _answerIndex >= 0 && _answerIndex == correct;
    PlaySound(right ? Framework::AudioItem::TriviaCorrectAnswer : Framework::AudioItem::TriviaWrongAnswer,
              right ? CorrectRevealDelay : WrongRevealDelay);
    // The index comes from the server and is checked before use: with four rows, -1 or 4 reveals
    // nothing.
    if (correct >= 0 && static_cast<std::size_t>(correct) < count && _answerItemViews[correct]) {
        _answerItemViews[correct]->RevealCorrectAnswer(right ? CorrectRevealDelay : WrongRevealDelay);
    }
    // When no question has asked for the panel, the result opens it itself.
    if (!IsShown() && !_showRequested) {
        Show(true);
    }
}

void TriviaGameView::ShowWinners(const IShowGameViewModel::WinnersNotification& notification) {
    Framework::Log::Debug("ShowWinners(): " + std::to_string(notification->winners_size()));
    // Without a template or an instantiator no rows are made, but the reward state is still shown.
    if (_winnerItemTemplate != nullptr && _instantiator != nullptr) {
        AddWinnerRows(WinnerRows::Split(*notification), *_instantiator, *_winnerItemTemplate,
                      _rewardFirstRow.Get(), _rewardSecondRow.Get(),
                      [](WinnerItemView& item, const Api::RewardWinner& winner) { item.Show(winner); });
    }
    Show(false);
}

void TriviaGameView::Hide() {
    SetBackdrop(false);
    // Played before SetShown(false), because PlaySound stays silent once the view is hidden.
    PlaySound(Framework::AudioItem::PopupAppearance, 0);
    SetShown(false);
}

void TriviaGameView::PlaySound(Framework::AudioItem item, float delay) {
    // A view without an audio service works on in silence.
    if (IsShown() && AudioService) {
        AudioService->PlaySound(item, delay);
    }
}

}  // namespace Tovak::Application::Views
