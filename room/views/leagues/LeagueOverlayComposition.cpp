/*
 * Puts a canvas for the leagues in the overlay scene and later binds what it holds for the
 * session. Build fills LeagueOverlayParts with an inactive pool root and the flying icon; the
 * installer reads those same two refs, so Build has to run before InstallBindings.
 */
#include "room/views/leagues/LeagueOverlayComposition.h"

#include "framework/contracts/IFlyingTokenLeaderboardIconView.h"
#include "framework/logging/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "room/views/leagues/FlyingTokenLeaderboardIconView.h"
#include "room/views/leagues/LeaderboardPlaceItemView.h"
#include "room/views/leagues/LeagueTemplates.h"

namespace Tovak::Application::Views::LeagueOverlayComposition {

void Build(Engine::Scene& scene, LeagueOverlayParts& parts) {
    Engine::SceneObject& canvas = scene.CreateObject<Engine::RectTransform>("Canvas_Leagues").Object();
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(FlyingIconSortingOrder);
    canvas.AddComponent<Engine::CanvasScaler>();
    parts.flyingIcon = &LeagueTemplates::BuildFlyingIcon(canvas);
    Engine::SceneObject& pool = canvas.CreateChild<Engine::RectTransform>("LeaderboardRowsPool").Object();
    // Inactive, so the rows parked under it are not shown.
    pool.SetActive(false);
    parts.poolRoot = &pool;
}

void LeagueSessionInstaller::InstallBindings(Di::Container& container) {
    // The null test comes first because both refs are read through parts_. If one of them is
    // missing, all three bindings are skipped together.
    if (parts_ == nullptr || !parts_->poolRoot || !parts_->flyingIcon) {
        // An overlay built without them (a test's) keeps the null flying copy and has no league rows.
        Framework::Log::Warn("The overlay scene has no league parts");
        return;
    }
    container.BindMemoryPool<LeaderboardPlaceItemView::Pool>()
        .WithInitialSize(PlaceRowPoolSize)
        .FromComponentInNewTemplate(LeagueTemplates::BuildPlaceRow(), Engine::HandleOf(*parts_->poolRoot));
    container.BindMemoryPool<LeaderboardEmptyPlaceItemView::Pool>()
        .WithInitialSize(SpacerRowPoolSize)
        .FromComponentInNewTemplate(LeagueTemplates::BuildSpacerRow(), Engine::HandleOf(*parts_->poolRoot));
    // Binds the object Build made and not a new one, so whoever resolves the interface gets the
    // icon on this canvas.
    container.Bind<Framework::IFlyingTokenLeaderboardIconView>().FromInstance(
        std::static_pointer_cast<Framework::IFlyingTokenLeaderboardIconView>(
            Engine::Shared(parts_->flyingIcon.Get())));
}

}  // namespace Tovak::Application::Views::LeagueOverlayComposition
