#pragma once

#include <memory>
#include <vector>

#include "framework/contracts/IApplicationService.h"
#include "framework/images/IImageViewModel.h"
#include "framework/views/ADisposableView.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "platform/core/Event.h"
#include "platform/di/Declarations.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Application::Views {

// A container of an icon column's icons of one kind. It builds them at its start (or 1.5 s later when
// `_delayedStart`), rebuilds them one frame after each data-change notice and each enabling, destroys them
// all when disabled, shows the feature-unlock hint while its step is Active, and hides its icons in a slot
// room outside the lobby. Nothing is built before the player has seen the events feature.
class AStackableIconsView : public Framework::ADisposableView {
public:
    bool _delayedStart = false;
    Engine::Vector3 _iconScale{1, 1, 1};
    // Above 0: each new icon takes this place among the container's children.
    int _transformSiblingIndex = -1;
    Engine::Ref<Engine::SceneObject> _featureUnlockHintObject;
    Engine::Ref<Engine::Button> _featureUnlockHint;

    void Init(std::shared_ptr<Framework::IApplicationService> applicationService,
              Di::Optional<IFeaturesUnlockService> featuresUnlockService,
              Di::Optional<IPostTutorialService> postTutorialService,
              Di::Optional<Framework::IImageViewModel> imageViewModel,
              std::shared_ptr<Di::Instantiator> container);
    using Level = Di::Level<AStackableIconsView, Framework::ADisposableView>;
    using Injection = Di::Method<&AStackableIconsView::Init>;
    using References = Engine::References<&AStackableIconsView::_featureUnlockHintObject,
                                          &AStackableIconsView::_featureUnlockHint>;

    // The icons again, one frame later.
    void RefreshIcons();

protected:
    AStackableIconsView();
    AStackableIconsView(const AStackableIconsView& other);
    ~AStackableIconsView() override;

    virtual void RefreshIconsInternal() = 0;
    virtual void RefreshIconsVisibilityInternal(bool visible) = 0;
    // Listens to the data's changes and builds the icons once.
    virtual void IconStart() = 0;
    virtual void DisposeAll() = 0;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Keep(Core::EventConnection connection) { connections_->push_back(std::move(connection)); }
    // Whether the column may show anything: the events feature seen, the container active.
    bool MayBuild() const;
    // The hint's step Active: the hint shows and the guide's hand hides.
    void ShowHintIfActive();

    std::shared_ptr<Framework::IApplicationService> _applicationService;
    std::shared_ptr<IFeaturesUnlockService> _featuresUnlockService;
    std::shared_ptr<IPostTutorialService> _postTutorialService;
    std::shared_ptr<Framework::IImageViewModel> _imageViewModel;
    std::shared_ptr<Di::Instantiator> _container;

private:
    void OnHintClicked();

    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
    Engine::NotCopied<Rx::SerialDisposable> refresh_;
    Engine::NotCopied<Rx::SerialDisposable> delayedStart_;
};

}  // namespace Tovak::Application::Views
