#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views {

// One answer of a trivia question: the answer to tap, the player's choice, then the result with the share
// of players that chose it, counted up over about 60 frames, and the verdict on the player's own choice.
class TriviaAnswerItemView : public Engine::Component {
public:
    enum class State { Answer = 0, Selected = 1, Result = 2 };

    static constexpr const char* CorrectAnswer = "CORRECT ANSWER!";
    static constexpr const char* WrongAnswer = "INCORRECT ANSWER!";
    static constexpr int CountUpFrames = 60;
    static constexpr int RevealFrames = 60;

    Engine::Color _defaultAnswer{1, 1, 1, 1};
    Engine::Color _correctAnswer{0, 1, 0, 1};
    Engine::Color _wrongAnswer{1, 0, 0, 1};
    Engine::Ref<Engine::SceneObject> _answerState;
    Engine::Ref<Engine::SceneObject> _selectedState;
    Engine::Ref<Engine::SceneObject> _resultState;
    Engine::Ref<Engine::Button> _readOnlyButton;
    Engine::Ref<Engine::AText> _answerText;
    Engine::Ref<Engine::AText> _selectedText;
    Engine::Ref<Engine::AText> _resultText;
    Engine::Ref<Engine::Button> _answerButton;
    Engine::Ref<Engine::AText> _resultStateText;
    Engine::Ref<Engine::AText> _resultAmountText;
    Engine::Ref<Engine::Image> _resultAmount;
    Engine::Ref<Engine::Image> _resultBevel;
    using Level = Di::Level<TriviaAnswerItemView>;
    using References = Engine::References<
        &TriviaAnswerItemView::_answerState, &TriviaAnswerItemView::_selectedState,
        &TriviaAnswerItemView::_resultState, &TriviaAnswerItemView::_readOnlyButton,
        &TriviaAnswerItemView::_answerText, &TriviaAnswerItemView::_selectedText,
        &TriviaAnswerItemView::_resultText, &TriviaAnswerItemView::_answerButton,
        &TriviaAnswerItemView::_resultStateText, &TriviaAnswerItemView::_resultAmountText,
        &TriviaAnswerItemView::_resultAmount, &TriviaAnswerItemView::_resultBevel>;

    // Raised with the item's answer index.
    Core::Event<int>& Clicked() { return *clicked_; }
    Core::Event<int>& ReadOnlyClicked() { return *readOnlyClicked_; }

    // Ignored once the item is the player's choice.
    void SetInteractable(bool interactable);
    bool Interactable() const;
    void SetAnswer(int index, const std::string& text, bool readOnly);
    void SetState(State state, bool readOnly);
    void SetSelected() { SetState(State::Selected, false); }
    void SetResult(int index, int chosenIndex, bool correct, float percentage);
    // After the delay, turns the bevel to the correct colour over 60 frames.
    void RevealCorrectAnswer(float delay);
    State CurrentState() const { return _state; }
    int AnswerIndex() const { return _answerIndex; }
    bool IsCountingUp() const { return countUp_.active; }

    // A share as shown: rounded to the nearest whole number, halves to even, then "%".
    static std::string ShareText(float value);

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    struct CountUp {
        bool active = false;
        float value = 0;
        float step = 0;
        float percentage = 0;
    };
    struct Reveal {
        bool active = false;
        double waitLeft = 0;
        int framesLeft = 0;
    };
    void ShowShare(float value);

    Engine::Color _answerColor{1, 1, 1, 1};
    int _answerIndex = 0;
    State _state = State::Answer;
    CountUp countUp_;
    Reveal reveal_;
    Engine::NotCopied<Core::Event<int>> clicked_;
    Engine::NotCopied<Core::Event<int>> readOnlyClicked_;
    Engine::NotCopied<Core::EventConnection> answerTap_;
    Engine::NotCopied<Core::EventConnection> readOnlyTap_;
};

}  // namespace Tovak::Application::Views
