/*
 * Drives one answer row through three faces: the answer to tap, the chosen one and the result.
 * Taps go out as events carrying the row's index, so the owner decides what a tap means. SetResult
 * and RevealCorrectAnswer just store what is to run; OnUpdate then moves the count-up and the
 * bevel's colour on, frame by frame.
 */
#include "room/views/showgames/TriviaAnswerItemView.h"

#include <algorithm>
#include <cmath>

#include "framework/utils/SceneObjectExtensions.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Application::Views {
// With halves going to even, 12.5 reads 12% and 13.5 reads 14%.
std::string TriviaAnswerItemView::ShareText(float value) {
    // The default rounding mode rounds halves to even.
    return Core::Format("{0}%", static_cast<int>(std::nearbyint(value)));
}

void TriviaAnswerItemView::OnStart() {
    Engine::Component::OnStart();
    // The handler reads _answerIndex when the tap comes, so a later SetAnswer needs no new
    // connection.
    if (_answerButton) {
        *answerTap_ = _answerButton->OnClick().Connect([this] { clicked_->Raise(_answerIndex); });
    }
    if (_readOnlyButton) {
        *readOnlyTap_ = _readOnlyButton->OnClick().Connect([this] { readOnlyClicked_->Raise(_answerIndex); });
    }
}

void TriviaAnswerItemView::OnDestroy() {
    *answerTap_ = {};
    *readOnlyTap_ = {};
    Engine::Component::OnDestroy();
}

void TriviaAnswerItemView::SetInteractable(bool interactable) {
    if (_state == State::Selected || !_answerButton) {
        return;
    }
    _answerButton->SetInteractable(interactable);
}

bool TriviaAnswerItemView::Interactable() const { return _answerButton && _answerButton->Interactable(); }

void TriviaAnswerItemView::SetAnswer(int index, const std::string& text, bool readOnly) {
    _answerIndex = index;
    // All three faces get the text now, so a later change of state has only objects to switch.
    Framework::SafeSetText(_answerText, text);
    Framework::SafeSetText(_selectedText, text);
    Framework::SafeSetText(_resultText, text);
    SetState(State::Answer, readOnly);
}

void TriviaAnswerItemView::SetState(State state, bool readOnly) {
    _state = state;
    Framework::SafeSetActive(_answerState, state == State::Answer);
    Framework::SafeSetActive(_selectedState, state == State::Selected);
    Framework::SafeSetActive(_resultState, state == State::Result);
    // This button follows the flag and not the state: SetSelected and SetResult pass false and so
    // take it away.
    if (_readOnlyButton) {
        _readOnlyButton->Object().SetActive(readOnly);
    }
}

void TriviaAnswerItemView::SetResult(int index, int chosenIndex, bool correct, float percentage) {
    _answerIndex = index;
    // Without a choice chosenIndex is -1, so no row matches and none shows a verdict.
    const bool chosen = index == chosenIndex;
    _answerColor = chosen ? (correct ? _correctAnswer : _wrongAnswer) : _defaultAnswer;
    if (_resultStateText) {
        _resultStateText->SetText(correct ? CorrectAnswer : WrongAnswer);
        _resultStateText->Object().SetActive(chosen);
    }
    // A share of 0.6 reads 0% at once with an empty bar. The branch also keeps ShowShare from
    // dividing by zero.
    if (percentage < 1) {
        countUp_ = {};
        Framework::SafeSetText(_resultAmountText, "0%");
        if (_resultAmount) {
            _resultAmount->SetFillAmount(0);
            _resultAmount->SetColor(_defaultAnswer);
        }
    } else {
        // A share of 45 steps by 0.75: after 30 frames the value is 22.5, shown as 22% with the
        // colour half blended.
        countUp_ = {true, 0, percentage / CountUpFrames, percentage};
        ShowShare(0);
    }
    SetState(State::Result, false);
}

void TriviaAnswerItemView::ShowShare(float value) {
    const float blend = std::clamp(value / countUp_.percentage, 0.0f, 1.0f);
    Framework::SafeSetText(_resultAmountText, ShareText(value));
    if (_resultAmount) {
        _resultAmount->SetColor(Engine::Color::Lerp(_defaultAnswer, _answerColor, blend));
        _resultAmount->SetFillAmount(value / 100);
    }
}

void TriviaAnswerItemView::RevealCorrectAnswer(float delay) {
    reveal_ = {true, delay, RevealFrames};
}

void TriviaAnswerItemView::OnUpdate() {
    if (countUp_.active) {
        countUp_.value += countUp_.step;
        if (countUp_.value <= countUp_.percentage) {
            ShowShare(countUp_.value);
        } else {
            // Float steps can stop short of the share: the count ends on it exactly.
            countUp_.active = false;
            ShowShare(countUp_.percentage);
        }
    }
    if (reveal_.active) {
        const double delta = Object().World()->Loop().DeltaTime();
        // The frame that uses up the wait still returns, so the blend starts on the next one.
        if (reveal_.waitLeft > 0) {
            reveal_.waitLeft -= delta;
            return;
        }
        if (_resultBevel) {
            // At 60 frames a second t is about 0.1, a tenth of the remaining gap; the clamp stops
            // a long frame from overshooting.
            const float t = std::clamp(static_cast<float>(delta) * 6, 0.0f, 1.0f);
            _resultBevel->SetColor(Engine::Color::Lerp(_resultBevel->Color(), _correctAnswer, t));
        }
        if (--reveal_.framesLeft <= 0) {
            reveal_.active = false;
        }
    }
}

}  // namespace Tovak::Application::Views
