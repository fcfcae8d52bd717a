#pragma once

#include <functional>

#include "platform/core/Event.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class Label;
class Scene;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Ads {

// The screen that stands in for a rewarded video: a canvas over everything with the title "Rewarded video -
// local stand-in", the seconds left in a ring and a Close button. It counts down on the unscaled clock from
// when it is shown; at zero it ends rewarded, and Close ends it earlier without the reward. It ends once,
// then removes itself. An end by destruction from outside (its scene unloaded) counts as closed.
class AdStandInView final : public Engine::Component {
public:
    // Gets whether the video ran to its end.
    using EndCallback = std::function<void(bool rewarded)>;

    static constexpr int SortingOrder = 32000;
    static constexpr std::string_view Title = "Rewarded video - local stand-in";

    // Builds the canvas as a root of the scene, kept across scene loads.
    static AdStandInView& Show(Engine::Scene& scene, double seconds, EndCallback onEnd);

    double SecondsLeft() const;
    // Ends it now, as Close does.
    void Close() { End(false, true); }
    bool HasEnded() const { return ended_; }

    Engine::Ref<Engine::Label> titleLabel;
    Engine::Ref<Engine::Label> secondsLabel;
    using Level = Di::Level<AdStandInView>;
    using References = Engine::References<&AdStandInView::titleLabel, &AdStandInView::secondsLabel>;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Refresh();
    void End(bool rewarded, bool destroyObject);

    double length_ = 0;
    double shownAt_ = 0;
    bool ended_ = false;
    EndCallback onEnd_;
    Core::EventHandlerId closeClick_ = 0;
};

}  // namespace Tovak::Ads
