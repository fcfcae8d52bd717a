/*
 * Covers the path of a picture from texture to drawn mesh: cutting sprites out of textures,
 * packing them into an atlas, building sliced, tiled and filled geometry, and drawing through
 * renderers with shared or private materials. The geometry tests append quads or triangles to a
 * mesh and measure it with two helpers, one summing area and one recovering rectangles. Area shows
 * gaps or overlaps, while rectangles, bounds and texture coordinates show whether the right part
 * is in the right place. Refused input is expected to give a null result and an error on the
 * captured console.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/engine/graphics/Material.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/SpriteAtlas.h"
#include "platform/engine/graphics/SpriteGeometry.h"
#include "platform/engine/graphics/SpriteMask.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/UiFixture.h"

namespace Tovak::Engine {
namespace {

using Testing::Near;

// The area the mesh covers, from its triangles.
float Area(const Mesh2D& mesh) {
    float area = 0;
    // Adding to the index, not subtracting from the unsigned size, keeps an empty mesh from
    // wrapping round to a huge limit.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector2 a = mesh.vertices[mesh.indices[i]].position;
        const Vector2 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vector2 c = mesh.vertices[mesh.indices[i + 2]].position;
        // Half the cross product of two edges. The absolute value makes winding irrelevant, and
        // triangles that overlap are counted twice.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// The quads of a mesh made of quads, as position rectangles sorted by corner.
std::vector<Rect> Quads(const Mesh2D& mesh) {
    std::vector<Rect> quads;
    // Relies on four consecutive vertices per quad, the first at its lower-left corner and the
    // third at its upper-right.
    for (std::size_t i = 0; i + 3 < mesh.vertices.size(); i += 4) {
        quads.push_back(Rect::MinMaxRect(mesh.vertices[i].position.x, mesh.vertices[i].position.y,
                                         mesh.vertices[i + 2].position.x, mesh.vertices[i + 2].position.y));
    }
    // Sorted by row from the bottom, then from the left, so the expectations do not depend on the
    // order of emission. Rows are told apart by exact y, so quads in one row must share the same
    // value.
    std::sort(quads.begin(), quads.end(),
              [](const Rect& a, const Rect& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return quads;
}

TEST(SpriteTests, SpritesAreMadeFromTexturesOrRefused) {
    auto texture = Texture::Create(200, 100, "Sheet");
    const auto whole = Sprite::FromTexture(texture);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->Rect(), Rect(0, 0, 200, 100));
    EXPECT_EQ(whole->Pivot(), Vector2(0.5f, 0.5f));
    // The 200 x 100 pixels become 2 x 1 units because 100 pixels make a unit when no other number
    // is given.
    EXPECT_EQ(whole->Size(), Vector2(2, 1));
    EXPECT_EQ(whole->Name(), "Sheet");
    EXPECT_FALSE(whole->Packed());

    const auto part = Sprite::Create(texture, {50, 25, 100, 50}, {0, 1}, 50, {10, 5, 20, 15}, "Part");
    ASSERT_NE(part, nullptr);
    // Rectangle and border are both divided by the whole texture's size, not the sprite's: 50 /
    // 200 and 25 / 100 give 0.25, and the border's 10 / 200, 5 / 100, 20 / 200 and 15 / 100 show
    // its order as left, bottom, right, top. The pivot is relative to the sprite, so its top is 50
    // pixels up.
    EXPECT_TRUE(Near(part->UV(), {0.25f, 0.25f, 0.5f, 0.5f}));
    EXPECT_EQ(part->UVBorder(), Vector4(0.05f, 0.05f, 0.1f, 0.15f));
    EXPECT_EQ(part->PivotPixels(), Vector2(0, 50));
    EXPECT_EQ(part->Size(), Vector2(2, 1));

    struct Case {
        const char* name;
        std::shared_ptr<Texture> texture;
        Rect rect;
        float pixelsPerUnit;
        Vector4 border;
    };
    // The pointer stays valid after Destroy, so a null check alone would let this texture through.
    auto destroyed = Texture::Create(8, 8);
    destroyed->Destroy();
    // The limits are missed narrowly: 150 + 51 is one pixel past a width of 200, and borders of 6
    // and 5 need 11 pixels of a sprite 10 wide.
    const std::vector<Case> refused = {
        {"no texture", nullptr, {0, 0, 1, 1}, 100, {}},
        {"a destroyed texture", destroyed, {0, 0, 1, 1}, 100, {}},
        {"past the right edge", texture, {150, 0, 51, 10}, 100, {}},
        {"below the texture", texture, {0, -1, 10, 10}, 100, {}},
        {"no area", texture, {0, 0, 0, 10}, 100, {}},
        {"no pixels per unit", texture, {0, 0, 10, 10}, 0, {}},
        {"a border wider than the sprite", texture, {0, 0, 10, 10}, 100, {6, 0, 5, 0}},
    };
    Core::ConsoleCapture console;
    for (const Case& c : refused) {
        // The case's name is also given to the sprite, so the check below proves that the error
        // names the sprite it refused.
        EXPECT_EQ(Sprite::Create(c.texture, c.rect, {0.5f, 0.5f}, c.pixelsPerUnit, c.border, c.name), nullptr)
            << c.name;
        EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, c.name)) << c.name;
    }
}

TEST(SpriteTests, NineSlicesKeepTheirBorders) {
    const Rect uv(0, 0, 1, 1);
    const Vector4 uvBorder(0.25f, 0.25f, 0.25f, 0.25f);
    Mesh2D sliced;
    SpriteGeometry::AddSliced(sliced, {0, 0, 300, 100}, {10, 20, 30, 40}, uv, uvBorder, true);
    const std::vector<Rect> quads = Quads(sliced);
    ASSERT_EQ(quads.size(), 9u);
    // The middle is what the border leaves: 300 - 10 - 30 = 260 across and 100 - 20 - 40 = 40 up.
    const std::vector<Rect> expected = {
        {0, 0, 10, 20},    {10, 0, 260, 20}, {270, 0, 30, 20},  {0, 20, 10, 40},   {10, 20, 260, 40},
        {270, 20, 30, 40}, {0, 60, 10, 40},  {10, 60, 260, 40}, {270, 60, 30, 40},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(Near(quads[i], expected[i])) << i;
    }
    // The corners take the border's part of the texture; the centre its middle.
    EXPECT_TRUE(Near(sliced.vertices[0].uv, {0, 0}));
    // These vertices are read in order of emission, unsorted, so the lower-left corner has to be
    // the first quad added.
    EXPECT_TRUE(Near(sliced.vertices[2].uv, {0.25f, 0.25f}));

    // Too small for its border: both sides of an axis shrink in proportion.
    Mesh2D small;
    SpriteGeometry::AddSliced(small, {0, 0, 20, 100}, {10, 20, 30, 40}, uv, uvBorder, false);
    const std::vector<Rect> smallQuads = Quads(small);
    // Borders of 10 and 30 need 40 units but have 20, so they halve to 5 and 15 and no middle
    // column is left: two columns by three rows. For the same reason leaving out the centre
    // removes nothing, and the area is still the full 2000.
    ASSERT_EQ(smallQuads.size(), 6u);
    EXPECT_TRUE(Near(smallQuads[0], {0, 0, 5, 20}));
    EXPECT_TRUE(Near(smallQuads[1], {5, 0, 15, 20}));
    EXPECT_TRUE(Near(Area(small), 20 * 100 - 0));
    // The axes shrink separately: 10 + 30 into 20 and 20 + 40 into 30 both halve here.
    EXPECT_EQ(SpriteGeometry::AdjustedBorder({10, 20, 30, 40}, {20, 30}), Vector4(5, 10, 15, 20));

    // Without its centre.
    Mesh2D hollow;
    SpriteGeometry::AddSliced(hollow, {0, 0, 300, 100}, {10, 20, 30, 40}, uv, uvBorder, false);
    EXPECT_TRUE(Near(Area(hollow), 300 * 100 - 260 * 40));
}

TEST(SpriteTests, BordersThatMeetGrowToFillATargetWiderThanThem) {
    // A pill 128 x 64 with borders of 32: its rows have no middle, a 64-wide one's columns neither.
    struct Case {
        const char* name;
        Rect target;
        Vector4 uvBorder;
        Vector4 filled;
    };
    // Where the two texture borders on an axis add up to 1, there are no middle texels to stretch,
    // so the borders share the target: 32 and 32 grow to 35 and 35 for a height of 70. An axis
    // that has a middle keeps 32 unless it is too short, as with the height of 50 that shrinks
    // them to 25.
    const Case cases[] = {
        {"no middle rows, taller", {0, 0, 200, 70}, {0.25f, 0.5f, 0.25f, 0.5f}, {32, 35, 32, 35}},
        {"no middle columns, wider and short", {0, 0, 80, 50}, {0.5f, 0.25f, 0.5f, 0.25f}, {40, 25, 40, 25}},
        {"neither, larger", {0, 0, 96, 80}, {0.5f, 0.5f, 0.5f, 0.5f}, {48, 40, 48, 40}},
        {"no middle rows, shorter", {0, 0, 200, 40}, {0.25f, 0.5f, 0.25f, 0.5f}, {32, 20, 32, 20}},
    };
    const Rect uv(0, 0, 1, 1);
    for (const Case& c : cases) {
        EXPECT_EQ(SpriteGeometry::FilledBorder({32, 32, 32, 32}, c.target.Size(), uv.Size(), c.uvBorder),
                  c.filled)
            << c.name;
        Mesh2D mesh;
        SpriteGeometry::AddSliced(mesh, c.target, {32, 32, 32, 32}, uv, c.uvBorder, true);
        // Dropping the empty middle must not leave a hole, so the pieces still have to add up to
        // the whole target.
        EXPECT_TRUE(Near(Area(mesh), c.target.width * c.target.height)) << c.name;
        // Every piece drawn takes texels along both axes: none stretches a strip of no texels.
        for (std::size_t i = 0; i + 3 < mesh.vertices.size(); i += 4) {
            const Vector2 from = mesh.vertices[i].uv;
            const Vector2 to = mesh.vertices[i + 2].uv;
            EXPECT_GT(std::fabs(to.x - from.x), 1e-4f) << c.name << " quad " << i / 4;
            EXPECT_GT(std::fabs(to.y - from.y), 1e-4f) << c.name << " quad " << i / 4;
        }
    }
    // A picture with a middle keeps its borders, however large the target.
    EXPECT_EQ(
        SpriteGeometry::FilledBorder({10, 20, 30, 40}, {300, 100}, {1, 1}, {0.25f, 0.25f, 0.25f, 0.25f}),
        Vector4(10, 20, 30, 40));
}

TEST(SpriteTests, TilesRepeatTheMiddleAndCutTheLastOneShort) {
    Mesh2D tiled;
    // A 10-unit border around 20-unit middle tiles; 75 units across leave 55 to tile: 20, 20 and 15.
    SpriteGeometry::AddTiled(tiled, {0, 0, 75, 40}, {10, 10, 10, 10}, {20, 20}, {0, 0, 1, 1},
                             {0.25f, 0.25f, 0.25f, 0.25f}, true);
    EXPECT_TRUE(Near(Area(tiled), 75 * 40));
    std::vector<Rect> middleRow;
    for (const Rect& quad : Quads(tiled)) {
        // The middle row starts exactly on top of the 10-unit bottom border; being 20 high, it
        // holds a single row of tiles.
        if (quad.y == 10) {
            middleRow.push_back(quad);
        }
    }
    // Left border, three tiles, right border. The third tile starts at 10 + 20 + 20 = 50 and is
    // cut to 15.
    ASSERT_EQ(middleRow.size(), 5u);
    EXPECT_TRUE(Near(middleRow[3], {50, 10, 15, 20}));
    // The short tile takes the same share of the texture's middle.
    const auto last = std::find_if(tiled.vertices.begin(), tiled.vertices.end(), [](const Vertex2D& v) {
        return v.position.x == 65 && v.position.y == 30;
    });
    ASSERT_NE(last, tiled.vertices.end());
    EXPECT_TRUE(Near(last->uv, {0.25f + 0.5f * 15 / 20, 0.75f}));
}

TEST(SpriteTests, FillsShowTheirShareOfThePicture) {
    const Rect target(0, 0, 100, 50);
    const Rect uv(0, 0, 1, 1);
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        float area;
        Rect bounds;
    };
    // Origins count from the left or bottom for straight fills; for the full turn 0 is the bottom
    // and 2 the top. The counter-clockwise quarter turn sweeps 30 degrees up from the bottom edge.
    // Its ray leaves through the top at 50 / tan 30 = 86.6, so the area is the whole 5000 less the
    // triangle above the ray, while the bounds are already the full target.
    const std::vector<Case> cases = {
        {"horizontal from the left", FillMethod::Horizontal, 0, 0.3f, true, 1500, {0, 0, 30, 50}},
        {"horizontal from the right", FillMethod::Horizontal, 1, 0.3f, true, 1500, {70, 0, 30, 50}},
        {"vertical from the top", FillMethod::Vertical, 1, 0.4f, true, 2000, {0, 30, 100, 20}},
        {"a full turn, half way", FillMethod::Radial360, 0, 0.5f, true, 2500, {0, 0, 50, 50}},
        {"a full turn, a quarter from the top",
         FillMethod::Radial360,
         2,
         0.25f,
         true,
         1250,
         {50, 25, 50, 25}},
        {"a half turn from the bottom", FillMethod::Radial180, 0, 0.5f, false, 2500, {50, 0, 50, 50}},
        // Clockwise from the left edge: a third of the turn reaches 60 degrees, 28.87 units along the top.
        {"a quarter turn from the lower left",
         FillMethod::Radial90,
         0,
         1.0f / 3,
         true,
         50 * 28.8675f / 2,
         {0, 0, 28.8675f, 50}},
        {"a quarter turn from the lower left, counter-clockwise",
         FillMethod::Radial90,
         0,
         1.0f / 3,
         false,
         100 * 50 - 86.6025f * 50 / 2,
         {0, 0, 100, 50}},
        {"nothing", FillMethod::Radial360, 0, 0, true, 0, {}},
        {"everything", FillMethod::Radial360, 0, 1, true, 5000, {0, 0, 100, 50}},
    };
    for (const Case& c : cases) {
        Mesh2D mesh;
        SpriteGeometry::AddFilled(mesh, target, uv, c.method, c.origin, c.amount, c.clockwise);
        EXPECT_TRUE(Near(Area(mesh), c.area, 0.5f)) << c.name;
        // Area cannot tell one side from the other: filling 0.3 from the left or from the right
        // gives 1500 both times. The bounds settle which part is shown.
        EXPECT_TRUE(Near(mesh.Bounds(), c.bounds, 0.01f)) << c.name;
        for (const Vertex2D& vertex : mesh.vertices) {
            // Texture coordinates follow position across the full target, so a fill crops the
            // picture and does not squeeze it.
            EXPECT_TRUE(Near(vertex.uv, {vertex.position.x / 100, vertex.position.y / 50})) << c.name;
        }
    }
}

TEST(SpriteTests, AtlasesPackPicturesIntoOneTexture) {
    std::vector<SpriteAtlas::Entry> entries;
    const std::vector<std::pair<const char*, Color>> pictures = {
        {"Red", Color::Red()}, {"Green", Color::Green()}, {"Blue", Color::Blue()}};
    int side = 20;
    for (const auto& [name, color] : pictures) {
        auto picture = Texture::Create(side, side / 2, name);
        picture->Fill(color);
        // The pictures are 20 x 10, 30 x 15 and 40 x 20, so a mixed-up entry shows in its size as
        // well as in its colour.
        entries.push_back({name, picture, {0.5f, 0}, 50, {}});
        side += 10;
    }
    const auto atlas = SpriteAtlas::Pack("Icons", entries, 2);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->SpriteCount(), 3u);
    const int size = atlas->Texture()->Width();
    EXPECT_EQ(size, atlas->Texture()->Height());
    // Subtracting one flips the lowest set bit and those below it, so the result is zero when a
    // single bit is set: 64 & 63 is 0, but 96 & 95 is 64.
    EXPECT_EQ(size & (size - 1), 0) << "a power of two";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto sprite = atlas->GetSprite(pictures[i].first);
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->Packed());
        EXPECT_EQ(sprite->Texture(), atlas->Texture());
        EXPECT_EQ(sprite->TextureRect().Size(), Vector2(20.0f + 10 * i, 10.0f + 5 * i));
        EXPECT_EQ(sprite->PixelsPerUnit(), 50);
        const Rect rect = sprite->TextureRect();
        // The first and last pixel of the packed area. The maximum is exclusive, so one is
        // subtracted to stay on the picture.
        for (const auto& [x, y] : {std::pair(rect.x, rect.y), std::pair(rect.XMax() - 1, rect.YMax() - 1)}) {
            EXPECT_EQ(atlas->Texture()->GetPixel(static_cast<int>(x), static_cast<int>(y)),
                      pictures[i].second)
                << pictures[i].first;
        }
        // Comparing with the earlier sprites alone still covers every pair once.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(rect.Overlaps(atlas->GetSprite(pictures[j].first)->TextureRect()));
        }
    }
    EXPECT_EQ(atlas->GetSprite("Yellow"), nullptr);

    Core::ConsoleCapture console;
    // The widest picture is 40 pixels across and cannot fit the 32 given here.
    EXPECT_EQ(SpriteAtlas::Pack("Too big", entries, 2, 32), nullptr);
    // One entry without a texture fails the whole atlas; it is not skipped. Each refused pack logs
    // one error, which makes the two counted below.
    entries.push_back({"Missing", nullptr, {0.5f, 0.5f}, 100, {}});
    EXPECT_EQ(SpriteAtlas::Pack("Gap", entries), nullptr);
    EXPECT_EQ(console.Count(Core::ConsoleLevel::Error), 2u);
}

TEST(SpriteTests, SpriteRenderersDrawInWorldUnitsAndChangeOneAxisOfTheirSize) {
    Testing::SceneFixture f;
    auto sprite = Sprite::Create(Texture::Create(100, 50), {0, 0, 100, 50}, {0.5f, 0}, 50, {10, 10, 10, 10});
    SceneObject& object = f.scene.CreateObject("Button");
    object.Transform().SetPosition({1, 2, 0});
    object.Transform().SetLocalScale({2, 2, 1});
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    // Without a sprite there is nothing to draw, and the mesh is empty rather than an error.
    EXPECT_TRUE(renderer.BuildMesh().Empty());
    renderer.SetSprite(sprite);
    EXPECT_EQ(renderer.Size(), Vector2(2, 1));
    // 100 x 50 pixels at 50 a unit are 2 x 1 units, and the pivot at the bottom centre puts the
    // left edge at -1. In the world, x runs from 1 - 2 * 1 to 1 + 2 * 1 and y from 2 to 2 + 2 * 1.
    EXPECT_TRUE(Near(renderer.LocalRect(), {-1, 0, 2, 1}));
    EXPECT_TRUE(Near(renderer.WorldBounds().Min(), {-1, 2, 0}));
    EXPECT_TRUE(Near(renderer.WorldBounds().Max(), {3, 4, 0}));

    renderer.SetDrawMode(SpriteDrawMode::Sliced);
    // Changing one axis means reading the size back first, so after the switch to sliced it still
    // has to report the sprite's own 2 x 1.
    renderer.SetSize({renderer.Size().x, 3});
    EXPECT_EQ(renderer.Size(), Vector2(2, 3));
    const Mesh2D mesh = renderer.BuildMesh();
    EXPECT_EQ(Quads(mesh).size(), 9u);
    // The 10-pixel border is 0.2 units at 50 pixels a unit.
    EXPECT_TRUE(Near(Quads(mesh)[0], {-1, 0, 0.2f, 0.2f}));
    renderer.SetFlipX(true);
    // Flipping mirrors about the pivot, which is central across the width, so the bounds stay
    // where they were.
    EXPECT_TRUE(Near(renderer.BuildMesh().Bounds(), {-1, 0, 2, 3}));
    // The renderer still refers to the sprite here, so it has to notice the destruction itself
    // when it builds.
    sprite->Destroy();
    EXPECT_TRUE(renderer.BuildMesh().Empty());
}

TEST(SpriteTests, MaterialsHoldPropertiesAndRenderersGetTheirOwnCopies) {
    const int shine = Material::PropertyToID("ShineColor");
    // A name maps to one id however often it is asked for, so ids can be kept and compared in
    // place of names.
    EXPECT_EQ(Material::PropertyToID("ShineColor"), shine);
    EXPECT_NE(Material::PropertyToID("AtlasRect"), shine);
    EXPECT_EQ(Material::PropertyName(shine), "ShineColor");

    auto shared = std::make_shared<Material>("Shine");
    shared->SetColor(shine, Color::Yellow());
    shared->SetVector("AtlasRect", {0.25f, 0.5f, 0.5f, 0.25f});
    shared->SetFloat("ShineOffset", 0.3f);
    shared->SetInt("_StencilComp", 6);
    // Written by id and read by name, and the other way round for the vector below: both reach the
    // same property.
    EXPECT_EQ(shared->GetColor("ShineColor"), Color::Yellow());
    EXPECT_EQ(shared->GetVector(Material::PropertyToID("AtlasRect")), Vector4(0.25f, 0.5f, 0.5f, 0.25f));
    EXPECT_FLOAT_EQ(shared->GetFloat("ShineOffset"), 0.3f);
    EXPECT_EQ(shared->GetInt("_StencilComp"), 6);
    EXPECT_FALSE(shared->HasProperty("HeadLength"));
    // Reading a property that was not set gives zero, so HasProperty is the way to tell a missing
    // one from a stored 0.
    EXPECT_FLOAT_EQ(shared->GetFloat("HeadLength"), 0);

    Testing::SceneFixture f;
    SpriteRenderer& first = f.scene.CreateObject("First").AddComponent<SpriteRenderer>();
    SpriteRenderer& second = f.scene.CreateObject("Second").AddComponent<SpriteRenderer>();
    EXPECT_EQ(first.SharedMaterial(), Material::DefaultSprite());
    first.SetSharedMaterial(shared);
    second.SetSharedMaterial(shared);
    // The first call gives this renderer a private copy and later calls return the same one. From
    // then on SharedMaterial returns that copy too, which is why it reads 0.9 below while the
    // shared material keeps 0.3 and the second renderer is unaffected.
    const auto own = first.Material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(first.Material(), own);
    own->SetFloat("ShineOffset", 0.9f);
    EXPECT_FLOAT_EQ(shared->GetFloat("ShineOffset"), 0.3f);
    EXPECT_FLOAT_EQ(first.SharedMaterial()->GetFloat("ShineOffset"), 0.9f);
    EXPECT_EQ(second.SharedMaterial(), shared);

    // A copy of a template starts sharing the original's material and makes its own on first use.
    auto original = SceneTemplate::Build("Shiny", [&](SceneObject& root) {
        root.AddComponent<SpriteRenderer>().Material()->SetFloat("ShineOffset", 0.5f);
    });
    SpriteRenderer& templated = *original->Root().GetComponent<SpriteRenderer>();
    SpriteRenderer& copy = *Instantiate(original->Root(), f.scene).GetComponent<SpriteRenderer>();
    // This write must land in a material of the copy's own; if it reached the template's, the 0.5
    // below would read 0.7.
    copy.Material()->SetFloat("ShineOffset", 0.7f);
    EXPECT_FLOAT_EQ(templated.Material()->GetFloat("ShineOffset"), 0.5f);
    EXPECT_FLOAT_EQ(copy.Material()->GetFloat("ShineOffset"), 0.7f);
}

TEST(SpriteTests, MaskCutoffStaysInRange) {
    Testing::SceneFixture f;
    SpriteMask& mask = f.scene.CreateObject("Mask").AddComponent<SpriteMask>();
    // One value inside the range and one beyond each end: out-of-range cutoffs are clamped to 0 or
    // 1, not refused.
    for (const auto& [set, read] : {std::pair(0.25f, 0.25f), std::pair(-0.5f, 0.0f), std::pair(1.5f, 1.0f)}) {
        mask.SetAlphaCutoff(set);
        EXPECT_FLOAT_EQ(mask.AlphaCutoff(), read);
    }
}

}  // namespace
}  // namespace Tovak::Engine
