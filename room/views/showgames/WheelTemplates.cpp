/*
 * Builds in code the two scene templates of the wheel game, the spinning wheel in world space and
 * the winners' panel on the canvas, and wires each created object into the view component that
 * drives it. Small helpers create a child with one component and hand it back for wiring; the
 * slice and pointer sprites and the tones are computed here, while the other sprites are looked up
 * by name. Contents that depend on the game's data start empty or inactive and wait for the views
 * to fill them. The animator controllers are given child names, so those strings and the names of
 * the created objects have to change together.
 */
#include "room/views/showgames/WheelTemplates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/ui/ViewKit.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/WorldText.h"
#include "protocol/common/enums.pb.h"
#include "room/views/showgames/ShowGameBackdrop.h"
#include "room/views/showgames/ShowGameClips.h"
#include "room/views/showgames/TriviaTemplates.h"
#include "room/views/showgames/WedgeViews.h"
#include "room/views/showgames/WheelGameFanfareView.h"
#include "room/views/showgames/WheelGameView.h"
#include "room/views/showgames/WheelGameWinnerView.h"

namespace Tovak::Application::Views::WheelTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::SceneObject;

// The base of the sorting orders. World children sit at z 0, so the offsets decide what covers
// what: backdrop 999, disc 1000, slices 1001, glow 1002, wedge contents 1003 to 1005, rim 1004,
// hub 1005, pointer 1007, fanfares 1008 to 1010. A new piece has to fit into this sequence.
constexpr int Order = 1000;
constexpr float PixelsPerUnit = 100;
const Color Even = Color::FromBytes(0x7E, 0x57, 0xC2);
const Color Odd = Color::FromBytes(0x1E, 0x88, 0xE5);
const Color Jackpot = Color::FromBytes(0xFF, 0xB3, 0x00);
const Color BigWin = Color::FromBytes(0xE9, 0x1E, 0x63);
const Color Rim = Color::FromBytes(0xFF, 0xD5, 0x4F);
// The winners' panel: the winners' rows from its top, and its foot under the last row shown.
constexpr float FirstRowTop = 460;
constexpr float SecondRowTop = 760;
constexpr float PanelFoot = 50;
// The rows start 300 apart, so the panel is 300 taller with two rows than with one, whatever
// WinnerHeight is.
constexpr float TwoRowsPanelHeight = SecondRowTop + TriviaTemplates::WinnerHeight + PanelFoot;

// A texture painted from a coverage function sampled four times a pixel.
std::shared_ptr<Engine::Texture> Paint(int width, int height, const char* name,
                                       const std::function<bool(float, float)>& inside) {
    // Starts fully transparent. The coverage function gets pixel coordinates with y counted
    // upwards from the bottom edge; the samples lie a quarter pixel in from each side, so pixel
    // (0, 0) is tested at 0.25 and 0.75 on both axes.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int hits = 0;
            for (const float dx : {0.25f, 0.75f}) {
                for (const float dy : {0.25f, 0.75f}) {
                    hits += inside(static_cast<float>(x) + dx, static_cast<float>(y) + dy) ? 1 : 0;
                }
            }
            // Rows from the top.
            std::uint8_t* pixel = &rgba[static_cast<std::size_t>(((height - 1 - y) * width + x) * 4)];
            // The colour is white even where nothing is covered: a renderer's tint then gives the
            // shape its colour, and smoothed edges pick up no dark fringe from the empty pixels.
            pixel[0] = pixel[1] = pixel[2] = 255;
            // Alpha is the covered share of the pixel: 2 hits of 4 give 510 / 4 = 127, and 4 give
            // 255.
            pixel[3] = static_cast<std::uint8_t>(hits * 255 / 4);
        }
    }
    auto texture = Engine::Texture::Create(width, height, name);
    texture->SetPixels(width, height, std::move(rgba));
    texture->Apply();
    return texture;
}

SceneObject& Child(SceneObject& parent, std::string name, Engine::Vector2 at, float angle = 0) {
    SceneObject& object = parent.CreateChild(std::move(name));
    // The position is relative to the parent, so what hangs under a wedge turns with that wedge
    // and with the wheel.
    object.Transform().SetLocalPosition({at.x, at.y, 0});
    object.Transform().SetLocalEulerAngles({0, 0, angle});
    return object;
}

Engine::SpriteRenderer& Sprite(SceneObject& parent, std::string name, std::shared_ptr<Engine::Sprite> sprite,
                               Color color, Engine::Vector2 at, int order, float scale = 1) {
    SceneObject& object = Child(parent, std::move(name), at);
    // The scale is set on the object, not on the sprite, so it would also apply to children added
    // to the returned renderer's object.
    object.Transform().SetLocalScale({scale, scale, 1});
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetColor(color);
    renderer.SetSortingOrder(order);
    return renderer;
}

Engine::WorldText& Text(SceneObject& parent, std::string name, std::string text, float points, Color color,
                        Engine::Vector2 at, int order, float angle = 0) {
    SceneObject& object = Child(parent, std::move(name), at, angle);
    auto& label = object.AddComponent<Engine::WorldText>();
    label.SetText(std::move(text));
    label.SetFontSize(points);
    label.SetColor(color);
    label.SetAlignment(Engine::TextAlignment::Center);
    label.SetStyle(Engine::FontStyle::Bold);
    label.SetSortingOrder(order);
    return label;
}

std::shared_ptr<Engine::Sprite> Drawn(const char* name) {
    return Engine::DrawnSprites::Find(name);
}

// A short tone made here: notes one after another, each a sine that fades out.
std::shared_ptr<Engine::AudioClip> Tone(const char* name, std::initializer_list<float> notes,
                                        float noteSeconds) {
    constexpr int Rate = 22050;
    // Samples per note, cut to a whole number: 0.14 s at 22050 a second gives 3087, so four such
    // notes make 12348 samples, 0.56 s in all.
    const int perNote = static_cast<int>(noteSeconds * Rate);
    std::vector<std::int16_t> samples;
    samples.reserve(static_cast<std::size_t>(perNote) * notes.size());
    for (const float frequency : notes) {
        for (int i = 0; i < perNote; ++i) {
            const float t = static_cast<float>(i) / Rate;
            // Falls in a straight line from 1 to just above 0 within each note. As each sine
            // starts at 0 too, notes join without a jump in the wave, which would be heard as a
            // click. The peak of 9000 stays far below the 16-bit limit of 32767.
            const float fade = 1 - static_cast<float>(i) / static_cast<float>(perNote);
            samples.push_back(
                static_cast<std::int16_t>(9000 * fade * std::sin(2 * Engine::Mathf::PI * frequency * t)));
        }
    }
    return Engine::AudioClip::Create(name, 1, Rate, std::move(samples));
}

std::shared_ptr<Engine::Sprite> PointerSprite() {
    // Painted on the first call and shared from then on, so building the template again costs no
    // second texture.
    static const std::shared_ptr<Engine::Sprite> sprite = [] {
        constexpr int Width = 90;
        constexpr int Height = 110;
        // Point down, at the bottom middle.
        auto texture = Paint(Width, Height, "WheelPointer", [](float x, float y) {
            // Half the pointer's width at this height: 0 at the tip, 22.5 at y 55 and 45, the full
            // half width, at the top edge.
            const float half = Width / 2.0f * (y / Height);
            return std::abs(x - Width / 2.0f) <= half;
        });
        // The pivot lies on the middle line a tenth of the height up, 11 pixels or 0.11 units
        // above the tip. Turning the pointer therefore swings it about a spot near its tip.
        return Engine::Sprite::Create(texture, {0, 0, Width, Height}, {0.5f, 0.1f}, PixelsPerUnit, {},
                                      "WheelPointer");
    }();
    return sprite;
}

// The icons of the items a rewards wheel gives, each shown only for its item.
void ItemIcons(SceneObject& parent, std::vector<Engine::Ref<WedgeRewardItemView>>& icons, Engine::Vector2 at,
               int order, float scale) {
    struct Icon {
        Api::ItemId item;
        const char* sprite;
        Color color;
    };
    // Two of the items share the star sprite but keep separate entries, because an icon is tied to
    // a single item id. An item that is not listed here gets no icon on the wheel; the winners'
    // panel has a list of its own to keep in step.
    const Icon list[] = {{Api::Coins, "Icons/Coin", Color::White()},
                         {Api::BingoCredits, "Icons/Credits", Color::White()},
                         {Api::AutoDaubBooster24, "Icons/Star", Kit::Palette::Gold},
                         {Api::AutoDaubBooster, "Icons/Star", Kit::Palette::Gold}};
    for (const Icon& icon : list) {
        Engine::SpriteRenderer& renderer =
            Sprite(parent, "IMG_Item" + std::to_string(static_cast<int>(icon.item)), Drawn(icon.sprite),
                   icon.color, at, order, scale);
        auto& view = renderer.Object().AddComponent<WedgeRewardItemView>();
        view._itemId = icon.item;
        icons.emplace_back(&view);
        // Hidden as built, so a wedge without data shows no icon.
        renderer.Object().SetActive(false);
    }
}

WedgeView& Wedge(SceneObject& wheel, int index) {
    // Twelve wedges give steps of 30 degrees: index 0 is not turned and index 3 is turned by 90.
    const float angle = 360.0f / Wedges * static_cast<float>(index);
    SceneObject& object = Child(wheel, "Wedge" + std::to_string(index), {0, 0}, angle);
    auto& wedge = object.AddComponent<WedgeView>();
    const std::shared_ptr<Engine::Sprite> slice = WedgeSprite();
    // The four backgrounds share one slice and one sorting order, so they are alternatives for the
    // same place and differ just in tint. They sit at the wedge's origin because the slice's pivot
    // is the wheel's centre.
    wedge._evenState = &Sprite(object, "IMG_Even", slice, Even, {0, 0}, Order + 1).Object();
    wedge._oddState = &Sprite(object, "IMG_Odd", slice, Odd, {0, 0}, Order + 1).Object();
    wedge._jackpotState = &Sprite(object, "IMG_Jackpot", slice, Jackpot, {0, 0}, Order + 1).Object();
    wedge._bigWinState = &Sprite(object, "IMG_BigWin", slice, BigWin, {0, 0}, Order + 1).Object();
    Engine::SpriteRenderer& glow =
        Sprite(object, "IMG_Glow", slice, Color(1, 1, 1, 0.45f), {0, 0}, Order + 2);
    // The glow is a translucent white copy of the slice, one order above the backgrounds and below
    // the contents, so it brightens the colour without covering the text. It is off until
    // something turns it on.
    glow.Object().SetActive(false);

    // The contents read outwards along the wedge's middle.
    SceneObject& cash = Child(object, "Cash", {0, 0});
    auto& cashView = cash.AddComponent<WedgeCashView>();
    // Distances are shares of Radius, so the contents move along when the wheel's size changes:
    // 0.66 puts the text 2.9 units from the centre. The turn of 90 degrees lays it along the
    // slice, where there is more room than across it.
    cashView._text = &Text(cash, "TXT_Cash", "", 5.2f, Color::White(), {0, Radius * 0.66f}, Order + 3, 90);
    cash.SetActive(false);
    wedge._cashView = &cashView;

    SceneObject& reward = Child(object, "Reward", {0, 0});
    auto& rewardView = reward.AddComponent<WedgeRewardView>();
    rewardView._text =
        &Text(reward, "TXT_Amount", "", 4.6f, Color::White(), {0, Radius * 0.56f}, Order + 3, 90);
    ItemIcons(reward, rewardView._rewardItemViews, {0, Radius * 0.86f}, Order + 3, 0.55f);
    reward.SetActive(false);
    wedge._rewardView = &rewardView;

    SceneObject& player = Child(object, "Player", {0, 0});
    auto& playerView = player.AddComponent<WedgePlayerView>();
    // Picture, name and level share the wedge's middle line at 0.82, 0.5 and 0.27 of Radius, the
    // level nearest the hub. The ring is drawn one order above the picture and slightly larger,
    // 0.52 to 0.5, and the loading sign lies above both.
    playerView._faceImage = &Sprite(player, "IMG_Face", Drawn("UI/Circle"), Kit::Palette::Soft,
                                    {0, Radius * 0.82f}, Order + 3, 0.5f);
    playerView._frameImage =
        &Sprite(player, "IMG_Frame", Drawn("UI/Ring"), Rim, {0, Radius * 0.82f}, Order + 4, 0.52f);
    playerView._text = &Text(player, "TXT_Name", "", 3.6f, Color::White(), {0, Radius * 0.5f}, Order + 3, 90);
    playerView._level =
        &Text(player, "TXT_Level", "", 3.2f, Kit::Palette::Gold, {0, Radius * 0.27f}, Order + 3, 90);
    SceneObject& loading = Child(player, "IMG_Loading", {0, Radius * 0.82f});
    auto& spinner = loading.AddComponent<Engine::SpriteRenderer>();
    spinner.SetSprite(Drawn("Icons/Refresh"));
    spinner.SetSortingOrder(Order + 5);
    loading.Transform().SetLocalScale({0.4f, 0.4f, 1});
    loading.SetActive(false);
    playerView._loading = &loading;
    player.SetActive(false);
    wedge._playerView = &playerView;

    wedge._animator = &object.AddComponent<Engine::Animator>(ShowGameClips::WedgeController("IMG_Glow"));
    // Comes after the state references are assigned, as the backgrounds are all created active and
    // one has to be picked by the wedge's index.
    wedge.ActivateBackground(index, false, false);
    return wedge;
}

WheelGameFanfareView& Fanfare(SceneObject& wheelGroup, const char* name, const char* text, Color color) {
    // The fanfares share one place below the wheel. The banner is 1.5 high around y -5.9, so its
    // top at -5.15 stays clear of the back disc, which ends at -4.75.
    SceneObject& object = Child(wheelGroup, name, {0, -Radius - 1.5f});
    auto& fanfare = object.AddComponent<WheelGameFanfareView>();
    Engine::SpriteRenderer& banner = Sprite(object, "IMG_Banner", Drawn("UI/Button"),
                                            Color::FromBytes(0x2A, 0x17, 0x52), {0, 0}, Order + 8);
    banner.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    banner.SetSize({7.4f, 1.5f});
    for (const float x : {-3.1f, 3.1f}) {
        Sprite(object, "IMG_Star", Drawn("Icons/Star"), Kit::Palette::Gold, {x, 0}, Order + 9, 1.2f);
    }
    Text(object, "TXT_Fanfare", text, 8, color, {0, 0}, Order + 10);
    fanfare._fanfareSoundDelay = 0.1f;
    fanfare._fanfareSound = Tone(name, {523.25f, 659.25f, 783.99f, 1046.5f}, 0.14f);
    return fanfare;
}

}  // namespace

// Each wedge uses this one sprite for its four backgrounds and its glow, so it is painted once and
// kept: about 100,000 pixels with four samples each would be slow to repeat for every wedge.
std::shared_ptr<Engine::Sprite> WedgeSprite() {
    static const std::shared_ptr<Engine::Sprite> sprite = [] {
        const float radius = Radius * PixelsPerUnit;
        // Half a wedge's angle, 15 degrees for twelve wedges. The slice is widest at the rim: 2 *
        // 440 * sin(15 degrees) is 227.8 pixels, rounded up to 228 with 2 more as a margin, so the
        // image is 230 by 441.
        const float half = Engine::Mathf::PI / Wedges;
        const int width = static_cast<int>(std::ceil(2 * radius * std::sin(half))) + 2;
        const int height = static_cast<int>(std::ceil(radius)) + 1;
        // Angles are measured from the upward middle line. Taking 0.012 radians off each side
        // leaves 0.024 between neighbours, about 10 pixels at the rim and less and less towards
        // the centre.
        auto texture = Paint(width, height, "WheelWedge", [=](float x, float y) {
            const float dx = x - static_cast<float>(width) / 2;
            const float distance = std::sqrt(dx * dx + y * y);
            // A thin gap between wedges, and none at the very middle.
            return distance <= radius && std::abs(std::atan2(dx, y)) <= half - 0.012f;
        });
        // The pivot at the bottom middle is the slice's point, so turning a wedge's object about
        // its own origin is enough to put the slice in its place round the wheel.
        return Engine::Sprite::Create(texture, {0, 0, static_cast<float>(width), static_cast<float>(height)},
                                      {0.5f, 0}, PixelsPerUnit, {}, "WheelWedge");
    }();
    return sprite;
}

std::shared_ptr<Engine::SceneTemplate> BuildWheelGame() {
    return Engine::SceneTemplate::Build("WheelGame", [](SceneObject& root) {
        auto& view = root.AddComponent<WheelGameView>();
        Engine::SpriteRenderer& backdrop =
            Sprite(root, "IMG_Backdrop", Drawn("UI/Panel"), Color(0, 0, 0, 0.62f), {0, 0}, Order - 1);
        backdrop.SetDrawMode(Engine::SpriteDrawMode::Sliced);
        // Taller than the 19.2 units the camera shows, so the dimming reaches past the top and
        // bottom edges.
        backdrop.SetSize({12, 21});
        view._backdropTaps = &backdrop.Object().AddComponent<ShowGameBackdrop>();
        view._backdropTaps->SetEnabled(false);
        SceneObject& wheelGroup = Child(root, "GRP_Wheel", {0, WheelHeight});
        // The title on a band as wide as the screen, so that whatever the break's video shows behind it stays
        // hidden there instead of showing through the letters.
        Engine::SpriteRenderer& titleBand =
            Sprite(wheelGroup, "IMG_TitleBand", Drawn("UI/Panel"), Color::FromBytes(0x2A, 0x17, 0x52),
                   {0, Radius + 1.9f}, Order + 5);
        titleBand.SetDrawMode(Engine::SpriteDrawMode::Sliced);
        titleBand.SetSize({12, 1.9f});
        Text(wheelGroup, "TXT_Title", "PRIZE WHEEL", 9, Kit::Palette::Gold, {0, Radius + 1.9f}, Order + 6);
        // The scale is the wanted width over that of a 128-pixel sprite: 4.75 * 2 * 100 / 128 is
        // 7.42, which spans 9.5 units. The disc so reaches 0.35 beyond the slices, and shows
        // through the gaps between them.
        Sprite(wheelGroup, "IMG_Back", Drawn("UI/Circle"), Color::FromBytes(0x2A, 0x17, 0x52), {0, 0}, Order,
               (Radius + 0.35f) * 2 * PixelsPerUnit / 128);
        SceneObject& wheel = Child(wheelGroup, "Wheel", {0, 0});
        view._wheelTransform = &wheel.Transform();
        // The wedges hang under the wheel's own object, so turning that one transform turns them
        // together, while disc, rim, hub and pointer stay still in the group. The list is filled
        // in index order: entry i is the wedge turned by 30 * i degrees.
        for (int i = 0; i < Wedges; ++i) {
            view._wedges.emplace_back(&Wedge(wheel, i));
        }
        Sprite(wheelGroup, "IMG_Rim", Drawn("UI/Ring"), Rim, {0, 0}, Order + 4,
               (Radius + 0.3f) * 2 * PixelsPerUnit / 128);
        Sprite(wheelGroup, "IMG_Hub", Drawn("UI/Circle"), Rim, {0, 0}, Order + 5, 1.6f);
        Sprite(wheelGroup, "IMG_HubStar", Drawn("Icons/Star"), Kit::Palette::Pink, {0, 0}, Order + 6, 1.0f);
        // The sprite's pivot goes to y 4.15, so the tip ends at 4.04, about 0.36 inside the
        // slices' edge, and visibly touches one wedge. The upper end at 5.14 stays below the title
        // band, which starts at 5.55.
        SceneObject& arrow = Child(wheelGroup, "Pointer", {0, Radius - 0.25f});
        Sprite(arrow, "IMG_Pointer", PointerSprite(), Kit::Palette::Pink, {0, 0}, Order + 7);
        view._arrowTransform = &arrow.Transform();
        // The fanfares belong to the wheel's group, which the "show" flag shows and hides: a banner goes with
        // the wheel when it disappears.
        view._fanfares.emplace_back(&Fanfare(wheelGroup, "Fanfare", "WINNER!", Color::White()));
        view._fanfares.emplace_back(&Fanfare(wheelGroup, "FanfareBigWin", "BIG WIN!", Kit::Palette::Pink));
        view._fanfares.emplace_back(&Fanfare(wheelGroup, "FanfareJackpot", "JACKPOT!", Jackpot));
        view._appearSoundAudioClip = Tone("WheelAppear", {392, 587.33f}, 0.12f);
        view._spinSoundAudioClip =
            Tone("WheelSpin", {880, 830, 784, 740, 698, 659, 622, 587, 554, 523}, 0.3f);
        // Read these together with the curve below: it reaches 0.86 of the way at 0.55 of the
        // time, so of a duration of 6 the first 3.3 cover most of the turn and the last 2.7 just
        // the remaining 0.14. The final key has a flat tangent, so the wheel comes to rest without
        // a jerk.
        view._wheelSpinCount = 3;
        view._wheelSpinDuration = 6;
        view._arrowAngle = 18;
        view._arrowSpeed = 8;
        // Fast at first, a long slow end.
        view._easeSetting.CustomEaseCurve = Engine::AnimationCurve(
            {Engine::Keyframe(0, 0, 0, 2.6f), Engine::Keyframe(0.55f, 0.86f, 0.7f, 0.7f),
             Engine::Keyframe(1, 1, 0, 0)});
        view._animator =
            &root.AddComponent<Engine::Animator>(ShowGameClips::ShowController("GRP_Wheel", "IMG_Backdrop"));
    });
}

std::shared_ptr<Engine::SceneTemplate> BuildWheelWinners(std::shared_ptr<Engine::SceneTemplate> winnerItem) {
    // The builder captures by reference and moves winnerItem out, so it has to run within this
    // call and just once. A second run would find the pointer empty, and the view adds no winner
    // rows without a template.
    return TriviaTemplates::CanvasTemplate("WheelWinners", [&](SceneObject& root) {
        using Engine::RectTransform;
        auto& rect = root.TransformAs<RectTransform>();
        // Anchors at opposite corners with no size of their own make the rectangle follow its
        // parent's size, whatever the screen's shape.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        auto& view = root.AddComponent<WheelGameWinnerView>();
        view._winnerItemTemplate = std::move(winnerItem);
        auto& backdrop = root.CreateChild<RectTransform>("IMG_Backdrop");
        backdrop.SetAnchors({0, 0}, {1, 1});
        backdrop.SetSizeDelta({0, 0});
        backdrop.Object().AddComponent<Engine::Image>().SetColor(Color(0, 0, 0, 0.62f));
        // Built at the two-row height; the view changes it for each result. Title, prize and rows
        // are placed from the panel's top, so their distances from that edge hold at either
        // height.
        RectTransform& panel = Kit::Centred(root, "GRP_Panel", {980, TwoRowsPanelHeight});
        panel.SetAnchoredPosition({0, 60});
        Kit::AddImage(panel, "UI/Panel", Kit::Palette::Panel);
        Kit::AddImage(Kit::Inset(panel.Object(), "IMG_Frame", 0), "UI/Frame", Rim);
        Kit::AddLabel(Kit::PlaceFromTop(panel.Object(), "TMP_Title", {0, 60}, {900, 120}), "WHEEL WINNERS",
                      80, Kit::Palette::Gold);

        RectTransform& prize = Kit::PlaceFromTop(panel.Object(), "GRP_Prize", {0, 210}, {760, 200});
        Kit::AddImage(prize, "UI/Panel", Color::FromBytes(0x2A, 0x17, 0x52));
        // Cash and Reward fill the same box and both start inactive; the view turns on at most one
        // of them for a result.
        RectTransform& cash = Kit::Inset(prize.Object(), "Cash", 0);
        auto& cashView = cash.Object().AddComponent<WinnerCashView>();
        cashView._text = &Kit::AddLabel(Kit::Inset(cash.Object(), "TMP_Cash", 30), "", 72, Color::White());
        // The negative offset lets the badge stick out over the upper edge of the prize box. It is
        // a child of Cash, so it disappears with it whatever its own flag says.
        RectTransform& cashBadge = Kit::PlaceFromTop(cash.Object(), "IMG_BigWin", {0, -36}, {300, 70});
        Kit::AddImage(cashBadge, "UI/Button", BigWin);
        Kit::AddLabel(Kit::Inset(cashBadge.Object(), "TMP_BigWin", 10), "BIG WIN!", 38, Color::White());
        cashView._bigWin = &cashBadge.Object();
        view._cashView = &cashView;
        cash.Object().SetActive(false);

        RectTransform& reward = Kit::Inset(prize.Object(), "Reward", 0);
        auto& rewardView = reward.Object().AddComponent<WinnerRewardView>();
        RectTransform& amount = Kit::Centred(reward.Object(), "TMP_Amount", {460, 120});
        // The text is moved right to make room for the icon: 460 wide around 70 it starts at -160,
        // while the icon, 130 wide around -230, ends at -165.
        amount.SetAnchoredPosition({70, 0});
        rewardView._text = &Kit::AddLabel(amount, "", 72, Color::White());
        struct Icon {
            Api::ItemId item;
            const char* sprite;
        };
        for (const Icon icon :
             {Icon{Api::Coins, "Icons/Coin"}, Icon{Api::BingoCredits, "Icons/Credits"},
              Icon{Api::AutoDaubBooster24, "Icons/Star"}, Icon{Api::AutoDaubBooster, "Icons/Star"}}) {
            RectTransform& iconRect = Kit::Centred(
                reward.Object(), "IMG_Item" + std::to_string(static_cast<int>(icon.item)), {130, 130});
            // The icons lie on the same spot, which works because they start hidden and the one
            // for the prize's item is shown.
            iconRect.SetAnchoredPosition({-230, 0});
            Kit::AddImage(iconRect, icon.sprite, Color::White(), Engine::ImageType::Simple);
            auto& item = iconRect.Object().AddComponent<WedgeRewardItemView>();
            item._itemId = icon.item;
            rewardView._rewardItemViews.emplace_back(&item);
            iconRect.Object().SetActive(false);
        }
        RectTransform& rewardBadge = Kit::PlaceFromTop(reward.Object(), "IMG_BigWin", {0, -36}, {300, 70});
        Kit::AddImage(rewardBadge, "UI/Button", BigWin);
        Kit::AddLabel(Kit::Inset(rewardBadge.Object(), "TMP_BigWin", 10), "BIG WIN!", 38, Color::White());
        rewardView._bigWin = &rewardBadge.Object();
        view._rewardView = &rewardView;
        reward.Object().SetActive(false);

        view._rewardFirstRow = &TriviaTemplates::WinnerRow(panel.Object(), "GRP_FirstRow", FirstRowTop);
        view._rewardSecondRow = &TriviaTemplates::WinnerRow(panel.Object(), "GRP_SecondRow", SecondRowTop);
        view._panel = &panel;
        // The same sum as for two rows but from the first row's top, so the space under the last
        // row shown is PanelFoot in both cases.
        view._oneRowHeight = FirstRowTop + TriviaTemplates::WinnerHeight + PanelFoot;
        view._twoRowsHeight = TwoRowsPanelHeight;
        view._animator =
            &root.AddComponent<Engine::Animator>(ShowGameClips::ShowController("GRP_Panel", "IMG_Backdrop"));
    });
}

}  // namespace Tovak::Application::Views::WheelTemplates
