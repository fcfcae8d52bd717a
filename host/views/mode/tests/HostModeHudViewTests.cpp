// Host mode's control strip and banner on a headless 1080 x 1920 canvas: the countdown, the states the
// stream control's events bring, the switches and the banner's colours and timing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/testing/MemoryLog.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/ui/ViewKit.h"
#include "host/contracts/testing/FakeHostModeService.h"
#include "host/views/mode/HostModeHudTemplate.h"
#include "host/views/mode/HostModeHudView.h"
#include "host/views/mode/HostModeNotificationView.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "room/contracts/testing/FakeStreamService.h"

namespace Tovak::BingoClient {
namespace {

namespace Kit = Framework::ViewKit;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What the strip shows: each badge, face and the pause switch, as the state table reads them.
struct Shown {
    // Brace lists in the tests give these values by position: stop face, pause, live, indicator,
    // music, offline, queue. A new field also has to go into State(), operator== and PrintTo, and
    // one put in the middle shifts the values in those lists.
    bool stopFace;
    bool pause;
    bool live;
    // Kept apart from `live` because the two part ways: it is off through the countdown, comes on
    // with startStreamComplete and keeps its flag after a stop, when the badge's own flag is off.
    bool indicator;
    bool music;
    bool offline;
    bool queue;
};

// Builds the strip over fakes of both services and drives it on the scene fixture's driver. A test
// calls Start() first, taps buttons or raises the fakes' events, then reads the widgets; what the
// strip asked for is found in `service->calls` and `stream->calls`.
class HostModeHudViewTest : public ::testing::Test {
protected:
    HostModeHudViewTest() {
        memory = Testing::LogToMemory(f.driver, logScope);
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::CanvasScaler>();
        // The room's round behind the strip: the video and the cards, as in the host-mode scene.
        auto& back = canvas.CreateChild<Engine::RectTransform>("Backdrop");
        back.SetAnchors({0, 0}, {1, 1});
        back.SetSizeDelta({0, 0});
        back.Object().AddComponent<Engine::Image>().SetColor(Kit::Palette::Background);
        Engine::RectTransform& video = Kit::PlaceFromTop(canvas, "Video", {0, 560}, {1000, 640});
        Kit::AddImage(video, "UI/Panel", Kit::Palette::Panel);
        Engine::RectTransform& camera = Kit::Centred(video.Object(), "Camera", {700, 100});
        Kit::AddLabel(camera, "YOUR CAMERA", 60, Kit::Palette::Soft);
        Engine::RectTransform& cards = Kit::PlaceFromTop(canvas, "Cards", {0, 1240}, {1000, 600});
        Kit::AddImage(cards, "UI/Panel", Kit::Palette::Cell);
        Engine::RectTransform& place = Kit::PlaceFromTop(
            canvas, "HostModeHud", {0, 160}, {HostModeHudTemplate::Width, HostModeHudTemplate::Height});
        hud = &HostModeHudTemplate::Build(place.Object());
        // Init runs before the driver's first step, which leaves Start() room to set the stream
        // fake's chroma key in between.
        hud->Init(service, stream);
        banner = hud->_notificationView.Get();
    }

    // The value goes in ahead of the step because the strip colours its chroma key button from it:
    // after Start(true) the button is red without a tap. Calling it again in the same test only
    // sets the value and steps once more; the strip is not rebuilt.
    void Start(bool chromaKey = false) {
        stream->isChromaKey = chromaKey;
        f.driver.Step();
    }
    void Run(double seconds) { f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    // Raises the click event itself, with no pointer or hit test, so a button whose object is
    // switched off still answers.
    void Tap(const Engine::Ref<Engine::Button>& button) { button->OnClick().Raise(); }
    Shown State() const {
        return {hud->_stopImage->ActiveSelf(),  hud->_pauseButton->Object().ActiveSelf(),
                hud->_liveBadge->ActiveSelf(),  hud->_liveIndicator->ActiveSelf(),
                hud->_musicBadge->ActiveSelf(), hud->_disconnectedBadge->ActiveSelf(),
                hud->_queueBadge->ActiveSelf()};
    }
    std::string LiveText() const { return hud->_liveText->Text(); }
    // The analytics hooks in the order they were logged. Entries carrying any other message type
    // are skipped, and nothing empties the log, so hooks add up over a whole test.
    std::vector<Framework::AnalyticsHook> Sent() const {
        std::vector<Framework::AnalyticsHook> hooks;
        for (const auto& entry : memory->Entries()) {
            if (const auto* event = entry.event.message.As<Framework::AnalyticsEvent>()) {
                hooks.push_back(event->Hook);
            }
        }
        return hooks;
    }
    // The x axis stands for the whole scale: 0 is a banner put away, 1 a banner fully shown.
    float BannerScale() const { return banner->Object().Transform().LocalScale().x; }
    void Shoot(const std::string& name) {
        EXPECT_TRUE(screen.Shoot(Engine::Testing::ScreenshotFolder("host") / (name + ".png")));
    }

    // Has to stay the first member: `screen` and `canvas` are initialised from it, in declaration
    // order, and `screen` is destroyed before the world it was given.
    Engine::Testing::SceneFixture f;
    std::optional<Framework::LogScope> logScope;
    std::shared_ptr<Logging::MemoryAppender> memory;
    Engine::Testing::HeadlessScreen screen{f.world};
    Engine::SceneObject& canvas = f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
    std::shared_ptr<FakeHostModeService> service = std::make_shared<FakeHostModeService>();
    std::shared_ptr<Application::FakeStreamService> stream =
        std::make_shared<Application::FakeStreamService>();
    // Not owned: the view sits on an object under `canvas`, and the pointer is set at the end of
    // the constructor.
    HostModeHudView* hud = nullptr;
    HostModeNotificationView* banner = nullptr;
};

// A field left out here would differ unnoticed in the State() checks. It lives in the namespace of
// Shown so that EXPECT_EQ finds it by argument-dependent lookup.
bool operator==(const Shown& a, const Shown& b) {
    return a.stopFace == b.stopFace && a.pause == b.pause && a.live == b.live && a.indicator == b.indicator &&
           a.music == b.music && a.offline == b.offline && a.queue == b.queue;
}

// GoogleTest picks this up by the same lookup and prints named flags when a comparison fails, in
// place of raw bytes; "dot" is the `indicator` field.
void PrintTo(const Shown& s, std::ostream* out) {
    *out << "stop=" << s.stopFace << " pause=" << s.pause << " live=" << s.live << " dot=" << s.indicator
         << " music=" << s.music << " offline=" << s.offline << " queue=" << s.queue;
}

TEST_F(HostModeHudViewTest, ATapCountsDownFiveToOneAndAsksForTheStreamFourSecondsLaterThenGoesLive) {
    Start();
    EXPECT_EQ(State(), (Shown{false, false, false, false, false, true, false})) << "at rest";
    Shoot("host-mode-hud-idle");
    Tap(hud->_playStopButton);
    // The live badge is already up during the countdown, carrying the digits, while the indicator
    // waits for the stream itself.
    EXPECT_EQ(State(), (Shown{true, true, true, false, true, false, false}));
    // The first label is read right after the tap, before any time runs, so "5" shows at 0 s and
    // "1" at 4 s.
    std::vector<std::string> labels{LiveText()};
    for (int second = 1; second <= 4; ++second) {
        // Checked at 0, 1, 2 and 3 s; the request may only come within the fourth second, as "1"
        // appears.
        EXPECT_THAT(service->calls, IsEmpty()) << "not yet at " << second - 1 << " s";
        Run(1);
        labels.push_back(LiveText());
        if (second == 2) {
            Shoot("host-mode-hud-countdown");
        }
    }
    EXPECT_THAT(labels, ElementsAre("5", "4", "3", "2", "1"));
    EXPECT_THAT(service->calls, ElementsAre("StartStream()"));
    // With no answer from the stream control the strip holds its last digit and does not ask
    // again.
    Run(3);
    EXPECT_EQ(LiveText(), "1");
    EXPECT_THAT(service->calls, ElementsAre("StartStream()")) << "asked once";

    // Handlers run inside Raise, so the label and badges can be read without another step.
    service->startStreamComplete.Raise();
    EXPECT_EQ(LiveText(), "LIVE");
    EXPECT_EQ(State(), (Shown{true, true, true, true, false, false, false}));
    Shoot("host-mode-hud-live");
    // A queue position on air changes nothing.
    service->queuePositionChange.Raise(3);
    EXPECT_EQ(State(), (Shown{true, true, true, true, false, false, false}));
    EXPECT_THAT(Sent(), ElementsAre(Framework::AnalyticsHook::zuv_streaming_start));

    // The player's stop; the stream control's own stop later returns to the same state.
    Tap(hud->_playStopButton);
    EXPECT_THAT(service->calls, ElementsAre("StartStream()", "StopStream(true)"));
    // The indicator's flag stays true here, unlike at rest before the first stream; the offline
    // badge is back and the live badge is off.
    EXPECT_EQ(State(), (Shown{false, false, false, true, false, true, false}));
    service->stopStreamComplete.Raise();
    EXPECT_EQ(State(), (Shown{false, false, false, true, false, true, false}));
    Shoot("host-mode-hud-stopped");
}

TEST_F(HostModeHudViewTest, AStopDuringTheCountdownAsksForNoStream) {
    Start();
    Tap(hud->_playStopButton);
    // Two seconds in, the label has gone 5, 4, 3, which leaves two seconds before the request
    // would be made.
    Run(2);
    EXPECT_EQ(LiveText(), "3");
    Tap(hud->_playStopButton);
    // Far longer than the two seconds left, so a countdown that had survived the stop would show
    // up as a StartStream() call.
    Run(10);
    // The stop is passed on even though no start was ever asked for.
    EXPECT_THAT(service->calls, ElementsAre("StopStream(true)"));
    // The start hook belongs to the tap, not to the request: it is logged although StartStream()
    // was never called.
    EXPECT_THAT(Sent(), ElementsAre(Framework::AnalyticsHook::zuv_streaming_start,
                                    Framework::AnalyticsHook::zuv_streaming_stop));
    EXPECT_EQ(State(), (Shown{false, false, false, false, false, true, false}));
}

TEST_F(HostModeHudViewTest, ACancelledStartShowsTheQueueOrOfflineBadgeAndStopsTheCountdown) {
    const struct {
        int position;
        // Which badge is expected: the queue's for a position above zero, the offline one for 0.
        bool queued;
    } cases[] = {{3, true}, {0, false}};
    // Both cases run on the same strip, so the second starts from the queue badge the first left
    // behind and also proves that the badge gets cleared.
    for (const auto& cancelled : cases) {
        SCOPED_TRACE(cancelled.position);
        service->calls.clear();
        Start();
        Tap(hud->_playStopButton);
        // Puts the cancel in the middle of the countdown, three seconds before the request is due.
        Run(1);
        service->startStreamCanceled.Raise(cancelled.position);
        EXPECT_EQ(State(), (Shown{false, false, false, false, false, !cancelled.queued, cancelled.queued}));
        if (cancelled.queued) {
            EXPECT_EQ(hud->_queuePositionText->Text(), "3 in queue");
            Shoot("host-mode-hud-queue");
        }
        // Six seconds after the tap in all, past the four at which an uncancelled countdown asks
        // for the stream.
        Run(5);
        // Empty also means that a cancel, unlike the player's own stop, sends no StopStream.
        EXPECT_THAT(service->calls, IsEmpty()) << "the countdown ended with the cancel";
        EXPECT_FALSE(hud->IsActiveStream());
    }
    // Off air, the queue's pushes move the badge.
    service->queuePositionChange.Raise(2);
    // The last case ended offline, so this push has to swap the badges, and the 0 after it has to
    // swap them back.
    EXPECT_EQ(hud->_queuePositionText->Text(), "2 in queue");
    EXPECT_TRUE(hud->_queueBadge->ActiveSelf());
    service->queuePositionChange.Raise(0);
    EXPECT_FALSE(hud->_queueBadge->ActiveSelf());
    EXPECT_TRUE(hud->_disconnectedBadge->ActiveSelf());
}

TEST_F(HostModeHudViewTest, TheSwitchesFlipTheirStateAndColour) {
    Start(true);
    EXPECT_EQ(hud->_chromaKeyButtonImage->Color(), HostModeHudView::Red) << "read from the stream service";
    EXPECT_EQ(hud->_soundButtonImage->Color(), HostModeHudView::White);
    EXPECT_EQ(hud->_pauseButtonImage->Color(), HostModeHudView::White);
    Tap(hud->_soundButton);
    // Pause is hidden while off air; the raised click flips it all the same.
    Tap(hud->_pauseButton);
    Tap(hud->_chromaKeyButton);
    // The two calls carry opposite senses: the first tap sends false for sound and true for pause,
    // yet both buttons turn red.
    EXPECT_THAT(service->calls, ElementsAre("SetAudioActive(false)", "SetStreamPause(true)"));
    // The chroma key goes to the stream service rather than the host-mode one, so its place among
    // the other two calls is not checked.
    EXPECT_THAT(stream->calls, ElementsAre("SetChromaKeyActive(false)"));
    EXPECT_EQ(hud->_soundButtonImage->Color(), HostModeHudView::Red);
    EXPECT_EQ(hud->_pauseButtonImage->Color(), HostModeHudView::Red);
    // This switch moves between red for on and green for off, where sound and pause use red and
    // white.
    EXPECT_EQ(hud->_chromaKeyButtonImage->Color(), HostModeHudView::Green);
    Tap(hud->_soundButton);
    Tap(hud->_pauseButton);
    EXPECT_THAT(service->calls, ElementsAre("SetAudioActive(false)", "SetStreamPause(true)",
                                            "SetAudioActive(true)", "SetStreamPause(false)"));
    EXPECT_EQ(hud->_soundButtonImage->Color(), HostModeHudView::White);
}

TEST_F(HostModeHudViewTest, TheBannerTakesTheNoticesColourAndGrowsInAQuarterSecondAfterTheLastNotice) {
    Start();
    const Engine::Color start = banner->_image->Color();
    const struct {
        Engine::Color sent;
        Engine::Color shown;
    } colours[] = {
        {HostModeNotificationView::Red, banner->_redColor},
        {HostModeNotificationView::Green, banner->_greenColor},
        {HostModeNotificationView::Yellow, banner->_yellowColor},
        // Within the tolerance: the same yellow.
        {Engine::Color(1, 0.92156863f + 1e-6f, 0.015686275f, 1), banner->_yellowColor},
        // Any other colour keeps the background.
        {Engine::Color(0, 0, 1, 1), banner->_yellowColor},
    };
    EXPECT_EQ(start, banner->_greenColor);
    // The order of the rows matters: blue is expected to leave yellow only because a yellow notice
    // came just before it.
    for (const auto& colour : colours) {
        service->showNotification.Raise("notice", colour.sent, 5);
        EXPECT_EQ(banner->_image->Color(), colour.shown);
    }
    // Green is about 0.00003 away from 0.92156863 here, which is too far, while the 0.000001 in
    // the table still counts as the same colour.
    EXPECT_FALSE(
        HostModeNotificationView::SameColor({1, 0.9216f, 0.0157f, 1}, HostModeNotificationView::Yellow));

    // Five notices have been raised but no time has run, so the banner has not begun to grow.
    EXPECT_FLOAT_EQ(BannerScale(), 0);
    service->showNotification.Raise("<b>host-9</b> is streaming now", HostModeNotificationView::Red, 5);
    Run(0.2);
    EXPECT_FLOAT_EQ(BannerScale(), 0) << "waits a quarter of a second";
    // Brings the total to 0.55 s: the quarter second of waiting plus at most 0.3 s of growing.
    Run(0.35);
    EXPECT_FLOAT_EQ(BannerScale(), 1);
    EXPECT_EQ(banner->_text->Text(), "<b>host-9</b> is streaming now");
    Shoot("host-mode-hud-notice");
    // A second notice: the first shrinks away, the second grows in a quarter second later.
    service->showNotification.Raise("You can start a stream now", HostModeNotificationView::Green, 3600);
    // The old notice shrinks during the new one's wait, so by the end of that quarter second it is
    // almost gone.
    Run(0.25);
    EXPECT_LT(BannerScale(), 0.05f);
    Run(0.3);
    EXPECT_FLOAT_EQ(BannerScale(), 1);
    Run(600);
    EXPECT_FLOAT_EQ(BannerScale(), 1) << "up for its hour";
    // The tap on play hides it.
    Tap(hud->_playStopButton);
    // Most of the 3600 s are still left, so only the tap can have put the banner away.
    Run(0.3);
    EXPECT_FLOAT_EQ(BannerScale(), 0);
    // A five-second notice goes by itself.
    banner->TestRed();
    Run(0.55);
    EXPECT_FLOAT_EQ(BannerScale(), 1);
    // 5.85 s after the notice was raised, enough for the wait, the five seconds and the shrinking.
    Run(5.3);
    EXPECT_FLOAT_EQ(BannerScale(), 0);
}

}  // namespace
}  // namespace Tovak::BingoClient
