/*
 * Runs the transparent, full and host loading screen services and checks what they raise and which
 * sound locks they ask for. The transparent tests request a waiting screen, move the test driver's
 * clock short of the delay or past it, and compare the recorded flags and texts. The full and host
 * test needs no clock, since both services are expected to raise their event within the call. Its
 * two services share one audio fake, so the fake's list shows the order of locks across both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/loading/HostLoadingScreenService.h"
#include "app/loading/LoadingScreenService.h"
#include "app/loading/TransparentLoadingScreenService.h"
#include "app/loading/TransparentLoadingScreenViewModelDecorator.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "platform/core/TestDriver.h"

namespace Tovak::Application {
namespace {

// The transparent service with the audio fake, initialised, and what its view model raised.
class TransparentLoadingScreenTest : public ::testing::Test {
protected:
    // Connecting comes last, so nothing raised during initialisation gets into the lists. The text
    // is read inside the handler, so texts[i] is what a view would have seen when shown[i] was
    // raised.
    TransparentLoadingScreenTest() {
        service->Init(Di::Optional<Framework::IAudioService>(audio));
        service->Initialize();
        connection = service->LoadingScreenSetActive().Connect([this](bool active) {
            shown.push_back(active);
            texts.push_back(service->LoadingText());
        });
    }
    ~TransparentLoadingScreenTest() override { service->Dispose(); }

    // Declared first, so it exists before the service is made and is destroyed after the fixture
    // has let go of it.
    Core::TestDriver driver;
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<TransparentLoadingScreenService> service =
        std::make_shared<TransparentLoadingScreenService>();
    Core::EventConnection connection;
    std::vector<bool> shown;
    std::vector<std::string> texts;
};

TEST_F(TransparentLoadingScreenTest, AWaitShorterThanTheDelayShowsNothingAndItsEndHidesOnce) {
    service->SetWaitingActivityActive(true);
    driver.RunFor(Core::TimeSpan::FromSeconds(1.4));
    service->SetWaitingActivityActive(false);
    // The delay lies between 1.4 and 1.6 s in these tests, so two more seconds would bring up a
    // show that had survived the end of the wait. The single false comes from that end, although
    // nothing was on screen.
    driver.RunFor(Core::TimeSpan::FromSeconds(2));
    EXPECT_EQ(shown, std::vector<bool>{false});
}

TEST_F(TransparentLoadingScreenTest, AWaitOutlastingTheDelayShowsPleaseWaitWithSoundsLockedUntilHidden) {
    service->SetWaitingActivityActive(true);
    driver.RunFor(Core::TimeSpan::FromSeconds(1.4));
    EXPECT_TRUE(shown.empty());
    // 1.4 + 0.2 = 1.6 s, just past the delay.
    driver.RunFor(Core::TimeSpan::FromSeconds(0.2));
    EXPECT_EQ(shown, std::vector<bool>{true});
    EXPECT_EQ(texts, std::vector<std::string>{"Please Wait..."});
    EXPECT_EQ(audio->calls, std::vector<std::string>{"LockSounds(true)"});
    service->SetWaitingActivityActive(false);
    // No time passes between the end of the wait and this check: hiding and unlocking happen
    // within the call.
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    EXPECT_EQ(audio->calls, (std::vector<std::string>{"LockSounds(true)", "LockSounds(false)"}));
}

TEST_F(TransparentLoadingScreenTest, ASecondRequestRestartsTheDelayAndHidingClearsTheText) {
    service->SetWaitingActivityActive(true);
    driver.RunFor(Core::TimeSpan::FromSeconds(1));
    service->SetWaitingActivityActive(true);
    // Two seconds after the first request but only one after the second. Without a restart the
    // screen would already be up; 0.6 s more makes 1.6 s from the second request.
    driver.RunFor(Core::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(shown.empty());
    driver.RunFor(Core::TimeSpan::FromSeconds(0.6));
    EXPECT_EQ(shown, std::vector<bool>{true});

    service->SetLoadingScreenActive(false);
    service->SetLoadingScreenActive(true);
    // The second entry is empty because the text is cleared before the hide is raised. The third
    // is empty because a direct show sets no text of its own.
    EXPECT_EQ(texts, (std::vector<std::string>{"Please Wait...", "", ""}));
    // A direct show is hidden by the end of a wait as well.
    service->SetWaitingActivityActive(false);
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));
}

TEST_F(TransparentLoadingScreenTest, DisposingCancelsAPendingShow) {
    service->SetWaitingActivityActive(true);
    // The fixture's destructor disposes again, so Dispose has to bear a second call.
    service->Dispose();
    driver.RunFor(Core::TimeSpan::FromSeconds(2));
    EXPECT_TRUE(shown.empty());
}

TEST_F(TransparentLoadingScreenTest, TheDecoratorForwardsEveryMemberAndRaisesOneEventPerCall) {
    auto asService = std::static_pointer_cast<Framework::ITransparentLoadingScreenService>(service);
    TransparentLoadingScreenServiceDecorator decorator(asService);
    std::vector<bool> seen;
    auto connected = decorator.LoadingScreenSetActive().Connect([&](bool active) { seen.push_back(active); });
    decorator.SetLoadingText("Saving");
    EXPECT_EQ(service->LoadingText(), "Saving");
    EXPECT_EQ(decorator.LoadingText(), "Saving");
    decorator.SetLoadingScreenActive(true);
    // Switched on the service itself, past the decorator, and still seen by the decorator's
    // subscriber.
    service->SetLoadingScreenActive(false);
    decorator.SetWaitingActivityActive(true);
    driver.RunFor(Core::TimeSpan::FromSeconds(1.6));
    // One entry for each change, with no doubles from the forwarding.
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

TEST(LoadingScreenServiceTest, TheFullAndHostScreensLockSoundsWhileUpAndTheLastCallWins) {
    auto audio = std::make_shared<Framework::FakeAudioService>();
    LoadingScreenService full;
    HostLoadingScreenService host;
    full.Init(Di::Optional<Framework::IAudioService>(audio));
    host.Init(Di::Optional<Framework::IAudioService>(audio));
    std::vector<bool> fullShown;
    std::vector<bool> hostShown;
    auto a = full.LoadingScreenSetActive().Connect([&](bool active) { fullShown.push_back(active); });
    auto b = host.LoadingScreenSetActive().Connect([&](bool active) { hostShown.push_back(active); });
    full.SetLoadingScreenActive(true);
    // A repeated true is neither swallowed nor counted: it raises the event and locks again, and
    // the single false after it is enough to unlock.
    full.SetLoadingScreenActive(true);
    full.SetLoadingScreenActive(false);
    host.SetLiveHost("host-7");
    host.SetLoadingScreenActive(true);
    EXPECT_EQ(fullShown, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(hostShown, std::vector<bool>{true});
    EXPECT_EQ(host.LiveHost(), "host-7");
    EXPECT_EQ(audio->calls, (std::vector<std::string>{"LockSounds(true)", "LockSounds(true)",
                                                      "LockSounds(false)", "LockSounds(true)"}));
}

}  // namespace
}  // namespace Tovak::Application
