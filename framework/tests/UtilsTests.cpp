/*
 * Compares the framework's small helpers with literal results: number, time and version texts,
 * reward lists, index and rectangle arithmetic, UI calls and the account mail. Pure helpers often
 * run over a table of inputs and expected values. Helpers that need a device, a scene or frames
 * work on PlatformFixture, whose driver has a fixed start time and supplies the loop. Answers that
 * come later are looked for after the driver has been stepped, and the fakes are told beforehand
 * how a request will end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/formatting/Culture.h"
#include "framework/logging/testing/LogCapture.h"
#include "framework/utils/DebugUtils.h"
#include "framework/utils/FlagUtils.h"
#include "framework/utils/GaidHelper.h"
#include "framework/utils/NumericUtils.h"
#include "framework/utils/Utils.h"
#include "framework/utils/VersionUtils.h"
#include "platform/core/TestDriver.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/storage/DataPaths.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/native/testing/FakeAdvertisingId.h"
#include "platform/native/testing/FakeUrlOpener.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Framework {
namespace {

using Core::DateTime;
using Core::TimeSpan;

// The parts are simply added up as ticks, so one may run past its usual range: Span(0, 0, 0,
// 14400) is four hours and Span(0, 26, 0, 0) is a day and two hours.
TimeSpan Span(int days, int hours, int minutes, int seconds) {
    return TimeSpan(days * TimeSpan::TicksPerDay + hours * TimeSpan::TicksPerHour +
                    minutes * TimeSpan::TicksPerMinute + seconds * TimeSpan::TicksPerSecond);
}

Api::RewardItem Reward(Api::ItemId item, int amount) {
    Api::RewardItem reward;
    reward.set_item_id(item);
    reward.set_amount(amount);
    return reward;
}

// CreditFormat drops the sign and rounds to a whole number with grouped thousands: -0.6 becomes
// 0.6 and then 1. MoneyFormat keeps two decimals and does not group, so 1234.5 is $1234.50.
TEST(NumericUtilsTest, CreditAndMoneyFormats) {
    const std::pair<float, const char*> credits[] = {
        {10000, "10,000"}, {-1500, "1,500"}, {0.4f, "0"}, {0, "0"}, {1234567.5f, "1,234,568"}, {-0.6f, "1"}};
    for (const auto& [amount, text] : credits) {
        EXPECT_EQ(NumericUtils::CreditFormat(amount), text) << amount;
    }
    EXPECT_EQ(NumericUtils::MoneyFormat(4.99f), "$4.99");
    EXPECT_EQ(NumericUtils::MoneyFormat(0), "$0.00");
    ScopedCulture german("de-DE");  // money stays invariant
    EXPECT_EQ(NumericUtils::MoneyFormat(1234.5f), "$1234.50");
}

TEST(NumericUtilsTest, AbbreviatedCurrencyFormat) {
    // The unit is chosen from the unrounded value: 999'960 is still thousands, and its 999.96
    // rounds to 1000.0k, not 1.0m. A negative amount gets no unit, so -5000 stays -5000.0.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0.0"},
        {999, "999.0"},
        {1000, "1.0k"},
        {1500, "1.5k"},
        {999'960, "1000.0k"},
        {999'999, "1000.0k"},
        {1'000'000, "1.0m"},
        {2'000'000, "2.0m"},
        {999'999'999, "1000.0m"},
        {1'000'000'000, "1.0b"},
        {1'250'000'000'000, "1.3t"},
        {-5000, "-5000.0"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(NumericUtils::AbbreviatedCurrencyFormat(value), text) << value;
    }
    ScopedCulture german("de-DE");
    EXPECT_EQ(NumericUtils::AbbreviatedCurrencyFormat(1500), "1,5k");
    ScopedCulture american("en-US");
    EXPECT_EQ(NumericUtils::AbbreviatedCurrencyFormat(1500), "1.5k");
}

TEST(NumericUtilsTest, Ordinals) {
    // 11, 12, 13, 111 and 112 take th in spite of their last digit, so the last two digits have to
    // be looked at as well. Zero and the negative numbers take th too, even -21.
    const std::pair<int, const char*> cases[] = {{1, "1st"},   {2, "2nd"},     {3, "3rd"},     {4, "4th"},
                                                 {11, "11th"}, {12, "12th"},   {13, "13th"},   {21, "21st"},
                                                 {22, "22nd"}, {111, "111th"}, {112, "112th"}, {0, "0th"},
                                                 {-1, "-1th"}, {-21, "-21th"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(NumericUtils::Ordinal(number), text);
    }
}

TEST(NumericUtilsTest, RemainingTimeTexts) {
    EXPECT_EQ(NumericUtils::GetTimeSpanHumanReadableText(Span(1, 0, 5, 1)), "1 day 5 minutes 1 second");
    EXPECT_EQ(NumericUtils::GetTimeSpanHumanReadableText(Span(0, 0, 0, 14400)), "4 hours");
    EXPECT_EQ(NumericUtils::GetTimeSpanHumanReadableText(Span(3, 1, 2, 30)),
              "3 days 1 hour 2 minutes 30 seconds");
    // Less than a whole second leaves no part to name, so the text is empty rather than "0
    // seconds".
    EXPECT_EQ(NumericUtils::GetTimeSpanHumanReadableText(TimeSpan(9'999'999)), "");

    const DateTime from(2024, 5, 1, 12, 0, 0);
    // The day prefix appears from one full day on, and the clock after it holds just the rest. An
    // end that has already passed gives zero, not a negative time.
    EXPECT_EQ(NumericUtils::GetRemainingTimeText(from, from + Span(1, 2, 3, 4)), "1 day 02:03:04");
    EXPECT_EQ(NumericUtils::GetRemainingTimeText(from, from + Span(3, 0, 0, 0)), "3 days 00:00:00");
    EXPECT_EQ(NumericUtils::GetRemainingTimeText(from, from + Span(0, 0, 59, 0)), "00:59:00");
    EXPECT_EQ(NumericUtils::GetRemainingTimeText(from, from - Span(0, 1, 0, 0)), "00:00:00");

    // The short form shows two neighbouring units and cuts off the rest without rounding: 2 days
    // 5:30 is 2d 5h, and 3 hours 59 seconds is 3h 0m. Below an hour it uses minutes and seconds.
    EXPECT_EQ(NumericUtils::GetRemainingShortTime(Span(2, 5, 30, 0)), "2d 5h");
    EXPECT_EQ(NumericUtils::GetRemainingShortTime(Span(0, 3, 0, 59)), "3h 0m");
    EXPECT_EQ(NumericUtils::GetRemainingShortTime(Span(0, 0, 0, 45)), "0m 45s");
    EXPECT_EQ(NumericUtils::GetRemainingShortTime(from, from - Span(0, 0, 5, 0)), "0m 0s");
}

TEST(UtilsTest, AutoDaubTexts) {
    // The item sets the hours of one unit and the amount multiplies them: 2 x 24 is 48h. For the
    // plain booster the amount itself is the hours, so a fraction is kept.
    EXPECT_EQ(Utils::FormatAutoDaubReward(Api::AutoDaubBooster24, 2), "48h");
    EXPECT_EQ(Utils::FormatAutoDaubReward(Api::AutoDaubBooster168, 1), "168h");
    EXPECT_EQ(Utils::FormatAutoDaubReward(Api::AutoDaubBooster, 1.5), "1.5h");
    EXPECT_EQ(Utils::FormatAutoDaub(Span(0, 23, 59, 59)), "23:59:59");
    // From 24 hours on the clock gives way to days and hours: 26 hours is 1d:2h. Zero and negative
    // spans share the shorter 00:00.
    EXPECT_EQ(Utils::FormatAutoDaub(Span(0, 26, 0, 0)), "1d:2h");
    EXPECT_EQ(Utils::FormatAutoDaub(Span(1, 0, 0, 0)), "1d:0h");
    EXPECT_EQ(Utils::FormatAutoDaub(TimeSpan::Zero()), "00:00");
    EXPECT_EQ(Utils::FormatAutoDaub(-Span(0, 0, 0, 5)), "00:00");
}

TEST(UtilsTest, VipLevelFromValue) {
    // The values stand on both sides of several thresholds: 999 is level 2 and 1000 is 3, 299'999
    // is 5 and 300'000 is 6. The largest 32-bit value stays at 10, so it must not be read as a
    // negative number.
    const std::pair<std::uint32_t, int> cases[] = {
        {0, 1},       {1, 2},       {999, 2},       {1000, 3},       {9999, 3},           {10000, 4},
        {299'999, 5}, {300'000, 6}, {4'999'999, 9}, {5'000'000, 10}, {4'294'967'295u, 10}};
    for (const auto& [cents, level] : cases) {
        EXPECT_EQ(Utils::VipLevelFromValue(cents), level) << cents;
    }
}

TEST(UtilsTest, ValidateUsernameAndEmail) {
    // Characters other than ASCII letters and digits go first, and the length is judged on what is
    // left. Ten stay whole; with more, the first seven and three dots make ten again. The dotted
    // name is shortened for its 11 letters, not for its 21 characters.
    const std::pair<const char*, const char*> names[] = {{"x y-z!", "xyz"},
                                                         {"", ""},
                                                         {"abcdefghij", "abcdefghij"},
                                                         {"abcdefghijkl", "abcdefg..."},
                                                         {"a.b.c.d.e.f.g.h.i.j.k", "abcdefg..."},
                                                         {"Zoë99", "Zo99"}};
    for (const auto& [name, valid] : names) {
        EXPECT_EQ(Utils::ValidateUsername(name), valid) << name;
    }
    EXPECT_TRUE(Utils::IsValidEmail("Player@Example.COM"));
    EXPECT_FALSE(Utils::IsValidEmail("   "));
    EXPECT_FALSE(Utils::IsValidEmail(""));
    EXPECT_FALSE(Utils::IsValidEmail("a@b"));
    EXPECT_FALSE(Utils::IsValidEmail("a b@c.d"));
    EXPECT_FALSE(Utils::IsValidEmail("a@@c.d"));
}

TEST(UtilsTest, BotsTagsAndNameColours) {
    EXPECT_TRUE(Utils::IsPlayerBot("bot"));
    // An empty id counts as a bot too, and the comparison is case-sensitive, so "Bot" is a player.
    EXPECT_TRUE(Utils::IsPlayerBot(""));
    EXPECT_FALSE(Utils::IsPlayerBot("Bot"));
    EXPECT_EQ(Utils::GetPlayerNameColor("bot", 50, 5), Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(Utils::GetPlayerNameColor("p1", 6, 5), Engine::Color(1, 1, 1, 1));
    EXPECT_EQ(Utils::GetPlayerNameColor(5, 5), Engine::Color::FromBytes(255, 235, 4));
    // The replacement contains the tag itself. Inserted text must not be searched again, or each
    // pass would find new tags and the replacing would not end.
    EXPECT_EQ(Utils::ReplaceTagIfAny("Hi {name}, {name}!", "{name}", "{name}{name}"),
              "Hi {name}{name}, {name}{name}!");
    EXPECT_EQ(Utils::ReplaceTagIfAny("no tag", "{x}", "y"), "no tag");
}

TEST(UtilsTest, ComposeMomentsPackRewardItemsMergesBoosters) {
    // The two daub boosters become one entry under the triple booster's id, with the sum 2 + 1 = 3
    // as its amount. An amount of zero, as in the call further down, leaves no entry at all.
    const auto composed = Utils::ComposeMomentsPackRewardItems(
        {Reward(Api::Coins, 100), Reward(Api::SingleDaubBooster, 2), Reward(Api::TripleDaubBooster, 1)});
    ASSERT_EQ(composed.size(), 2u);
    EXPECT_EQ(composed[0].item_id(), Api::Coins);
    EXPECT_EQ(composed[0].amount(), 100);
    EXPECT_EQ(composed[1].item_id(), Api::TripleDaubBooster);
    EXPECT_EQ(composed[1].amount(), 3);

    const auto noBoosterLeft = Utils::ComposeMomentsPackRewardItems({Reward(Api::CoinBooster, 0)});
    EXPECT_TRUE(noBoosterLeft.empty());
    EXPECT_EQ(Utils::ComposeMomentsPackRewardItems({Reward(Api::Xp, 5)}).size(), 1u);
}

TEST(UtilsTest, ComposePayoutAnalyticsHasAllKeysInOrder) {
    const AnalyticsData data =
        Utils::ComposePayoutAnalytics({Reward(Api::Coins, 100), Reward(Api::Coins, 50),
                                       Reward(Api::DiveVoded, 7), Reward(Api::EggsGoldWild, 1)});
    const char* keys[] = {"coins_amount",
                          "credits_amount",
                          "slot_bucks_amount",
                          "lucky_coins_amount",
                          "player_xp_amount",
                          "plain_eggs_amount",
                          "silver_eggs_amount",
                          "gold_eggs_amount",
                          "plain_pre_eggs_amount",
                          "silver_pre_eggs_amount",
                          "gold_pre_eggs_amount",
                          "plain_wild_eggs_amount",
                          "silver_wild_eggs_amount",
                          "gold_wild_eggs_amount"};
    // Four rewards still give all fourteen keys, with zero where nothing was paid. The count is
    // asserted first because the loop would index past the end of a shorter list.
    ASSERT_EQ(data.Count(), std::size(keys));
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        EXPECT_EQ(data.Entries()[i].first, keys[i]);
    }
    EXPECT_EQ(*data.Find("coins_amount"), AnalyticsValue(150));
    EXPECT_EQ(*data.Find("slot_bucks_amount"), AnalyticsValue(7));
    EXPECT_EQ(*data.Find("gold_wild_eggs_amount"), AnalyticsValue(1));
    EXPECT_EQ(*data.Find("credits_amount"), AnalyticsValue(0));
}

TEST(UtilsTest, CycleIndexWrapsOnce) {
    struct Case {
        int total, index, step, result;
    };
    // Past the end the remainder counts: 3 + 9 = 12 gives 2 of 5. Below zero the total is added a
    // single time: 0 - 1 + 5 = 4, but 0 - 7 + 5 = -2, so a caller has to keep steps back short
    // enough. A total of 0 gives the plain sum.
    const Case cases[] = {{5, 4, 1, 0}, {5, 0, -1, 4}, {5, 2, 1, 3},  {5, 0, -7, -2},
                          {5, 3, 9, 2}, {0, 3, 1, 4},  {0, 0, -1, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::CycleIndex(c.total, c.index, c.step), c.result)
            << c.total << " " << c.index << " " << c.step;
    }
}

TEST(UtilsTest, ArcPathAndTextureRectangles) {
    // The middle point is the halfway point moved by the height at right angles to the line: (5,
    // 0) goes up to (5, 2), and on a line straight up (0, 2) goes left to (-1, 2). Equal ends have
    // no direction, so their middle stays where it is.
    const auto path = Utils::GetArcPath({0, 0, 0}, {10, 0, 0}, 2);
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[1], Engine::Vector3(5, 2, 0));
    EXPECT_EQ(Utils::GetArcPath({1, 1, 0}, {1, 1, 0}, 2)[1], Engine::Vector3(1, 1, 0));
    EXPECT_EQ(Utils::GetArcPath({0, 0, 0}, {0, 4, 0}, 1)[1], Engine::Vector3(-1, 2, 0));

    using Engine::Rect;
    struct Case {
        Rect rect, result;
    };
    // A rectangle too large in both directions becomes the whole texture, from the origin. If one
    // side is too long, just that side is cut to 100 and the position stays at 5, 5.
    const Case cases[] = {
        {{5, 5, 200, 300}, {0, 0, 100, 100}},
        {{5, 5, 50, 300}, {5, 5, 50, 100}},
        {{5, 5, 200, 50}, {5, 5, 100, 50}},
        {{5, 5, 100, 100}, {5, 5, 100, 100}},
    };
    for (const Case& c : cases) {
        const Rect result = Utils::CheckTextureOnMinSize(100, 100, c.rect);
        EXPECT_EQ(result.x, c.result.x);
        EXPECT_EQ(result.y, c.result.y);
        EXPECT_EQ(result.width, c.result.width);
        EXPECT_EQ(result.height, c.result.height);
    }
}

TEST(FlagUtilsTest, SetsAndReadsBitsAndRefusesIndexesOutside0To31) {
    int flags = 0;
    FlagUtils::SetFlag(flags, 0, true);
    // Bit 31 is the sign bit of the int, which is why the flags are negative further down.
    FlagUtils::SetFlag(flags, 31, true);
    FlagUtils::SetFlag(flags, 5, true);
    FlagUtils::SetFlag(flags, 5, false);
    EXPECT_TRUE(FlagUtils::GetFlag(flags, 0));
    EXPECT_TRUE(FlagUtils::GetFlag(flags, 31));
    EXPECT_FALSE(FlagUtils::GetFlag(flags, 5));
    EXPECT_LT(flags, 0);
    for (const int index : {-1, 32, 100}) {
        // Shifting a 32-bit value by a negative count or by 32 and more is undefined in C++, so
        // the index has to be refused before the shift, on reading as on writing.
        EXPECT_THROW(FlagUtils::SetFlag(flags, index, true), std::out_of_range) << index;
        EXPECT_THROW((void)FlagUtils::GetFlag(flags, index), std::out_of_range) << index;
    }
}

TEST(VersionUtilsTest, VersionTexts) {
    // Three parts are filled up with a 0 before the 366, while a fourth part is replaced by it, so
    // the 7 is lost.
    EXPECT_EQ(VersionUtils::FullVersionOf("1.45.2"), "1.45.2.0.366");
    EXPECT_EQ(VersionUtils::FullVersionOf("1.45.2.7"), "1.45.2.366");
    EXPECT_EQ(VersionUtils::MajorMinorPatchOf(VersionUtils::FullVersionOf("1.45.2")), "1.45.2");
    EXPECT_EQ(VersionUtils::MajorMinorPatchAsPathOf("1.45.2"), "1-45-2");
    // The name is what follows the last slash of either kind. Without a slash there is no value,
    // which is not the same as an empty one.
    EXPECT_EQ(VersionUtils::ParseBranchName("release/1.45"), "1.45");
    EXPECT_EQ(VersionUtils::ParseBranchName("feature\\bingo/hall"), "hall");
    EXPECT_EQ(VersionUtils::ParseBranchName("main"), std::nullopt);
    // This build's version, as CMake set it.
    const std::string version = VersionUtils::GetBundleVersion();
    // Compared with the version read at run time, so a new version needs no edit here. The 366 is
    // written out and does need one if it changes.
    EXPECT_EQ(VersionUtils::FullVersion(), VersionUtils::FullVersionOf(version));
    EXPECT_EQ(VersionUtils::MajorMinorPatchVersions(), VersionUtils::MajorMinorPatchOf(version));
    EXPECT_EQ(VersionUtils::GetVersions().back(), "366");
}

// The tag supplies the class part of the reported text and the calling function the method part,
// so renaming Ask changes the expected result.
class CallerForTest {
public:
    static constexpr Core::ClassTag CallerClass{"CallerForTest"};
    static std::string Ask() { return DebugUtils::GetCallingMethod(CallerClass); }
};

TEST(DebugUtilsTest, NamesTheCaller) {
    EXPECT_EQ(CallerForTest::Ask(), "CallerForTest.Ask");
    Framework::LogCapture console;
    // Called straight from the test, so the method is TestBody, the function in which GoogleTest
    // puts a TEST's body, while the class part still comes from the tag. The capture must exist
    // before the call to receive the line.
    DebugUtils::WhoCalledMe(CallerForTest::CallerClass);
    EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Log, "CallerForTest.TestBody"));
}

// A frame loop, a world with one scene, and the device and application on them.
struct PlatformFixture {
    // The order of the members matters: world needs the driver's loop, and scene and device need
    // world. The time, with its 345 milliseconds, and the device facts turn up again in the mail's
    // text.
    Core::TestDriver driver{DateTime(2024, 5, 1, 13, 45, 12, 345, Core::DateTimeKind::Utc)};
    Engine::World world{driver.Loop()};
    Engine::Scene& scene = world.CreateScene("Main");
    Engine::Device device{world, {}, [] {
                              Engine::DeviceFacts facts;
                              facts.deviceModel = "Desk 5";
                              facts.operatingSystem = "Linux 6.1";
                              return facts;
                          }()};
};

TEST(UtilsTest, DeleteAccountOpensTheMailWithTheEncodedBody) {
    PlatformFixture fixture;
    Native::FakeUrlOpener opener;
    const Core::Liveness owner;
    EXPECT_TRUE(Utils::DeleteAccount(opener, "support@example.com", "p-1 +x", fixture.device, owner.Token(), {}));
    ASSERT_EQ(opener.Opened().size(), 1u);
    const std::string& url = opener.Opened()[0];
    const std::string prefix = "mailto:support@example.com?subject=&body=I%20would%20like%20to%20get";
    EXPECT_EQ(url.substr(0, prefix.size()), prefix);
    // The end of the body, percent-encoded: %20 is a space, %3A a colon, %0A a line break and %2B
    // the plus sign of the id. The literal is split inside %205, a space and the 5 of "Desk 5";
    // adjacent literals are joined again.
    const std::string tail =
        "User%20ID%3A%20p-1%20%2Bx%0ATimeStamp%3A%202024-05-01T13%3A45%3A12.345Z%0ADevice%20Model%3A%20Desk%"
        "205"
        "%0ADevice%20OS%3A%20Linux%206.1%0AClient%20Version%3A%20" +
        VersionUtils::FullVersion();
    EXPECT_EQ(url.substr(url.size() - tail.size()), tail);
    EXPECT_EQ(url.find(' '), std::string::npos);
    EXPECT_EQ(url.find('+'), std::string::npos);
}

// What became of the mail reaches its owner in a later frame: not opened when no program took it after the
// hand-over, nothing once the owner is gone, and nothing when the opener could not take it at all.
TEST(UtilsTest, DeleteAccountReportsLaterWhetherTheMailOpened) {
    // With fails the opener refuses at once and the call returns false. With failsLater the call
    // returns true and the failure arrives as a report of false.
    struct Case {
        const char* name;
        bool fails;
        bool failsLater;
        bool ownerGone;
        bool handedOver;
        std::vector<bool> reports;
    };
    const Case cases[] = {
        {"opened", false, false, false, true, {true}},
        {"no program after the hand-over", false, true, false, true, {false}},
        {"the owner gone before the report", false, true, true, true, {}},
        {"not handed over", true, false, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlatformFixture fixture;
        Native::FakeUrlOpener opener;
        opener.SetFails(c.fails);
        opener.SetFailsLater(c.failsLater);
        // Held by pointer so that the owner can end between the call and the frames that would
        // bring the report. That case sets failsLater too, so there is a report to hold back.
        auto owner = std::make_unique<Core::Liveness>();
        std::vector<bool> reports;
        EXPECT_EQ(Utils::DeleteAccount(opener, "support@example.com", "p-1", fixture.device, owner->Token(),
                                       [&reports](bool opened) { reports.push_back(opened); }),
                  c.handedOver);
        EXPECT_TRUE(reports.empty()) << "never during the call";
        if (c.ownerGone) {
            owner.reset();
        }
        fixture.driver.StepFrames(2);
        EXPECT_EQ(reports, c.reports);
    }
}

TEST(UtilsTest, ReachabilityExitAndFolders) {
    PlatformFixture fixture;
    fixture.device.SetInternetReachability(Engine::NetworkReachability::NotReachable);
    EXPECT_EQ(Utils::InternetReachability(fixture.device), "NotReachable");
    EXPECT_FALSE(Utils::IsInternetReachable(fixture.device));
    fixture.device.SetInternetReachability(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(Utils::IsInternetReachable(fixture.device));

    Engine::Application application(fixture.driver.Loop());
    std::vector<std::string> steps;
    application.SetMoveToBackHandler([&] { steps.push_back("back"); });
    (void)application.Quitting().Add([&] { steps.push_back("quit"); });
    // Moving to the back has to come before quitting, and both handlers have run when the call
    // returns.
    Utils::ExitApplication(application);
    EXPECT_EQ(steps, (std::vector<std::string>{"back", "quit"}));

    Core::TempDirectory directory;
    const Engine::DataPaths paths(directory.Path(), directory.Path());
    Utils::PrepareFolder(paths, "storage");
    // The second call meets the folder made by the first and must accept it.
    Utils::PrepareFolder(paths, "storage");
    EXPECT_TRUE(std::filesystem::is_directory(directory / "storage"));
}

TEST(UtilsTest, UiSafetyOperations) {
    PlatformFixture fixture;
    Engine::SceneObject& object = fixture.scene.CreateObject("Title");
    auto& label = object.AddComponent<Engine::Label>();
    // An empty text falls back to the default. If that is empty too, the label's object is
    // switched off, and a later text switches it on again.
    Utils::SetLabelText(&label, "", "Default");
    EXPECT_EQ(Utils::GetLabelText(&label), "Default");
    EXPECT_TRUE(object.ActiveSelf());
    Utils::SetLabelText(&label, "", "");
    EXPECT_FALSE(object.ActiveSelf());
    Utils::SetLabelText(&label, "Value");
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(Utils::GetLabelText(&label), "Value");

    auto& button = fixture.scene.CreateObject("Button").AddComponent<Engine::Button>();
    int clicks = 0;
    auto subscription = Utils::OnClickAsObservableSafe(&button).Subscribe([&](Rx::Unit) { ++clicks; });
    button.OnClick().Raise();
    EXPECT_EQ(clicks, 1);
    Utils::SetInteractable(&button, false);
    EXPECT_FALSE(button.Interactable());
    Utils::SetSceneObjectActive(Engine::Ref<Engine::Component>(&button), false);
    EXPECT_FALSE(button.Object().ActiveSelf());

    // Missing components are left alone.
    const Engine::Ref<Engine::AText> noLabel;
    const Engine::Ref<Engine::Button> noButton;
    EXPECT_EQ(Utils::GetLabelText(noLabel), std::nullopt);
    Utils::SetLabelText(noLabel, "x");
    Utils::SetInteractable(noButton, true);
    Utils::SetSceneObjectActive({}, true);
    // A missing button still gives a stream that can be subscribed to, but it emits nothing, so
    // the count stays at the one earlier click.
    auto never = Utils::OnClickAsObservableSafe(noButton).Subscribe([&](Rx::Unit) { ++clicks; });
    EXPECT_EQ(clicks, 1);
}

TEST(GaidHelperTest, TheIdOrTheEmptyText) {
    Core::TestDriver driver;
    Native::FakeAdvertisingId client;
    Core::Liveness owner;
    std::vector<std::string> answers;
    Framework::LogCapture console;
    const auto record = [&](const std::string& id) { answers.push_back(id); };

    // Asked first but answered last: this id is recorded after the answers to the two deferred
    // requests, so callers cannot rely on the order of their calls.
    client.SetResult({"ad-id-1", ""});
    GaidHelper::GetAndroidAdvertisingId(client, owner.Token(), record);
    client.SetDeferred(true);
    // No id and no error text gives an empty answer without an error in the log. With an error
    // text the answer is empty as well and the error is logged, hence two empty answers but one
    // error below.
    client.SetResult({std::nullopt, ""});
    GaidHelper::GetAndroidAdvertisingId(client, owner.Token(), record);
    client.Complete();
    client.SetResult({std::nullopt, "service missing"});
    GaidHelper::GetAndroidAdvertisingId(client, owner.Token(), record);
    client.Complete();
    driver.Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"", "", "ad-id-1"}));
    EXPECT_EQ(console.Count(Framework::ConsoleLevel::Error), 1u);
    EXPECT_TRUE(console.Contains(Framework::ConsoleLevel::Error, "Error fetching GAID: service missing"));
}

}  // namespace
}  // namespace Tovak::Framework
