#include "social/views/leaderboard/FriendsLeaderboardTemplate.h"

#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "social/views/leaderboard/FriendsLeaderboardView.h"

namespace Tovak::Application::Views::FriendsLeaderboardTemplate {

namespace Kit = Framework::ViewKit;

FriendsLeaderboardView& Build(Engine::SceneObject& parent, Engine::Vector2 at, Engine::Vector2 size) {
    Engine::RectTransform& tab = Kit::PlaceFromTop(parent, "GRP_LeaderboardTab", at, size);
    Kit::AddImage(tab, "UI/Panel", Engine::Color(0, 0, 0, 0.25f));
    Kit::AddLabel(Kit::PlaceFromTop(tab.Object(), "TMP_Title", {0, 30}, {size.x - 60, 60}), "FRIENDS RANKING",
                  46, Kit::Palette::Gold);
    auto& view = tab.Object().AddComponent<FriendsLeaderboardView>();
    tab.Object().SetActive(false);
    return view;
}

}  // namespace Tovak::Application::Views::FriendsLeaderboardTemplate
