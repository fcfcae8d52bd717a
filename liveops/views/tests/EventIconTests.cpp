// The event icons and the icon column's container, headless on the manual clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/contracts/FeaturesUnlockSteps.h"
#include "liveops/views/events/EventIconHolderView.h"
#include "liveops/views/events/EventIconTemplates.h"
#include "liveops/views/events/EventIconView.h"
#include "liveops/views/tests/EventViewsFixture.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "platform/rx/Subject.h"
#include "protocol/TovakEventExtensions.h"

namespace Tovak::Application::Views::Testing {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
namespace Kit = Framework::ViewKit;
namespace Templates = EventIconTemplates;

std::vector<std::string> Ids(const EventIconHolderView& holder) {
    std::vector<std::string> ids;
    for (const EventIconView* icon : holder.Icons()) {
        ids.push_back(icon->GetEventId());
    }
    return ids;
}

class EventIconTest : public ::testing::Test, public EventViewsFixture {
protected:
    EventIconView& Icon(const Api::TovakEvent& event) {
        EventIconView& icon = Instantiate<EventIconView>(Templates::BuildEventIcon());
        f.driver.Step();
        icon.SetData(event);
        return icon;
    }
    int IconState(const EventIconView& icon) const {
        return icon._iconAnimator->GetInteger(ABaseEventView::State());
    }
};

// Three events, a basic one ending on 2 May, a staged one ending on 1 May and an animal quest: two icons, the
// 1 May event first. An event that ends goes; a new one comes after the others.
TEST_F(EventIconTest, TheHolderMakesAnIconPerBasicOrStagedEventByEndTime) {
    events->activeEvents = {Event("basic", Api::basic_event, 1, 3, "2024-05-02T00:00:00.000Z"),
                            Event("staged", Api::staged_event, 0, 5, "2024-05-01T00:00:00.000Z"),
                            Event("animals", Api::animal_quest_event, 0, 5, "2024-04-01T00:00:00.000Z")};
    EventIconHolderView& holder = Instantiate<EventIconHolderView>(Templates::BuildLobbyHolder());
    f.driver.StepFrames(2);
    EXPECT_THAT(Ids(holder), ElementsAre("staged", "basic"));

    events->activeEvents.erase(events->activeEvents.begin() + 1);
    events->activeEvents.push_back(Event("early", Api::basic_event, 0, 2, "2024-02-01T00:00:00.000Z"));
    events->iconsRefreshed.Raise();
    f.driver.StepFrames(2);
    EXPECT_THAT(Ids(holder), ElementsAre("basic", "early")) << "kept in place, the new one last";
}

// Before the player has seen the events feature nothing is built; in a slot room outside the lobby the icons
// hide after the refresh; a disabled holder destroys its icons and builds them again when enabled.
TEST_F(EventIconTest, TheHolderWaitsForTheFeatureHidesInSlotRoomsAndRebuildsWhenEnabled) {
    unlocks->steps[Framework::FeaturesUnlockSteps::EventsShow] = FeatureUnlockStepStates::Active;
    events->activeEvents = {Event("basic", Api::basic_event, 1, 3)};
    EventIconHolderView& holder = Instantiate<EventIconHolderView>(Templates::BuildLobbyHolder());
    f.driver.StepFrames(2);
    EXPECT_TRUE(holder.Icons().empty());

    unlocks->steps[Framework::FeaturesUnlockSteps::EventsShow] = FeatureUnlockStepStates::Seen;
    application->state = Framework::ApplicationState::Game;
    Framework::ShowGameModel slots;
    slots.GameType = Api::game_type_slot;
    application->currentRoomGame = slots;
    events->iconsRefreshed.Raise();
    f.driver.StepFrames(2);
    ASSERT_EQ(holder.Icons().size(), 1U);
    EXPECT_FALSE(holder.Icons()[0]->Object().ActiveSelf());

    application->currentRoomGame.reset();
    holder.Object().SetActive(false);
    f.driver.Step();
    EXPECT_TRUE(holder.Icons().empty());
    holder.Object().SetActive(true);
    f.driver.StepFrames(2);
    ASSERT_EQ(holder.Icons().size(), 1U);
    EXPECT_TRUE(holder.Icons()[0]->Object().ActiveSelf());
}

// Each icon asks for its own picture once its event's pictures have loaded; a picture that cannot be loaded
// shows the default one. Both leave the loading mark off.
TEST_F(EventIconTest, EachIconHasItsOwnPictureRequestOnceTheEventsPicturesHaveLoaded) {
    pictures->hold = true;
    events->resourcesLoading = {"late"};
    Api::TovakEvent first = Event("first", Api::basic_event, 0, 3, "2024-01-02T00:00:00.000Z");
    first.set_icon_url("/event-art/bingo.png");
    Api::TovakEvent second = Event("second", Api::basic_event, 0, 3, "2024-01-03T00:00:00.000Z");
    second.set_icon_url("/event-art/missing.png");
    Api::TovakEvent late = Event("late", Api::basic_event, 0, 3, "2024-01-04T00:00:00.000Z");
    late.set_icon_url("/event-art/cards.png");
    events->activeEvents = {first, second, late};
    EventIconHolderView& holder = Instantiate<EventIconHolderView>(Templates::BuildLobbyHolder());
    f.driver.StepFrames(2);
    EXPECT_THAT(pictures->requests, ElementsAre("/event-art/bingo.png", "/event-art/missing.png"));
    const std::vector<EventIconView*> icons = holder.Icons();
    ASSERT_EQ(icons.size(), 3U);
    const auto defaultPicture = icons[1]->_iconImage->Texture();
    for (EventIconView* icon : icons) {
        EXPECT_TRUE(icon->_loading->ActiveSelf());
    }
    events->resourcesLoaded.Raise(std::string("late"));
    pictures->AnswerHeld();
    EXPECT_FALSE(icons[0]->_loading->ActiveSelf()) << "the second request did not drop the first";
    EXPECT_NE(icons[0]->_iconImage->Texture(), defaultPicture);
    EXPECT_FALSE(icons[1]->_loading->ActiveSelf());
    EXPECT_EQ(icons[1]->_iconImage->Texture(), defaultPicture);
    EXPECT_FALSE(icons[2]->_loading->ActiveSelf());
    EXPECT_EQ(pictures->requests.back(), "/event-art/cards.png");
}

// A stage rising by two: the bar fills, the icon plays 3 then 1, the middle stage's task is fetched, the bar
// fills again and plays 3 then 1, then it rises from 0 to the new count with 2; the badge follows the
// service's count at each completed stage.
TEST_F(EventIconTest, AStageRisingByTwoWalksThroughTheMiddleStage) {
    EventIconView& icon = Icon(Event("staged", Api::staged_event, 2, 4).Stage(1));
    EXPECT_EQ(IconState(icon), ABaseEventView::StateIdle);
    auto middle = std::make_shared<Api::StagedEventData>();
    middle->mutable_event_data()->set_target_count(6);
    middle->mutable_event_data()->add_payout()->set_amount(300);
    events->stages["staged/2"] = middle;
    events->pendingStages["staged"] = 2;

    std::vector<int> states;
    std::vector<std::string> bars;
    bool done = false;
    icon.UpdateProgressAsync(Event("staged", Api::staged_event, 3, 8).Stage(3), [&] { done = true; });
    ASSERT_TRUE(f.driver.RunUntil(
        [&] {
            const int state = IconState(icon);
            if (states.empty() || states.back() != state) {
                states.push_back(state);
            }
            const std::string bar = icon._progressBar->_progressText->Text();
            if (bars.empty() || bars.back() != bar) {
                bars.push_back(bar);
            }
            return done && !icon._progressBar->IsAnimating();
        },
        600));
    EXPECT_THAT(*events->calls, ElementsAre("GetEventDataForStage(staged, 2)"));
    EXPECT_THAT(states, ElementsAre(1, 3, 1, 3, 2, 1));
    EXPECT_EQ(bars.front(), "2 / 4");
    EXPECT_EQ(bars.back(), "3 / 8");
    EXPECT_NE(std::find(bars.begin(), bars.end(), "6 / 6"), bars.end())
        << "the middle stage filled to its target";
    EXPECT_EQ(icon._badge->_counterText->Text(), "2");
    EXPECT_EQ(Api::TovakEventExtensions::GetCurrentStage(*icon.EventData()), 3);
}

// A tap turns the button off and the loading screen on until the pop-up request ends, however it ends.
TEST_F(EventIconTest, ATapRestoresTheButtonAndTheLoadingScreenHoweverThePopUpRequestEnds) {
    EventIconView& icon = Icon(Event("basic", Api::basic_event, 1, 3));
    struct Case {
        const char* name;
        std::function<void(Rx::Subject<Rx::Unit>&)> end;
    };
    const std::vector<Case> cases = {
        {"a value", [](Rx::Subject<Rx::Unit>& reply) { reply.OnNext(Rx::Unit{}); }},
        {"an error",
         [](Rx::Subject<Rx::Unit>& reply) {
             reply.OnError(std::make_exception_ptr(std::runtime_error("no pop-up view")));
         }},
        {"nothing", [](Rx::Subject<Rx::Unit>& reply) { reply.OnCompleted(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rx::Subject<Rx::Unit> reply;
        events->showEventPopupReply = reply.AsObservable();
        loading->loadingCalls.clear();
        icon._openPopupButton->OnClick().Raise();
        EXPECT_FALSE(icon._openPopupButton->IsInteractable());
        EXPECT_THAT(loading->loadingCalls, ElementsAre(true));
        c.end(reply);
        EXPECT_TRUE(icon._openPopupButton->IsInteractable());
        EXPECT_THAT(loading->loadingCalls, ElementsAre(true, false));
    }
    EXPECT_EQ(std::count(events->calls->begin(), events->calls->end(), "ShowEventPopup(basic)"), 3);
}

// The countdown's end drops the event; an event without an end time has no countdown.
TEST_F(EventIconTest, TheCountdownEndsTheEventAndAnEventWithoutAnEndHasNone) {
    const Core::DateTime end = f.driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(3);
    EventIconView& ending = Icon(Event("ending", Api::basic_event, 1, 3, end.ToIsoString()));
    EXPECT_THAT(ending._eventIconTimer->_timerText->Text(), ::testing::StartsWith("0m "));
    Wait(4);
    EXPECT_THAT(*events->calls, ElementsAre("RemoveEvent(ending)"));

    EventIconView& endless = Icon(Event("endless", Api::basic_event, 1, 3, ""));
    f.driver.StepFrames(2);
    EXPECT_FALSE(endless._eventIconTimer->IsTimerActive());
    EXPECT_EQ(endless._timerAnimator->GetInteger(ABaseEventView::State()), 0);
    Wait(3);
    EXPECT_THAT(*events->calls, ElementsAre("RemoveEvent(ending)"));
}

// In the lobby's column each icon draws its badge, frame, timer and progress bar inside its own rectangle,
// so that the next icon starts a clear gap below its progress bar, which sits nearer its own timer than the
// next frame. The pills are opaque: the carousel's card peeking in behind the column never shows through
// them.
TEST_F(EventIconTest, EachLobbyIconKeepsItsPillsInItsOwnSlotAndNothingShowsThroughThem) {
    Engine::RectTransform& backdrop = Kit::PlaceFromTop(canvas, "IMG_Behind", {0, 100}, {400, 900});
    Engine::Image& behind = Kit::AddImage(backdrop, "UI/Panel", Engine::Color::White());
    for (const char* id : {"first", "second", "third"}) {
        events->pendingStages[id] = 1;
    }
    events->activeEvents = {Event("first", Api::staged_event, 1, 5, "2024-01-02T00:00:00.000Z").Stage(1),
                            Event("second", Api::staged_event, 0, 3, "2024-01-03T00:00:00.000Z").Stage(1),
                            Event("third", Api::staged_event, 2, 3, "2024-01-04T00:00:00.000Z").Stage(1)};
    Engine::RectTransform& column = Kit::PlaceFromTop(canvas, "GRP_Icons", {0, 150}, {220, 800});
    EventIconHolderView& holder =
        Instantiate<EventIconHolderView>(Templates::BuildLobbyHolder(), &column.Object());
    Wait(1);
    const std::vector<EventIconView*> icons = holder.Icons();
    ASSERT_EQ(icons.size(), 3U);

    const auto part = [](EventIconView* icon, const char* path) -> Engine::SceneObject& {
        Engine::SceneObject* found = icon->Object().Find(std::string("GRP_Content/") + path);
        if (found == nullptr || !found->ActiveInHierarchy()) {
            throw std::runtime_error(std::string("not shown: ") + path);
        }
        return *found;
    };
    const char* parts[] = {"GRP_PendingBadge", "BTN_Open", "GRP_Timer/IMG_Pill", "GRP_ProgressBar"};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const Box own = BoxOf(icons[i]->Object());
        for (const char* path : parts) {
            EXPECT_TRUE(own.Holds(BoxOf(part(icons[i], path))))
                << "icon " << i << " " << path << " out of its slot";
        }
        if (i + 1 < icons.size()) {
            float nextTop = 0;
            for (const char* path : parts) {
                nextTop = std::max(nextTop, BoxOf(part(icons[i + 1], path)).top);
            }
            const Box progress = BoxOf(part(icons[i], "GRP_ProgressBar"));
            // At least the stack's spacing, 12 units at four fifths.
            EXPECT_GE(progress.bottom - nextTop, 9.5f) << "icon " << i << " runs into the next";
            EXPECT_LT(BoxOf(part(icons[i], "GRP_Timer/IMG_Pill")).bottom - progress.top,
                      progress.bottom - BoxOf(part(icons[i + 1], "BTN_Open")).top)
                << "icon " << i << "'s progress bar reads as the next icon's";
        }
    }

    // Nothing behind the pills shows through them.
    std::vector<Box> pills;
    for (EventIconView* icon : icons) {
        for (const char* path : {"GRP_Timer/IMG_Pill", "GRP_ProgressBar"}) {
            pills.push_back(BoxOf(part(icon, path)));
        }
    }
    EXPECT_THAT(ShowingThrough(behind, pills), Each(0));
    Shoot("events-column-slots");
}

// The top bar's place beside the inbox (160 x 72) holds two events' icons side by side, apart and inside it
// across, each timer's text whole in its pill at a size that reads on the screen (15 px or more, as the
// column's countdowns).
TEST_F(EventIconTest, TheTopBarsTwoIconsStandApartInTheirPlaceWithTimersThatRead) {
    Backdrop("ROOM");
    // The widest countdowns: hours and minutes, days and hours.
    events->activeEvents = {Event("cards", Api::staged_event, 1, 3, "2024-01-01T23:58:00.000Z").Stage(1),
                            Event("bingo", Api::basic_event, 0, 5, "2024-01-08T23:58:00.000Z")};
    Engine::RectTransform& bar = Kit::PlaceFromTop(canvas, "GRP_EventIcons", {200, 1200}, {160, 72});
    EventIconHolderView& holder =
        Instantiate<EventIconHolderView>(Templates::BuildTopBarHolder(), &bar.Object());
    Wait(1);
    ASSERT_EQ(holder.Icons().size(), 2U);
    const Box place = BoxOf(bar.Object());
    std::vector<Box> icons;
    for (const EventIconView* icon : holder.Icons()) {
        const Engine::SceneObject& pill = *icon->Object().Find("GRP_Content/GRP_Timer/IMG_Pill");
        const Box box = BoxOf(pill);
        const Engine::Label& text = *pill.Find("TMP_Timer")->GetComponent<Engine::Label>();
        const float scale = pill.Transform().LossyScale().x;
        EXPECT_FALSE(text.Text().empty()) << icon->GetEventId();
        EXPECT_GE(text.FontSize() * scale, 15) << icon->GetEventId() << " \"" << text.Text() << "\"";
        EXPECT_FALSE(text.IsTruncated()) << icon->GetEventId() << " \"" << text.Text() << "\"";
        EXPECT_LE(text.PreferredWidth() * scale, box.right - box.left) << icon->GetEventId();
        EXPECT_TRUE(box.left >= place.left && box.right <= place.right)
            << icon->GetEventId() << " pill " << box.left << "-" << box.right << " in " << place.left << "-"
            << place.right;
        icons.push_back(box);
    }
    EXPECT_LT(std::min(icons[0].right, icons[1].right), std::max(icons[0].left, icons[1].left))
        << "the two pills apart";
    Shoot("events-top-bar");
}

// However many events run, the top bar's icons keep to their place beside the inbox, two wide: each stands
// wholly inside it or is hidden, none over another, nothing drawn beside it (COLLECTIONS, the inbox). The
// earliest end stands at the right; more than two scroll across, and let go the row comes to rest with two
// whole icons, at its far end the latest two.
TEST(EventIconTopBar, TheIconsKeepToTheirPlaceAndScrollWholeIconsIntoItWhenMoreThanTwoRun) {
    struct Case {
        int events;
        float fling;  // the row's speed across when let go, units a second (to the right shows later ends)
        std::vector<int> shown;
        const char* picture;
    };
    const Case cases[] = {{1, 0, {0}, "events-top-bar-one"},
                          {2, 0, {0, 1}, "events-top-bar-two"},
                          {3, 0, {0, 1}, "events-top-bar-three"},
                          {4, 0, {0, 1}, "events-top-bar-four"},
                          {3, 3000, {1, 2}, "events-top-bar-three-scrolled"},
                          {4, 3000, {2, 3}, "events-top-bar-four-scrolled"},
                          {4, 180, {}, "events-top-bar-four-between"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        EventViewsFixture f;
        f.Backdrop("ROOM");
        for (int i = 0; i < c.events; ++i) {
            f.events->activeEvents.push_back(Event("event-" + std::to_string(i), Api::basic_event, 0, 5,
                                                   "2024-01-0" + std::to_string(i + 2) + "T12:00:00.000Z"));
        }
        // The bar's place: 160 x 72, its left edge 794 across, its top 150 down.
        Engine::RectTransform& bar = Kit::PlaceFromTop(f.canvas, "GRP_EventIcons", {334, 150}, {160, 72});
        EventIconHolderView& holder =
            f.Instantiate<EventIconHolderView>(Templates::BuildTopBarHolder(), &bar.Object());
        f.Wait(1);
        ASSERT_EQ(holder.Icons().size(), static_cast<std::size_t>(c.events));
        if (c.fling != 0) {
            holder.Object().GetComponent<Engine::ScrollRect>()->SetVelocity({c.fling, 0});
            f.Wait(3);
        }
        const Box place = BoxOf(bar.Object());
        std::vector<int> shown;
        std::vector<Box> boxes;
        for (int i = 0; i < c.events; ++i) {
            const Box icon = BoxOf(holder.Icons()[static_cast<std::size_t>(i)]->Object());
            const bool inside = icon.left >= place.left - 1 && icon.right <= place.right + 1;
            const bool outside = icon.right <= place.left + 1 || icon.left >= place.right - 1;
            EXPECT_TRUE(inside || outside) << "icon " << i << " " << icon.left << "-" << icon.right
                                           << " cut by the place " << place.left << "-" << place.right;
            if (inside) {
                shown.push_back(i);
                for (const Box& other : boxes) {
                    EXPECT_TRUE(icon.right <= other.left || icon.left >= other.right)
                        << "icon " << i << " overlaps";
                }
                boxes.push_back(icon);
            }
        }
        EXPECT_EQ(shown.size(), std::min<std::size_t>(2, static_cast<std::size_t>(c.events)));
        if (!c.shown.empty()) {
            EXPECT_EQ(shown, c.shown);
        }
        EXPECT_NEAR(std::max_element(boxes.begin(), boxes.end(),
                                     [](const Box& a, const Box& b) { return a.right < b.right; })
                        ->right,
                    place.right, 3)
            << "the row stands by the inbox";
        // Beside the place, over its height, only the backdrop.
        f.Shoot(c.picture);
        const std::vector<std::uint8_t> pixels = f.screen.Target().ReadPixels();
        const auto at = [&pixels](int x, int y) {
            return &pixels[(static_cast<std::size_t>(1920 - y) * 1080 + static_cast<std::size_t>(x)) * 4];
        };
        const std::uint8_t* back = at(40, static_cast<int>(place.top) - 30);
        int drawn = 0;
        for (int y = static_cast<int>(place.bottom) + 1; y < static_cast<int>(place.top); ++y) {
            for (int x = static_cast<int>(place.left) - 120; x < static_cast<int>(place.left) - 1; ++x) {
                drawn += std::equal(back, back + 3, at(x, y)) ? 0 : 1;
            }
            for (int x = static_cast<int>(place.right) + 2; x < 1080; ++x) {
                drawn += std::equal(back, back + 3, at(x, y)) ? 0 : 1;
            }
        }
        EXPECT_EQ(drawn, 0) << "pixels drawn beside the place";
    }
}

TEST_F(EventIconTest, TheColumnScreenshot) {
    Backdrop("EVENTS");
    events->pendingStages["cards"] = 2;
    Api::TovakEvent bingo =
        Event("bingo", Api::basic_event, 2, 5, "2024-01-01T05:12:00.000Z").Title("WIN BINGOS");
    bingo.set_icon_url("/event-art/bingo.png");
    Api::TovakEvent cards = Event("cards", Api::staged_event, 7, 10, "2024-01-03T12:00:00.000Z").Stage(2);
    cards.set_icon_url("/event-art/cards.png");
    Api::TovakEvent quest = Event("quest", Api::basic_event, 0, 1, "2024-01-09T00:00:00.000Z");
    quest.set_icon_url("/event-art/unknown.png");
    events->activeEvents = {bingo, cards, quest};
    Engine::RectTransform& column = Kit::PlaceFromTop(canvas, "GRP_Icons", {430, 200}, {220, 800});
    Instantiate<EventIconHolderView>(Templates::BuildLobbyHolder(), &column.Object());
    Engine::RectTransform& bar = Kit::PlaceFromTop(canvas, "GRP_EventIcons", {200, 1200}, {160, 72});
    Kit::AddImage(bar, "UI/Panel", Kit::Palette::Panel);
    Instantiate<EventIconHolderView>(Templates::BuildTopBarHolder(), &bar.Object());
    Wait(1);
    Shoot("events-column");
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
