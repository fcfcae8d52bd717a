/*
 * Checks what a shining sprite writes to its material, which material that is, and what the shader
 * then draws. The first two tests read the properties back, and the last one renders a frame and
 * reads its pixels. Objects are created inactive, given their fields and then activated, because
 * the controller writes to the material when it is enabled; a later change of a field reaches it
 * through OnAnimationApplied.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/graphics/Material.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/testing/AuditedScreenshot.h"
#include "platform/engine/testing/RenderTesting.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "slots/engine/SpriteShineFXController.h"

namespace Tovak::SlotClient {
namespace {

std::shared_ptr<Engine::Sprite> AtlasSprite(bool packed) {
    return std::make_shared<Engine::Sprite>(Engine::Texture::Create(1024, 512, "Atlas"),
                                            Engine::Rect(256, 0, 256, 128), Engine::Vector2(0.5f, 0.5f),
                                            100.0f, Engine::Vector4(), "Cherry", packed);
}

struct ShineFixture {
    // A shining sprite, made inactive so that the test sets its fields before it is enabled.
    SpriteShineFXController& Add(const char* name, std::shared_ptr<Engine::Sprite> sprite,
                                 std::shared_ptr<Engine::Material> shared) {
        Engine::SceneObject& object = scene.scene.CreateObject(name);
        object.SetActive(false);
        auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
        renderer.SetSprite(std::move(sprite));
        renderer.SetSharedMaterial(std::move(shared));
        return object.AddComponent<SpriteShineFXController>();
    }
    // Reads the material back from the renderer, as the controller may have replaced the one given
    // to Add.
    static std::shared_ptr<Engine::Material> MaterialOf(SpriteShineFXController& shine) {
        return shine.Object().GetComponent<Engine::SpriteRenderer>()->SharedMaterial();
    }

    Engine::Testing::SceneFixture scene;
    std::shared_ptr<Engine::Material> shared = std::make_shared<Engine::Material>("Sprites/Shine", "Shared");
};

TEST(SpriteShineFXControllerTest, TellsTheShaderWhereThePackedSpriteLiesAndTheDirectionInRadians) {
    struct Case {
        bool packed;
        Engine::Vector4 rect;
    };
    // AtlasRect holds the lower left and upper right corners, not a corner and a size: 0.5 is the
    // right edge, while the width would be 0.25. An unpacked sprite reports the full 0 to 1 range
    // although its rectangle is the same.
    for (const Case& c : {Case{true, {0.25f, 0, 0.5f, 0.25f}}, Case{false, {0, 0, 1, 1}}}) {
        SCOPED_TRACE(c.packed);
        ShineFixture f;
        SpriteShineFXController& shine = f.Add("Cherry", AtlasSprite(c.packed), f.shared);
        shine.shineDirection = 90;
        shine.shineColor = Engine::Color(1, 0.5f, 0, 1);
        shine.headLength = 0.3f;
        shine.Object().SetActive(true);
        const Engine::Material& material = *f.shared;
        const Engine::Vector4 rect = material.GetVector("AtlasRect");
        EXPECT_FLOAT_EQ(rect.x, c.rect.x);
        EXPECT_FLOAT_EQ(rect.y, c.rect.y);
        EXPECT_FLOAT_EQ(rect.z, c.rect.z);
        EXPECT_FLOAT_EQ(rect.w, c.rect.w);
        // The field is in degrees and the shader's value in radians: 90 * pi / 180 = 1.5708.
        EXPECT_NEAR(material.GetFloat("ShineDirection"), 1.5708f, 1e-4);
        EXPECT_EQ(material.GetColor("ShineColor"), Engine::Color(1, 0.5f, 0, 1));
        EXPECT_FLOAT_EQ(material.GetFloat("HeadLength"), 0.3f);
        // Neither the origin nor the falloff was set above, so their defaults must reach the
        // shader as well.
        EXPECT_FLOAT_EQ(material.GetFloat("ShineOrigin"), 0.5f);
        EXPECT_FLOAT_EQ(material.GetFloat("TailFalloff"), 1);

        // An animation moves the band; the material follows when it says so.
        shine.shineOffset = 0.75f;
        EXPECT_FLOAT_EQ(material.GetFloat("ShineOffset"), 0);
        shine.OnAnimationApplied();
        EXPECT_FLOAT_EQ(material.GetFloat("ShineOffset"), 0.75f);
    }
}

TEST(SpriteShineFXControllerTest, ShinesOnItsOwnWithATemplateMaterialAndTogetherWithout) {
    ShineFixture f;
    auto templateMaterial = std::make_shared<Engine::Material>("Sprites/Shine", "Template");
    SpriteShineFXController& first = f.Add("First", AtlasSprite(true), f.shared);
    SpriteShineFXController& second = f.Add("Second", AtlasSprite(true), f.shared);
    first.defaultMaterial = templateMaterial;
    second.defaultMaterial = templateMaterial;
    first.shineOffset = 0.25f;
    second.shineOffset = 0.5f;
    first.Object().SetActive(true);
    second.Object().SetActive(true);
    // With a template each sprite draws with a copy of its own, so the two offsets do not
    // overwrite each other.
    EXPECT_NE(ShineFixture::MaterialOf(first), ShineFixture::MaterialOf(second));
    EXPECT_NE(ShineFixture::MaterialOf(first), templateMaterial);
    EXPECT_FLOAT_EQ(ShineFixture::MaterialOf(first)->GetFloat("ShineOffset"), 0.25f);
    EXPECT_FLOAT_EQ(ShineFixture::MaterialOf(second)->GetFloat("ShineOffset"), 0.5f);
    // A write to the template or to the material given at first would carry over to other sprites
    // that use it.
    EXPECT_FALSE(templateMaterial->HasProperty("ShineOffset"));
    EXPECT_FALSE(f.shared->HasProperty("ShineOffset"));

    SpriteShineFXController& third = f.Add("Third", AtlasSprite(true), f.shared);
    SpriteShineFXController& fourth = f.Add("Fourth", AtlasSprite(true), f.shared);
    third.shineOffset = 0.9f;
    third.Object().SetActive(true);
    fourth.Object().SetActive(true);  // its own offset, 0, wins the shared material
    EXPECT_EQ(ShineFixture::MaterialOf(third), f.shared);
    EXPECT_EQ(ShineFixture::MaterialOf(fourth), f.shared);
    EXPECT_FLOAT_EQ(f.shared->GetFloat("ShineOffset"), 0);
}

// A 128 x 64 atlas: a grey disc on a clear square at the left (the shining sprite), opaque red at the right.
std::shared_ptr<Engine::Sprite> DiscInAtlas() {
    auto texture = Engine::Texture::Create(128, 64, "ShineAtlas");
    for (int x = 0; x < 128; ++x) {
        for (int y = 0; y < 64; ++y) {
            // Adding 0.5 measures from the pixel's centre. A radius of 30 about (32, 32) leaves
            // clear corners for the band to cross, and the red from x = 64 on would show up if the
            // shader sampled beyond the sprite's own part.
            const bool disc = std::hypot(x + 0.5f - 32, y + 0.5f - 32) < 30;
            texture->SetPixel(x, y,
                              x >= 64
                                  ? Engine::Color::Red()
                                  : (disc ? Engine::Color(0.4f, 0.4f, 0.4f, 1) : Engine::Color(0, 0, 0, 0)));
        }
    }
    texture->Apply();
    // 16 pixels a unit: the sprite is 4 units wide.
    return std::make_shared<Engine::Sprite>(texture, Engine::Rect(0, 0, 64, 64), Engine::Vector2(0.5f, 0.5f),
                                            16.0f, Engine::Vector4(), "Disc", true);
}

TEST(SpriteShineFXControllerTest, TheBandBrightensTheSpriteWhereItCoversAndNowhereElse) {
    struct Case {
        const char* name;
        float direction;
        float offset;
        // Fractions of the sprite (x right, y up) in the band and outside it, both inside the disc.
        Engine::Vector2 lit;
        Engine::Vector2 unlit;
    };
    // The band's centre lies at the origin 0.5 plus the offset, along the direction: -0.25 puts it
    // at 0.25 and 0.25 at 0.75, measured upwards when the direction is 90. Each unlit point is 0.5
    // away, well beyond the head and tail of 0.12.
    const Case cases[] = {
        {"a", 0, -0.25f, {0.25f, 0.5f}, {0.75f, 0.5f}},
        {"b", 0, 0.25f, {0.75f, 0.5f}, {0.25f, 0.5f}},
        {"c", 90, 0.25f, {0.5f, 0.75f}, {0.5f, 0.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Testing::RenderFixture f(1080, 1920);
        Engine::Camera& camera = f.AddCamera(Engine::Color(0, 0, 0.2f, 1));
        camera.SetOrthographicSize(5);
        Engine::SceneObject& object = f.scene.CreateObject("Disc");
        object.SetActive(false);
        object.AddComponent<Engine::SpriteRenderer>().SetSprite(DiscInAtlas());
        auto& shine = object.AddComponent<SpriteShineFXController>();
        shine.defaultMaterial = std::make_shared<Engine::Material>("Sprites/Shine");
        shine.shineDirection = c.direction;
        shine.shineOffset = c.offset;
        shine.headLength = 0.12f;
        shine.tailLength = 0.12f;
        object.SetActive(true);
        f.Draw();
        // The case name becomes part of the file name, so each case needs its own or the pictures
        // overwrite each other.
        EXPECT_TRUE(Engine::Testing::WriteAuditedScreenshot(
            f.world, *f.target,
            Engine::Testing::ScreenshotFolder("slots") /
                (std::string("shine-sweep-sprite-") + c.name + ".png")));

        // The sprite is 4 units of the 10 the camera shows over 1920 pixels: 768 pixels about the middle.
        auto pixel = [&f](Engine::Vector2 at) {
            // Pixel rows count downwards while y points up, hence the minus. The sprite's middle
            // is at (540, 960), so (0.25, 0.5) reads column 348 and (0.5, 0.75) reads row 768.
            return f.At(static_cast<int>(540 + (at.x - 0.5f) * 768),
                        static_cast<int>(960 - (at.y - 0.5f) * 768));
        };
        // The disc's 0.4 * 255 = 102, which must stay unchanged outside the band.
        const Engine::Testing::Rgb grey{102, 102, 102};
        EXPECT_TRUE(Engine::Testing::Close(pixel(c.unlit), grey));
        EXPECT_GT(pixel(c.lit).r, 240) << "white added at the band's centre";
        EXPECT_EQ(pixel(c.lit).r, pixel(c.lit).b);
        // In the band but outside the disc (its clear corner): the background, untouched.
        const Engine::Vector2 corner =
            c.direction == 0 ? Engine::Vector2(c.lit.x, 0.01f) : Engine::Vector2(0.01f, c.lit.y);
        // The point (0.25, 0.01) is (16, 0.64) in sprite pixels, about 35 from the centre and so
        // past the radius of 30. The background's blue of 0.2 reads as 51.
        EXPECT_EQ(pixel(corner), (Engine::Testing::Rgb{0, 0, 51}));
        // The red beside the sprite in its atlas is never drawn.
        EXPECT_EQ(pixel({1.1f, 0.5f}), (Engine::Testing::Rgb{0, 0, 51}));
    }
}

}  // namespace
}  // namespace Tovak::SlotClient
