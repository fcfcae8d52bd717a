/*
 * Builds the shared base for show-game tests: fakes are bound into a root container, the real
 * ShowGameService is injected from it, and a simulated clock drives both. A test calls Start()
 * with its settings, raises notifications on api, then steps time through Frames() or the driver.
 * Several fakes append to the shared calls list, which Stamp() turns into timeline entries
 * carrying frame numbers. The Game(), Result() and Winners() builders take offsets in seconds from
 * the simulated now, so build a notification at the moment it is to be raised. The service is
 * disposed before the members it works with are destroyed.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "bingo/contracts/testing/FakeBingoPopUpViewModel.h"
#include "bingo/contracts/testing/FakeRoundCompanions.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeMiniGameContainerService.h"
#include "framework/contracts/testing/FakeOverlayPopUpViewModel.h"
#include "framework/contracts/testing/FakeUnlockablesService.h"
#include "framework/images/NullImageViewModel.h"
#include "framework/logging/testing/LogCapture.h"
#include "net/testing/FakeShowGameApiService.h"
#include "onboarding/contracts/testing/FakeFeaturesUnlockService.h"
#include "onboarding/contracts/testing/FakeOnboardingServices.h"
#include "onboarding/contracts/testing/FakeTutorialViewModel.h"
#include "platform/di/Context.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "protocol/api/LiveShowGameNotification.pb.h"
#include "protocol/api/LiveShowGameResultNotification.pb.h"
#include "protocol/api/LiveShowGameWinnersNotification.pb.h"
#include "room/contracts/IChatService.h"
#include "room/views/showgames/AShowGameView.h"
#include "room/views/showgames/ShowGameService.h"
#include "room/views/tests/RoomViewsFixture.h"

namespace Tovak::Application::Testing {

// The chat panel's two calls, written into a journal.
class JournalChat final : public IChatService {
public:
    explicit JournalChat(std::shared_ptr<std::vector<std::string>> calls) : calls_(std::move(calls)) {}
    void ShowChatPanel() override { calls_->emplace_back("ShowChatPanel"); }
    void HideChatPanel() override { calls_->emplace_back("HideChatPanel"); }
    // Leaves no line in the journal, so an exact match on the calls is not affected by config
    // changes.
    void SetGameConfig(const Net::ChatGameConfig&) override {}

private:
    std::shared_ptr<std::vector<std::string>> calls_;
};

// The room scene's show-game service over recording fakes, on the room views' canvas with a world root
// beside it. Every fake records into one journal; Frames() stamps each new line with the frame it came in
// ("f2 ShowGameTriggered"), so a test reads the chains' timing off one list.
struct ShowGameFixture : RoomViewsFixture {
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<Net::Testing::FakeShowGameApiService> api =
        std::make_shared<Net::Testing::FakeShowGameApiService>();
    std::shared_ptr<Framework::FakeMiniGameContainerService> miniGame =
        std::make_shared<Framework::FakeMiniGameContainerService>();
    std::shared_ptr<FakeFeaturesUnlockService> unlocks = std::make_shared<FakeFeaturesUnlockService>();
    std::shared_ptr<FakePostTutorialService> postTutorial = std::make_shared<FakePostTutorialService>();
    std::shared_ptr<FakeTutorialViewModel> tutorial = std::make_shared<FakeTutorialViewModel>();
    std::shared_ptr<FakeWaitingFlowsService> waitingFlows = std::make_shared<FakeWaitingFlowsService>();
    // Copies the calls pointer in its initializer, so calls has to stay declared above it; members
    // are initialized in declaration order.
    std::shared_ptr<JournalChat> chat = std::make_shared<JournalChat>(calls);
    std::shared_ptr<FakeRewardViewModel> rewards = std::make_shared<FakeRewardViewModel>();
    std::shared_ptr<FakePlayerViewModel> player = std::make_shared<FakePlayerViewModel>();
    std::shared_ptr<Framework::FakeUnlockablesService> frames =
        std::make_shared<Framework::FakeUnlockablesService>();
    std::shared_ptr<Framework::FakeOverlayPopUpViewModel> popUps =
        std::make_shared<Framework::FakeOverlayPopUpViewModel>();
    std::shared_ptr<BingoClient::FakeBingoPopUpViewModel> roundPopUps =
        std::make_shared<BingoClient::FakeBingoPopUpViewModel>();
    std::shared_ptr<BingoClient::FakeBingoStatisticsViewModel> statistics =
        std::make_shared<BingoClient::FakeBingoStatisticsViewModel>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<Framework::NullImageViewModel> images = std::make_shared<Framework::NullImageViewModel>();
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("ShowGames");
    Framework::LogCapture console;
    Engine::SceneObject& world = f.scene.CreateObject("ShowGamesWorld");
    Engine::RectTransform& games = Stretch(canvas, "ShowGames");
    // Null until the constructor's last steps. A test that disposes the service itself must set
    // this back to null, or the destructor would dispose it a second time.
    Views::ShowGameService* service = nullptr;
    std::vector<std::string> timeline;
    int frame = 0;

    ShowGameFixture() {
        Framework::Config::SetPlayerId("player-7");
        player->name = "Mia";
        // These five fakes and the chat write into the shared journal, so the order of lines
        // across them is the order of the calls. The api is not given it: its own calls list holds
        // what was sent to the server, such as an answer.
        unlocks->calls = calls;
        postTutorial->calls = calls;
        waitingFlows->calls = calls;
        rewards->calls = calls;
        miniGame->calls = calls;
        Di::Container& bindings = context->Container();
        Bind<Net::IShowGameApiService>(api);
        Bind<Framework::IMiniGameContainerService>(miniGame);
        Bind<IFeaturesUnlockService>(unlocks);
        Bind<IPostTutorialService>(postTutorial);
        Bind<ITutorialViewModel>(tutorial);
        Bind<IWaitingFlowsService>(waitingFlows);
        Bind<IChatService>(chat);
        Bind<IRewardViewModel>(rewards);
        Bind<IPlayerViewModel>(player);
        Bind<Framework::IUnlockablesService>(frames);
        Bind<Framework::IOverlayPopUpViewModel>(popUps);
        Bind<BingoClient::IBingoPopUpViewModel>(roundPopUps);
        Bind<BingoClient::IBingoStatisticsViewModel>(statistics);
        Bind<Framework::IAudioService>(audio);
        Bind<Framework::IImageViewModel>(images);
        // The service is made once the context has started; its views ask for it later.
        bindings.Bind<IShowGameViewModel>()
            .FromMethod([this](const Di::InjectContext&) {
                // Reads service when the binding is resolved, not when it is made. Nothing may ask
                // for IShowGameViewModel before the service is assigned below, since the pointer
                // is still null until then.
                return std::static_pointer_cast<IShowGameViewModel>(Engine::Shared(service));
            })
            .AsSingle();
        context->Start();
        Engine::SceneObject& holder = f.scene.CreateObject("ShowGameService");
        service = &Engine::AddInjectedComponent<Views::ShowGameService>(holder, bindings);
        // The two roots are separate so that a test can tell by a view's parent where the service
        // put it: a canvas rect here, a plain scene object in the next line.
        service->_showGameRootCanvasTransform = &games;
        service->_showGameRootTransform = &world.Transform();
    }
    ~ShowGameFixture() {
        // Runs while the context, the fakes and the scene still exist, because a destructor's body
        // comes before the destruction of members and bases.
        if (service != nullptr) {
            service->Dispose();
        }
        // The player id is global to Config, not part of the fixture. With two fixtures alive, the
        // first one destroyed clears the id for the other as well.
        Framework::Config::SetPlayerId("");
    }

    // Interface must be named by the caller and Fake is deduced. The container gets a pointer to
    // the same object the fixture's field holds, so a test can change a fake's state after the
    // service has been injected.
    template <class Interface, class Fake>
    void Bind(const std::shared_ptr<Fake>& fake) {
        context->Container().Bind<Interface>().FromInstance(std::static_pointer_cast<Interface>(fake));
    }
    void Start(std::vector<Views::ShowGameSetting> settings) {
        // The settings are set before Initialize() and moved in. An empty list is allowed and
        // leaves the service without a view template for any kind of game.
        service->_showGameSettings = std::move(settings);
        service->Initialize();
    }

    Core::DateTime Now() { return f.driver.Clock().UtcNow(); }
    // A negative offset gives a time in the past: At(-1) is one second before the simulated now.
    // The result is text, as the notifications carry their times as strings.
    std::string At(double seconds) { return Now().AddSeconds(seconds).ToIsoString(); }

    // Runs the frames, each action just before the frame of its number (0: before the first).
    void Frames(int count, std::map<int, std::function<void()>> actions = {}) {
        // The frame counter carries on across calls, so keys are absolute: after Frames(2) the
        // next call starts at key 2. An action whose key lies outside the frames of this call does
        // not run, and nothing reports it.
        for (int i = 0; i < count; ++i) {
            if (const auto found = actions.find(frame); found != actions.end()) {
                found->second();
                // Stamps before the counter moves, so what an action causes at once gets the
                // action's own number. A game pushed at key 0 gives "f0 PostponeAnimations", and
                // its view, made in the step that follows, gives "f1 +game".
                Stamp();
            }
            ++frame;
            f.driver.Step();
            Stamp();
        }
    }
    void Stamp() {
        // Takes the lines added since the last stamp. Lines written between two Frames() calls
        // therefore get the number of the next stamp, not of the frame that had ended when they
        // were written.
        for (std::size_t i = stamped_; i < calls->size(); ++i) {
            timeline.push_back("f" + std::to_string(frame) + " " + (*calls)[i]);
        }
        stamped_ = calls->size();
    }
    void Record(const std::string& line) { calls->push_back(line); }

    // The offsets are in seconds: Game(id, -1, 3, 10) started a second ago, opens its answers in 3
    // s and finishes in 10 s. The game and round ids are fixed, so repeated calls describe the
    // same round.
    std::shared_ptr<Api::LiveShowGameNotification> Game(Api::ShowGameId id, double start, double answer,
                                                        double finish) {
        auto game = std::make_shared<Api::LiveShowGameNotification>();
        game->set_id(id);
        game->set_live_show_game_id("game-1");
        game->set_live_show_game_round_id("round-1");
        game->set_server_time(At(0));
        game->set_start_time(At(start));
        game->set_start_answer_time(At(answer));
        game->set_finish_time(At(finish));
        return game;
    }
    std::shared_ptr<Api::LiveShowGameResultNotification> Result(Api::ShowGameId id, double resultTime) {
        auto result = std::make_shared<Api::LiveShowGameResultNotification>();
        result->set_id(id);
        result->set_server_time(At(0));
        result->set_result_time(At(resultTime));
        return result;
    }
    std::shared_ptr<Api::LiveShowGameWinnersNotification> Winners(Api::ShowGameId id, double start,
                                                                  double finish) {
        auto winners = std::make_shared<Api::LiveShowGameWinnersNotification>();
        winners->set_id(id);
        winners->set_server_time(At(0));
        winners->set_start_time(At(start));
        winners->set_finish_time(At(finish));
        return winners;
    }

private:
    // Index into calls of the first line without a stamp. If a test clears calls, this can exceed
    // the size; the next Stamp() then adds nothing and moves it back to the new size.
    std::size_t stamped_ = 0;
};

}  // namespace Tovak::Application::Testing
