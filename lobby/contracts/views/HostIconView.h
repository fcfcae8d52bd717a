#pragma once

#include <memory>
#include <string>

#include "lobby/contracts/views/HostBinding.h"
#include "framework/flyingtokens/IconFlightTween.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/di/MemoryPool.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/rx/Observable.h"
#include "platform/tween/Tweener.h"

namespace Tovak::Engine {
class AnimationState;
class Image;
class Label;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application {

class IHostViewModel;

// One host's card: the picture, the name ("Host" without one) and two short facts. It follows its host's
// updates and holds at most one reference to the host's picture, given back when the host changes and when
// the card goes.
class HostIconView : public Engine::Component {
public:
    static constexpr const char* AnonymousHostName = "Host";

    // For a caller that flies the card.
    Engine::Ref<Framework::IconFlightTween> _iconFlightTween;
    Engine::Ref<Engine::Label> _name;
    Engine::Ref<Engine::Image> _avatar;
    // May be left unset.
    Engine::Ref<Engine::SceneObject> _loading;
    Engine::Ref<Engine::SceneObject> _noImage;
    // May be left unset.
    Engine::Ref<Engine::LayoutElement> _layoutElement;
    // May be left unset, with the three clips' names.
    Engine::Ref<Engine::Animation> _animation;
    std::string _appearAnimationClip;
    std::string _flightStartAnimationClip;
    std::string _flightEndAnimationClip;
    // May be left unset.
    Engine::Ref<Engine::Label> _firstMetaString;
    Engine::Ref<Engine::Label> _secondMetaString;

    using Level = Di::Level<HostIconView>;
    using References =
        Engine::References<&HostIconView::_iconFlightTween, &HostIconView::_name, &HostIconView::_avatar,
                           &HostIconView::_loading, &HostIconView::_noImage, &HostIconView::_layoutElement,
                           &HostIconView::_animation, &HostIconView::_firstMetaString,
                           &HostIconView::_secondMetaString>;

    // Hands out cards shown at full width and appeared, each moved to the last place among its siblings;
    // a card given back stops following its host and hides.
    class Pool : public Di::MemoryPool<HostIconView()> {
    protected:
        void OnSpawned(HostIconView& view) override;
        void OnDespawned(HostIconView& view) override;
    };

    // The same host again does nothing; none clears the picture and shows "Host".
    void SetHost(std::shared_ptr<IHostViewModel> host);
    const std::shared_ptr<IHostViewModel>& Host() const { return _host->Host(); }
    // Loads the host's picture again.
    void UpdateIcon();
    Framework::IconFlightTween* IconFlightTween() const { return _iconFlightTween.Get(); }
    // The layout element's preferred width: the one it was made with, or 0.
    void SetLayoutActive(bool active);
    // The width tweened linearly from 0 to the one it was made with (true) or back to 0 (false); emits and
    // completes when the tween ends. A width tween still running jumps to its end first; ending the stream
    // early sets the final width at once. Without a layout element it emits at once.
    Rx::Observable<Rx::Unit> SetLayoutActiveAnimated(bool active, float seconds);
    // The appear state at its end (true) or its start (false), at once.
    void SetViewActive(bool active);
    // The appear state played forward (true) or backward (false); emits and completes at its end.
    Rx::Observable<Rx::Unit> SetViewActiveAnimated(bool active);
    // The flight-start (true) or flight-end (false) state at its end, at once.
    void SetFlightActive(bool active);
    // The flight-start (true) or flight-end (false) state played forward once; emits and completes at its
    // end.
    Rx::Observable<Rx::Unit> SetFlightActiveAnimated(bool active);
    void CleanUp();
    // Ends the host subscription only (the pool's hook); the picture reference stays.
    void StopFollowingHost() { _host->StopFollowing(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void WriteTexts();
    static void Show(const Engine::Ref<Engine::SceneObject>& marker, bool shown);
    static void PutAtEnd(Engine::Animation& animation, const std::string& clip, bool atEnd);

    float _preferredWidth = 0;
    Tween::Tweener _preferredWidthTween;
    Engine::NotCopied<HostBinding> _host;
};

}  // namespace Tovak::Application
