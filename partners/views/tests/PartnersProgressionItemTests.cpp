// A partnership's progression item: its state from the total last seen, the picture changing as milestones
// are reached, the score effect after a spin and the glow.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "partners/views/PartnersTemplates.h"
#include "partners/views/popups/PartnersInfoPopup.h"
#include "partners/views/tests/PartnersViewsFixture.h"
#include "partners/views/track/PartnersProgressionItemView.h"

namespace Tovak::Application::Views {
namespace {

using namespace Testing;

// Returns the template itself, not an instance, so a test can still alter its fields before
// anything is made from it, as the glow test does with the delays.
std::shared_ptr<Engine::SceneTemplate> ItemTemplate() {
    auto made = Engine::SceneTemplate::Create<Engine::RectTransform>("ItemHolder");
    made->Root().TransformAs<Engine::RectTransform>().SetSizeDelta({400, 400});
    PartnersTemplates::AddProgressionItem(made->Root(), {0, 40}, 200);
    return made;
}

// Goes through the container so the item is made as the program makes it, then steps two frames
// before handing it out. The reference is used after the local pointer is gone, so it is good for
// as long as the fixture's scene stands.
PartnersProgressionItemView& MakeItem(HubFixture& f) {
    const std::shared_ptr<Di::ISceneObject> made =
        f.context->Container().InstantiateTemplate(*ItemTemplate(), &f.canvas);
    auto* item = Engine::SceneObject::From(made.get())->GetComponentInChildren<PartnersProgressionItemView>();
    EXPECT_NE(item, nullptr);
    f.driver.StepFrames(2);
    return *item;
}

// The state image shown (the first active one), -1 with none.
int ShownPicture(const PartnersProgressionItemView& item) {
    // Scanned in index order, so with several images active the lowest index is the answer.
    for (std::size_t i = 0; i < item._stateImages.size(); ++i) {
        if (item._stateImages[i]->Object().ActiveSelf()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

TEST(PartnersProgressionItemTest, TheStateIsTheMilestonesReachedByTheTotalLastSeen) {
    // The total is `collected` plus `seen`: 2000 + 500 = 2500 meets the first requirement exactly
    // and gives state 1, while 6000 + 3000 = 9000 passes all three. The 5000 handed to AddCollab
    // for the partner stays out: 2400 + 0 gives 0, where 7400 would give 2.
    struct Case {
        const char* name;
        int collected;
        int seen;
        int state;
    };
    // Milestones 2500, 5000, 7500; the partner has scored more than the player has seen.
    const Case cases[] = {
        {"nothing reached", 1000, 500, 0},
        {"a total exactly at a requirement reaches it", 2000, 500, 1},
        {"the partner's unseen points do not count", 2400, 0, 0},
        {"every milestone", 6000, 3000, 3},
    };
    // A fresh fixture for each case keeps one case's event and seen score out of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HubFixture f;
        Api::PartnersCollab& collab = AddCollab(f.Event(), 0, "Ann", c.collected, 5000, {2500, 5000, 7500});
        f.partners->seenScore = c.seen;
        PartnersProgressionItemView& item = MakeItem(f);
        // No frame is stepped between Setup and the checks, so Setup must settle state and picture
        // before it returns.
        item.Setup(&collab);
        EXPECT_TRUE(item.Object().ActiveSelf());
        EXPECT_EQ(item.State(), c.state);
        EXPECT_EQ(ShownPicture(item), c.state);
    }
    HubFixture f;
    PartnersProgressionItemView& item = MakeItem(f);
    item.Setup(nullptr);
    EXPECT_FALSE(item.Object().ActiveSelf()) << "no collab hides the item";
}

TEST(PartnersProgressionItemTest, AMilestoneChangesThePictureAndASpinShowsTheNextStatesEffectForAWhile) {
    HubFixture f;
    // 2600 lies between the two requirements, so the item starts at state 1 with one milestone
    // left for ChangeState.
    Api::PartnersCollab& collab = AddCollab(f.Event(), 0, "Ann", 2600, 0, {2500, 5000});
    PartnersProgressionItemView& item = MakeItem(f);
    item.Setup(&collab);
    ASSERT_EQ(item.State(), 1);

    item.UpdateProgress().Forget();
    // The effects are indexed by the current state, so at state 1 entry 1 belongs to state 2.
    EXPECT_TRUE(item._updateScore[1]->ActiveSelf()) << "the effect after the state shown";
    // Searched for rather than compared, because other calls may already be recorded. The list is
    // cleared before ChangeState, which is why an exact comparison works there.
    EXPECT_NE(std::find(f.audio->calls.begin(), f.audio->calls.end(), "PlaySound(BakeProgressUpdate, 0, 1)"),
              f.audio->calls.end());
    f.driver.RunFor(Core::TimeSpan::FromSeconds(item._updateScoreFxsTime + 0.1f));
    EXPECT_FALSE(item._updateScore[1]->ActiveSelf());

    f.audio->calls.clear();
    bool changed = false;
    // The view and the flag are parameters, not captures: parameters are kept in the coroutine's
    // frame, while captures would die with the temporary lambda as soon as the task first
    // suspends.
    [](PartnersProgressionItemView& view, bool& done) -> Tasks::Task<> {
        co_await view.ChangeState();
        done = true;
    }(item, changed)
                                                             .Forget();
    // State, picture and sound change at once; the task itself ends after `_changeGraphicDelay`.
    // The collab still totals 2600, so ChangeState steps on by one and does not work the state out
    // again.
    EXPECT_EQ(item.State(), 2);
    EXPECT_EQ(ShownPicture(item), 2);
    EXPECT_EQ(f.audio->calls, std::vector<std::string>{"PlaySound(LegendaryWinSound, 0, 1)"})
        << "the last milestone";
    EXPECT_FALSE(changed);
    f.driver.RunFor(Core::TimeSpan::FromSeconds(item._changeGraphicDelay + 0.1f));
    EXPECT_TRUE(changed);

    // A new Setup cancels a running effect's end: the effect stays as it was.
    item.Setup(&collab);
    // Setup has just brought the state back to 1 from the unchanged total, so entry 1 is again the
    // effect to watch.
    item.UpdateProgress().Forget();
    item.Setup(&collab);
    f.driver.RunFor(Core::TimeSpan::FromSeconds(item._updateScoreFxsTime + 0.1f));
    EXPECT_TRUE(item._updateScore[1]->ActiveSelf());

    // Clearing the collab hides the item but leaves the last state, 1, in place.
    item.Setup(nullptr);
    item.ChangeState().Forget();
    EXPECT_EQ(item.State(), 1) << "without a collab nothing changes";
}

TEST(PartnersProgressionItemTest, TheGlowRestartsBetweenItsDelaysAndNeverWithBothAtZero) {
    HubFixture f;
    PartnersProgressionItemView& item = MakeItem(f);
    ASSERT_GT(item._glowMaxDelay, 0);
    // The window fits three of the longest delays, hence at least three glows, and the shortest
    // delay sets the upper bound. With delays of 2 and 4 s, say, 12.5 s would allow 3 to 6.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(item._glowMaxDelay * 3 + 0.5f));
    EXPECT_GE(item.Glows(), 3);
    EXPECT_LE(item.Glows(), static_cast<int>((item._glowMaxDelay * 3 + 0.5f) / item._glowMinDelay));

    auto quiet = ItemTemplate();
    auto* template_item = quiet->Root().GetComponentInChildren<PartnersProgressionItemView>();
    // Zeroed on the template before instantiating, so the new item does not run a single frame
    // with the usual delays.
    template_item->_glowMinDelay = 0;
    template_item->_glowMaxDelay = 0;
    const std::shared_ptr<Di::ISceneObject> made =
        f.context->Container().InstantiateTemplate(*quiet, &f.canvas);
    auto* still =
        Engine::SceneObject::From(made.get())->GetComponentInChildren<PartnersProgressionItemView>();
    f.driver.RunFor(Core::TimeSpan::FromSeconds(20));
    EXPECT_EQ(still->Glows(), 0);
}

TEST(PartnersProgressionItemTest, TheRulesPopUpShowsTheItemsPictures) {
    HubFixture f;
    auto& rules = f.Make<PartnersInfoPopup>(PartnersTemplates::BuildInfoPopup());
    rules.Open();
    f.Shoot("partners-info-popup");
    rules._closeButton->OnClick().Raise();
    // Closing is given thirty frames to finish before it is checked.
    f.driver.StepFrames(30);
    EXPECT_TRUE(rules.IsClosed());
}

}  // namespace
}  // namespace Tovak::Application::Views
