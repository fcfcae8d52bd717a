// The partners wheel screen: bets, wedges, spins, the pair's summary and the milestone track.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "framework/logging/LogScope.h"
#include "partners/views/popups/PartnersBubble.h"
#include "partners/views/tests/PartnersViewsFixture.h"
#include "partners/views/track/PartnersProgressView.h"
#include "partners/views/track/PartnersTrackRules.h"
#include "partners/views/wheel/PartnersMiniGameTemplate.h"
#include "partners/views/wheel/PartnersMiniGameView.h"
#include "partners/views/wheel/PartnersWheelRules.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/logging/MemoryAppender.h"

namespace Tovak::Application::Views {
namespace {

using namespace Testing;

// One value for each of the twelve wedges, by index. 1000 is the single highest, so exactly one
// wedge is gold, while 10 and 4 repeat, so a stop has to be checked by its wedge and not by its
// value.
const std::vector<int> Wins{1000, 15, 10, 3, 10, 5, 10, 4, 50, 2, 300, 4};
// The gaps are uneven on purpose of the sums below: 2500 between the first ones, then 7500 and
// 10000, so a slider position shows which segment it was computed from.
const std::vector<int> Milestones{2500, 5000, 7500, 15000, 25000};

struct WheelFixture : HubFixture {
    // With 20 tokens for a bet of 1, a spin costs 20 at the first bet and 100 at the second. Tests
    // override these values before Open.
    WheelFixture() {
        partners->bets = {1, 5};
        partners->possibleWins = Wins;
        partners->tokensForBet = 20;
    }
    // Takes an index into the event's collabs, so the collab has to be added first. The wheel is
    // seeded last, once the view exists and before any spin can draw from its generator.
    PartnersMiniGameView& Open(int position = 0) {
        PartnersMiniGameView& view = Make<PartnersMiniGameView>(PartnersMiniGameTemplate::Build());
        view.SetCollab(Event().collabs(position));
        driver.StepFrames(2);
        SeedWheel(view);
        return view;
    }
    PartnersWheelGame& Wheel(PartnersMiniGameView& view) { return *view._partnersWheelGame; }
    std::vector<std::string> Labels(PartnersMiniGameView& view) {
        std::vector<std::string> labels;
        for (const auto& wedge : Wheel(view)._wedges) {
            labels.push_back(wedge->_valueLabel->Text());
        }
        return labels;
    }
};

// Brings an angle into 0 to 360 so that a wheel's rotation and a computed stop can be compared.
// fmod keeps the sign of its input: -770 leaves -50, which becomes 310.
float Normalised(float angle) {
    const float turned = std::fmod(angle, 360.0f);
    return turned < 0 ? turned + 360 : turned;
}

TEST(PartnersWheelTest, TheStoredBetWrapsAndTheBetButtonStepsAndKeepsItsIndex) {
    WheelFixture f;
    // Stored before Open, because the wheel picks its bet up while it is being set up. Index 3
    // over two bets wraps to 1, the bet of 5.
    f.storage->ints["PartnersMinigameLastBet"] = 3;
    AddCollab(f.Event(), 0, "Ann", 100, 0, Milestones);
    PartnersMiniGameView& view = f.Open();
    PartnersWheelGame& wheel = f.Wheel(view);
    EXPECT_EQ(wheel._betValueLabel->Text(), "x5") << "bets [1, 5] with a stored 3 select 5";
    // The price is the bet times the tokens for one: 5 x 20.
    EXPECT_EQ(wheel._spinValueLabel->Text(), "100");
    EXPECT_EQ(f.Labels(view)[0], "5,000");
    // From index 1 the step would reach 2, past the last bet, and so returns to 0.
    wheel._betBtn->OnClick().Raise();
    EXPECT_EQ(wheel._betValueLabel->Text(), "x1") << "the last bet goes back to the first";
    EXPECT_EQ(f.storage->ints["PartnersMinigameLastBet"], 0) << "the index is kept, not the bet";
    EXPECT_EQ(f.Labels(view)[0], "1,000");
}

TEST(PartnersWheelTest, WedgesShowTheirValueAtTheBetAndMissingValuesShowNothing) {
    WheelFixture f;
    f.partners->bets = {10};
    AddCollab(f.Event(), 0, "Ann", 100, 0, Milestones);
    PartnersMiniGameView& view = f.Open();
    const std::vector<std::string> labels = f.Labels(view);
    EXPECT_EQ((std::vector<std::string>{labels[0], labels[1], labels[2]}),
              (std::vector<std::string>{"10K", "150", "100"}));
    // Counting over all the wedges proves that no second one is gold, which looking at the first
    // alone would miss.
    int gold = 0;
    for (const auto& wedge : f.Wheel(view)._wedges) {
        gold += wedge->_goldBg->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(gold, 1);
    EXPECT_TRUE(f.Wheel(view)._wedges[0]->_goldBg->ActiveSelf());

    WheelFixture few;
    // Two values for a wheel of twelve: the second wedge shows 20 at bet 1, and the third has
    // nothing to show.
    few.partners->possibleWins = {10, 20};
    AddCollab(few.Event(), 0, "Ann", 100, 0, Milestones);
    const std::vector<std::string> short_ = few.Labels(few.Open());
    EXPECT_EQ(short_[1], "20");
    EXPECT_EQ(short_[2], "") << "a wedge with no value from the server shows empty";
}

TEST(PartnersWheelTest, ASpinTurnsTheLongWayAndStopsTheServersFieldUnderThePointer) {
    std::set<int> jitters;
    // Each seed plays one spin in a fresh fixture. The loop ends once all three stop offsets have
    // been seen, or after 40 seeds, and then the set compared at the end tells which offset never
    // came.
    for (std::uint64_t seed = 1; seed <= 40 && jitters.size() < 3; ++seed) {
        SCOPED_TRACE(seed);
        WheelFixture f;
        f.partners->tokens.SetValue(20);
        // The first number is the winning field, the second the points won. The wheel has to stop
        // by the field.
        f.partners->playResult = PartnersGameResult{7, 40};
        AddCollab(f.Event(), 0, "Ann", 100, 0, Milestones);
        PartnersMiniGameView& view = f.Open();
        PartnersWheelGame& wheel = f.Wheel(view);
        // Replaces the seed that Open has set, so that the stop offset can differ from one round
        // to the next.
        wheel.SetRandom(seed);
        int stops = 0;
        const Core::EventConnection stopped = view.OnWheelStopped().Connect([&stops] { ++stops; });
        wheel._spinBtn->OnClick().Raise();
        // The play is sent during the click itself, with no frame in between; the size has to hold
        // before the first entry is read.
        ASSERT_EQ(f.partners->plays.size(), 1u);
        EXPECT_EQ(f.partners->plays[0].partnerId, "player-0");
        EXPECT_EQ(f.partners->plays[0].collabId, "collab-0");
        EXPECT_EQ(f.partners->plays[0].betMult, 1);
        EXPECT_TRUE(wheel.IsSpinning());
        EXPECT_FALSE(wheel._spinBtn->IsInteractable());
        EXPECT_FALSE(wheel._betBtn->IsInteractable());
        // Brackets the stop: still turning after 1.5 seconds, stopped exactly once by 3.5.
        f.driver.RunFor(Core::TimeSpan::FromSeconds(1.5));
        EXPECT_EQ(stops, 0);
        f.driver.RunFor(Core::TimeSpan::FromSeconds(2));
        EXPECT_EQ(stops, 1);
        EXPECT_FALSE(wheel.IsSpinning());
        const float angle = wheel._wheelTransform->LocalEulerAngles().z;
        EXPECT_EQ(PartnersWheelRules::WedgeUnderPointer(angle, 12), 7);
        // The three stops for field 7 come to 140, 150 and 160 degrees once normalised: -930 for j
        // 0, for instance, leaves -210 and then 150. They lie 10 apart and far from the seam at 0,
        // so half a degree of tolerance matches one at most.
        for (int j = -1; j <= 1; ++j) {
            if (std::abs(Normalised(angle) - Normalised(*PartnersWheelRules::StopAngle(12, 7, j))) < 0.5f) {
                jitters.insert(j);
            }
        }
        EXPECT_GT(wheel.PointerTicks(), 10);
        EXPECT_TRUE(wheel._wedges[7]->IsWinning());
        EXPECT_TRUE(wheel._betBtn->IsInteractable()) << "the bet comes back when the wheel stops";
    }
    EXPECT_EQ(jitters, (std::set<int>{-1, 0, 1}));
}

TEST(PartnersWheelTest, OneTokenShortShowsTheNoticeAndSendsNothingAndFailedPlaysGiveTheButtonsBack) {
    WheelFixture f;
    // The log has to be capturing before the view opens, because the low balance is reported
    // during opening, before any button is pressed.
    Framework::LogScope log(R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%level|%message"/></appender>
  <logger name="default" level="ALL"><appender-ref ref="memory"/></logger>
  <logger name="analytics" level="ANALYTICS"><appender-ref ref="memory"/></logger>
</logging>)",
                            nullptr, &f.driver.Clock());
    // One token below the price of 20 for a spin at bet 1.
    f.partners->tokens.SetValue(19);
    AddCollab(f.Event(), 0, "Ann", 100, 0, Milestones);
    PartnersMiniGameView& view = f.Open();
    PartnersWheelGame& wheel = f.Wheel(view);
    int lowBalance = 0;
    for (const std::string& line : log.Appender<Logging::MemoryAppender>("memory")->Texts()) {
        lowBalance += line.find("low_balance") != std::string::npos ? 1 : 0;
    }
    EXPECT_GE(lowBalance, 1) << "the bet display reports the low balance";
    // A press that cannot be paid for shows the notice, sends no play and leaves the button
    // usable, so the player can try again after getting tokens.
    wheel._spinBtn->OnClick().Raise();
    EXPECT_EQ(wheel.NotEnoughCurrencyShown(), 1);
    EXPECT_TRUE(wheel._notEnoughCurrency->ActiveSelf());
    EXPECT_TRUE(f.partners->plays.empty());
    EXPECT_TRUE(wheel._spinBtn->IsInteractable());

    f.partners->tokens.SetValue(20);
    // An empty result means the play ended with no field to stop at. The wheel goes on counting as
    // spinning and its spin button stays off, while the close button still works as the way out.
    f.partners->playResult = std::nullopt;
    wheel._spinBtn->OnClick().Raise();
    EXPECT_EQ(f.partners->plays.size(), 1u) << "exactly the cost spins";
    EXPECT_TRUE(wheel.IsSpinning()) << "a cancelled play leaves the wheel locked";
    EXPECT_FALSE(wheel._spinBtn->IsInteractable());
    EXPECT_TRUE(view._closeBtn->IsInteractable());
}

TEST(PartnersWheelTest, ThePairsPointsShowOnlyOnceTheWheelHasStopped) {
    WheelFixture f;
    f.partners->tokens.SetValue(500);
    // Field 2 is worth 10 at bet 1, which matches the step from 1200 to 1210 made below.
    f.partners->playResult = PartnersGameResult{2, 10};
    AddCollab(f.Event(), 0, "Annabelle Longname-Hyphenated", 1200, 0, Milestones);
    PartnersMiniGameView& view = f.Open();
    PartnersAvatarCollabSummaryView& player = *view._collabSummary->_playerView;
    PartnersAvatarCollabSummaryView& partner = *view._collabSummary->_partnerView;
    EXPECT_EQ(player._playerPoints->Text(), "1,200");
    EXPECT_EQ(player._playerName->Text(), "You");
    EXPECT_NE(partner._playerName->Text().find("\u2026"), std::string::npos)
        << "a long name is cut to its box";
    view._partnersWheelGame->_spinBtn->OnClick().Raise();
    // The server's answer changes the collab in place.
    f.Event().mutable_collabs(0)->set_collected_points(1210);
    // The event already holds 1210 while the wheel is still turning. Showing it now would give the
    // win away, so the label has to keep the old total.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
    EXPECT_EQ(player._playerPoints->Text(), "1,200");
    // At 3.5 seconds the wheel has stopped and the new total is the one being shown; the label's
    // text is checked 1.5 seconds later, when it has arrived at that number.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(2.5));
    EXPECT_EQ(player.ShownPoints(), 1210);
    EXPECT_EQ(view._tokenCollectAnim->Text(), "+10");
    f.driver.RunFor(Core::TimeSpan::FromSeconds(1.5));
    EXPECT_EQ(player._playerPoints->Text(), "1,210");
}

TEST(PartnersWheelTest, EachSpinsLabelShowsWhatThatSpinAddedAtItsBet) {
    WheelFixture f;
    f.partners->tokens.SetValue(500);
    AddCollab(f.Event(), 0, "Ada", 0, 0, Milestones);
    PartnersMiniGameView& view = f.Open();
    PartnersWheelGame& wheel = f.Wheel(view);
    // One round of the loop: what the play returns, whether the bet button is pressed first, and
    // the label expected. All rounds share one wheel, so a raised bet carries over to the next.
    struct Spin {
        PartnersGameResult result;
        bool raiseBet;
        const char* label;
    };
    // The result carries the won wedge's value at the bet (what the server added): shown as it is, never
    // multiplied by the bet again.
    for (const Spin& spin :
         {Spin{{10, 300}, false, "+300"}, Spin{{10, 1500}, true, "+1,500"}, Spin{{2, 50}, false, "+50"}}) {
        // Wedge 10 is worth 300, so 1500 at bet 5; multiplied once more it would read 7,500. The
        // last round still plays at 5, where wedge 2 is worth 50. The three spins cost 20, 100 and
        // 100, within the 500 tokens.
        SCOPED_TRACE(spin.label);
        if (spin.raiseBet) {
            wheel._betBtn->OnClick().Raise();
        }
        f.partners->playResult = spin.result;
        wheel._spinBtn->OnClick().Raise();
        f.driver.RunFor(Core::TimeSpan::FromSeconds(4));
        // The next round presses the spin button again, which needs a wheel that has stopped.
        ASSERT_FALSE(wheel.IsSpinning());
        EXPECT_EQ(view._tokenCollectAnim->Text(), spin.label);
    }
}

TEST(PartnersWheelTest, MetricPrefixesOfThePairsScores) {
    // Unlike the wedge labels, these round to one decimal: 12345 gives "12.3K". The unit is chosen
    // before the rounding, so 999999 reads "1000K" and not "1M".
    const std::pair<float, const char*> cases[] = {{0, "0"},         {9999, "9,999"},   {10000, "10K"},
                                                   {12345, "12.3K"}, {999999, "1000K"}, {1000000, "1M"},
                                                   {1500000, "1.5M"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(PartnersAvatarCollabSummaryView::GetMetricPrefixes(value), text) << value;
    }
}

TEST(PartnersWheelTest, NextAndPreviousSkipEmptySlotsAndWrap) {
    WheelFixture f;
    AddCollab(f.Event(), 0, "Ann", 100, 0, Milestones);
    // No name, so no partner info: this slot is empty, and there is nobody to spin with.
    AddCollab(f.Event(), 1, "", 0, 0, Milestones);
    AddCollab(f.Event(), 2, "Cy", 300, 0, Milestones);
    PartnersMiniGameView& view = f.Open(2);
    // Index 2 is the last collab, so one step forward has to come round to index 0.
    view._nextBtn->OnClick().Raise();
    EXPECT_EQ(view.Collab()->collab_id(), "collab-0") << "from the last, next wraps to the first";
    view._prevBtn->OnClick().Raise();
    EXPECT_EQ(view.Collab()->collab_id(), "collab-2") << "the empty slot is skipped";
    // The fixture's 1250 tokens cover the price of 20, so the spin button is on for the collab
    // switched to.
    EXPECT_TRUE(view._partnersWheelGame->_spinBtn->IsInteractable());
}

TEST(PartnersTrackTest, TheSliderSitsOnItsMilestonesSegment) {
    Api::PartnersCollab collab;
    for (int required : Milestones) {
        collab.add_milestones()->set_required_points(required);
    }
    // The first segment fills the slider up to 0.35, the middle ones run from 0.35 to 0.65, and
    // the last from 0.35 to 1. So 3750 is halfway from 2500 to 5000 and gives 0.35 + 0.3 x 0.5 =
    // 0.5, and 20000 is halfway through the last: 0.35 + 0.65 x 0.5 = 0.675.
    const struct {
        int total;
        int milestone;
        float slider;
    } cases[] = {{1250, 0, 0.175f}, {3750, 1, 0.5f}, {20000, 4, 0.675f}, {25000, 5, 1}};
    for (const auto& c : cases) {
        const PartnersTrackRules::Place place =
            PartnersTrackRules::CalculateProgress(collab.milestones(), c.total);
        EXPECT_EQ(place.milestone, c.milestone) << c.total;
        EXPECT_NEAR(place.slider, c.slider, 1e-5) << c.total;
    }
    // Two milestones at the same points form a segment of no length. A total of 600 has reached
    // both, so the count is 2 and the place lies between 500 and 900.
    Api::PartnersCollab equal;
    equal.add_milestones()->set_required_points(500);
    equal.add_milestones()->set_required_points(500);
    equal.add_milestones()->set_required_points(900);
    EXPECT_EQ(PartnersTrackRules::CalculateProgress(equal.milestones(), 600).milestone, 2);
}

TEST(PartnersTrackTest, APassOverTwoMilestonesCollectsAndScrollsOnceForEachAndTheLastHidesTheTrack) {
    WheelFixture f;
    // The seen score covers the partner's points only. The track starts from the player's own
    // 3000, already past 2500, and climbs to 8000, so it passes two milestones, 5000 and 7500, and
    // not three.
    f.partners->seenScore = 0;
    AddCollab(f.Event(), 0, "Ann", 3000, 5000, Milestones);
    PartnersMiniGameView& view = f.Open();
    PartnersProgressView& track = *view._partnersProgressView;
    int finished = 0;
    int reached = 0;
    const Core::EventConnection a = track.FinishedAnimation().Connect([&finished] { ++finished; });
    const Core::EventConnection b = track.RewardReached().Connect([&reached] { ++reached; });
    EXPECT_TRUE(track.IsClimbing()) << "the partner's new points climb at once";
    // Switching collabs is locked during the climb and comes back once it has finished.
    EXPECT_FALSE(view._nextBtn->IsInteractable());
    f.driver.RunFor(Core::TimeSpan::FromSeconds(10));
    EXPECT_FALSE(track.IsClimbing());
    EXPECT_EQ(reached, 2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(track.Scrolls(), 2);
    EXPECT_EQ(f.partners->pendingRewardsShown, (std::vector<std::string>{"collab-0", "collab-0"}));
    EXPECT_EQ(track.CurrentMilestone(), 3);
    // The total of 8000 is 500 into the 7500 points between the third and fourth milestones, which
    // puts the slider at 0.37.
    EXPECT_NEAR(track.Slider(), 0.35f + 0.3f * 500 / 7500, 1e-4);
    EXPECT_EQ(track._progressText->Text(), "3/5");
    EXPECT_TRUE(view._nextBtn->IsInteractable());
    f.Shoot("partners-wheel-track");

    // A spin that takes the pair over the last milestone.
    f.partners->tokens.SetValue(100);
    f.partners->playResult = PartnersGameResult{0, 17000};
    std::vector<std::string> completed;
    const Core::EventConnection c = view.MilestoneReached().Connect(
        [&completed](const Api::PartnersCollab& collab) { completed.push_back(collab.collab_id()); });
    view._partnersWheelGame->_spinBtn->OnClick().Raise();
    // 20001 and the partner's 5000 make 25001, one point past the last milestone.
    f.Event().mutable_collabs(0)->set_collected_points(20001);
    f.driver.RunFor(Core::TimeSpan::FromSeconds(15));
    EXPECT_TRUE(track.IsHidden()) << "the main reward hides the track";
    // This climb passes 15000 and 25000 but adds just one pending reward to the earlier two;
    // completing the track is told through MilestoneReached instead, once for the collab.
    EXPECT_EQ(f.partners->pendingRewardsShown.size(), 3u);
    EXPECT_EQ(completed, std::vector<std::string>{"collab-0"});
    EXPECT_TRUE(view._partnersWheelGame->IsCompleted());
    EXPECT_FALSE(view._partnersWheelGame->_spinBtn->IsInteractable()) << "a total past the last milestone";
}

// The top prize shows its first item and "+" inside its box's rim, the "+" never alone on a line: one line
// for the usual amount, two for the longest.
TEST(PartnersTrackTest, TheTopPrizeFitsInsideItsRim) {
    const struct {
        Api::ItemId item;
        int amount;
        const char* text;
        std::size_t lines;
        const char* picture;
    } cases[] = {
        {Api::ItemId::BingoCredits, 420, "420 credits +", 1, "partners-wheel-top-prize"},
        {Api::ItemId::AutoDaubBooster, 10000, "10,000 boosters +", 2, "partners-wheel-top-prize-long"}};
    for (const auto& c : cases) {
        WheelFixture f;
        Api::PartnersCollab& collab = AddCollab(f.Event(), 0, "Ann", 100, 100, Milestones);
        // The payout of the last milestone is the top prize. The coins that AddCollab put there
        // are cleared first, so that the item under test comes first.
        Api::PartnersMilestone& last = *collab.mutable_milestones(collab.milestones_size() - 1);
        last.clear_payout();
        last.add_payout()->set_item_id(c.item);
        last.mutable_payout(0)->set_amount(c.amount);
        // A second item is what brings the "+" into the text, which names only the first.
        last.add_payout()->set_item_id(Api::ItemId::Coins);
        last.mutable_payout(1)->set_amount(5);
        // Equal to the partner's points, so nothing climbs while the prize is measured.
        f.partners->seenScore = 100;
        PartnersMiniGameView& view = f.Open();
        const Engine::Label& prize = *view._partnersProgressView->_mainRewardText;
        EXPECT_EQ(prize.Text(), c.text);
        // Corner 0 is the lower left and corner 2 the upper right, so their x values give the left
        // and right edges of the rim's box and of the text.
        const auto box = prize.Object().Parent()->TransformAs<Engine::RectTransform>().WorldCorners();
        const auto text = prize.Object().TransformAs<Engine::RectTransform>().WorldCorners();
        EXPECT_GE(text[0].x - box[0].x, 20) << c.text << ": clear of the rim on the left";
        EXPECT_GE(box[2].x - text[2].x, 20) << c.text << ": and on the right";
        EXPECT_EQ(prize.LineCount(), c.lines) << c.text;
        f.Shoot(c.picture);  // the audit: the text fits its rectangle
    }
}

TEST(PartnersWheelTest, TheWheelScreenLooksFinished) {
    WheelFixture f;
    f.partners->tokens.SetValue(1340);
    f.partners->playResult = PartnersGameResult{10, 300};
    // The partner's 2600 points count as seen, so the track does not climb at opening and the
    // pictures show the spin alone.
    f.partners->seenScore = 2600;
    AddCollab(f.Event(), 0, "Annabelle", 1800, 2600, Milestones);
    PartnersMiniGameView& view = f.Open();
    view._partnersWheelGame->_spinBtn->OnClick().Raise();
    f.Event().mutable_collabs(0)->set_collected_points(2100);
    // Early enough that the wheel is still turning when the picture is taken; the further 2.5
    // seconds below carry it past its stop, with the 300 points of field 10 added.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(1.2));
    f.Shoot("partners-wheel-spinning");
    f.driver.RunFor(Core::TimeSpan::FromSeconds(2.5));
    f.Shoot("partners-wheel");
}

// The top-reward content takes a payout alone or with the milestones reached, and refuses anything else.
TEST(PartnersWheelTest, TheTopRewardContentTakesRewardsOrItsData) {
    HubFixture f;
    Engine::SceneObject& body = f.canvas.CreateChild<Engine::RectTransform>("Body").Object();
    auto& content = body.AddComponent<PartnersBubbleTopRewardContent>();
    // The content is added by hand and not made from a template, so its two labels have to be set
    // before the first SetData writes to them.
    content._rewardText =
        &body.CreateChild<Engine::RectTransform>("Reward").Object().AddComponent<Engine::Label>();
    content._progressText =
        &body.CreateChild<Engine::RectTransform>("Progress").Object().AddComponent<Engine::Label>();
    Api::RewardItem coins;
    coins.set_item_id(Api::ItemId::Coins);
    coins.set_amount(500);
    // The data holds the payout, the number of milestones and how many are reached, in that order;
    // the text puts the reached ones first.
    content.SetData(std::any(PartnersTopRewardBubbleData{{coins}, 5, 2}));
    EXPECT_EQ(content._rewardText->Text(), "500 coins");
    EXPECT_EQ(content._progressText->Text(), "2/5");
    EXPECT_TRUE(content._progressText->Object().ActiveSelf());
    // The same item again with an amount of 1, which also checks the singular.
    coins.set_amount(1);
    content.SetData(std::any(std::vector<Api::RewardItem>{coins}));
    EXPECT_EQ(content._rewardText->Text(), "1 coin");
    EXPECT_FALSE(content._progressText->Object().ActiveSelf()) << "a payout alone has no progress";
    // Caught by hand so that the message can be checked too. ADD_FAILURE is reached only if
    // SetData returns, and an exception of another type leaves the block and fails the test.
    try {
        content.SetData(std::any(std::string("text")));
        ADD_FAILURE() << "a text is refused";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("is not supported by PartnersBubbleTopRewardContent"),
                  std::string::npos);
    }
}

// The track shows its top prize with the milestones reached when it starts; a tap on the slider shows the
// points the next milestone still needs beside the slider, ending the top prize's timed show, and nothing
// once every milestone is reached.
TEST(PartnersWheelTest, TheTracksBubblesShowTheTopPrizeAndTheNextMilestone) {
    WheelFixture f;
    AddCollab(f.Event(), 0, "Bo", 4000, 1000, Milestones);
    AddCollab(f.Event(), 1, "Cy", 20000, 5000, Milestones);
    PartnersMiniGameView& view = f.Open();
    PartnersProgressView& track = *view._partnersProgressView;
    // A cast to a reference throws std::bad_cast if the bubble carries another kind of content, so
    // the test fails here and not on a null pointer later.
    auto& top = dynamic_cast<PartnersBubbleTopRewardContent&>(*track._topRewardBubble->_content);
    auto& next = dynamic_cast<PartnersBubbleTextContent&>(*track._nextRewardBubble->_content);
    EXPECT_TRUE(track._topRewardBubble->IsShown());
    // A total equal to a milestone has reached it: 4000 + 1000 is exactly 5000.
    EXPECT_EQ(top._progressText->Text(), "2/5") << "2500 and 5000 of 5000 points";
    EXPECT_EQ(top._rewardText->Text(), "5,000 coins");

    track._progressBtn->OnClick().Raise();
    EXPECT_TRUE(track._nextRewardBubble->IsShown());
    // The next milestone stands at 7500 and the pair has 5000, so 2500 are missing.
    EXPECT_EQ(next._label->Text(), "Next Reward:\n<b>2500</b> points");
    // Gives the bubble just opened two frames to be laid out before its corners are read.
    f.driver.StepFrames(2);
    // Both bubbles, up together, stand inside the screen clear of each other, of the wheel and its pointer,
    // of the track and of the summary with what a spin added.
    struct Box {
        const char* name;
        Engine::Vector2 low;
        Engine::Vector2 high;
    };
    const auto box = [](const char* name, const Engine::SceneObject& object) {
        const auto corners = object.TransformAs<Engine::RectTransform>().WorldCorners();
        return Box{name, {corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}};
    };
    const Box bubbles[] = {box("next reward", *track._nextRewardBubble->_content->Object().Parent()),
                           box("top prize", *track._topRewardBubble->_content->Object().Parent())};
    // The top prize is in this list as well, so the two bubbles are also checked against each
    // other; the comparison of names below keeps it from being checked against itself.
    const Box others[] = {box("wheel", view._partnersWheelGame->Object()),
                          box("pointer", view._partnersWheelGame->_pointer->Object()),
                          box("track", *track._track),
                          box("summary", view._collabSummary->Object()),
                          box("spin's points", view._tokenCollectAnim->Object()),
                          bubbles[1]};
    // Two boxes are apart if one lies wholly to a side of, above or below the other; edges that
    // touch still count as apart.
    const auto apart = [](const Box& a, const Box& b) {
        return a.low.x >= b.high.x || a.high.x <= b.low.x || a.low.y >= b.high.y || a.high.y <= b.low.y;
    };
    for (const Box& bubble : bubbles) {
        EXPECT_TRUE(bubble.low.x >= 0 && bubble.low.y >= 0 && bubble.high.x <= 1080 && bubble.high.y <= 1920)
            << bubble.name << " inside the screen";
        for (const Box& other : others) {
            if (std::string(other.name) != bubble.name) {
                EXPECT_TRUE(apart(bubble, other))
                    << bubble.name << " " << bubble.low.x << "," << bubble.low.y << " - " << bubble.high.x
                    << "," << bubble.high.y << ", " << other.name << " " << other.low.x << "," << other.low.y
                    << " - " << other.high.x << "," << other.high.y;
            }
        }
    }
    f.Shoot("partners-wheel-bubbles");
    // Long enough for the slider's bubble to hide by itself. The top prize would have gone too if
    // the tap had not ended its timer.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(3.5));
    EXPECT_TRUE(track._topRewardBubble->IsShown()) << "its timed show was ended, so it stays up";
    EXPECT_FALSE(track._nextRewardBubble->IsShown());

    // 20000 + 5000 is exactly the last milestone, so no next one is left to show.
    view.SetCollab(f.Event().collabs(1));
    f.driver.StepFrames(2);
    // Hidden first, so that a bubble found up after the tap could only have been opened by that
    // tap.
    track._nextRewardBubble->Hide();
    track._progressBtn->OnClick().Raise();
    EXPECT_FALSE(track._nextRewardBubble->IsShown()) << "every milestone is reached";
}

}  // namespace
}  // namespace Tovak::Application::Views
