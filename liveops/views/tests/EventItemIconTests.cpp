// The running item-collection event's item picture, headless.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "liveops/views/events/EventItemCollectionIconView.h"
#include "liveops/views/events/EventWidgetTemplates.h"
#include "liveops/views/tests/EventViewsFixture.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

class EventItemIconTest : public ::testing::Test, public EventViewsFixture {
protected:
    EventItemCollectionIconView& Icon(bool setActiveOnStart = true) {
        auto source = Engine::SceneTemplate::Create<Engine::RectTransform>("ItemIcon");
        source->Root().TransformAs<Engine::RectTransform>().SetSizeDelta({200, 200});
        EventWidgetTemplates::BuildItemCollectionIcon(source->Root(), {0, 0}, 120)._setActiveOnStart =
            setActiveOnStart;
        auto& root = Instantiate<Engine::RectTransform>(source);
        f.driver.Step();
        return *root.Object().GetComponentInChildren<EventItemCollectionIconView>();
    }
    static Api::TovakEvent Running(std::string id, Api::EventType type) {
        Api::TovakEvent event;
        event.set_event_id(std::move(id));
        event.set_event_type(type);
        return event;
    }
};

// An item collection shows its item half transparent, a bingo quest whole; the first such event in the
// service's order wins, other kinds are passed over, and with none the icon keeps what it showed.
TEST_F(EventItemIconTest, TheIconShowsTheRunningItemEventsItem) {
    events->activeEvents = {Running("staged", Api::staged_event),
                            Running("items", Api::item_collection_event),
                            Running("quest", Api::bingo_quest_event)};
    EventItemCollectionIconView& icon = Icon();
    ASSERT_TRUE(icon._iconImage->Enabled());
    EXPECT_EQ(icon._iconImage->Sprite(), pictures->GetItemIcon(Api::EventItem));
    EXPECT_FLOAT_EQ(icon._iconImage->Color().a, 0.5f);

    events->activeEvents = {Running("quest", Api::bingo_quest_event)};
    events->iconsRefreshed.Raise();
    EXPECT_FLOAT_EQ(icon._iconImage->Color().a, 1.0f);

    events->activeEvents = {Running("animals", Api::animal_quest_event)};
    events->iconsRefreshed.Raise();
    EXPECT_TRUE(icon._iconImage->Enabled()) << "kept as it was";
    EXPECT_FLOAT_EQ(icon._iconImage->Color().a, 1.0f);

    icon.SetIconActive(false);
    EXPECT_FALSE(icon._iconImage->Enabled());
    icon.Object().Destroy();
    f.driver.Step();
    events->iconsRefreshed.Raise();
}

// Without a running item event nothing shows; a template that starts it hidden keeps it hidden.
TEST_F(EventItemIconTest, WithoutAnItemEventOrWhenSetHiddenNothingShows) {
    EXPECT_FALSE(Icon()._iconImage->Enabled());
    events->activeEvents = {Running("items", Api::item_collection_event)};
    EventItemCollectionIconView& hidden = Icon(false);
    EXPECT_FALSE(hidden._iconImage->Enabled());
    EXPECT_EQ(hidden._iconImage->Sprite(), pictures->GetItemIcon(Api::EventItem));
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
