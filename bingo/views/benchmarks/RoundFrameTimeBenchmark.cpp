// Main-thread time per frame of the bingo room scene with its round screen, over the bingo API's fake: a
// four-card round with a ball every 3 s, the player's daubs half a second after each ball, chat lines at
// 20 a second, the bingo, the round's end and the next round's countdown, the clock moved 1/60 s a frame.
// Headless without drawing (draw 0) and with drawing to the off-screen surface (draw 1). A frame's time
// is everything the main thread does in it: the room's events of that frame and the frame loop's step. The
// counters give the frames' mean, median, 95th percentile and worst in milliseconds, for all frames and
// apart for the frames in which the player daubs ("daub_", each daub stores the round's daubs durably)
// and the others ("other_"). The round's data goes to a temporary folder: TMPDIR=/dev/shm keeps the
// disk's flushes out of the figures.
//
//   build/bench/bingo/views/bingo_views_benchmarks --benchmark_filter=RoundFrameTime

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

#include "bingo/Bingo75Utils.h"
#include "bingo/testing/BingoSceneFixture.h"
#include "bingo/testing/RoundBuilders.h"
#include "bingo/views/CardsView.h"
#include "bingo/views/CardsViewTemplate.h"
#include "bingo/views/RoundScreen.h"
#include "bingo/views/info/BallCallsHistoryTemplate.h"
#include "bingo/views/info/InfoTemplates.h"
#include "bingo/views/tests/CardsViewFixture.h"
#include "framework/Config.h"
#include "framework/logging/Log.h"
#include "net/IChatApiService.h"
#include "platform/core/Random.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "protocol/api.pb.h"
#include "protocol/common.pb.h"

namespace Tovak::BingoClient {
namespace {

// The room's chat as the live room will take it in, until it exists: each line the room receives is kept,
// the newest 35, as the room's chat keeps them.
class RecordingChat final : public Net::IChatApiService {
public:
    static constexpr std::size_t SaveLimit = 35;

    RecordingChat() {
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

constexpr double FrameSeconds = 1.0 / 60;
constexpr int FramesPerBall = 180;    // a ball every 3 s
constexpr int FramesPerChatLine = 3;  // 20 lines a second
constexpr int DaubDelayFrames = 30;   // the player daubs half a second after the ball
constexpr int Balls = 30;
constexpr int CountdownFrames = 300;    // the round starts 5 s after the join
constexpr int AfterFinishFrames = 600;  // the round's end and 10 s of the next round's countdown

// One room scene with its round screen, played frame by frame.
class RoundFrames final : public Testing::BingoSceneFixture {
public:
    explicit RoundFrames(bool draw) : draw_(draw) {}

    void TestBody() override {}

    void Open() {
        SetUp();
        // The program's own logging is not part of the scene's frame; nothing is kept.
        Framework::Log::Configure("<logging/>", &driver.Loop(), &driver.Clock());
        Bingo75Utils::SetRandom(Core::Random(51));
        Framework::Config::SetPlayerId("player-1");
        Api::RoundState state = StateOf("round-1", "round-2", CountdownFrames * FrameSeconds);
        state.mutable_round()->mutable_round_rules()->mutable_card_packages(0)->set_cards_count(4);
        JoinsWith({state});
        GameMonoInstallerSettings settings = GameSettings();
        settings.features[RoomFeature::Chat] = [this](Di::Container& container) {
            container.Bind<Net::IChatApiService>().FromInstance(
                std::static_pointer_cast<Net::IChatApiService>(chat));
        };
        Compose(false, std::move(settings));
        BuildRoundScreen();
        BuyFourCards();
    }

    void Close() {
        renderer_.reset();
        target_.reset();
        world_.reset();
        panelContext_.reset();
        TearDown();
    }

    // Plays the round: each frame's main-thread time in milliseconds, and whether the player daubed in it.
    struct Frames {
        std::vector<double> ms;
        std::vector<bool> daubed;
    };
    Frames Play() {
        Frames frames;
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
        const int total = roundFrames + AfterFinishFrames;
        int called = 0;
        for (int frame = 0; frame < total; ++frame) {
            const auto start = std::chrono::steady_clock::now();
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
            frames.ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            frames.daubed.push_back(daubed);
        }
        return frames;
    }

    std::shared_ptr<RecordingChat> chat = std::make_shared<RecordingChat>();
    int bingos = 0;

private:
    void BuildRoundScreen() {
        world_ = std::make_unique<Engine::World>(driver.Loop());
        if (draw_) {
            target_ = Engine::HeadlessTarget::Create();
            renderer_ = std::make_unique<Engine::SceneRenderer>(*world_, *target_);
        }
        Engine::Scene& screenScene = world_->CreateScene("Game");
        RoundScreen screen = RoundScreen::Build(screenScene);
        Di::Container& bindings = scene->Container();
        Engine::SceneObject& balls = screen.info->CreateChild("GRP_BallCalls");
        balls.Transform().SetLocalPosition({0, 1.25f, 0});
        BuildBallCallsHistory(balls);
        bindings.InjectSceneObject(balls);
        Engine::SceneObject& info = screen.info->CreateChild("GRP_GameInfo");
        info.Transform().SetLocalPosition({0, -0.8f, 0});
        BuildGameInfo(info);
        bindings.InjectSceneObject(info);
        // The cards panel takes the scene's adapters of the round engine; only the flying tokens are its own.
        panelContext_ = scene->CreateChild("Cards");
        Di::Container& panel = panelContext_->Container();
        panel.Bind<Framework::IFlyingTokenViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IFlyingTokenViewModel>(
                std::make_shared<Testing::FakeFlyingTokens>()));
        panelContext_->Start();
        panel.InjectSceneObject(BuildCardsView(*screen.cards, *screen.camera).Object());
        driver.Step();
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
    std::unique_ptr<Engine::World> world_;
    std::unique_ptr<Engine::HeadlessTarget> target_;
    std::unique_ptr<Engine::SceneRenderer> renderer_;
    std::unique_ptr<Di::Context> panelContext_;
    std::vector<int> firstCardCells_;
};

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

// Mean, median, 95th percentile and worst of the frames, under the prefix.
void Report(benchmark::State& state, const std::string& prefix, const std::vector<double>& frames) {
    if (frames.empty()) {
        return;
    }
    const double sum = std::accumulate(frames.begin(), frames.end(), 0.0);
    state.counters[prefix + "mean_ms"] = sum / static_cast<double>(frames.size());
    state.counters[prefix + "median_ms"] = Percentile(frames, 0.5);
    state.counters[prefix + "p95_ms"] = Percentile(frames, 0.95);
    state.counters[prefix + "worst_ms"] = *std::max_element(frames.begin(), frames.end());
}

void RoundFrameTime(benchmark::State& state) {
    std::vector<double> all;
    // The frames in which the player daubs store the round's daubs (a durable file write each), apart.
    std::vector<double> daubing;
    std::vector<double> others;
    long long chatLines = 0;
    int bingos = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto room = std::make_unique<RoundFrames>(state.range(0) != 0);
        room->Open();
        state.ResumeTiming();
        const RoundFrames::Frames played = room->Play();
        state.PauseTiming();
        for (std::size_t frame = 0; frame < played.ms.size(); ++frame) {
            all.push_back(played.ms[frame]);
            (played.daubed[frame] ? daubing : others).push_back(played.ms[frame]);
        }
        chatLines = room->chat->received;
        bingos = room->bingos;
        room->Close();
        room.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(all.size());
    Report(state, "", all);
    Report(state, "daub_", daubing);
    Report(state, "other_", others);
    state.counters["chat_lines"] = static_cast<double>(chatLines);
    state.counters["bingos"] = bingos;
}

BENCHMARK(RoundFrameTime)->Arg(0)->Arg(1)->ArgNames({"draw"})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tovak::BingoClient
