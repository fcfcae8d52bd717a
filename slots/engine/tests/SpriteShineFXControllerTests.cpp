#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/graphics/Material.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/testing/SceneFixture.h"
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
        EXPECT_NEAR(material.GetFloat("ShineDirection"), 1.5708f, 1e-4);
        EXPECT_EQ(material.GetColor("ShineColor"), Engine::Color(1, 0.5f, 0, 1));
        EXPECT_FLOAT_EQ(material.GetFloat("HeadLength"), 0.3f);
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
    EXPECT_NE(ShineFixture::MaterialOf(first), ShineFixture::MaterialOf(second));
    EXPECT_NE(ShineFixture::MaterialOf(first), templateMaterial);
    EXPECT_FLOAT_EQ(ShineFixture::MaterialOf(first)->GetFloat("ShineOffset"), 0.25f);
    EXPECT_FLOAT_EQ(ShineFixture::MaterialOf(second)->GetFloat("ShineOffset"), 0.5f);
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

}  // namespace
}  // namespace Tovak::SlotClient
