/*
 * Builds the show API service and the show service over fakes, and supplies the games lists that
 * tests feed them. A test fills a GamesList; Fetch queues a copy of it as the session's reply and
 * runs one request, after which the results can be checked at once. The list stays with the test,
 * which can alter it and fetch again to see what a change causes.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "app/contracts/testing/FakeHostLoadingScreenService.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "lobby/contracts/testing/FakeLobbyPopUps.h"
#include "net/testing/FakeApplicationApiService.h"
#include "platform/core/TestDriver.h"
#include "platform/rx/Subject.h"
#include "protocol/api/GetListOfGamesResponse.pb.h"
#include "room/show/ShowApiService.h"
#include "room/show/ShowService.h"
#include "room/tests/FakeHostImages.h"

namespace Tovak::Application::Testing {

using Message = std::shared_ptr<google::protobuf::Message>;

// A games list built step by step.
struct GamesList {
    std::shared_ptr<Api::GetListOfGamesResponse> reply = std::make_shared<Api::GetListOfGamesResponse>();

    // Returns a reference into reply, so the caller can set further fields. The show config is
    // created even when liveHost is empty; a room without one needs clear_show_config().
    Api::Game& Room(const std::string& id, int counter = 100, const std::string& liveHost = "") {
        Api::Game& game = *reply->add_games();
        game.set_game_id(id);
        game.set_game_name("Room " + id);
        game.set_online_counter(counter);
        game.mutable_show_config()->set_live_host_id(liveHost);
        return game;
    }
    Api::Host& Host(const std::string& id, const std::string& name) {
        Api::Host& host = *reply->add_hosts();
        host.set_id(id);
        host.set_name(name);
        return host;
    }
    // A deep copy: later edits to the list cannot reach a reply already handed out, where they
    // would hide the change from the service.
    Message Copy() const { return std::make_shared<Api::GetListOfGamesResponse>(*reply); }
};

// The show API and the show service over a scripted session, with the application, the pop-ups, the
// loading screens and the pictures faked. The show API is initialised; the show service too unless the
// test starts it itself (to listen to the show API first).
class ShowFixture {
public:
    explicit ShowFixture(bool startShow = true) {
        // The API gets its session before it starts, and the show service takes the finished API
        // as a dependency, hence the order.
        api->Init(session, nullptr);
        api->Initialize();
        show = std::make_shared<ShowService>(ShowServiceDependencies{
            api, images, waiting, popUps, application, hostLoading, std::uint64_t{60}});
        if (startShow) {
            show->Initialize();
        }
    }
    ~ShowFixture() {
        // The reverse of the start: the show service listens to the API, so it ends first.
        show->Dispose();
        api->Dispose();
    }
    ShowFixture(const ShowFixture&) = delete;
    ShowFixture& operator=(const ShowFixture&) = delete;

    // Fetches the list through the swallowing form.
    void Fetch(const GamesList& list) {
        session->replies.push_back(Rx::Observable<>::Return(list.Copy()));
        // Disposing at once loses nothing, because the queued reply arrives during Subscribe.
        api->GetListOfGames().Subscribe().Dispose();
    }

    // The first member, so built before the services and destroyed after them.
    Core::TestDriver driver;
    std::shared_ptr<Net::Testing::FakeApplicationApiService> session =
        std::make_shared<Net::Testing::FakeApplicationApiService>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<FakeHostImages> images = std::make_shared<FakeHostImages>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> waiting =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    std::shared_ptr<FakeLobbyPopUps> popUps = std::make_shared<FakeLobbyPopUps>();
    std::shared_ptr<FakeHostLoadingScreenService> hostLoading =
        std::make_shared<FakeHostLoadingScreenService>();
    // Has to stay below application, which its initialiser uses.
    std::shared_ptr<ShowApiService> api = std::make_shared<ShowApiService>(application);
    std::shared_ptr<ShowService> show;
};

}  // namespace Tovak::Application::Testing
