// The top bar's egg badge and the lobby's egg icon, which takes the badge's place while it exists, headless.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "collections/eggs/views/EggBadgeTemplates.h"
#include "collections/eggs/views/EggRewardVIew.h"
#include "collections/eggs/views/EggsNotificationView.h"
#include "collections/eggs/views/tests/EggsViewsFixture.h"

namespace Tovak::Application::Views::Testing {
namespace {

using ::testing::ElementsAre;

class EggBadgeTest : public EggsViewsFixture {
protected:
    template <class T>
    T& Make(std::shared_ptr<Engine::SceneTemplate> made, Engine::Vector2 at) {
        templates.push_back(std::move(made));
        T& view =
            *context->Container().InstantiateComponent<T>(*templates.back(), Engine::HandleOf(canvas).get());
        auto& rect = view.Object().template TransformAs<Engine::RectTransform>();
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetAnchoredPosition(at);
        f.driver.Step();
        return view;
    }
    EggsNotificationView& Badge() {
        return Make<EggsNotificationView>(EggBadgeTemplates::BuildNotificationBadge(), {560, -80});
    }
    static bool Shown(EggsNotificationView& badge) { return badge._eggsNotificationObject->ActiveSelf(); }
    Api::Egg Started(const std::string& id) {
        Api::Egg egg;
        egg.set_egg_id(id);
        return egg;
    }
};

// The badge shows only while an egg is ready and the top bar may show it, and hides at once when the egg in
// progress is opened (not another one); a tap opens the album.
TEST_F(EggBadgeTest, TheBadgeShowsWhileAnEggIsReadyAndTheTopBarMayShowIt) {
    EggsNotificationView& badge = Badge();
    EXPECT_FALSE(Shown(badge));
    eggs->onEggOpeningStarted.Raise(Started("a"));
    eggs->hasEggToOpen = true;
    eggs->onEggReadyToOpen.Raise();
    EXPECT_TRUE(Shown(badge));
    eggs->ShowTopHudIcon(false);
    EXPECT_FALSE(Shown(badge));
    eggs->onEggsUpdated.Raise();
    EXPECT_FALSE(Shown(badge));
    eggs->ShowTopHudIcon(true);
    EXPECT_TRUE(Shown(badge));
    Shoot("badge-shown");

    badge._eggsNotificationButton->Press();
    EXPECT_THAT(popUps->record->shown, ElementsAre("Collections"));
    eggs->onEggOpened.Raise("b");
    EXPECT_TRUE(Shown(badge));
    eggs->onEggOpened.Raise("a");
    EXPECT_FALSE(Shown(badge));
}

// While the lobby's icon exists the badge stays hidden, even with a ready egg; the icon follows the ready and
// opened egg and opens the album; when it goes the badge returns.
TEST_F(EggBadgeTest, TheLobbyIconTakesTheBadgesPlaceWhileItExists) {
    eggs->hasEggToOpen = true;
    EggsNotificationView& badge = Badge();
    EXPECT_TRUE(Shown(badge));
    EggRewardVIew& icon = Make<EggRewardVIew>(EggBadgeTemplates::BuildLobbyIcon(), {860, -320});
    EXPECT_TRUE(icon.Object().ActiveSelf());
    EXPECT_FALSE(Shown(badge));
    eggs->onEggReadyToOpen.Raise();
    EXPECT_FALSE(Shown(badge));
    Shoot("lobby-egg-icon");
    icon._iconButton->Press();
    EXPECT_THAT(popUps->record->shown, ElementsAre("Collections"));
    eggs->onEggOpened.Raise("a");
    EXPECT_FALSE(icon.Object().ActiveSelf());
    eggs->onEggReadyToOpen.Raise();
    EXPECT_TRUE(icon.Object().ActiveSelf());

    icon.Object().Destroy();
    f.driver.Step();
    EXPECT_THAT(*eggs->calls, ElementsAre("ShowTopHudIcon(false)", "ShowTopHudIcon(true)"));
    EXPECT_TRUE(Shown(badge));
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
