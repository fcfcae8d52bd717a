/*
 * Gives view tests a canvas in a headless world with a hand-stepped clock, an audio fake that
 * records its calls and a fresh preferences file for the analytics counts. The constructor points
 * the analytics' static state at that file and the destructor detaches it, so only one fixture may
 * be alive in a process at a time. Tests place views on the canvas, move time with Pass or
 * RunAtPace, and read the scene, the recorded calls or a screenshot. The two backdrops draw
 * scenery for the views to lie over.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/ui/ViewKit.h"
#include "platform/core/TimeSpan.h"
#include "platform/di/Declarations.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application::Views::Testing {

// A portrait canvas at 1080 x 1920 on a manual clock, for the lobby's screens; shots go into the build
// tree's screenshots/lobby.
struct HudViewsFixture {
    // Declared first because the screen and the canvas are made from its world and scene; members
    // are destroyed in reverse, so it also outlives them.
    Engine::Testing::SceneFixture f;
    Engine::Testing::HeadlessScreen screen{f.world};
    Engine::SceneObject& canvas = f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();

    // The counts of the limited analytics, in a file of this process's own, fresh for each test.
    std::filesystem::path countsFile = FreshFile();
    // Must stay below countsFile: members are initialised in the order of declaration, and this
    // one reads the path.
    Engine::PreferencesStore counts{countsFile};

    HudViewsFixture() {
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::CanvasScaler>();
        Framework::AnalyticsEvent::UsePreferences(&counts);
    }
    ~HudViewsFixture() {
        // Detached before counts is destroyed, which happens after this body; a pointer left
        // behind would dangle into the next test.
        Framework::AnalyticsEvent::UsePreferences(nullptr);
        std::filesystem::remove_all(countsFile.parent_path());
    }

    // Whether a one-line text keeps inside its rectangle's width.
    static bool FitsItsWidth(const Engine::AText& text) {
        // A text without a rectangle counts as not fitting, so a missing part fails the check.
        const Engine::RectTransform* rect = text.GetRectTransform();
        return rect != nullptr && text.PreferredWidth() <= rect->Rect().width;
    }

    // Static, since it runs in a member initialiser before the fixture is complete. The process id
    // keeps test processes running side by side apart: process 4321 uses the folder
    // lobby-views-4321. Fixtures of one process share that folder, so it is emptied first. The
    // file itself is not created here.
    static std::filesystem::path FreshFile() {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("lobby-views-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder / "preferences.json";
    }

    // What the lobby shows under its bar: the rooms' heading and two room cards with their balls.
    void LobbyBackdrop() {
        namespace Kit = Framework::ViewKit;
        // RoomBackdrop finds this panel by its name to hide it, so the two names must agree.
        Engine::RectTransform& lobby = Kit::PlaceFromTop(canvas, "GRP_Lobby", {0, 0}, {1080, 1920});
        lobby.Object().AddComponent<Engine::Image>().SetColor(Kit::Palette::Background);
        Kit::AddLabel(Kit::PlaceFromTop(lobby.Object(), "TMP_Rooms", {0, 300}, {1000, 80}), "LIVE ROOMS", 60,
                      Kit::Palette::Gold);
        const char* names[] = {"LUCKY LOUNGE", "NIGHT OWLS"};
        for (int card = 0; card < 2; ++card) {
            // Cards are 580 high with tops at 420 and 1060, which leaves 60 between them and ends
            // the second at 1640 of 1920.
            Engine::RectTransform& rect =
                Kit::PlaceFromTop(lobby.Object(), std::string("Room") + std::to_string(card),
                                  {0, 420.0f + 640.0f * card}, {880, 580});
            Kit::AddImage(rect, "UI/Panel", card == 0 ? Kit::Palette::Purple : Kit::Palette::Teal);
            Kit::AddLabel(Kit::PlaceFromTop(rect.Object(), "TMP_Name", {0, 40}, {800, 80}), names[card], 56,
                          Engine::Color::White());
            Kit::AddLabel(Kit::PlaceFromTop(rect.Object(), "TMP_Host", {0, 130}, {800, 60}),
                          card == 0 ? "LIVE NOW WITH MIA" : "NEXT SHOW AT 8:30 PM", 38, Kit::Palette::Soft,
                          Engine::FontStyle::Normal);
            for (int ball = 0; ball < 4; ++ball) {
                // Offsets of -270, -90, 90 and 270 centre the four discs on the card, with 30
                // between neighbours.
                Engine::RectTransform& disc = Kit::PlaceFromTop(rect.Object(), "Ball" + std::to_string(ball),
                                                                {-270.0f + 180.0f * ball, 250}, {150, 150});
                // The first card shows 5, 22, 39 and 56, the second 6, 23, 40 and 57.
                Kit::AddImage(disc, Engine::DrawnSprites::Ball(5 + 17 * ball + card), Engine::Color::White(),
                              Engine::ImageType::Simple);
            }
            Kit::AddImage(Kit::PlaceFromTop(rect.Object(), "BTN_Play", {0, 440}, {420, 100}), "UI/Button",
                          Kit::Palette::Green);
            Kit::AddLabel(Kit::PlaceFromTop(rect.Object(), "TMP_Play", {0, 450}, {420, 80}), "PLAY", 52,
                          Engine::Color::White());
        }
    }

    // What a room shows, in place of the lobby: a bingo card of 25 numbers over the room's own background,
    // under every view built.
    void RoomBackdrop() {
        namespace Kit = Framework::ViewKit;
        // Null when LobbyBackdrop was not called, and then there is nothing to hide.
        if (Engine::SceneObject* lobby = canvas.Find("GRP_Lobby")) {
            lobby->SetActive(false);
        }
        Engine::RectTransform& room = Kit::PlaceFromTop(canvas, "Room", {0, 0}, {1080, 1920});
        // Siblings draw in order, so the room moves to the front of the list to lie beneath views
        // added before it.
        room.Object().SetAsFirstSibling();
        room.Object().AddComponent<Engine::Image>().SetColor(Engine::Color::FromBytes(0x1B, 0x3A, 0x5C));
        Kit::AddLabel(Kit::PlaceFromTop(room.Object(), "TMP_Round", {0, 300}, {1000, 70}),
                      "ROUND 14  -  BALL 23", 48, Kit::Palette::Gold);
        Engine::RectTransform& card = Kit::PlaceFromTop(room.Object(), "Card", {0, 420}, {900, 1000});
        Kit::AddImage(card, "UI/Panel", Kit::Palette::Cell);
        const char* letters = "BINGO";
        for (int column = 0; column < 5; ++column) {
            Kit::AddLabel(Kit::PlaceFromTop(card.Object(), std::string("TMP_") + letters[column],
                                            {-360.0f + 180.0f * column, 30}, {160, 80}),
                          std::string(1, letters[column]), 64, Kit::Palette::Purple);
            for (int row = 0; row < 5; ++row) {
                // Each column keeps to its own 15 numbers: 1 to 15 in the first, 61 to 75 in the
                // last. As 7 and 15 share no factor, the rows of a column never repeat, which also
                // keeps the cell names unique. The first column reads 1, 8, 15, 7, 14.
                const int number = 1 + column * 15 + (row * 7 + column * 3) % 15;
                Engine::RectTransform& cell =
                    Kit::PlaceFromTop(card.Object(), "Cell" + std::to_string(number),
                                      {-360.0f + 180.0f * column, 130.0f + 170.0f * row}, {160, 150});
                // Marks the diagonals where row and column add up to 0, 3 or 6, which is 8 of the
                // 25 cells.
                const bool daubed = (row + column) % 3 == 0;
                Kit::AddImage(cell, "UI/Panel", daubed ? Kit::Palette::Pink : Engine::Color::White());
                Kit::AddLabel(cell, std::to_string(number), 56,
                              daubed ? Engine::Color::White() : Kit::Palette::Ink);
            }
        }
    }

    // The driver chooses the frame lengths here; use RunAtPace where they matter.
    void Pass(double seconds) { f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    // Frames of the lengths given, in seconds: the pace an animation is run at (a slow frame at start-up may
    // pass the end of a clip without drawing it).
    struct FramePace {
        const char* name;
        std::vector<double> frames;
    };
    void RunAtPace(const FramePace& pace) {
        // One step for each entry: 0.5 and 0.02 make one long frame and one short one, 0.52 s in
        // all.
        for (double frame : pace.frames) {
            f.driver.Step(Core::TimeSpan::FromSeconds(frame));
        }
    }
    // The audio service as a view's base takes it.
    Di::Optional<Framework::IAudioService> Audio() const {
        // Converted to the interface pointer first, because a return makes only one user-defined
        // conversion by itself. The view shares this same fake, so its sounds appear in
        // audio->calls.
        return std::shared_ptr<Framework::IAudioService>(audio);
    }
    // The tap sounds played so far.
    int Taps() const {
        int taps = 0;
        for (const std::string& call : audio->calls) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test; whatever follows ButtonTap in the call is ignored.
            taps += call.rfind("PlaySound(ButtonTap", 0) == 0 ? 1 : 0;
        }
        return taps;
    }

    void Shoot(const std::string& name) {
        // A failed shot marks the test as failed but lets it run on. The name comes without its
        // extension.
        EXPECT_TRUE(screen.Shoot(Engine::Testing::ScreenshotFolder("lobby") / (name + ".png")));
    }
};

}  // namespace Tovak::Application::Views::Testing
