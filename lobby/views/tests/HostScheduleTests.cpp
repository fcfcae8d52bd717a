/*
 * Tests the host schedule pop-up, its clock text and the host card. The pop-up turns the rooms'
 * appearances into one line per host, choosing rooms by the player's level and keeping times that
 * fall on today's day of the month in local time. The card tests follow the picture reference a
 * card takes and returns, and the streams and final width of its tweens. Rooms, hosts and level
 * are in place before the scene starts and the pop-up opens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/popups/PopUpTextView.h"
#include "lobby/contracts/views/HostIconView.h"
#include "lobby/views/popups/LobbyViewTemplates.h"
#include "lobby/views/schedule/HostSchedulePopUpView.h"
#include "lobby/views/schedule/HostScheduleView.h"
#include "lobby/views/tests/LobbySceneFixture.h"
#include "lobby/views/tests/LobbyTestHosts.h"
#include "platform/core/TimeZone.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/LayoutElement.h"

namespace Tovak::Application::Testing {
namespace {

using Core::DateTime;
using Core::DateTimeKind;

DateTime Utc(int day, int hour, int minute) {
    return DateTime(2026, 3, day, hour, minute, 0, DateTimeKind::Utc);
}

// Fills Schedule and ScheduledHosts from the same appearances. The ids are copied out first
// because the list is moved into the room at the end and can't be read after that.
ShowRoomViewModel Room(std::string id, std::vector<HostScheduleViewModel> appearances, bool newbie = false) {
    ShowRoomViewModel room;
    room.GameId = std::move(id);
    room.IsNewbie = newbie;
    std::vector<std::string> ids;
    for (const HostScheduleViewModel& appearance : appearances) {
        ids.push_back(appearance.HostId);
    }
    room.Schedule = ids;
    room.ScheduledHosts = std::move(appearances);
    return room;
}

struct ScheduleFixture : LobbySceneFixture {
    std::vector<std::shared_ptr<TestHost>> hosts{
        std::make_shared<TestHost>("mia", "Mia"), std::make_shared<TestHost>("leo", "Leo"),
        std::make_shared<TestHost>("ana", "Ana"), std::make_shared<TestHost>("kai", std::nullopt)};

    ScheduleFixture() {
        show->hosts = std::vector<std::shared_ptr<IHostViewModel>>(hosts.begin(), hosts.end());
    }
    // The data is put in place and the pop-up built before the scene starts, and the view opens
    // last. Start() runs in here, so a test makes a fresh fixture for each pop-up.
    Views::HostSchedulePopUpView& Open(std::vector<ShowRoomViewModel> rooms, int level) {
        show->rooms = std::move(rooms);
        inventory->level.SetValue(level);
        auto& root = canvasObject.CreateChild<Engine::RectTransform>("HostSchedulePopUp").Object();
        Views::HostSchedulePopUpView& view = Views::LobbyViewTemplates::BuildHostSchedulePopUp(root);
        Start();
        view.Open();
        return view;
    }
    static std::vector<std::string> Lines(const Views::HostSchedulePopUpView& view) {
        std::vector<std::string> lines;
        for (const auto& line : view.HostIcons()) {
            lines.push_back(line->_name->Text() + " " + line->_schedule->Text());
        }
        return lines;
    }
};

TEST(HostSchedulePopUpView, ListsTodaysHostsOfTheRoomsThePlayerSees) {
    const std::vector<HostScheduleViewModel> newbieHosts{{"ana", Utc(14, 15, 0)}};
    // Leo's half past midnight stays behind Mia's evening show: lines keep the schedule's order
    // and are not sorted by time.
    const std::vector<HostScheduleViewModel> mainHosts{{"mia", Utc(14, 19, 5)}, {"leo", Utc(14, 0, 30)}};
    struct Case {
        const char* what;
        int level;
        bool withNewbieRoom;
        std::vector<std::string> lines;
    };
    for (const Case& c : {
             // Level 5 still gets the newbie rooms, but only if there are some; without one the
             // player sees the others.
             Case{"level 5 with a newbie room: its hosts alone", 5, true, {"Ana 3:00 PM"}},
             Case{"level 6: every other room", 6, true, {"Mia 7:05 PM", "Leo 12:30 AM"}},
             Case{"level 5 without a newbie room: every room", 5, false, {"Mia 7:05 PM", "Leo 12:30 AM"}},
         }) {
        ScheduleFixture f;
        std::vector<ShowRoomViewModel> rooms{Room("main", mainHosts)};
        if (c.withNewbieRoom) {
            rooms.insert(rooms.begin(), Room("newbie", newbieHosts, true));
        }
        Views::HostSchedulePopUpView& view = f.Open(rooms, c.level);
        EXPECT_EQ(ScheduleFixture::Lines(view), c.lines) << c.what;
        if (c.level == 6) {
            f.Run(0.5);
            f.Shoot("host-schedule");
        }
    }
}

TEST(HostSchedulePopUpView, AHostIsListedOnceAndOnlyWithATimeToday) {
    ScheduleFixture f;
    // "kai" is a known host without an appearance and "nobody" is no host of the show; the room
    // below has an id but no list of appearances at all. None of them may lead to a line.
    ShowRoomViewModel noEntry = Room("quiet", {});
    noEntry.Schedule = std::vector<std::string>{"kai", "nobody"};
    ShowRoomViewModel noTimes = Room("empty", {});
    noTimes.Schedule = std::vector<std::string>{"ana"};
    noTimes.ScheduledHosts.reset();
    // Leo's first entry is on the 13th, so it does not count and does not use up his one line; the
    // second room gives him 10:00 PM. Mia is already listed at 9:00 AM when her 9:00 PM turns up.
    Views::HostSchedulePopUpView& view =
        f.Open({Room("first", {{"mia", Utc(14, 9, 0)}, {"leo", Utc(13, 9, 0)}}),
                Room("second", {{"mia", Utc(14, 21, 0)}, {"leo", Utc(14, 22, 0)}}), noEntry, noTimes},
               20);
    EXPECT_EQ(ScheduleFixture::Lines(view), (std::vector<std::string>{"Mia 9:00 AM", "Leo 10:00 PM"}))
        << "Mia from the first room, Leo from the room where he starts today; no entry, no line";
    for (const auto& line : view.HostIcons()) {
        EXPECT_EQ(line->Object().Parent()->Name(), "GRP_List");
    }
}

TEST(HostSchedulePopUpView, OnlyTheDayOfTheMonthInLocalTimeCounts) {
    struct Case {
        DateTime start;
        bool listed;
    };
    // 12:00 UTC on the 14th is 14:00 on the 14th at UTC+2.
    for (const Case& c : {Case{Utc(14, 23, 30), false}, Case{Utc(13, 23, 30), true},
                          Case{DateTime(2026, 4, 14, 9, 0, 0, DateTimeKind::Utc), true}}) {
        // At UTC+2, 23:30 on the 14th becomes 01:30 on the 15th and is left out, while 23:30 on
        // the 13th becomes 01:30 on the 14th and is listed. 14 April is listed as well, since the
        // month is not compared.
        ScheduleFixture f;
        Core::TimeZone::SetLocal(Core::TimeZone::FixedOffset(Core::TimeSpan::FromHours(2)));
        Views::HostSchedulePopUpView& view = f.Open({Room("main", {{"mia", c.start}})}, 20);
        EXPECT_EQ(view.HostIcons().size(), c.listed ? 1u : 0u) << c.start.ToIsoString();
        if (c.listed && c.start.Day() == 13) {
            EXPECT_EQ(view.HostIcons()[0]->_schedule->Text(), "1:30 AM");
        }
    }
}

TEST(HostScheduleView, TimesReadOnATwelveHourClock) {
    struct Case {
        int hour;
        int minute;
        const char* text;
    };
    // Hour 0 reads 12 AM and hour 12 reads 12 PM, while 19 becomes 7. Minutes keep two digits. The
    // time carries no kind and its hour is printed as given, without a shift to local time.
    for (const Case& c : {Case{19, 5, "7:05 PM"}, Case{0, 30, "12:30 AM"}, Case{12, 0, "12:00 PM"},
                          Case{9, 59, "9:59 AM"}, Case{23, 10, "11:10 PM"}}) {
        EXPECT_EQ(Views::FormatHourMinutes(DateTime(2026, 3, 14, c.hour, c.minute, 0)), c.text);
    }
}

TEST(HostIconView, BindsOneHostAtATimeAndGivesItsPictureBack) {
    LobbySceneFixture f;
    auto& card = f.canvasObject.CreateChild<Engine::RectTransform>("HostIcon").Object();
    auto& icon = card.AddComponent<HostIconView>();
    auto& avatar = card.CreateChild<Engine::RectTransform>("Avatar").Object().AddComponent<Engine::Image>();
    auto& noImage = card.CreateChild<Engine::RectTransform>("NoImage").Object();
    auto& name = card.CreateChild<Engine::RectTransform>("Name").Object().AddComponent<Engine::Label>();
    auto& first = card.CreateChild<Engine::RectTransform>("First").Object().AddComponent<Engine::Label>();
    auto& second = card.CreateChild<Engine::RectTransform>("Second").Object().AddComponent<Engine::Label>();
    icon._avatar = &avatar;
    icon._noImage = &noImage;
    icon._name = &name;
    icon._firstMetaString = &first;
    icon._secondMetaString = &second;
    f.Start();

    auto nameless =
        std::make_shared<TestHost>("x", std::nullopt, std::vector<std::string>{"Loves a full house"});
    icon.SetHost(nameless);
    // Without a name the card falls back to "Host", and the label for the missing second text is
    // emptied.
    EXPECT_EQ(name.Text(), "Host");
    EXPECT_EQ(first.Text(), "Loves a full house");
    EXPECT_EQ(second.Text(), "");
    EXPECT_TRUE(avatar.Object().ActiveSelf());
    EXPECT_FALSE(noImage.ActiveSelf());
    EXPECT_EQ(nameless->HeldReferences(), 1);
    // One held reference would also be seen after giving the picture back and taking it again; the
    // count of takings tells the two apart.
    const int taken = nameless->Picture()->taken;
    icon.SetHost(nameless);
    EXPECT_EQ(nameless->Picture()->taken, taken) << "the same host again does nothing";

    nameless->Updated().Raise();
    EXPECT_EQ(nameless->HeldReferences(), 1) << "an update reloads, holding one reference";

    auto mia = std::make_shared<TestHost>("mia", "Mia");
    icon.SetHost(mia);
    EXPECT_EQ(nameless->HeldReferences(), 0);
    EXPECT_EQ(name.Text(), "Mia");
    auto pictureless =
        std::make_shared<TestHost>("p", "Pia", std::vector<std::string>{}, Engine::Color::White(), false);
    icon.SetHost(pictureless);
    EXPECT_TRUE(noImage.ActiveSelf()) << "no picture: the no-picture marker";
    EXPECT_FALSE(avatar.Object().ActiveSelf());

    icon.SetHost(mia);
    icon.SetHost(nullptr);
    EXPECT_EQ(name.Text(), "Host");
    EXPECT_EQ(avatar.Sprite(), nullptr);
    EXPECT_EQ(mia->HeldReferences(), 0);
    icon.SetHost(mia);
    card.Destroy();
    f.driver.Step();
    EXPECT_EQ(mia->HeldReferences(), 0) << "given back when the card goes";
}

TEST(HostIconView, TheWidthTweensAndEndsAtItsFinalWidthHoweverTheStreamEnds) {
    LobbySceneFixture f;
    auto& card = f.canvasObject.CreateChild<Engine::RectTransform>("HostIcon").Object();
    // Made as a template makes it: the card's width is read when it comes to life.
    card.SetActive(false);
    auto& element = card.AddComponent<Engine::LayoutElement>();
    element.SetPreferredWidth(300);
    auto& icon = card.AddComponent<HostIconView>();
    icon._layoutElement = &element;
    card.SetActive(true);
    f.Start();
    int emitted = 0, completed = 0;
    const auto watch = [&](const Rx::Observable<Rx::Unit>& stream) {
        // Counts values and endings over all the streams, so the totals below build up from one
        // tween to the next. The counters are declared before the subscriptions and so outlive
        // them.
        return stream.Subscribe([&](Rx::Unit) { ++emitted; }, [](std::exception_ptr) {},
                                [&] { ++completed; });
    };

    Rx::Disposable closing = watch(icon.SetLayoutActiveAnimated(false, 0.5f));
    f.Run(0.25);
    // Half of 0.5 s leaves half of 300. The width falls by 600 a second, so a tolerance of 8
    // covers about 13 ms of frame timing.
    EXPECT_NEAR(element.PreferredWidth(), 150, 8) << "linear";
    // A second tween first finishes the first: its stream ends and the width starts from 0.
    Rx::Disposable opening = watch(icon.SetLayoutActiveAnimated(true, 0.5f));
    EXPECT_EQ(emitted, 1);
    EXPECT_EQ(completed, 1);
    f.Run(0.1);
    // 0.1 s of 0.5 s is a fifth of 300, which is 60. Had the tween gone on from the interrupted
    // 150, it would be at 180 by now.
    EXPECT_NEAR(element.PreferredWidth(), 60, 8);
    // Ended early, the width is its final one at once.
    opening.Dispose();
    EXPECT_FLOAT_EQ(element.PreferredWidth(), 300);
    f.Run(0.5);
    EXPECT_FLOAT_EQ(element.PreferredWidth(), 300);
    // Still 1: after Dispose the opening tween's end is not reported to its subscriber.
    EXPECT_EQ(emitted, 1);

    Rx::Disposable again = watch(icon.SetLayoutActiveAnimated(false, 0.5f));
    f.Run(0.6);
    EXPECT_FLOAT_EQ(element.PreferredWidth(), 0);
    EXPECT_EQ(emitted, 2);
    EXPECT_EQ(completed, 2);
    // Without an animation the appear and flight streams end at once.
    Rx::Disposable appear = watch(icon.SetViewActiveAnimated(true));
    Rx::Disposable flight = watch(icon.SetFlightActiveAnimated(true));
    // Each stream gave its value during Subscribe, with no frame run in between: 2 + 2 = 4.
    EXPECT_EQ(emitted, 4);
    closing.Dispose();
    again.Dispose();
    appear.Dispose();
    flight.Dispose();
}

}  // namespace
}  // namespace Tovak::Application::Testing
