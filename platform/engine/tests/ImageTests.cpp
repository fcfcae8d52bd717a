/*
 * Checks Image and RawImage through the values they work out (active sprite, preferred size,
 * drawing rectangle, mesh, material and tint), with no look at rendered pixels. Each test builds
 * its own UiFixture, hangs a graphic below its canvas, changes a setting and reads the result
 * back. The fade test also drives the fixture's loop by hand, so time moves only by the steps it
 * takes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/graphics/Material.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/testing/UiFixture.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"

namespace Tovak::Engine {
namespace {

using Testing::Near;
using Testing::UiFixture;

// Anchors and pivot are in the middle, so the rectangle lies evenly around the origin: a size of
// 300 x 120 starts at (-150, -60). The positions expected below rely on this.
Image& MakeImage(UiFixture& f, Vector2 size) {
    RectTransform& rect =
        UiFixture::AddRect(f.canvasObject, "Image", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    return rect.Object().AddComponent<Image>();
}

// An image drawn as a cut-out of a mask: each material it renders with is a copy with the stencil test
// "not equal".
class CutoutImage : public Image {
public:
    // Makes a new copy at each call, so the stencil setting never reaches the shared default
    // material, and two calls return different pointers.
    std::shared_ptr<Engine::Material> MaterialForRendering() const override {
        auto copy = std::make_shared<Engine::Material>(*Image::MaterialForRendering());
        copy->SetFloat(Engine::Material::PropertyToID("_StencilComp"), 6);
        return copy;
    }
};

TEST(ImageTests, TheOverrideSpriteShowsWhileItLives) {
    UiFixture f;
    Image& image = MakeImage(f, {100, 100});
    auto texture = Texture::Create(64, 32);
    auto icon = Sprite::FromTexture(texture);
    auto loading = Sprite::FromTexture(texture);
    EXPECT_EQ(image.ActiveSprite(), nullptr);
    image.SetSprite(icon);
    EXPECT_EQ(image.ActiveSprite(), icon);
    image.SetOverrideSprite(loading);
    EXPECT_EQ(image.ActiveSprite(), loading);
    EXPECT_EQ(image.Sprite(), icon);
    // The test still holds both sprites, so it is Destroy, not the last reference going away, that
    // makes the image fall back: first to its own sprite, then to none.
    loading->Destroy();
    EXPECT_EQ(image.ActiveSprite(), icon);
    icon->Destroy();
    EXPECT_EQ(image.ActiveSprite(), nullptr);
    EXPECT_EQ(image.PreferredWidth(), 0);
}

TEST(ImageTests, SizesFollowTheSpritesPixelsAndTheCanvasReference) {
    UiFixture f;
    Image& image = MakeImage(f, {10, 10});
    auto texture = Texture::Create(200, 100);
    // 50 pixels a unit against the canvas's 100: a pixel is two layout units.
    image.SetSprite(Sprite::Create(texture, {0, 0, 200, 100}, {0.5f, 0.5f}, 50, {20, 10, 20, 30}));
    EXPECT_FLOAT_EQ(image.PixelsPerUnit(), 0.5f);
    EXPECT_FLOAT_EQ(image.PreferredWidth(), 400);
    EXPECT_FLOAT_EQ(image.PreferredHeight(), 200);
    image.SetNativeSize();
    EXPECT_TRUE(Near(image.GetRectTransform()->Size(), {400, 200}));
    image.SetType(ImageType::Sliced);
    // A sliced image can shrink to its borders: 20 + 20 pixels across and 10 + 30 up, both 40, at
    // two units a pixel.
    EXPECT_FLOAT_EQ(image.PreferredWidth(), 80);
    EXPECT_FLOAT_EQ(image.PreferredHeight(), 80);
    // The sprite's 50 pixels a unit now equal the canvas's reference, so a pixel is one unit and
    // the same border needs 40.
    f.scaler.SetReferencePixelsPerUnit(50);
    EXPECT_FLOAT_EQ(image.PreferredWidth(), 40);
}

TEST(ImageTests, SlicedImagesKeepTheirBorderInLayoutUnits) {
    UiFixture f;
    Image& image = MakeImage(f, {300, 120});
    image.SetSprite(
        Sprite::Create(Texture::Create(64, 64), {0, 0, 64, 64}, {0.5f, 0.5f}, 100, {16, 16, 16, 16}));
    image.SetType(ImageType::Sliced);
    Mesh2D mesh = image.BuildMesh();
    // Nine cells with four vertices each, none shared between cells; without the centre cell 32
    // are left.
    ASSERT_EQ(mesh.vertices.size(), 36u);
    // Vertex 2 is the inner corner of the first cell. The border is 16 units in the layout, and 16
    // / 64 = 0.25 in the texture.
    EXPECT_TRUE(Near(mesh.vertices[2].position, {-150 + 16, -60 + 16}));
    EXPECT_TRUE(Near(mesh.vertices[2].uv, {0.25f, 0.25f}));
    // Twice the pixels a unit halves the drawn border, from 16 to 8 units.
    image.SetPixelsPerUnitMultiplier(2);
    mesh = image.BuildMesh();
    EXPECT_TRUE(Near(mesh.vertices[2].position, {-150 + 8, -60 + 8}));
    image.SetFillCenter(false);
    EXPECT_EQ(image.BuildMesh().vertices.size(), 32u);
}

TEST(ImageTests, PreserveAspectAndFills) {
    UiFixture f;
    Image& image = MakeImage(f, {400, 100});
    image.GetRectTransform()->SetPivot({0, 0.5f});
    image.SetSprite(Sprite::FromTexture(Texture::Create(50, 50)));
    EXPECT_TRUE(Near(image.DrawingRect(), {0, -50, 400, 100}));
    image.SetPreserveAspect(true);
    // The square sprite shrinks to the rectangle's height of 100 and stays at the pivot: at the
    // left edge here, around the middle once the pivot is moved there.
    EXPECT_TRUE(Near(image.DrawingRect(), {0, -50, 100, 100}));
    image.GetRectTransform()->SetPivot({0.5f, 0.5f});
    EXPECT_TRUE(Near(image.DrawingRect(), {-50, -50, 100, 100}));

    image.SetPreserveAspect(false);
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Horizontal);
    // Amounts outside 0..1 are clamped when they are set: -1 reads back as 0, and 2 as 1.
    for (const auto& [set, read] : {std::pair(0.25f, 0.25f), std::pair(-1.0f, 0.0f), std::pair(2.0f, 1.0f)}) {
        image.SetFillAmount(set);
        EXPECT_FLOAT_EQ(image.FillAmount(), read);
    }
    image.SetFillAmount(0.25f);
    // A quarter of 400 units is 100, filled from the left edge at -200.
    EXPECT_TRUE(Near(image.BuildMesh().Bounds(), {-200, -50, 100, 100}));
    image.SetFillAmount(0);
    EXPECT_TRUE(image.BuildMesh().Empty());
}

TEST(ImageTests, MaterialsDefaultAndCanBeSwappedForRendering) {
    UiFixture f;
    Image& plain = MakeImage(f, {10, 10});
    EXPECT_EQ(plain.Material(), Material::DefaultUI());
    auto custom = std::make_shared<Material>("UI/Grayscale");
    plain.SetMaterial(custom);
    EXPECT_EQ(plain.MaterialForRendering(), custom);
    plain.SetMaterial(nullptr);
    EXPECT_EQ(plain.Material(), Material::DefaultUI());

    CutoutImage& cutout =
        UiFixture::AddRect(f.canvasObject, "Cutout", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
            .Object()
            .AddComponent<CutoutImage>();
    const auto first = cutout.MaterialForRendering();
    EXPECT_EQ(first->GetInt("_StencilComp"), 6);
    EXPECT_NE(cutout.MaterialForRendering(), first);
    // The cut-out sets its stencil value on a copy, so the default material must still be without
    // the property.
    EXPECT_FALSE(Material::DefaultUI()->HasProperty("_StencilComp"));
    EXPECT_TRUE(plain.RaycastTarget());
}

TEST(ImageTests, CrossFadesMoveTheTintOverTime) {
    UiFixture f;
    Image& image = MakeImage(f, {10, 10});
    image.SetColor({1, 1, 1, 0.5f});
    f.driver.Step();
    f.driver.Loop().SetTimeScale(0);
    // The flags let the fade run while the time scale is 0 and leave alpha out. After 0.25 of 0.5
    // seconds red is halfway at 0.5, and the tint's alpha is still 1; the drawn alpha of 0.5 comes
    // from the image's own colour.
    image.CrossFadeColor({0, 0, 0, 0}, 0.5f, true, false);
    EXPECT_TRUE(image.IsFading());
    f.driver.Step(Core::TimeSpan::FromSeconds(0.25));
    EXPECT_TRUE(Near(image.Tint().r, 0.5f));
    EXPECT_FLOAT_EQ(image.Tint().a, 1);
    EXPECT_TRUE(Near(image.DrawnColor().r, 0.5f));
    EXPECT_TRUE(Near(image.DrawnColor().a, 0.5f));
    f.driver.Step(Core::TimeSpan::FromSeconds(0.25));
    EXPECT_EQ(image.Tint(), Color(0, 0, 0, 1));
    EXPECT_FALSE(image.IsFading());

    // In game time it waits while the game is paused; a disabled graphic lands where it was going.
    image.CrossFadeAlpha(0, 1, false);
    f.driver.Step(Core::TimeSpan::FromSeconds(0.5));
    EXPECT_FLOAT_EQ(image.Tint().a, 1);
    image.SetEnabled(false);
    EXPECT_FLOAT_EQ(image.Tint().a, 0);
    // The graphic is still disabled, so a new fade ends at once, and with the last flag set alpha
    // goes back from 0 to 1 too.
    image.CrossFadeColor(Color::White(), 1, true, true);
    EXPECT_EQ(image.Tint(), Color::White());
}

TEST(ImageTests, RawImagesDrawAPartOfATexture) {
    UiFixture f;
    RectTransform& rect = UiFixture::AddRect(f.canvasObject, "Raw", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 1});
    RawImage& raw = rect.Object().AddComponent<RawImage>();
    raw.SetTexture(Texture::Create(320, 180));
    raw.SetUVRect({0, 0, 0.5f, 1});
    raw.SetNativeSize();
    // The native size counts only the part shown: 320 * 0.5 = 160 across and the full 180 up.
    EXPECT_TRUE(Near(rect.Size(), {160, 180}));
    const Mesh2D mesh = raw.BuildMesh();
    // Vertex 2 is the corner opposite the origin, so it carries the far end of the UV rectangle.
    EXPECT_TRUE(Near(mesh.vertices[2].uv, {0.5f, 1}));
    EXPECT_TRUE(Near(mesh.Bounds(), {0, 0, 160, 180}));
}

}  // namespace
}  // namespace Tovak::Engine
