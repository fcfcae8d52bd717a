/*
 * Drives the native back-button service with simulated Escape key presses and checks which
 * registered closables it closes, and in what order. A fixture holds the frame driver, the world
 * with its input, the service and a journal that its closables write to, so the journal's contents
 * show both how many closings happened and their sequence. A key change takes effect when the
 * driver steps a frame, so the tests set the key state first and step afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/native/NativeBackButtonService.h"
#include "framework/logging/testing/LogCapture.h"
#include "platform/core/TestDriver.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/World.h"
#include "protocol/common/AndroidConfig.pb.h"

namespace Tovak::Application {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes its name to the journal when closed; optionally takes itself off the manager then.
class Closable final : public Framework::IClosable, public std::enable_shared_from_this<Closable> {
public:
    Closable(std::string name, std::vector<std::string>& journal,
             NativeBackButtonService* unregisterFrom = nullptr)
        : name_(std::move(name)), journal_(journal), unregisterFrom_(unregisterFrom) {}
    void Close() override {
        // The name is journaled before the unregistering call, so a closing is recorded whatever
        // that call does. shared_from_this needs an owning shared_ptr, which is why closables are
        // built through Make.
        journal_.push_back(name_);
        if (unregisterFrom_ != nullptr) {
            unregisterFrom_->UnregisterClosable(shared_from_this());
        }
    }

private:
    std::string name_;
    std::vector<std::string>& journal_;
    NativeBackButtonService* unregisterFrom_;
};

struct BackKeyFixture {
    Core::TestDriver driver;
    Engine::World world{driver.Loop()};
    NativeBackButtonService service;
    std::vector<std::string> closed;

    BackKeyFixture() { service.Initialize(); }
    // The body runs before the members are destroyed, so the driver, the world and the journal
    // still exist while the service is disposed.
    ~BackKeyFixture() { service.Dispose(); }

    // One frame with the back key going down, and one with it going up.
    void PressBack() {
        // Ending with the key up lets the next call count as a new press.
        world.Input().PressKey(Engine::Key::Escape);
        driver.Step();
        world.Input().ReleaseKey(Engine::Key::Escape);
        driver.Step();
    }
    std::shared_ptr<Closable> Make(std::string name, bool unregistersItself) {
        // The closable keeps a reference to the journal and possibly a plain pointer to the
        // service, so it must not outlive the fixture.
        return std::make_shared<Closable>(std::move(name), closed, unregistersItself ? &service : nullptr);
    }
};

Api::AndroidConfig Config(bool backButtonTurnedOn) {
    Api::AndroidConfig config;
    config.set_back_button_turned_on(backButtonTurnedOn);
    return config;
}

TEST(NativeBackButtonServiceTests, TheBackKeyClosesTheLastRegisteredWhichTakesItselfOff) {
    BackKeyFixture f;
    f.PressBack();
    EXPECT_THAT(f.closed, IsEmpty()) << "nothing registered";

    auto a = f.Make("A", true);
    auto b = f.Make("B", true);
    f.service.RegisterClosable(a);
    f.service.RegisterClosable(b);
    // Three presses meet two closables: the first closes B, the second A, and the third finds an
    // empty list.
    f.PressBack();
    f.PressBack();
    f.PressBack();
    EXPECT_THAT(f.closed, ElementsAre("B", "A"));
    EXPECT_EQ(f.service.RegisteredCount(), 0u);
}

TEST(NativeBackButtonServiceTests, TheClosedOneStaysRegisteredUntilItUnregisters) {
    BackKeyFixture f;
    auto a = f.Make("A", false);
    auto b = f.Make("B", false);
    f.service.RegisterClosable(a);
    f.service.RegisterClosable(b);
    f.service.RegisterClosable(b);
    // The registrations are A, B, B. This press journals B and removes nothing; one unregistration
    // leaves A, B, so the next press gives B again, and the second unregistration leaves A for the
    // third press.
    f.PressBack();
    f.service.UnregisterClosable(b);
    f.PressBack();
    f.service.UnregisterClosable(b);
    f.PressBack();
    f.service.UnregisterClosable(f.Make("never registered", false));
    EXPECT_THAT(f.closed, ElementsAre("B", "B", "A")) << "registered twice, unregistered once: still there";

    b.reset();
    auto c = f.Make("C", false);
    f.service.RegisterClosable(c);
    // This drops the test's reference to C while A is still registered, so the press falls through
    // to A.
    c.reset();
    f.PressBack();
    EXPECT_THAT(f.closed, ElementsAre("B", "B", "A", "A"))
        << "a closable gone without unregistering is skipped";
}

TEST(NativeBackButtonServiceTests, TheServersConfigurationAndTheTutorialSwitchTheKeyOff) {
    struct Case {
        const char* name;
        std::vector<bool> configs;  // handed over in order
        bool closingActive;
        bool closes;
    };
    const Case cases[] = {
        {"before any configuration", {}, true, true},
        {"turned on", {true}, true, true},
        {"turned off", {false}, true, false},
        {"turned off, then on again", {false, true}, true, true},
        {"closing switched off (tutorial)", {true}, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        BackKeyFixture f;
        Framework::LogCapture console;
        auto a = f.Make("A", false);
        f.service.RegisterClosable(a);
        for (bool on : test.configs) {
            // With an empty list this is never called, so the first row checks the state the
            // service starts in.
            f.service.SetAndroidConfig(Config(on));
            EXPECT_TRUE(console.Contains(std::string("#AndroidConfig BackButtonTurnedOn ") +
                                         (on ? "True" : "False")));
        }
        f.service.SetClosableActive(test.closingActive);
        f.PressBack();
        EXPECT_EQ(f.closed.size(), test.closes ? 1u : 0u);
    }
}

TEST(NativeBackButtonServiceTests, OnlyTheFrameTheKeyGoesDownCountsAndNothingAfterDisposal) {
    BackKeyFixture f;
    auto a = f.Make("A", false);
    f.service.RegisterClosable(a);
    f.world.Input().PressKey(Engine::Key::Escape);
    f.driver.Step();
    f.driver.Step();
    f.driver.Step();
    EXPECT_THAT(f.closed, ElementsAre("A")) << "held down is one press";
    f.world.Input().ReleaseKey(Engine::Key::Escape);
    f.driver.Step();
    // The fixture's destructor disposes the service once more, so Dispose has to accept a second
    // call.
    f.service.Dispose();
    f.PressBack();
    EXPECT_THAT(f.closed, ElementsAre("A"));
}

}  // namespace
}  // namespace Tovak::Application
