#pragma once

#include <memory>
#include <vector>

#include "framework/contracts/ILoadingScreenViewModel.h"
#include "lobby/contracts/views/DependentSizer.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Application::Views {

// The column of the bar's feature icons: it grows with its icons up to a height that depends on the screen's
// shape, scrolls once they no longer fit, marks more icons above and below, and after each loading screen
// scrolls from the bottom to the top once to show what it holds.
class IconsContainer : public DependentSizer {
public:
    static constexpr float MarkerDistance = 10;
    static constexpr float ShowcaseDelay = 0.5f;
    static constexpr float ShowcaseDuration = 1.5f;

    Engine::Ref<Engine::Image> _scrollMaskImage;
    Engine::Ref<Engine::SceneObject> _scrollBackgroundObject;
    Engine::Ref<Engine::SceneObject> _scrollOverlayObject;
    std::vector<Engine::Ref<Engine::SceneObject>> _upperObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> _bottomObjects;
    int _threeIconsMaxHeight = 0;
    int _fourIconsMaxHeight = 0;
    using Level = Di::Level<IconsContainer, DependentSizer>;
    using References =
        Engine::References<&IconsContainer::_scrollMaskImage, &IconsContainer::_scrollBackgroundObject,
                           &IconsContainer::_scrollOverlayObject, &IconsContainer::_upperObjects,
                           &IconsContainer::_bottomObjects>;

    IconsContainer() = default;
    IconsContainer(const IconsContainer& other);

    void Init(std::shared_ptr<Framework::ILoadingScreenViewModel> loadingScreenViewModel);
    using Injection = Di::Method<&IconsContainer::Init>;

    bool IsThreeIconsLayout() const;
    void OnLoadingScreenActive(bool active);
    void ScrollValueChanged(Engine::Vector2 position);
    bool IsScrolling() const { return scrolling_; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::ScrollRect> _scrollView;
    std::shared_ptr<Framework::ILoadingScreenViewModel> _loadingScreenViewModel;
    Engine::NotCopied<Rx::CompositeDisposable> _disposeOnDestroy;
    Engine::NotCopied<Rx::SerialDisposable> _scrollAnimationDisposable;
    Engine::NotCopied<Core::EventHandlerId> _valueChangedHandler;
    bool scrolling_ = false;
};

}  // namespace Tovak::Application::Views
