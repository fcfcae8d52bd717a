/*
 * Loads the whole prototype scene without a display and works it as a user would, by its buttons.
 * The fixture builds the world, loads the scene and finds its canvas; Click and Find then search
 * below that canvas. The test presses the buttons first, reads the state of the scripts they
 * drive, and lets time run for the flyers to land. Several values are drawn at random, so the test
 * checks ranges, or a label against its script's field, in place of fixed numbers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "mocks/scenes/prototype/GameBingoBallHistory_Generator.h"
#include "mocks/scenes/prototype/PrototypeScene.h"
#include "mocks/scenes/prototype/TechArt_BingosLeftUpdater.h"
#include "mocks/scenes/prototype/TechArt_BoostersController.h"
#include "mocks/scenes/prototype/TechArt_NextRoundUpdater.h"
#include "platform/core/TestDriver.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/scenes/SceneRegistry.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Mock {

namespace {

// The prototype scene loaded on its own under a project context, drawn at the phone's size.
struct PrototypeFixture {
    // The order of the fields matters: the world takes the driver's loop, and the loader takes the
    // world, the registry and the project context. Members are built from top to bottom and
    // destroyed in reverse, so each outlives what uses it.
    Core::TestDriver driver;
    Engine::World world{driver.Loop()};
    std::unique_ptr<Di::Context> project = Di::Context::CreateRoot("Project");
    Engine::SceneRegistry registry;
    Engine::SceneLoader loader{world, registry, project.get()};
    Engine::Testing::HeadlessScreen screen{world};
    Engine::Scene* scene = nullptr;
    Engine::SceneObject* canvas = nullptr;

    PrototypeFixture() {
        // The scene has to be registered before it is loaded, as the loader is given only the
        // index 0 of the first entry.
        registry.Add(PrototypeScene());
        project->Start();
        static_cast<void>(loader.LoadSceneAsync(0));
        // Loading is asynchronous and its result is dropped above, so frames must run before the
        // scene can be looked up by name.
        driver.StepFrames(2);
        scene = world.FindScene(PrototypeSceneName);
        EXPECT_NE(scene, nullptr);
        canvas = scene->FindRoot("Canvas");
    }

    // Clicks the button whose label reads the text, then lets a frame run.
    void Click(const std::string& text) {
        for (Engine::Button* button : canvas->GetComponentsInChildren<Engine::Button>()) {
            // The text must match in full, and the first matching button wins. A text that no
            // button carries is reported as a failure, and the test goes on.
            if (button->Object().GetComponentInChildren<Engine::Label>()->Text() == text) {
                button->OnClick().Raise();
                driver.Step();
                return;
            }
        }
        ADD_FAILURE() << "no button " << text;
    }

    template <class T>
    T& Find() {
        T* found = canvas->GetComponentInChildren<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }
};

TEST(PrototypeSceneTests, TheButtonsDriveTheScriptsAndTheFlyersLandOnCells) {
    PrototypeFixture f;
    // The presses build on each other: the count is shown before it is lowered, and Double comes
    // before Activate below. The minus in the bingo button's text is the character U+2212, not a
    // hyphen, and a hyphen would find no button.
    for (const char* text : {"Add ball", "Add ball", "Add ball", "Add ball", "Bingos left", "Bingo \u22121",
                             "Next round", "Double"}) {
        f.Click(text);
    }
    auto& history = f.Find<GameBingoBallHistory_Generator>();
    EXPECT_EQ(history._curBall, 4);
    ASSERT_EQ(history._balls.size(), 4u);
    // A ball's index in the list is also the index of the slot it hangs under, checked at both
    // ends of the four balls.
    EXPECT_EQ(history._balls[0]->Transform().Parent(), history._ballsPosition[0].Get());
    EXPECT_EQ(history._balls[3]->Transform().Parent(), history._ballsPosition[3].Get());

    auto& bingos = f.Find<TechArt_BingosLeftUpdater>();
    EXPECT_EQ(bingos._text->Text(), std::to_string(bingos._bingosLeft));
    // A shown count is drawn from 7 to 12, and the one press that lowers it moves the range to 6
    // to 11.
    EXPECT_GE(bingos._bingosLeft, 6);
    EXPECT_LE(bingos._bingosLeft, 11);

    auto& boosters = f.Find<TechArt_BoostersController>();
    // Doubling raises the count to two flyers for each card, which makes four in flight after
    // Activate.
    EXPECT_EQ(boosters.FlyerCount(), 2);
    f.Click("Activate");
    f.driver.RunFor(Core::TimeSpan::FromSeconds(1.5), 90);
    // Two flyers on the left card, two on the right, each on one of its card's cells.
    for (int i = 0; i < 4; ++i) {
        // Flyers 0 and 1 belong to the left card, 2 and 3 to the right.
        const auto& cells = i < 2 ? boosters._leftCells : boosters._rightCells;
        const Engine::Vector3 at =
            boosters._boostersVariant1[static_cast<std::size_t>(i)]->GetTransform().Position();
        bool onCell = false;
        for (const Engine::Ref<Engine::Animator>& cell : cells) {
            // Which cell a flyer picks is left open: being within half a unit of any cell of its
            // own card is enough.
            onCell = onCell || (cell->GetTransform().Position() - at).Magnitude() < 0.5f;
        }
        EXPECT_TRUE(onCell) << "flyer " << i;
    }
    auto& round = f.Find<TechArt_NextRoundUpdater>();
    // Time has passed since the round was shown, so the label is compared with the current seconds
    // and not with a fixed number.
    EXPECT_EQ(round._text->Text(), std::to_string(round._seconds));

    const std::filesystem::path file = Engine::Testing::ScreenshotFolder("framework") / "PrototypeScene.png";
    EXPECT_TRUE(f.screen.Shoot(file));
}

}  // namespace
}  // namespace Tovak::Mock
