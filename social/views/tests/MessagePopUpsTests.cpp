// The operators' message pop-up and the host's video pop-up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "framework/Config.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/native/testing/FakeUrlOpener.h"
#include "social/views/messages/HostCameoPopUpView.h"
#include "social/views/messages/MessagePopUpTemplates.h"
#include "social/views/messages/PlayerMessagePopUpView.h"
#include "social/views/tests/SocialViewsFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace MessageTemplates = Views::MessagePopUpTemplates;

// Inside MessagesFixture the method of the same name hides this path; in the tests the bare name
// is the clip and x.Cameo() opens the pop-up. This clip is portrait, the next one landscape.
const std::filesystem::path Cameo = std::filesystem::path(VANDREL_ASSETS_DIR) / "Video/Breaks/HostCameo.mp4";
const std::filesystem::path Landscape = std::filesystem::path(VANDREL_TEST_CLIPS_DIR) / "RedGreenBlue.mp4";

// Hands out the clip named by the test for any address, or fails.
class TestClips final : public IVideoClipCache {
public:
    // The address is noted before the outcome is chosen, so failed requests are listed too. An
    // empty path is the signal to fail, and the failure travels through the observable instead of
    // being thrown at the caller.
    Rx::Observable<std::filesystem::path> Fetch(const std::string& address) override {
        asked.push_back(address);
        if (clip.empty()) {
            return Rx::Observable<>::Throw<std::filesystem::path>(
                std::make_exception_ptr(std::runtime_error("no clip")));
        }
        return Rx::Observable<>::Return(clip);
    }
    // Read at the time of the request, so a test must change it before it opens the pop-up.
    std::filesystem::path clip = Cameo;
    std::vector<std::string> asked;
};

struct MessagesFixture : SocialViewsFixture {
    std::shared_ptr<Native::FakeUrlOpener> urls = std::make_shared<Native::FakeUrlOpener>();
    std::shared_ptr<TestClips> clips = std::make_shared<TestClips>();

    MessagesFixture() {
        context->Container().Bind<Native::IUrlOpener>().FromInstance(
            std::static_pointer_cast<Native::IUrlOpener>(urls));
        context->Container().Bind<IVideoClipCache>().FromInstance(
            std::static_pointer_cast<IVideoClipCache>(clips));
    }

    // Leaves the picture, the contact button and the video unset, so a test turns on just what it
    // checks. Static, so a record can be made in the same expression that passes it to Show.
    static Api::PlayerMessageData Record(Api::PlayerMessageType type) {
        Api::PlayerMessageData record;
        record.set_id("m1");
        record.set_type(type);
        record.set_title("We are here for you");
        record.set_message(
            "If gambling stops being fun, talk to someone today. Help is free and confidential.");
        return record;
    }
    template <class View>
    View& Show(std::shared_ptr<Engine::SceneTemplate> source, const Api::PlayerMessageData& record) {
        // The record goes in before Open, so the pop-up has its content when it appears; the frame
        // after it lets the layout follow. The view is returned open and running.
        auto& view = Instantiate<View>(source);
        view.SetData(record);
        view.Open();
        f.driver.Step();
        return view;
    }
    Views::HostCameoPopUpView& Cameo(bool hideClose = false) {
        Api::PlayerMessageData record = Record(Api::player_message_host_cameo);
        record.set_title("A message from Ivy");
        record.set_message("Ivy recorded a message just for you!");
        // The address is only recorded and compared: TestClips answers any address with a local
        // file, so nothing is downloaded.
        record.set_video_url("https://127.0.0.1/clips/HostCameo.mp4");
        record.set_hide_close_button(hideClose);
        auto& view = Show<Views::HostCameoPopUpView>(MessageTemplates::BuildHostCameoPopUp(), record);
        // Attached after the first frame, so only later consumption is counted. The callback
        // writes to this fixture, which must therefore outlive the view's use of it.
        view.SetDoOnConsumeVideo([this] { ++consumed; });
        return view;
    }
    // Frames until the clip is prepared (or failed).
    void Prepare(Views::HostCameoPopUpView& view) {
        // The loader goes away both when the clip is ready and when it has failed, so this suits
        // either outcome. A clip that settles in neither way within 600 frames fails the test
        // instead of hanging it.
        EXPECT_TRUE(f.driver.RunUntil([&view] { return !view._loader->ActiveSelf(); }, 600));
    }
    // Keeps the order and any repeats, so comparing the result with a list of one line also proves
    // that nothing was reported twice.
    std::vector<std::string> Seen() const {
        std::vector<std::string> seen;
        for (const std::string& event : Analytics()) {
            if (event.starts_with("cameo_message_seen")) {
                seen.push_back(event);
            }
        }
        return seen;
    }
    int consumed = 0;
};

TEST(PlayerMessagePopUp, AnEmergencyShowsTheHotlinesAndEachOpensItsLinkAndCloses) {
    for (const bool national : {true, false}) {
        SCOPED_TRACE(national);
        MessagesFixture x;
        auto& view =
            x.Show<Views::PlayerMessagePopUpView>(MessageTemplates::BuildPlayerMessagePopUp(),
                                                  MessagesFixture::Record(Api::player_message_emergency));
        int closed = 0;
        // Counts the calls, so a pop-up that told its owner twice about one closing would be
        // caught.
        view.SetDoOnClose([&closed] { ++closed; });
        EXPECT_TRUE(view._emergencyButtons->ActiveSelf());
        EXPECT_TRUE(view._closeButtonX->Object().ActiveSelf());
        EXPECT_FALSE(view._defaultButtons->ActiveSelf());
        if (national) {
            x.Run(1);
            x.Shoot("player-message-emergency");
        }
        (national ? view._nationalHotlineButton : view._localHotlineButton)->OnClick().Raise();
        // The links are the build's settings; a build without them opens nothing.
        const std::string& link =
            national ? Framework::Config::NationalSafeLineLink : Framework::Config::LocalSafeLineLink;
        EXPECT_EQ(x.urls->Opened(),
                  link.empty() ? std::vector<std::string>{} : std::vector<std::string>{link});
        // Closing does not hang on the link: where the setting is empty, nothing opens but the
        // pop-up still closes and reports it once.
        EXPECT_TRUE(view.IsClosed());
        EXPECT_EQ(closed, 1);
    }
}

TEST(PlayerMessagePopUp, ContactUsShowsOnlyWhenAskedAndThePictureKeepsItsProportions) {
    MessagesFixture x;
    Api::PlayerMessageData record = MessagesFixture::Record(Api::player_message_goods_giveaway);
    record.set_title("You won!");
    record.set_message("You won a <b>Corvel Bingo</b> T-shirt! Contact us to claim it.");
    record.set_show_contact_us(true);
    record.set_image_url("https://img.example/shirt.png");
    auto& view = x.Show<Views::PlayerMessagePopUpView>(MessageTemplates::BuildPlayerMessagePopUp(), record);
    EXPECT_TRUE(view._confirmButton->Object().ActiveSelf());
    EXPECT_FALSE(view._emergencyButtons->ActiveSelf());
    EXPECT_TRUE(view._image->Object().ActiveSelf());
    // One frame after opening, the picture is already in and the loader gone.
    EXPECT_FALSE(view._loader->ActiveSelf());
    // The drawn ball is square: its height follows its width.
    const Engine::Vector2 size = view._image->Object().TransformAs<Engine::RectTransform>().SizeDelta();
    EXPECT_FLOAT_EQ(size.y, size.x);
    x.Run(1);
    x.Shoot("player-message");

    record.set_show_contact_us(false);
    record.clear_image_url();
    // A second pop-up from the same record, now without the button and the address, shows that
    // both parts are hidden when they are not asked for.
    auto& plain = x.Show<Views::PlayerMessagePopUpView>(MessageTemplates::BuildPlayerMessagePopUp(), record);
    EXPECT_FALSE(plain._confirmButton->Object().ActiveSelf());
    EXPECT_FALSE(plain._image->Object().ActiveSelf());
}

// The panel fits what it shows: its bottom stands a margin under the last thing shown, whatever the message.
TEST(PlayerMessagePopUp, ThePanelFitsItsTitleTextPictureAndTheButtonsShown) {
    // An empty `shot` means that no screenshot is taken for the case.
    struct Case {
        const char* name;
        Api::PlayerMessageType type;
        bool picture;
        bool contactUs;
        const char* shot;
    };
    for (const Case& c :
         {Case{"text only", Api::player_message_direct, false, false, "player-message-text-only"},
          Case{"contact us", Api::player_message_direct, false, true, ""},
          Case{"picture", Api::player_message_goods_giveaway, true, true, ""},
          Case{"emergency", Api::player_message_emergency, false, false, ""}}) {
        SCOPED_TRACE(c.name);
        MessagesFixture x;
        Api::PlayerMessageData record = MessagesFixture::Record(c.type);
        record.set_title("Welcome back");
        record.set_show_contact_us(c.contactUs);
        if (c.picture) {
            record.set_image_url("https://img.example/shirt.png");
        }
        auto& view =
            x.Show<Views::PlayerMessagePopUpView>(MessageTemplates::BuildPlayerMessagePopUp(), record);
        x.Run(1);
        // Corner 0 is the bottom left and world y grows upwards, so a smaller value is lower on
        // the screen.
        const auto bottom = [](Engine::SceneObject& shown) {
            return shown.TransformAs<Engine::RectTransform>().WorldCorners()[0].y;
        };
        // Starts from the panel's top edge, corner 1, so whatever is shown below it brings the
        // value down.
        float lowest = view._panel->TransformAs<Engine::RectTransform>().WorldCorners()[1].y;
        for (Engine::SceneObject* shown :
             {&view._description->Object(), &view._image->Object(), &view._confirmButton->Object(),
              &view._localHotlineButton->Object(), &view._closeButtonX->Object()}) {
            // A button can be active itself while the group around it is hidden. Asking for the
            // whole hierarchy leaves such buttons out, which would otherwise pull the lowest point
            // down to something the player does not see.
            if (shown->ActiveInHierarchy()) {
                lowest = std::min(lowest, bottom(*shown));
            }
        }
        // With the last thing shown ending at y 240 and the panel at 180, the margin is 60, inside
        // the allowed 30 to 90.
        const float margin = lowest - bottom(*view._panel);
        EXPECT_GE(margin, 30) << "the last thing shown reaches the panel's edge";
        EXPECT_LE(margin, 90) << "the panel runs on empty under what it shows";
        if (*c.shot != 0) {
            x.Shoot(c.shot);
        }
    }
}

TEST(HostCameoPopUp, APortraitClipStandsAt900By1600AndALandscapeOneIsTurned) {
    struct Case {
        bool portrait;
        Engine::Vector2 size;
        float angle;
    };
    // The landscape picture is laid out 1600 by 900 and turned a quarter, so it covers the same
    // upright 900 by 1600 on the screen as the portrait one.
    for (const Case& c : {Case{true, {900, 1600}, 0}, Case{false, {1600, 900}, -90}}) {
        SCOPED_TRACE(c.portrait);
        MessagesFixture x;
        x.clips->clip = c.portrait ? Cameo : Landscape;
        Views::HostCameoPopUpView& view = x.Cameo();
        x.Prepare(view);
        auto& rect = view._rawImage->Object().TransformAs<Engine::RectTransform>();
        EXPECT_EQ(rect.SizeDelta().x, c.size.x);
        EXPECT_EQ(rect.SizeDelta().y, c.size.y);
        const float z = rect.LocalEulerAngles().z;
        // The engine may give the angle as 270 instead of -90; taking 360 from values above 180
        // brings both to the same number.
        EXPECT_NEAR(z > 180 ? z - 360 : z, c.angle, 0.01);
        // A prepared clip waits on its still for the player and does not start by itself.
        EXPECT_TRUE(view._pauseUI->ActiveSelf());
        // One entry means the clip was fetched a single time for the pop-up.
        EXPECT_THAT(x.clips->asked, ElementsAre("https://127.0.0.1/clips/HostCameo.mp4"));
        if (c.portrait) {
            view.Play();
            x.Run(1.5);
            x.Shoot("host-cameo");
        }
    }
}

TEST(HostCameoPopUp, WhatIsReportedOnCloseAndTheVideoIsConsumedOnce) {
    struct Case {
        // `act` is what the player does between the clip being ready and the pop-up closing; the
        // closing itself is the same for all cases.
        std::string name;
        std::function<void(MessagesFixture&, Views::HostCameoPopUpView&)> act;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {"closed before playing",
         [](MessagesFixture&, Views::HostCameoPopUpView&) {},
         {"cameo_message_seen, [[status: closed]]"}},
        {"played, stopped and played again",
         [](MessagesFixture& x, Views::HostCameoPopUpView& view) {
             // Stopping brings the loader back into play, so the clip is prepared again before the
             // second Play. Consumption is checked here as well, before closing, to show that
             // playing is what counted it and that the replay added nothing.
             view.Play();
             x.Run(1);
             view.Stop();
             x.Prepare(view);
             view.Play();
             EXPECT_EQ(x.consumed, 1);
         },
         {"cameo_message_seen, [[status: partially_watched]]"}},
        {"watched to the end",
         [](MessagesFixture& x, Views::HostCameoPopUpView& view) {
             view.Play();
             // Waits for the report itself, which comes when the clip ends and not on closing. The
             // limit of 2000 frames keeps a clip that does not end from blocking the test.
             x.f.driver.RunUntil([&x] { return !x.Seen().empty(); }, 2000);
             x.Prepare(view);
         },
         {"cameo_message_seen, [[status: fully_watched]]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessagesFixture x;
        Views::HostCameoPopUpView& view = x.Cameo();
        x.Prepare(view);
        c.act(x, view);
        view.Close();
        // One line per case: closing after a full watch adds no second report, and a replay cut
        // short by closing does not repeat the first.
        EXPECT_EQ(x.Seen(), c.seen);
        // Holds for the first case too, where closing without playing consumes the video.
        EXPECT_EQ(x.consumed, 1);
    }
}

TEST(HostCameoPopUp, PlayRunsTheWholeSixSecondClipThenGoesBackToTheStill) {
    MessagesFixture x;
    Views::HostCameoPopUpView& view = x.Cameo(true);
    x.Prepare(view);
    // The times below are chosen for a six second clip, so the test stops here if the file has
    // another length.
    ASSERT_NEAR(view._videoPlayer->Duration(), 6.0, 0.05);
    view.Play();
    // Half a second short of the end: still playing, with the player's time in step with the
    // frames run.
    x.Run(5.5);
    EXPECT_TRUE(x.Seen().empty()) << "no end before the clip's length";
    EXPECT_TRUE(view.IsPlaying());
    EXPECT_NEAR(view._videoPlayer->Time(), 5.5, 0.1);
    EXPECT_TRUE(view._stopButton->Object().ActiveSelf());

    // 5.5 + 1 = 6.5 seconds, past the end, so the clip must have finished by itself and gone back
    // to time 0.
    x.Run(1);
    EXPECT_EQ(x.Seen(), (std::vector<std::string>{"cameo_message_seen, [[status: fully_watched]]"}));
    EXPECT_FALSE(view.IsPlaying());
    EXPECT_TRUE(view._playButton->Object().ActiveSelf()) << "the end shows PLAY over the first picture";
    EXPECT_EQ(view._videoPlayer->Time(), 0);
}

TEST(HostCameoPopUp, AHiddenCloseButtonShowsOnPlayOrWhenTheVideoFails) {
    MessagesFixture x;
    Views::HostCameoPopUpView& view = x.Cameo(true);
    EXPECT_FALSE(view._closeButtonUI->ActiveSelf());
    // Preparing alone does not bring the button back; it is Play that lets the player leave.
    x.Prepare(view);
    view.Play();
    EXPECT_TRUE(view._closeButtonUI->ActiveSelf());

    MessagesFixture failing;
    // Cleared before the pop-up is opened, because the clip is asked for while it opens. The
    // failure must show the close button without a Play, or the player would be held in a pop-up
    // with no video.
    failing.clips->clip.clear();
    Views::HostCameoPopUpView& broken = failing.Cameo(true);
    failing.Prepare(broken);
    EXPECT_TRUE(broken._errorUI->ActiveSelf());
    EXPECT_TRUE(broken._closeButtonUI->ActiveSelf());
    EXPECT_TRUE(broken._playButton->Object().ActiveSelf());
}

}  // namespace
}  // namespace Tovak::Application::Testing
