// The daily bonus as the game composes it, against the loopback back end: fetched while loading, shown by
// the lobby, collected at the back end, and counted down by the top bar's button.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/BackendState.h"
#include "backend/areas/DailyBonusArea.h"
#include "economy/contracts/IDailyBonusService.h"
#include "economy/views/daily/DailyBonusPopupView.h"
#include "economy/views/daily/DailyBonusView.h"
#include "economy/views/daily/DailyTemplates.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/time/DateTimeUtils.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::RoundLoopback {
namespace {

using Framework::ApplicationState;

// A returning player whose bonus is ready: the loading fetches it, the lobby shows it first, and its collect
// button collects it at the back end, which pays the player; the next bonus is a day on, and the top bar's
// button counts down to it.
TEST(DailyBonusLoopbackTests, TheLobbyShowsTheDailyBonusItIsCollectedAndTheButtonCountsDown) {
    Backend::LocalBackend backend;
    {
        std::lock_guard lock(backend.State().mutex);
        backend.State().player.roundsPlayed = 3;
    }
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
    // The back end's clock stands at the client's start, so that its times read the same on both sides.
    const auto startSeconds = static_cast<std::int64_t>(
        std::llround(Framework::DateTimeUtils::ConvertToUnixTimestamp(client.Driver().Clock().UtcNow())));
    Backend::DailyBonusArea& area = backend.Area<Backend::DailyBonusArea>();
    area.SetClock([startSeconds] { return startSeconds; });
    area.SetNextBonusIn(0);
    const std::int64_t coinsBefore = [&backend] {
        std::lock_guard lock(backend.State().mutex);
        return backend.State().player.Amount(Api::Coins);
    }();

    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); }))
        << Testing::RoundLoopbackClient::Tail(log);
    EXPECT_GE(area.Fetches(), 1) << "the loading fetched the daily bonus";
    Engine::Scene* overlay = client.app.project->Scenes().GetSceneByName("Overlay");
    ASSERT_NE(overlay, nullptr);

    Application::Views::DailyBonusPopupView* popUp = nullptr;
    ASSERT_TRUE(client.RunUntil(
        [&] {
            popUp = client.OpenPopUp<Application::Views::DailyBonusPopupView>();
            return popUp != nullptr && popUp->_confirmButton &&
                   popUp->_confirmButton->Object().ActiveInHierarchy();
        },
        3000))
        << Testing::RoundLoopbackClient::Tail(log);
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    client.Shoot("lobby-daily-bonus", "daily-bonus-loopback");
    popUp->_confirmButton->OnClick().Raise();
    ASSERT_TRUE(
        client.RunUntil(
            [&] {
                return area.Collections() == 1 &&
                       client.OpenPopUp<Application::Views::DailyBonusPopupView>() == nullptr;
            },
            3000))
        << Testing::RoundLoopbackClient::Tail(log);
    {
        std::lock_guard lock(backend.State().mutex);
        EXPECT_EQ(backend.State().player.Amount(Api::Coins),
                  coinsBefore + Backend::DailyBonusArea::DailyCoins);
    }

    Di::Container& session = client.app.project->Scenes().ContextOf(*overlay)->Container();
    const auto dailyBonus = session.Resolve<Application::IDailyBonusService>();
    EXPECT_TRUE(dailyBonus->IsDailyBonusApplied());
    EXPECT_FALSE(dailyBonus->IsDailyBonusReady());

    // The top bar's button, made in the overlay as the lobby's bar would hold it.
    const std::shared_ptr<Engine::SceneTemplate> button =
        Application::Views::DailyTemplates::BuildDailyBonusButton();
    Engine::SceneObject* canvas = nullptr;
    for (Engine::SceneObject* root : overlay->Roots()) {
        canvas = canvas != nullptr ? canvas : root;
    }
    ASSERT_NE(canvas, nullptr);
    const std::shared_ptr<Di::ISceneObject> made = session.InstantiateTemplate(*button, canvas);
    auto* view = Engine::SceneObject::From(made.get())->GetComponent<Application::Views::DailyBonusView>();
    ASSERT_NE(view, nullptr);
    client.RunFor(Core::TimeSpan::FromSeconds(3));
    EXPECT_TRUE(view->IsBound());
    EXPECT_EQ(view->CurrentState(), Application::Views::DailyBonusView::CountingDown);
    EXPECT_EQ(view->_timerText->Text().substr(0, 3), "23h") << view->_timerText->Text();
    EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Tovak::RoundLoopback
