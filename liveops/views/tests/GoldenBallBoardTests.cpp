// The golden ball drop's board on a fixed physics step: balls released from a tube, bumpers charged through
// the model, landings told once, a stalled ball nudged, a held one dropped into the basket under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "liveops/contracts/NullLiveOpsServices.h"
#include "liveops/views/goldenball/Ball.h"
#include "liveops/views/goldenball/BoosterBumper.h"
#include "liveops/views/goldenball/GameField.h"
#include "liveops/views/goldenball/WinField.h"
#include "platform/core/Random.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/testing/SceneFixture.h"
#include "protocol/common/CellPrize.pb.h"
#include "protocol/common/GoldenBallBumper.pb.h"
#include "protocol/common/GoldenBallMilestone.pb.h"

namespace Tovak::Views {
namespace {

using Application::IGoldenBallDropViewModel;

// The event as the board sees it: three bumpers of 2 points, baskets 1 to 7 at x2; records the hits.
class BoardModel final : public IGoldenBallDropViewModel {
public:
    BoardModel() {
        for (int index = 0; index < 3; ++index) {
            auto bumper = std::make_shared<Api::GoldenBallBumper>();
            bumper->set_index(index);
            bumper->set_required_points(2);
            bumpers.push_back(bumper);
        }
    }
    Core::Event<>& EventConfigChanged() override { return null.EventConfigChanged(); }
    Core::Event<const std::string&, int, int>& OnCardPrizeClaimed() override {
        return null.OnCardPrizeClaimed();
    }
    Core::Event<bool>& OnGameReset() override { return null.OnGameReset(); }
    Core::Event<>& OnGameClosed() override { return null.OnGameClosed(); }
    std::string EventId() const override { return "gb-1"; }
    int GoldenBallsAmount() const override { return 100; }
    int BallsPerDrop() const override { return 3; }
    int Multiplier() const override { return 2; }
    int Points() const override { return 0; }
    std::vector<Api::GoldenBallMilestone> Milestones() const override { return null.Milestones(); }
    std::vector<int> Baskets() const override { return baskets; }
    bool IsCompleted() const override { return false; }
    bool IsIntroSeen() const override { return true; }
    bool IsPopUpOpened() const override { return true; }
    bool IsEnabled() const override { return true; }
    bool IsActive() const override { return true; }
    Core::DateTime GetEndTime() const override { return null.GetEndTime(); }
    Rx::Observable<Rx::Unit> ShowPopUp() override { return null.ShowPopUp(); }
    void ClosePopUp() override {}
    void SetIntroSeen() override {}
    void IncreaseMultiplier() override {}
    int TriggerBumper(Api::GoldenBallBumper& bumper) override {
        bumperHits.push_back(bumper.index());
        const int reached = bumper.points() + Multiplier();
        bumper.set_points(reached >= bumper.required_points() ? 0 : reached);
        return std::min(reached, bumper.required_points());
    }
    void TriggerHit(int tubeIndex, int basketIndex, int points, int) override {
        hits.push_back({tubeIndex, basketIndex, points});
    }
    Bumper GetBumper() override {
        ++freshBumpers;
        return nullptr;
    }
    std::vector<Bumper> GetBumpers(int count) override {
        return {bumpers.begin(), bumpers.begin() + std::min<std::size_t>(count, bumpers.size())};
    }
    void ClaimCardPrize(const std::string&, const Api::CellPrize&) override {}
    Rx::Observable<Rx::Unit> GetEventConfig() override { return null.GetEventConfig(); }
    Rx::Observable<bool> Drop() override { return null.Drop(); }
    void TrySendCachedResult() override {}

    struct Hit {
        int tube;
        int basket;
        int points;
    };
    Application::NullGoldenBallDropViewModel null;
    std::vector<Bumper> bumpers;
    std::vector<int> baskets{1, 2, 3, 4, 5, 6, 7};
    std::vector<int> bumperHits;
    std::vector<Hit> hits;
    int freshBumpers = 0;
};

struct BoardFixture : Engine::Testing::SceneFixture {
    BoardFixture() {
        Core::Random::Shared().Reseed(7);
        field.Setup(model);
    }
    void Run(double seconds) { driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }

    Engine::SceneObject& root = scene.CreateObject("Board");
    std::shared_ptr<BoardModel> model = std::make_shared<BoardModel>();
    GameField& field = GameField::Build(root);
};

TEST(GoldenBallBoard, ADropReleasesItsBallsATenthOfASecondApartAndEachLandsOnce) {
    BoardFixture f;
    f.field.Drop(0, 3);
    const auto active = [&] { return f.field.Balls()->Active().size(); };
    f.Run(0.09);
    EXPECT_EQ(active(), 0u);
    f.Run(0.03);
    EXPECT_EQ(active(), 1u);
    f.Run(0.1);
    EXPECT_EQ(active(), 2u);
    f.Run(0.1);
    EXPECT_EQ(active(), 3u);
    f.Run(9);
    ASSERT_EQ(f.model->hits.size(), 3u);
    for (const BoardModel::Hit& hit : f.model->hits) {
        EXPECT_EQ(hit.tube, 0);
        ASSERT_GE(hit.basket, 0) << "no ball stuck on the open board";
        EXPECT_EQ(hit.points, (hit.basket + 1) * 2) << "the basket's shown value";
        EXPECT_EQ(f.field.WinFields()[static_cast<std::size_t>(hit.basket)]->Value(), hit.points);
    }
    EXPECT_EQ(active(), 0u);
}

TEST(GoldenBallBoard, ABallOnABumperChargesItAndAFullChargePaysAfterItsCooldown) {
    BoardFixture f;
    // The middle bumper right under the middle tube.
    BoosterBumper& middle = *f.field.BumperViews()[1];
    middle.Object().Transform().SetLocalPosition({0, 5.6f, 0});
    f.field.Drop(1, 1);
    Core::Event<const Api::GoldenBallBumper&>& paid = middle.RewardCollected();
    int payouts = 0;
    auto connection = paid.Connect([&](const Api::GoldenBallBumper&) { ++payouts; });
    f.Run(3);
    ASSERT_FALSE(f.model->bumperHits.empty());
    EXPECT_EQ(f.model->bumperHits.front(), 1);
    EXPECT_EQ(payouts, 1) << "a full charge pays once, hits while it cools down ignored";
    EXPECT_EQ(f.model->freshBumpers, 1);
    EXPECT_EQ(middle.Bumper(), nullptr) << "no free bumper left";
    f.Run(8);
    EXPECT_EQ(f.model->hits.size(), 1u) << "the ball's drop ends, landed or taken off";
}

// A ball held where no nudge frees it drops into the basket under it when its time is up, and scores it.
TEST(GoldenBallBoard, ABallHeldOnTheBoardDropsIntoTheBasketUnderItAfterEightSecondsAndScoresIt) {
    BoardFixture f;
    // A shelf across the tube's mouth holds the ball; the tube's sides keep the nudges in.
    Engine::SceneObject& shelf = f.field.Object().CreateChild("Shelf");
    const Engine::Vector2 mouth = f.field.TubePosition(2);
    shelf.Transform().SetLocalPosition({mouth.x, mouth.y - 0.8f, 0});
    shelf.AddComponent<Engine::Rigidbody2D>().SetBodyType(Engine::RigidbodyType2D::Static);
    shelf.AddComponent<Engine::BoxCollider2D>().SetSize({0.7f, 0.1f});
    f.field.Drop(2, 1);
    f.Run(GameField::StuckSeconds - 0.1);
    EXPECT_TRUE(f.model->hits.empty());
    ASSERT_EQ(f.field.Balls()->Active().size(), 1u);
    EXPECT_GE(f.field.Balls()->Active()[0]->nudges, 2) << "nudged at each rest";
    f.Run(0.3);
    ASSERT_EQ(f.model->hits.size(), 1u);
    EXPECT_EQ(f.model->hits[0].tube, 2);
    EXPECT_EQ(f.model->hits[0].basket, 5) << "the basket under the tube at x 3";
    EXPECT_EQ(f.model->hits[0].points, 12) << "its shown value";
    EXPECT_TRUE(f.field.Balls()->Active().empty());
    // Baskets 10/7 wide from -5; beyond the sides, the edge one.
    const std::pair<float, int> under[] = {{-9, 0}, {-5, 0},    {-3.6f, 0}, {-3.5f, 1},
                                           {0, 3},  {4.99f, 6}, {9, 6}};
    for (const auto& [x, basket] : under) {
        EXPECT_EQ(GameField::BasketUnder(x), basket) << x;
    }
}

// A ball balanced on a separator's flat top, at rest, is nudged off it a second later and lands in a basket
// beside it.
TEST(GoldenBallBoard, ABallAtRestOnASeparatorIsNudgedOffIntoABasketASecondLater) {
    BoardFixture f;
    const float separator = -GameField::HalfWidth + 3 * (2 * GameField::HalfWidth / GameField::Baskets);
    Ball& ball = *f.field.Balls()->Spawn({separator, GameField::RimY + Ball::Radius + 0.01f, 0});
    ball.Drop(1, {0, 0, 0});
    f.Run(0.9);
    EXPECT_TRUE(f.model->hits.empty()) << "at rest, not nudged yet";
    EXPECT_EQ(ball.nudges, 0);
    f.Run(1.5);
    ASSERT_EQ(f.model->hits.size(), 1u);
    EXPECT_EQ(ball.nudges, 1);
    EXPECT_TRUE(f.model->hits[0].basket == 2 || f.model->hits[0].basket == 3) << f.model->hits[0].basket;
    EXPECT_EQ(f.model->hits[0].points, (f.model->hits[0].basket + 1) * 2);
}

// A ball dropped straight onto the middle bumper's top bounces in place for seconds, never slow enough to
// be at rest: a second after it first came down on it (0.3 s after its drop), having come no lower, it is
// nudged off, and lands.
TEST(GoldenBallBoard, ABallBouncingInPlaceOnABumpersTopIsNudgedOffItASecondLater) {
    BoardFixture f;
    const Engine::Vector3 bumper = f.field.BumperViews()[1]->Object().Transform().Position();
    Ball& ball = *f.field.Balls()->Spawn({bumper.x, bumper.y + BoosterBumper::Radius + Ball::Radius + 1, 0});
    ball.Drop(1, {0, 0, 0});
    f.Run(1.2);
    EXPECT_EQ(ball.nudges, 0);
    const Engine::Vector3 at = ball.Object().Transform().Position();
    EXPECT_NEAR(at.x, bumper.x, 0.01) << "in place";
    EXPECT_GT(at.y, bumper.y + BoosterBumper::Radius) << "over the bumper";
    f.Run(0.3);
    EXPECT_EQ(ball.nudges, 1);
    f.Run(4);
    ASSERT_EQ(f.model->hits.size(), 1u);
    EXPECT_EQ(f.model->bumperHits.front(), 1);
}

// A ball could wedge for good where two obstacles stand closer than a ball's width (it did between a bumper
// and the peg above it): every gap is none or wider than a ball.
TEST(GoldenBallBoard, NoTwoOfItsObstaclesLeaveAGapNarrowerThanABall) {
    BoardFixture f;
    struct Circle {
        std::string name;
        Engine::Vector2 at;
        float radius;
    };
    struct Box {
        std::string name;
        Engine::Vector2 at;
        Engine::Vector2 half;
    };
    std::vector<Circle> circles;
    std::vector<Box> boxes;
    for (Engine::SceneObject* child : f.field.Object().Children()) {
        const Engine::Vector3 at = child->Transform().Position();
        if (auto* circle = child->GetComponent<Engine::CircleCollider2D>()) {
            circles.push_back({child->Name(), {at.x, at.y}, circle->Radius()});
        } else if (auto* box = child->GetComponent<Engine::BoxCollider2D>();
                   box != nullptr && !box->IsTrigger()) {
            boxes.push_back({child->Name(), {at.x, at.y}, {box->Size().x / 2, box->Size().y / 2}});
        }
    }
    ASSERT_GT(circles.size(), 30u);
    const auto pocket = [](float gap) { return gap > 0 && gap < 2 * Ball::Radius; };
    for (std::size_t a = 0; a < circles.size(); ++a) {
        for (std::size_t b = a + 1; b < circles.size(); ++b) {
            const float dx = circles[a].at.x - circles[b].at.x;
            const float dy = circles[a].at.y - circles[b].at.y;
            const float gap = std::sqrt(dx * dx + dy * dy) - circles[a].radius - circles[b].radius;
            EXPECT_FALSE(pocket(gap)) << circles[a].name << " and " << circles[b].name << ": " << gap;
        }
        for (const Box& box : boxes) {
            const float dx = std::max(0.0f, std::abs(circles[a].at.x - box.at.x) - box.half.x);
            const float dy = std::max(0.0f, std::abs(circles[a].at.y - box.at.y) - box.half.y);
            const float gap = std::sqrt(dx * dx + dy * dy) - circles[a].radius;
            EXPECT_FALSE(pocket(gap)) << circles[a].name << " and " << box.name << ": " << gap;
        }
    }
}

// Drops from each tube at many drawn offsets all land in a basket by themselves, well before the time-out,
// and score its value: among them the ones that once wedged or rested, and the slowest ones, which took 8 to
// 9.4 s, balanced on a peg's top, bouncing in place on the middle bumper's or from peg to peg.
TEST(GoldenBallBoard, DropsFromEveryTubeAtManyOffsetsLandInABasketWithinSevenSecondsAndScore) {
    constexpr double LandsWithin = 7;
    static_assert(LandsWithin < GameField::StuckSeconds);
    struct Drop {
        int tube;
        unsigned seed;
    };
    std::vector<Drop> drops{{1, 232}, {2, 207}, {2, 213}, {0, 243}, {1, 52}, {0, 59},
                            {1, 4},   {1, 6},   {0, 46},  {1, 22},  {1, 37}, {1, 56}};
    for (int tube = 0; tube < GameField::Tubes; ++tube) {
        for (unsigned seed = 0; seed < 40; ++seed) {
            drops.push_back({tube, seed});
        }
    }
    double slowest = 0;
    for (const Drop& drop : drops) {
        SCOPED_TRACE("tube " + std::to_string(drop.tube) + ", seed " + std::to_string(drop.seed));
        BoardFixture f;
        Core::Random::Shared().Reseed(drop.seed);
        f.field.Drop(drop.tube, 1);
        double landed = 0;
        while (f.model->hits.empty() && landed < LandsWithin) {
            f.Run(0.05);
            landed += 0.05;
        }
        ASSERT_EQ(f.model->hits.size(), 1u) << "still on the board after " << LandsWithin << " s";
        slowest = std::max(slowest, landed);
        EXPECT_GE(f.model->hits[0].basket, 0);
        EXPECT_EQ(f.model->hits[0].points, (f.model->hits[0].basket + 1) * 2);
    }
    RecordProperty("slowest_drop_s", std::to_string(slowest));
}

// A ball appears anywhere in the disc round the tube's mouth, never straight under it: a draw whose sideways
// part is under 0.001 is drawn again.
TEST(GoldenBallBoard, ABallsOffsetIsInTheDiscAndNeverStraightDown) {
    Core::Random random(11);
    int left = 0;
    int raised = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        const Engine::Vector3 offset = GameField::DrawOffset(random);
        ASSERT_LE(offset.x * offset.x + offset.y * offset.y, GameField::Offset * GameField::Offset * 1.0001f);
        ASSERT_GE(std::abs(offset.x), GameField::LeastSideways);
        EXPECT_EQ(offset.z, 0);
        left += offset.x < 0 ? 1 : 0;
        raised += offset.y > GameField::Offset / 2 ? 1 : 0;
    }
    EXPECT_NEAR(left, 1000, 100) << "either side alike";
    EXPECT_GT(raised, 100) << "the whole disc, not a line";
}

}  // namespace
}  // namespace Tovak::Views
