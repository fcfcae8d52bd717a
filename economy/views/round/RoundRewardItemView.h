#pragma once

#include <memory>
#include <vector>

#include "economy/contracts/popups/ARewardItemView.h"
#include "economy/contracts/popups/RoundRewardItemView.h"
#include "economy/views/round/PlaceRewardLabelView.h"
#include "framework/contracts/IAudioService.h"
#include "platform/di/Declarations.h"
#include "platform/di/MemoryPool.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Api {
class RoundRewardItem;
}  // namespace Tovak::Api

namespace Tovak::Engine {
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// One row of the round reward pop-up: the place won with its ball count, and the jackpot of that place
// (its badge and amount, counted up from the amount divided by the multiplier).
class RoundRewardItemView : public Application::RoundRewardItemView {
public:
    static constexpr bool runsEachFrame = false;
    static constexpr float FlightScale = 0.8f;

    // The entry clip, played by the template when the row becomes active.
    Engine::Ref<Engine::Animation> _animation;
    // One per place; the last also serves every higher place.
    std::vector<Engine::Ref<PlaceRewardLabelView>> _placeLabelViews;
    Engine::Ref<Engine::SceneObject> _jackpotBadge;
    Engine::Ref<ARewardItemView> _jackpotRewardItem;

    std::shared_ptr<Framework::IAudioService> AudioService;

    void Init(Di::Optional<Framework::IAudioService> audioService) { AudioService = std::move(audioService); }
    using Level = Di::Level<RoundRewardItemView>;
    using Injection = Di::Method<&RoundRewardItemView::Init>;
    using References =
        Engine::References<&RoundRewardItemView::_animation, &RoundRewardItemView::_placeLabelViews,
                           &RoundRewardItemView::_jackpotBadge, &RoundRewardItemView::_jackpotRewardItem>;

    // Spawned rows go last among their siblings; the round reward pop-up's own pool of the concrete rows.
    class Pool : public Di::MemoryPool<RoundRewardItemView()> {
    protected:
        void OnSpawned(RoundRewardItemView& view) override;
    };

    void SetData(const Api::RoundRewardItem& line, bool hasJackpot) override;
    void SetJackpotData(const Api::RoundRewardItem& jackpot, bool showBadge, int multiplier);
    void PopulateJackpotMultiplierReward(int multiplier);
    // Moves to the target and shrinks to 0.8 in that time, at once for 0.
    void FlyToTarget(Engine::Transform& target, float seconds);
    void SetPlace(int place, int ballCount, bool hasJackpot);
    void ResetState();
    void Show(bool animate);
    // Jumps the entry clip to its end.
    void SpeedUp();

    bool HasJackpot() const { return jackpotReward_ != nullptr; }

protected:
    void OnDestroy() override;

private:
    // Set by SetJackpotData; a copy of the row shares it, as it is never changed in place.
    std::shared_ptr<const Api::RoundRewardItem> jackpotReward_;
};

}  // namespace Tovak::Application::Views
