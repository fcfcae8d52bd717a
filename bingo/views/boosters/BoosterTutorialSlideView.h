#pragma once

#include <memory>
#include <string>

#include "framework/contracts/IKeyValueStorage.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "framework/views/ADisposableView.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::BingoClient {

// One slide of the booster lesson. Each tap of its button raises the animator's "state" to the taps so far;
// the first tap applies the booster through the guide, the second reports the slide shown. Whether the
// slide was ever shown is kept on the device, per booster.
class BoosterTutorialSlideView : public Framework::ADisposableView {
public:
    static constexpr const char* StateParameterName = "state";

    Engine::Ref<Framework::SpriteRendererButton> _closeButton;
    // InstantWinBooster unless the template sets another.
    Api::ItemId _itemId;
    Engine::Ref<Engine::Animator> _animator;
    using Level = Di::Level<BoosterTutorialSlideView, Framework::ADisposableView>;
    using References =
        Engine::References<&BoosterTutorialSlideView::_closeButton, &BoosterTutorialSlideView::_animator>;

    BoosterTutorialSlideView();
    BoosterTutorialSlideView(const BoosterTutorialSlideView& other);

    void Init(std::shared_ptr<Application::IPostTutorialService> postTutorialService,
              std::shared_ptr<Framework::IKeyValueStorage> storage);
    using Injection = Di::Method<&BoosterTutorialSlideView::Init>;

    Api::ItemId ItemId() const { return _itemId; }
    // "BoosterTutorial.<item's value name>.Flag" in the preferences; above 0 once shown.
    static std::string FlagKey(Api::ItemId item);
    bool IsShown() const;
    void SetIsShown(bool shown);
    // Activates the slide; completes when the second tap reports it shown.
    Rx::Observable<Rx::Unit> Show();
    void Next();
    int CurrentState() const { return _currentState; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Application::IPostTutorialService> _postTutorialService;
    std::shared_ptr<Framework::IKeyValueStorage> _storage;
    Rx::Subject<Rx::Unit> _slideShown;
    Engine::NotCopied<Core::EventConnection> _closeConnection;
    int _stateParameterNameHash = -1;
    int _currentState = 0;
};

}  // namespace Tovak::BingoClient
