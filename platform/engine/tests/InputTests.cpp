/*
 * Feeds pointer, touch, key and text events into a world's Input and checks what one frame sees of
 * them. Events wait until the driver steps; that step applies them, and the down and up flags and
 * the typed text last for that frame alone, while held carries over. The pointer test runs on a
 * single world, so its cases form one continuous sequence.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/input/Input.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/SceneFixture.h"

namespace Tovak::Engine {
namespace {

using Testing::SceneFixture;

// Down and up tell what happened during the frame and held how it ended, so a tap inside one frame
// is down and up at once but not held.
struct PointerState {
    bool down, up, held;
    Vector2 position;
};

TEST(InputTests, ThePointerReadsEachFramesEventsInOrder) {
    struct Case {
        const char* name;
        std::function<void(Input&)> feed;
        PointerState expected;
    };
    // The cases can't be reordered or run alone: each starts from the pointer state left by the
    // one before, as "still held" relies on the press above it.
    const std::vector<Case> cases = {
        {"pressed",
         [](Input& input) {
             input.PressPointer({10, 20});
         },
         {true, false, true, {10, 20}}},
        {"still held", [](Input&) {}, {false, false, true, {10, 20}}},
        {"moved while held",
         [](Input& input) {
             input.MovePointer({30, 40});
         },
         {false, false, true, {30, 40}}},
        {"pressed again while held",
         [](Input& input) {
             // A second press while held moves the position but is not a new down.
             input.PressPointer({31, 41});
         },
         {false, false, true, {31, 41}}},
        {"released",
         [](Input& input) {
             input.ReleasePointer({35, 45});
         },
         {false, true, false, {35, 45}}},
        {"released again",
         [](Input& input) {
             input.ReleasePointer({36, 46});
         },
         {false, false, false, {36, 46}}},
        {"a tap within one frame",
         [](Input& input) {
             input.PressPointer({1, 2});
             input.ReleasePointer({1, 2});
         },
         {true, true, false, {1, 2}}},
        {"the first finger",
         [](Input& input) {
             input.Touch(7, TouchPhase::Began, {5, 6});
         },
         {true, false, true, {5, 6}}},
        {"a second finger is ignored",
         [](Input& input) {
             // Finger 7 leads until it lifts, so neither the position nor the lifting of finger 8
             // comes through.
             input.Touch(8, TouchPhase::Began, {50, 60});
             input.Touch(8, TouchPhase::Ended, {50, 60});
         },
         {false, false, true, {5, 6}}},
        {"the first finger moves",
         [](Input& input) {
             input.Touch(7, TouchPhase::Moved, {9, 9});
         },
         {false, false, true, {9, 9}}},
        {"the first finger lifts",
         [](Input& input) {
             // A cancelled touch counts as a release; otherwise held would stay true after the
             // finger is gone.
             input.Touch(7, TouchPhase::Canceled, {9, 9});
         },
         {false, true, false, {9, 9}}},
        {"then another finger leads",
         [](Input& input) {
             input.Touch(8, TouchPhase::Began, {70, 80});
         },
         {true, false, true, {70, 80}}},
    };
    SceneFixture f;
    Input& input = f.world.Input();
    // Fed events wait for the next input phase.
    input.PressPointer({1, 1});
    EXPECT_FALSE(input.PointerDown());
    f.driver.Step();
    // Leaves the pointer released, so that the first case sees a new down.
    input.ReleasePointer({1, 1});
    f.driver.Step();
    for (const Case& c : cases) {
        c.feed(input);
        f.driver.Step();
        EXPECT_EQ(input.PointerDown(), c.expected.down) << c.name;
        EXPECT_EQ(input.PointerUp(), c.expected.up) << c.name;
        EXPECT_EQ(input.PointerHeld(), c.expected.held) << c.name;
        EXPECT_EQ(input.PointerPosition(), c.expected.position) << c.name;
    }
}

// Reads the input in its update.
class Reader : public Component {
public:
    std::vector<std::string> seen;

protected:
    // Writes one line per frame, so a key edge or a text that lingered a frame too long would show
    // up in the next line.
    void OnUpdate() override {
        const Input& input = Object().World()->Input();
        std::string line = input.BackKeyDown() ? "back" : "-";
        line += input.KeyHeld(Key::Escape) ? " held" : "";
        line += input.KeyUp(Key::Escape) ? " up" : "";
        line += " [" + input.TextInput() + "]";
        seen.push_back(line);
    }
};

TEST(InputTests, KeysAndTextAreThereForTheFramesUpdate) {
    SceneFixture f;
    Reader& reader = f.scene.CreateObject("Field").AddComponent<Reader>();
    Input& input = f.world.Input();
    input.PressKey(Key::Escape);
    input.TypeText("ab");
    input.TypeText("\xC3\xA7");
    f.driver.Step();
    // The key is still held here, so pressing it again gives no second back press.
    input.PressKey(Key::Escape);
    f.driver.Step();
    input.ReleaseKey(Key::Escape);
    input.ReleaseKey(Key::Escape);
    f.driver.Step();
    EXPECT_EQ(reader.seen, (std::vector<std::string>{"back held [ab\xC3\xA7]", "- held []", "- up []"}));
    EXPECT_FALSE(input.KeyDown(Key::A));
}

}  // namespace
}  // namespace Tovak::Engine
