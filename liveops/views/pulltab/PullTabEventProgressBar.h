#pragma once

#include <string>

#include "liveops/views/events/EventProgressBar.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Engine {
class SceneObject;
struct Vector2;
}  // namespace Tovak::Engine

namespace Tovak::Views {

// The pull-tab milestone bar: the event bar's "3 / 10" and fill between two milestones, or, once the last
// milestone is reached, the completed state: "ALL MILESTONES COMPLETE", a full bar, the check mark and the
// box opened.
class PullTabEventProgressBar : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;
    static constexpr const char* CompletionMessage = "ALL MILESTONES COMPLETE";

    Engine::Ref<Application::Views::EventProgressBar> _bar;
    Engine::Ref<Engine::SceneObject> _checkmarkObject;
    std::string _completionMessage = CompletionMessage;

    using Level = Di::Level<PullTabEventProgressBar>;
    using References =
        Engine::References<&PullTabEventProgressBar::_bar, &PullTabEventProgressBar::_checkmarkObject>;

    void SetValueWithCompletion(int oldValue, int current, int total, bool allMilestonesCompleted);
    // The bar's own update: the completed state while the last call said all were completed.
    void SetValue(int oldValue, int current, int total);
    void ShowCompletionState();
    void HideCompletionState();
    bool AllMilestonesCompleted() const { return allMilestonesCompleted_; }

protected:
    void OnDestroy() override;

private:
    // The completed state's text, check mark, fill and box.
    void ApplyCompletion();

    bool allMilestonesCompleted_ = false;
    // Waits for the event bar's own update to end before the completed state is written over it.
    Engine::NotCopied<Rx::SerialDisposable> settle_;
};

// The bar built in code under the parent: the event bar and a check mark over its box, hidden.
PullTabEventProgressBar& BuildPullTabEventProgressBar(Engine::SceneObject& parent, Engine::Vector2 at,
                                                      Engine::Vector2 size);

}  // namespace Tovak::Views
