// A small scene drawn headless and compared with its committed picture, tests/data/Render/SmallScene.png.
//
// The frames match when at most MaximumDifferingShare of the pixels differ by more than ChannelTolerance on
// some channel (font rasterising and rounding may move a few edge pixels between library versions). When
// the scene or the renderer changes on purpose, look at the new picture and write it over the reference:
//
//   VANDREL_UPDATE_RENDER_REFERENCE=1 build/ci/platform/engine/engine_tests --gtest_filter='RenderReference*'
//
// The test then writes the frame into the source tree (and passes); commit the picture with the change. A
// failing comparison leaves the frame it drew beside the test's temporary files, named in the failure.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/graphics/ImageCodec.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/storage/Files.h"
#include "platform/engine/testing/RenderTesting.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/WorldText.h"

namespace Tovak::Engine {
namespace {

using Testing::RenderFixture;
using Testing::UiFixture;

constexpr int ChannelTolerance = 24;
constexpr double MaximumDifferingShare = 0.005;

const std::filesystem::path Reference =
    std::filesystem::path(VANDREL_ENGINE_TEST_DATA) / "Render" / "SmallScene.png";

// The scene: a camera's background with a world sprite and world text, and over it a canvas with a sliced
// panel, rich text, a radial fill, a faded group and a row of balls.
void BuildScene(RenderFixture& f) {
    Camera& camera = f.AddCamera(Color::FromBytes(36, 16, 74));
    camera.SetOrthographicSize(9.6f);
    auto& disc = f.scene.CreateObject("Disc").AddComponent<SpriteRenderer>();
    disc.SetSprite(DrawnSprites::Find("UI/Circle"));
    disc.SetColor(Color::FromBytes(0x43, 0xA0, 0x47));
    disc.GetTransform().SetPosition({-3, -6.5f, 0});
    disc.GetTransform().SetLocalScale({2, 2, 1});
    auto& worldText = f.scene.CreateObject("WorldText").AddComponent<WorldText>();
    worldText.SetText("<b>world</b>");
    worldText.SetFontSize(10);
    worldText.SetAlignment(TextAlignment::Center);
    worldText.GetTransform().SetPosition({2.5f, -6.5f, 0});

    RectTransform& panel =
        UiFixture::AddRect(f.canvasObject, "Panel", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -80}, {960, 700});
    auto& panelImage = panel.Object().AddComponent<Image>();
    panelImage.SetSprite(DrawnSprites::Find("UI/Panel"));
    panelImage.SetType(ImageType::Sliced);
    panelImage.SetColor(Color::FromBytes(0x3A, 0x21, 0x6E));

    RectTransform& title =
        UiFixture::AddRect(panel.Object(), "TMP_Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-60, 140});
    auto& titleLabel = title.Object().AddComponent<Label>();
    titleLabel.SetText("<uppercase><b>Bingo</b></uppercase> <i>night</i>");
    titleLabel.SetFontSize(110);
    titleLabel.SetAlignment(TextAlignment::Center);
    titleLabel.SetColor(Color::FromBytes(0xFF, 0xD5, 0x4F));

    RectTransform& body =
        UiFixture::AddRect(panel.Object(), "TMP_Body", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -40}, {-80, -300});
    auto& bodyLabel = body.Object().AddComponent<Label>();
    bodyLabel.SetText("Win <color=#E53935>1,000</color> coins<sup>x2</sup>\n<size=60%>on every card</size>");
    bodyLabel.SetFontSize(72);
    bodyLabel.SetAlignment(TextAlignment::Center);

    RectTransform& dial =
        UiFixture::AddRect(f.canvasObject, "IMG_Dial", {0, 0}, {0, 0}, {0.5f, 0.5f}, {260, 820}, {300, 300});
    auto& dialImage = dial.Object().AddComponent<Image>();
    dialImage.SetSprite(DrawnSprites::Find("UI/Circle"));
    dialImage.SetType(ImageType::Filled);
    dialImage.SetFillMethod(FillMethod::Radial360);
    dialImage.SetFillOrigin(2);
    dialImage.SetFillAmount(0.7f);
    dialImage.SetColor(Color::FromBytes(0xFB, 0x8C, 0x00));

    RectTransform& faded =
        UiFixture::AddRect(f.canvasObject, "GRP_Faded", {0, 0}, {0, 0}, {0.5f, 0.5f}, {780, 820}, {360, 300});
    faded.Object().AddComponent<CanvasGroup>().SetAlpha(0.4f);
    auto& fadedImage = faded.Object().AddComponent<Image>();
    fadedImage.SetSprite(DrawnSprites::Find("UI/Button"));
    fadedImage.SetType(ImageType::Sliced);

    for (int index = 0; index < 5; ++index) {
        const int number = 5 + 15 * index;
        RectTransform& ball =
            UiFixture::AddRect(f.canvasObject, "Ball", {0, 0}, {0, 0}, {0.5f, 0.5f},
                               {140.0f + 200.0f * static_cast<float>(index), 540}, {170, 170});
        ball.Object().AddComponent<Image>().SetSprite(DrawnSprites::Ball(number));
    }
}

struct Comparison {
    std::size_t differing = 0;
    int largest = 0;
    double share = 0;
};

// Pixels (rows of RGBA) against the reference's, by their red, green and blue.
Comparison Compare(const std::vector<std::uint8_t>& drawn, const std::vector<std::uint8_t>& expected) {
    Comparison result;
    const std::size_t pixels = std::min(drawn.size(), expected.size()) / 4;
    for (std::size_t pixel = 0; pixel < pixels; ++pixel) {
        int difference = 0;
        for (std::size_t channel = 0; channel < 3; ++channel) {
            difference = std::max(difference, std::abs(static_cast<int>(drawn[pixel * 4 + channel]) -
                                                       static_cast<int>(expected[pixel * 4 + channel])));
        }
        result.largest = std::max(result.largest, difference);
        result.differing += difference > ChannelTolerance ? 1 : 0;
    }
    result.share = pixels == 0 ? 1 : static_cast<double>(result.differing) / static_cast<double>(pixels);
    return result;
}

bool Updating() {
    const char* update = std::getenv("VANDREL_UPDATE_RENDER_REFERENCE");
    return update != nullptr && *update != '\0';
}

TEST(RenderReferenceTests, TheSmallSceneLooksAsItsReferencePicture) {
    RenderFixture f;
    BuildScene(f);
    f.driver.StepFrames(3);
    f.Draw();
    const int width = f.target->PixelWidth();
    const int height = f.target->PixelHeight();
    if (Updating()) {
        std::filesystem::create_directories(Reference.parent_path());
        Files::WriteAllBytes(Reference, ImageCodec::EncodePng(width, height, f.pixels));
        GTEST_SUCCEED() << "wrote " << Reference;
        return;
    }

    ASSERT_TRUE(Files::FileExists(Reference)) << Reference;
    const ImageCodec::DecodeResult decoded = ImageCodec::Decode(Files::ReadAllBytes(Reference));
    ASSERT_TRUE(decoded.picture.has_value()) << decoded.error;
    ASSERT_EQ(decoded.picture->width, width);
    ASSERT_EQ(decoded.picture->height, height);
    const Comparison comparison = Compare(f.pixels, decoded.picture->rgba);
    if (comparison.share > MaximumDifferingShare) {
        const std::filesystem::path drawn = std::filesystem::temp_directory_path() / "SmallScene.drawn.png";
        Files::WriteAllBytes(drawn, ImageCodec::EncodePng(width, height, f.pixels));
        ADD_FAILURE() << comparison.differing << " pixels (" << comparison.share * 100
                      << "%) differ by more than " << ChannelTolerance << " (the largest difference is "
                      << comparison.largest << "); the frame drawn is " << drawn;
    }
}

// A frame without one of the balls fails: the comparison is not blind to a small change.
TEST(RenderReferenceTests, AMissingBallFailsTheComparison) {
    if (Updating()) {
        GTEST_SKIP() << "the reference is being written";
    }
    RenderFixture f;
    BuildScene(f);
    f.canvasObject.Find("Ball")->SetActive(false);
    f.driver.StepFrames(3);
    f.Draw();
    const ImageCodec::DecodeResult decoded = ImageCodec::Decode(Files::ReadAllBytes(Reference));
    ASSERT_TRUE(decoded.picture.has_value()) << decoded.error;
    EXPECT_GT(Compare(f.pixels, decoded.picture->rgba).share, MaximumDifferingShare);
}

}  // namespace
}  // namespace Tovak::Engine
