#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/AudioItem.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/AText.h"
#include "room/views/showgames/AShowGameView.h"
#include "room/views/showgames/TimerView.h"
#include "room/views/showgames/TriviaAnswerItemView.h"

namespace Tovak::Application::Views {

// The trivia game: the question with its answers and countdown (game state), the player's one choice, the
// result with each answer's share, and the winners in two rows (reward state). The same view serves as the
// trivia setting's game view and as its winners view, two copies: each takes only the notifications of the
// one the service made it as, so a question or winners never show in both. The server judges the answers; the
// lock here only takes the buttons away. An answer the server refused counts as none at the result.
class TriviaGameView : public AShowGameView {
public:
    std::shared_ptr<Engine::SceneTemplate> _winnerItemTemplate;
    Engine::Ref<Engine::SceneObject> _gameState;
    Engine::Ref<Engine::SceneObject> _rewardState;
    Engine::Ref<TimerView> _timerView;
    Engine::Ref<Engine::AText> _questionText;
    std::vector<Engine::Ref<TriviaAnswerItemView>> _answerItemViews;
    Engine::Ref<Engine::SceneObject> _participant;
    Engine::Ref<Engine::SceneObject> _tooltip;
    Engine::Ref<Engine::Transform> _rewardFirstRow;
    Engine::Ref<Engine::Transform> _rewardSecondRow;
    using Level = Di::Level<TriviaGameView, AShowGameView>;
    using References =
        Engine::References<&TriviaGameView::_gameState, &TriviaGameView::_rewardState, &TriviaGameView::_timerView,
                           &TriviaGameView::_questionText, &TriviaGameView::_answerItemViews,
                           &TriviaGameView::_participant, &TriviaGameView::_tooltip,
                           &TriviaGameView::_rewardFirstRow, &TriviaGameView::_rewardSecondRow>;

    void Init(std::shared_ptr<Di::Instantiator> instantiator) { _instantiator = std::move(instantiator); }
    using Injection = Di::Method<&TriviaGameView::Init>;

    void Hide() override;
    // Plays the sound only while the view is shown.
    void PlaySound(Framework::AudioItem item, float delay);

    int ChosenAnswer() const { return _answerIndex; }
    bool IsPlayerParticipant() const { return _isPlayerParticipant; }

protected:
    void OnStart() override;

private:
    void Show(const IShowGameViewModel::GameNotification& notification);
    void Unlock();
    void Lock();
    void OnAnswerClicked(int index);
    void OnReadOnlyClicked(int index);
    void ShowResult(const IShowGameViewModel::ResultNotification& notification);
    void ShowWinners(const IShowGameViewModel::WinnersNotification& notification);
    // One frame on, and after the round's finish sequence, shows the game or the reward state.
    void Show(bool gameState);
    void ShowNow(bool gameState);
    // The answer items the question has, never more than there are items.
    std::size_t ItemCount(int answers) const;

    int _answerIndex = -1;
    std::string _questionRoundId;
    bool _isPlayerParticipant = false;
    bool _showRequested = false;
    std::shared_ptr<Di::Instantiator> _instantiator;
};

}  // namespace Tovak::Application::Views
