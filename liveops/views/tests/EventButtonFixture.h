#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/testing/FakeEventStatusService.h"
#include "liveops/contracts/testing/FakeLiveOpsServices.h"
#include "liveops/views/LiveOpsTemplates.h"
#include "liveops/views/tests/EventViewsFixture.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/common/PullTabEventStatus.pb.h"

namespace Tovak::Views::Testing {

// The events' buttons over the event views' fixture: the live-ops templates at their addresses, a holder's
// copy made under a parent (the lobby's column or the top bar's icons holder), which loads its button by
// address, and the loaded button found in it.
class EventButtonFixture : public ::testing::Test, public Application::Views::Testing::EventViewsFixture {
protected:
    EventButtonFixture() {
        Application::Views::LiveOpsTemplates::Add(*catalog);
        assets.AddCatalog(catalog);
    }
    ~EventButtonFixture() override {
        // The places go before the asset system that loaded their buttons.
        for (Engine::SceneObject* place : places_) {
            place->DestroyImmediate();
        }
    }

    // A copy of the holder under the parent, at a place when one is given, its button loaded.
    Engine::SceneObject& Place(const std::shared_ptr<Engine::SceneTemplate>& holder,
                               Engine::SceneObject& parent,
                               std::optional<Engine::Vector2> at = std::nullopt) {
        Start();
        const std::shared_ptr<Di::ISceneObject> made =
            container.InstantiateTemplate(*holder, Engine::HandleOf(parent).get());
        Engine::SceneObject& place = *Engine::SceneObject::From(made.get());
        if (at) {
            place.TransformAs<Engine::RectTransform>().SetAnchoredPosition(*at);
        }
        places_.push_back(&place);
        f.driver.StepFrames(3);
        return place;
    }
    // The holder in the lobby's column, at the lobby's place.
    Engine::SceneObject& LobbyPlace(const std::shared_ptr<Engine::SceneTemplate>& holder) {
        Start();
        return Place(holder, Backdrop("LOBBY").Object(), Engine::Vector2{420, 500});
    }
    template <class View>
    static View* Loaded(Engine::SceneObject& place) {
        auto views = place.GetComponentsInChildren<View>(true);
        return views.empty() ? nullptr : views.front();
    }

    Engine::AssetSystem assets{f.driver.Loop(), std::make_shared<Engine::AssetTypeRegistry>()};
    std::shared_ptr<Engine::AssetCatalog> catalog = std::make_shared<Engine::AssetCatalog>();

private:
    std::vector<Engine::SceneObject*> places_;
};

// Both events' buttons: the golden ball drop's model (120 balls, 2h 5m to go), the pull-tab party's (340
// tokens, 3d 4h to go) and the events status that names the party's event, bound.
class BothEventsButtonFixture : public EventButtonFixture {
protected:
    BothEventsButtonFixture() {
        container.Bind<Application::IGoldenBallDropViewModel>().FromInstance(
            std::static_pointer_cast<Application::IGoldenBallDropViewModel>(goldenBall));
        container.Bind<Application::IPullTabPartyViewModel>().FromInstance(
            std::static_pointer_cast<Application::IPullTabPartyViewModel>(pullTab));
        container.Bind<Net::IEventStatusService>().FromInstance(
            std::static_pointer_cast<Net::IEventStatusService>(status));
        const Core::DateTime now = f.driver.Clock().UtcNow();
        goldenBall->goldenBallsAmount = 120;
        goldenBall->endTime = now + Core::TimeSpan::FromSeconds(2 * 3600 + 5 * 60 + 30);
        pullTab->pullTokens = 340;
        pullTab->endTime = now + Core::TimeSpan::FromSeconds(3 * 86400 + 4 * 3600 + 30);
    }
    // The pull-tab party's event named in the events status, or none with an empty id.
    void AnnouncePullTab(const std::string& eventId) {
        auto response = std::make_shared<Api::EventsStatusResponse>();
        if (!eventId.empty()) {
            response->mutable_pull_tab_event_status()->set_event_id(eventId);
        }
        status->status = response;
    }

    std::shared_ptr<Application::FakeGoldenBallDropViewModel> goldenBall =
        std::make_shared<Application::FakeGoldenBallDropViewModel>();
    std::shared_ptr<Application::FakePullTabPartyViewModel> pullTab =
        std::make_shared<Application::FakePullTabPartyViewModel>();
    std::shared_ptr<Application::Testing::FakeEventStatusService> status =
        std::make_shared<Application::Testing::FakeEventStatusService>();
};

}  // namespace Tovak::Views::Testing
