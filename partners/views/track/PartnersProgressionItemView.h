#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "partners/contracts/IPartnersViewModel.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/Image.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"
#include "protocol/common/PartnersCollab.pb.h"

namespace Tovak::Application::Views {

// A partnership's progression item: one picture per number of milestones reached. Its state is the
// milestones reached as the player last saw them; a score effect shows after each spin and the picture
// changes as the track reaches a milestone. Every so often its glow animations restart.
class PartnersProgressionItemView : public Framework::ADisposableView {
public:
    // One picture per state, state image i showing picture i.
    std::vector<std::shared_ptr<Engine::Sprite>> _progressImages;
    std::vector<Engine::Ref<Engine::Image>> _stateImages;
    // The score effect of state i.
    std::vector<Engine::Ref<Engine::SceneObject>> _updateScore;
    float _updateScoreFxsTime = 1;
    float _changeGraphicDelay = 0.5f;
    // Its int "state" is the milestones reached; without one, state image i shows exactly at state i.
    Engine::Ref<Engine::Animator> _itemUpgradeAnimator;
    // Both 0: no glow.
    float _glowMinDelay = 0;
    float _glowMaxDelay = 0;
    std::vector<Engine::Ref<Engine::Animation>> _glowAnimations;

    void Init(std::shared_ptr<IPartnersViewModel> partners) { partners_ = std::move(partners); }
    using Level = Di::Level<PartnersProgressionItemView, Framework::ADisposableView>;
    using Injection = Di::Method<&PartnersProgressionItemView::Init>;
    using References = Engine::References<
        &PartnersProgressionItemView::_stateImages, &PartnersProgressionItemView::_updateScore,
        &PartnersProgressionItemView::_itemUpgradeAnimator, &PartnersProgressionItemView::_glowAnimations>;

    const std::vector<std::shared_ptr<Engine::Sprite>>& Images() const { return _progressImages; }
    void SetImages(std::vector<std::shared_ptr<Engine::Sprite>> images);
    // None hides the item.
    void Setup(const Api::PartnersCollab* collab);
    // After a spin: the next state's score effect for a while.
    Tasks::Task<> UpdateProgress();
    // A milestone reached: the next picture; completes once the change has played.
    Tasks::Task<> ChangeState();

    // The milestones reached as shown, and how often the glow has restarted.
    int State() const { return currentStateIndex_ + 1; }
    int Glows() const { return glows_; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowState(int state);
    Tasks::Task<> Glow();

    std::shared_ptr<IPartnersViewModel> partners_;
    std::optional<Api::PartnersCollab> collab_;
    int currentStateIndex_ = -1;
    int glows_ = 0;
    Engine::NotCopied<Tasks::CancellationTokenSource> tokenSource_;
};

}  // namespace Tovak::Application::Views
