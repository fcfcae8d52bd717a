#pragma once

// The bingo room scene with its round screen as the program composes it (the whole screen
// RoundScreenComposition builds, loaded by the scene loader with the scene's installers and the screen's own,
// its parts loaded from the round screen's templates in an asset system, as the game registers them), over
// the bingo API's fake and the fakes of the features still to come, played frame by frame: a four-card
// round with a ball every 3 s, the player's daubs half a second after each ball, chat lines at 20 a second,
// the bingo, the round's end and the next round's countdown, the clock moved 1/60 s a frame. The round's
// frame-time benchmark plays it whole; a test sees that it loads and plays, drawn and not.

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/contracts/testing/FakePlayerProfileViewModel.h"
#include "bingo/Bingo75Utils.h"
#include "bingo/BingoMonoInstaller.h"
#include "bingo/contracts/testing/FakeLuckyDaubViewModel.h"
#include "bingo/testing/BingoSceneFixture.h"
#include "bingo/testing/RoundBuilders.h"
#include "bingo/views/RoundScreenComposition.h"
#include "bingo/views/tests/CardsViewFixture.h"
#include "bingo/views/tests/RoundScreenFeatureFakes.h"
#include "collections/contracts/views/CollectionsViewAddresses.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeUnlockablesService.h"
#include "framework/images/NullImageViewModel.h"
#include "framework/logging/Log.h"
#include "framework/logging/LogScope.h"
#include "framework/time/TimeService.h"
#include "liveops/contracts/views/EventIconAddresses.h"
#include "net/IChatApiService.h"
#include "platform/core/Random.h"
#include "platform/core/benchmarks/PerfWindow.h"
#include "platform/core/benchmarks/ThreadCpuClock.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/graphics/GraphicsAssets.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/scenes/SceneRegistry.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/native/testing/FakeUrlOpener.h"
#include "protocol/api/BingoCallResponse.pb.h"
#include "protocol/api/ChatMessageRequest.pb.h"
#include "protocol/api/MutePlayerRequest.pb.h"
#include "protocol/api/MutePlayerResponse.pb.h"
#include "protocol/api/PurchaseCardResponse.pb.h"
#include "protocol/api/RemovePlayerMessagesRequest.pb.h"
#include "protocol/api/RemovePlayerMessagesResponse.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/common/ChatMessage.pb.h"
#include "protocol/common/ChatMute.pb.h"
#include "protocol/common/RoundState.pb.h"
#include "room/contracts/testing/FakeChatViewModel.h"

namespace Tovak::BingoClient::Testing {

// The room's chat as the live room will take it in, until it exists: each line the room receives is kept,
// the newest 35, as the room's chat keeps them.
class FakeChat final : public Net::IChatApiService {
public:
    static constexpr std::size_t SaveLimit = 35;

    FakeChat() {
        connection_ = received_.Connect([this](const std::shared_ptr<Api::ChatMessage>& line) {
            lines.push_back(line);
            if (lines.size() > SaveLimit) {
                lines.pop_front();
            }
            ++received;
        });
    }
    Core::Event<const std::shared_ptr<Api::ChatMessage>&>& ChatMessageReceived() override {
        return received_;
    }
    Core::Event<const std::string&>& ChatPlayerMessagesRemoveReceived() override { return removed_; }
    Core::Event<const std::shared_ptr<Api::ChatMute>&>& ChatMuteReceived() override { return muted_; }
    Core::Event<const std::vector<std::shared_ptr<Api::ChatMessage>>&>& ChatHistoryReceived() override {
        return history_;
    }
    Core::Event<const Net::ChatGameConfig&>& ChatGameConfigChanged() override { return configChanged_; }
    void SendChatMessage(const Api::ChatMessageRequest&) override {}
    Net::ApiReply<Api::MutePlayerResponse> SendMutePlayerRequest(const Api::MutePlayerRequest&) override {
        return Rx::Observable<>::Empty<std::shared_ptr<Api::MutePlayerResponse>>();
    }
    Net::ApiReply<Api::RemovePlayerMessagesResponse> RemovePlayerMessagesRequest(
        const Api::RemovePlayerMessagesRequest&) override {
        return Rx::Observable<>::Empty<std::shared_ptr<Api::RemovePlayerMessagesResponse>>();
    }
    const Net::ChatGameConfig& ChatGameConfig() const override { return config_; }

    std::deque<std::shared_ptr<Api::ChatMessage>> lines;
    long long received = 0;

private:
    Core::Event<const std::shared_ptr<Api::ChatMessage>&> received_;
    Core::Event<const std::string&> removed_;
    Core::Event<const std::shared_ptr<Api::ChatMute>&> muted_;
    Core::Event<const std::vector<std::shared_ptr<Api::ChatMessage>>&> history_;
    Core::Event<const Net::ChatGameConfig&> configChanged_;
    Net::ChatGameConfig config_;
    Core::EventConnection connection_;
};

// One room scene with its round screen, played frame by frame.
class RoundFrames final : public Testing::BingoSceneFixture {
public:
    explicit RoundFrames(bool draw) : draw_(draw) {}

    static constexpr double FrameSeconds = 1.0 / 60;
    static constexpr int FramesPerBall = 180;    // a ball every 3 s
    static constexpr int FramesPerChatLine = 3;  // 20 lines a second
    static constexpr int DaubDelayFrames = 30;   // the player daubs half a second after the ball
    static constexpr int Balls = 30;
    static constexpr int CountdownFrames = 300;    // the round starts 5 s after the join
    static constexpr int AfterFinishFrames = 600;  // the round's end and 10 s of the next round's countdown

    void TestBody() override {}

    void Open() {
        SetUp();
        // The program's own logging is not part of the scene's frame; nothing is kept.
        logScope_.emplace("<logging/>", &driver.Loop(), &driver.Clock());
        Bingo75Utils::SetRandom(Core::Random(51));
        Framework::Config::SetPlayerId("player-1");
        Api::RoundState state = StateOf("round-1", "round-2", CountdownFrames * FrameSeconds);
        state.mutable_round()->mutable_round_rules()->mutable_card_packages(0)->set_cards_count(4);
        JoinsWith({state});
        LoadRoomScene();
        BuyFourCards();
    }

    void Close() {
        renderer_.reset();
        target_.reset();
        loader_.reset();
        world_.reset();
        TearDown();
        assets_.reset();
        logScope_.reset();
    }

    // Plays the round, or its first frames: each frame's main-thread time in milliseconds, whether the player
    // daubed in it, and when drawn the rectangles it copied and the pixels they covered. afterFrame hears
    // each frame's index once it is timed.
    struct Frames {
        std::vector<double> ms;
        std::vector<bool> daubed;
        std::vector<std::size_t> copies;
        std::vector<std::size_t> pixels;
    };
    static constexpr int AllFrames = CountdownFrames + Balls * FramesPerBall + AfterFinishFrames;
    Frames Play(int frames = AllFrames, const std::function<void(int)>& afterFrame = {}) {
        Frames played;
        std::vector<int> order(75);
        std::iota(order.begin(), order.end(), 1);
        Core::Random random(7);
        for (int i = 74; i > 0; --i) {
            std::swap(order[static_cast<std::size_t>(i)],
                      order[static_cast<std::size_t>(random.Next(0, i + 1))]);
        }
        // The first card's first five cells come out among the round's balls, so that it wins.
        for (int cell = 0; cell < 5; ++cell) {
            const auto found =
                std::find(order.begin(), order.end(), firstCardCells_[static_cast<std::size_t>(cell)]);
            std::iter_swap(found, order.begin() + 5 * cell + 4);
        }
        const int roundFrames = CountdownFrames + Balls * FramesPerBall;
        const int total = std::min(frames, AllFrames);
        int called = 0;
        for (int frame = 0; frame < total; ++frame) {
            Tovak::Benchmarks::PerfWindow::Before(frame);
            const auto start = Tovak::Benchmarks::ThreadCpuClock::now();
            bool daubed = false;
            if (frame % FramesPerChatLine == 0) {
                ChatLine(frame);
            }
            if (frame >= CountdownFrames && frame < roundFrames) {
                const int inRound = frame - CountdownFrames;
                if (inRound % FramesPerBall == 0) {
                    bingoApi->CallBall(
                        Testing::MakeBall(order[static_cast<std::size_t>(called++)], {}, 10, "round-1"));
                } else if (inRound % FramesPerBall == DaubDelayFrames) {
                    DaubAndCall(order[static_cast<std::size_t>(called - 1)]);
                    daubed = true;
                }
            }
            if (frame == roundFrames) {
                FinishRound();
            }
            driver.Step(Core::TimeSpan::FromSeconds(FrameSeconds));
            played.ms.push_back(
                std::chrono::duration<double, std::milli>(Tovak::Benchmarks::ThreadCpuClock::now() - start)
                    .count());
            Tovak::Benchmarks::PerfWindow::After(frame);
            played.daubed.push_back(daubed);
            if (renderer_ != nullptr) {
                played.copies.push_back(renderer_->LastFrame().copies);
                played.pixels.push_back(renderer_->LastFrame().copiedPixels);
            }
            if (afterFrame) {
                afterFrame(frame);
            }
        }
        return played;
    }

    // The renderer and its target when drawn.
    const Engine::SceneRenderer* Renderer() const { return renderer_.get(); }
    const Engine::HeadlessTarget* Target() const { return target_.get(); }

    std::size_t CardsBought() const { return round->Cards().Items().size(); }

    std::shared_ptr<FakeChat> chat = std::make_shared<FakeChat>();
    int bingos = 0;

private:
    // The room scene as the program loads it: the round screen built by its composition, then the scene's
    // context (the room's and the round's installers, with the screen's installer over the built screen)
    // under the session's, its objects injected before they start.
    void LoadRoomScene() {
        auto types = std::make_shared<Engine::AssetTypeRegistry>();
        Engine::RegisterGraphicsAssets(*types);
        assets_ = std::make_unique<Engine::AssetSystem>(driver.Loop(), types);
        auto catalog = std::make_shared<Engine::AssetCatalog>();
        RoundScreenComposition::AddTemplates(*catalog);
        // The live-ops views' bars, which the game's catalogue holds: none run here.
        catalog->Add<Engine::SceneTemplate>(Application::EventIconAddresses::CollectionEventBars, [] {
            return Engine::SceneTemplate::Create<Engine::RectTransform>("CollectionEventBars");
        });
        // The collections views' start show, which the game's catalogue holds: no hot round here.
        catalog->Add<Engine::SceneTemplate>(Application::CollectionsViewAddresses::StartAnimation, [] {
            return Engine::SceneTemplate::Create<Engine::RectTransform>("CollectionStartAnimationView");
        });
        assets_->AddCatalog(catalog);
        world_ = std::make_unique<Engine::World>(driver.Loop());
        if (draw_) {
            target_ = Engine::HeadlessTarget::Create();
            renderer_ = std::make_unique<Engine::SceneRenderer>(*world_, *target_);
        }
        GameMonoInstallerSettings game = GameSettings();
        game.features[RoomFeature::Chat] = [this](Di::Container& container) {
            container.Bind<Net::IChatApiService>().FromInstance(
                std::static_pointer_cast<Net::IChatApiService>(chat));
        };
        Engine::SceneDefinition room;
        room.name = "Game";
        room.build = &RoundScreenComposition::Build;
        room.install = [this, game](Di::Container& container, Engine::Scene& loaded) {
            container.Install<GameMonoInstaller>(game);
            BindFeaturesToCome(container);
            BingoMonoInstallerSettings bingo;
            bingo.bingoViews = RoundScreenComposition::MakeInstaller(loaded);
            container.Install<BingoMonoInstaller>(std::move(bingo));
        };
        registry_.Add(std::move(room));
        loader_ = std::make_unique<Engine::SceneLoader>(*world_, registry_, project.get());
        const auto loading = loader_->LoadSceneAsync("Game");
        for (int frame = 0; frame < 3 && !loading->IsDone(); ++frame) {
            driver.Step();
        }
        if (loading->Exception() != nullptr) {
            std::rethrow_exception(loading->Exception());
        }
        Engine::Scene* loaded = loader_->GetSceneByName("Game");
        if (loaded == nullptr) {
            throw std::runtime_error("The room scene did not load");
        }
        round = loader_->ContextOf(*loaded)->Container().Resolve<BingoService>();
        driver.Step();
    }

    // What the program's session binds and the fixture's does not: the features that are not part of this
    // benchmark, as fakes.
    void BindFeaturesToCome(Di::Container& c) {
        BindAs<ILuckyDaubViewModel, FakeLuckyDaubViewModel>(c);
        BindAs<Framework::ITimeService, Framework::TimeService>(c, driver.Loop());
        BindAs<Framework::IImageViewModel, Framework::NullImageViewModel>(c);
        BindAs<Application::IChatViewModel, Application::FakeChatViewModel>(c);
        BindAs<Application::IPlayerProfileViewModel, Application::FakePlayerProfileViewModel>(c);
        BindAs<Framework::IUnlockablesService, Framework::FakeUnlockablesService>(c);
        BindAs<Native::IUrlOpener, Native::FakeUrlOpener>(c);
        BindAs<Application::IStoreViewModel, Application::FakeStoreViewModel>(c);
        BindRoundScreenFeatureFakes(c, loadingScreen, std::make_shared<Testing::FakeFlyingTokens>());
    }

    // One instance of Instance, bound as Contract only.
    template <class Contract, class Instance, class... Args>
    static void BindAs(Di::Container& c, Args&&... arguments) {
        c.Bind<Contract>().FromInstance(
            std::static_pointer_cast<Contract>(std::make_shared<Instance>(std::forward<Args>(arguments)...)));
    }

    void BuyFourCards() {
        auto reply = std::make_shared<Api::PurchaseCardResponse>();
        for (int index = 0; index < 4; ++index) {
            Api::Card& card = *reply->add_cards();
            card = Bingo75Utils::GenerateRandomCard();
            card.set_card_id("card-" + std::to_string(index));
            card.set_round_id("round-1");
            card.set_index(index);
        }
        firstCardCells_.assign(reply->cards(0).cells().begin(), reply->cards(0).cells().end());
        bingoApi->purchaseCardPackageReply = Rx::Observable<>::Return(reply);
        round->PurchaseCardPackage(0, false, false, false).Subscribe().Dispose();
        auto verdict = std::make_shared<Api::BingoCallResponse>();
        verdict->set_bingo(true);
        verdict->set_place(1);
        bingoApi->bingoCallReply = Rx::Observable<>::Return(verdict);
    }

    void ChatLine(int frame) {
        auto line = std::make_shared<Api::ChatMessage>();
        line->set_message("Good luck everyone! " + std::to_string(frame));
        line->set_name("Player " + std::to_string(frame % 40));
        line->set_player_id("player-" + std::to_string(frame % 40));
        line->set_player_level(frame % 90);
        chat->ChatMessageReceived().Raise(line);
    }

    // The player daubs the number wherever a card holds it, and calls bingo on a card that completes.
    void DaubAndCall(int number) {
        for (const std::shared_ptr<ICardViewModel>& card : round->Cards().Items()) {
            const std::vector<int>& cells = card->Cells();
            const auto found = std::find(cells.begin(), cells.end(), number);
            if (found == cells.end()) {
                continue;
            }
            round->DaubCell(card->Index(), static_cast<int>(found - cells.begin()));
            round->MatchPatterns(card->Index());
            if (card->HasMatchedPatterns() && card->CardState() == Api::playable) {
                round->CallBingo(card->Index(), false);
                ++bingos;
            }
        }
    }

    void FinishRound() {
        Api::RoundFinishedNotification finished;
        finished.set_round_id("round-1");
        *finished.mutable_next_round() = RoundWithPackage("round-2");
        finished.set_round_start_time(InSeconds(30));
        for (int place = 1; place <= 3; ++place) {
            Api::RewardWinner& winner = *finished.add_winners();
            winner.set_player_id(place == 1 && bingos > 0 ? "player-1"
                                                          : "player-" + std::to_string(place + 10));
            winner.set_place(place);
        }
        bingoApi->FinishRound(finished);
    }

    bool draw_;
    std::unique_ptr<Engine::AssetSystem> assets_;
    std::unique_ptr<Engine::World> world_;
    std::unique_ptr<Engine::HeadlessTarget> target_;
    std::unique_ptr<Engine::SceneRenderer> renderer_;
    Engine::SceneRegistry registry_;
    std::unique_ptr<Engine::SceneLoader> loader_;
    std::vector<int> firstCardCells_;
    std::optional<Framework::LogScope> logScope_;
};

}  // namespace Tovak::BingoClient::Testing
