/*
 * Sets up the scene that room view tests draw on: a canvas with a scaler, a full-size backdrop and
 * labelled room panels, created from back to front in the constructor. Views added later become
 * further children of the same canvas, and Shoot saves the headless screen as a named PNG.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application::Testing {

namespace Kit = Framework::ViewKit;

// A portrait canvas at 1080 x 1920 over a room seen from the host's seat: the room's title, the video of
// the host and the balls called so far; the views under test go on top. Shots go into the build tree.
struct RoomViewsFixture {
    Engine::Testing::SceneFixture f;
    // Takes the world from f, so f must stay declared first.
    Engine::Testing::HeadlessScreen screen{f.world};
    Engine::SceneObject& canvas = f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
    // The canvas's own transform, not owned; null until the constructor body sets it.
    Engine::RectTransform* root = nullptr;

    RoomViewsFixture() {
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::CanvasScaler>();
        // The downcast holds because the canvas was created with a RectTransform as its transform.
        root = &static_cast<Engine::RectTransform&>(canvas.Transform());
        Engine::RectTransform& back = Stretch(canvas, "Backdrop");
        back.Object().AddComponent<Engine::Image>().SetColor(Kit::Palette::Background);
        // Read as top offset and height, the title spans 420 to 510, the video 530 to 1290 and the
        // balls 1320 to 1410, so none overlap.
        Engine::RectTransform& title = Kit::PlaceFromTop(canvas, "Title", {0, 420}, {1000, 90});
        Kit::AddLabel(title, "LUCKY LOUNGE  -  ROUND 14", 54, Kit::Palette::Gold);
        Engine::RectTransform& video = Kit::PlaceFromTop(canvas, "Video", {0, 530}, {1000, 760});
        Kit::AddImage(video, "UI/Panel", Kit::Palette::Panel);
        Engine::RectTransform& host = Kit::Centred(video.Object(), "Host", {600, 120});
        Kit::AddLabel(host, "ON AIR: MIA", 64, Kit::Palette::Soft);
        Engine::RectTransform& balls = Kit::PlaceFromTop(canvas, "Balls", {0, 1320}, {1000, 90});
        Kit::AddLabel(balls, "B 7   I 23   N 42   G 56   O 71", 56, Engine::Color::White());
    }

    static Engine::RectTransform& Stretch(Engine::SceneObject& parent, std::string name) {
        auto& rect = parent.CreateChild<Engine::RectTransform>(std::move(name));
        // Anchors on opposite corners with a zero size delta make the child exactly as large as
        // its parent, and it follows when the parent is resized.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        return rect;
    }

    void Shoot(const std::string& name) {
        const std::filesystem::path folder = ROOM_VIEWS_SCREENSHOTS;
        // Does nothing when the folder already exists, so every shot can call it.
        std::filesystem::create_directories(folder);
        // A failed shot fails the test but lets its remaining checks run.
        EXPECT_TRUE(screen.Shoot(folder / (name + ".png")));
    }
};

}  // namespace Tovak::Application::Testing
