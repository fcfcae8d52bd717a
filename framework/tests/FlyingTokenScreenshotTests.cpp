/*
 * Draws two volleys of flying tokens over a built-up lobby and saves frames of them as PNG files,
 * checking that the shots succeed and that no token is left out of the pool. RewardScene puts the
 * backdrop into the fixture's scene; VolleyPictures then opens a screen on the same world, runs
 * one frame and sends the volley from the reward's coin. The tests advance time through the
 * fixture's driver, so a picture shows the moment up to which it was run. Target and icon have to
 * be in place before the volley is sent, and the fixture must outlive the scene, which holds a
 * reference to it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/assets/DefaultAssetCollections.h"
#include "framework/formatting/NumberFormat.h"
#include "framework/tests/FlyingTokenFixture.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/render/SpriteLibrary.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Framework {
namespace {

using Core::TimeSpan;

// The HUD's coin counter while tokens land on it: the amount with group separators.
class CoinCounter final : public FlyingTokenTargetView {
public:
    Engine::Ref<Engine::Label> label;
    using Level = Di::Level<CoinCounter, FlyingTokenTargetView>;
    using References = Engine::References<&CoinCounter::label>;

    // The base class keeps the amount that Amount() gives back, so it is called whether or not
    // there is a label. The label only mirrors the total as text, 13501 as 13,501.
    void SetAmount(std::int64_t amount) override {
        FlyingTokenTargetView::SetAmount(amount);
        if (label) {
            // The cast picks the double form of FormatN0. The float form loses digits above 2^24
            // and would write 16777217 as 16,777,216.
            label->SetText(FormatN0(static_cast<double>(amount)));
        }
    }
};

// Builds the lobby behind a daily-bonus reward on a camera canvas of the token camera, so that the tokens
// (drawn in a higher sorting order) fly over it.
struct RewardScene {
    // Creates the layers from back to front: room, dim, reward, HUD. On the way it fills the
    // pointers that AddCoinCounter and VolleyPictures rely on, so neither can be used before this
    // has run.
    explicit RewardScene(Testing::FlyingTokenFixture& f)
        : f(f),
          resources(std::make_shared<Engine::Resources>(std::make_shared<Engine::AssetTypeRegistry>(),
                                                        "no-assets")),
          sprites(*resources) {
        f.camera->SetBackgroundColor(Engine::Color(0.16f, 0.05f, 0.29f, 1));
        Engine::SceneObject& canvasObject = f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
        auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
        canvas.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceCamera);
        // The same camera that AddCoinCounter hands to the counter, so the HUD and the tokens'
        // target are seen through one projection.
        canvas.SetWorldCamera(f.camera);
        canvas.SetPlaneDistance(5);
        canvasObject.AddComponent<Engine::CanvasScaler>();
        root = &static_cast<Engine::RectTransform&>(canvasObject.Transform());

        // A card of the lobby behind the reward.
        Engine::RectTransform& room = Rect(*root, "Room", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -720}, {960, 260});
        Fill(room, "UI/Panel", Engine::Color(0.3f, 0.12f, 0.5f, 1), true);
        int column = 0;
        // The column grows with each ball, which puts the centres at x = -360, -180, 0, 180 and
        // 360. With slots 150 wide the gaps are 30, and the row of 870 fits into the room's 960.
        for (int ball : {7, 23, 42, 56, 71}) {
            Engine::RectTransform& slot = Rect(room, "Ball" + std::to_string(ball), {0.5f, 0.5f},
                                               {0.5f, 0.5f}, {-360.0f + 180 * column++, 0}, {150, 150});
            slot.Object().AddComponent<Engine::Image>().SetSprite(
                sprites.Load("Balls/" + std::to_string(ball)));
        }

        // The reward pop-up.
        Engine::RectTransform& dim = Rect(*root, "Dim", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        dim.Object().AddComponent<Engine::Image>().SetColor(Engine::Color(0, 0, 0, 0.45f));
        Engine::RectTransform& panel = Rect(*root, "Reward", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {860, 900});
        Fill(panel, "UI/Panel", Engine::Color(0.99f, 0.96f, 1, 1), true);
        // The anchors span the panel in x only, so -80 makes the ribbon 860 - 80 = 780 wide, while
        // 130 is its plain height.
        Engine::RectTransform& ribbon = Rect(panel, "Ribbon", {0, 1}, {1, 1}, {0, -90}, {-80, 130});
        Fill(ribbon, "UI/Panel", Engine::Color(0.91f, 0.22f, 0.45f, 1), true);
        Text(ribbon, "Title", "DAILY BONUS", 72, Engine::Color::White());
        Engine::RectTransform& glow = Rect(panel, "Glow", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 70}, {380, 380});
        Fill(glow, "UI/Circle", Engine::Color(1, 0.85f, 0.3f, 0.35f), false);
        // Kept because VolleyPictures starts the tokens at this coin's position.
        rewardCoin = &Rect(panel, "RewardCoin", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 70}, {260, 260});
        rewardCoin->Object().AddComponent<Engine::Image>().SetSprite(sprites.Load("Icons/Coin"));
        Text(Rect(panel, "Amount", {0, 0.5f}, {1, 0.5f}, {0, -150}, {0, 110}), "Label", "+1,001 COINS", 78,
             Engine::Color(0.35f, 0.1f, 0.5f, 1));
        Engine::RectTransform& button = Rect(panel, "Collect", {0.5f, 0}, {0.5f, 0}, {0, 130}, {520, 150});
        Fill(button, "UI/Button", Engine::Color(0.2f, 0.7f, 0.3f, 1), true);
        Text(button, "Label", "COLLECT", 64, Engine::Color::White());
        // The top HUD over the dimmed screen: coins, bingo credits, the level.
        Engine::RectTransform& hud = Rect(*root, "TopHud", {0, 1}, {1, 1}, {0, -90}, {0, 180});
        Fill(hud, "UI/Panel", Engine::Color(0.09f, 0.02f, 0.18f, 1), true);
        coinsBalance = &Pill(hud, "Coins", {-300, 0}, "Icons/Coin", "12,500");
        // Pill returns its innermost label, which sits in "Amount", which sits in the pill. Two
        // parents up is therefore the pill itself; another level inside Pill would make this point
        // at the wrong rect.
        coinsPill =
            &static_cast<Engine::RectTransform&>(coinsBalance->Object().Parent()->Parent()->Transform());
        Pill(hud, "Credits", {60, 0}, "Icons/Credits", "340");
        Engine::RectTransform& level = Rect(hud, "Level", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 0}, {200, 110});
        Fill(level, "UI/Circle", Engine::Color(0.98f, 0.75f, 0.15f, 1), false);
        Text(level, "Lvl", "12", 56, Engine::Color(0.2f, 0.08f, 0.3f, 1));
    }

    // Creates a child and places it by its anchors. On an axis where both anchors are equal the
    // size is a plain length; where they span the parent it is added to the parent's length, so 0
    // fills it and a negative value leaves a margin.
    Engine::RectTransform& Rect(Engine::RectTransform& parent, const std::string& name,
                                Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                Engine::Vector2 position, Engine::Vector2 size) {
        auto& rect = parent.Object().CreateChild<Engine::RectTransform>(name);
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return rect;
    }
    // Panels and the button ask for slicing because one sprite serves rects of very different
    // sizes; the circles are drawn as simple images.
    void Fill(Engine::RectTransform& rect, const char* sprite, Engine::Color color, bool sliced) {
        auto& image = rect.Object().AddComponent<Engine::Image>();
        image.SetSprite(sprites.Load(sprite));
        image.SetColor(color);
        if (sliced) {
            image.SetType(Engine::ImageType::Sliced);
        }
    }
    // The label gets a child rect of its own that fills the parent, so a rect that already carries
    // an image can have a text as well. The bold tags are part of the string: a later SetText
    // replaces them too and has to add them again if the text is to stay bold.
    Engine::Label& Text(Engine::RectTransform& parent, const std::string& name, const std::string& text,
                        float size, Engine::Color color) {
        Engine::RectTransform& rect = Rect(parent, name, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        auto& label = rect.Object().AddComponent<Engine::Label>();
        label.SetText("<b>" + text + "</b>");
        label.SetFontSize(size);
        label.SetColor(color);
        label.SetAlignment(Engine::TextAlignment::Center);
        return label;
    }
    // Returns the label and not the pill, since the amount is the part that changes later. The
    // text area is 90 narrower than the pill and moved 40 to the right, 320 - 90 = 230 wide, which
    // keeps it clear of the icon on the left.
    Engine::Label& Pill(Engine::RectTransform& hud, const std::string& name, Engine::Vector2 at,
                        const char* icon, const std::string& amount) {
        Engine::RectTransform& pill = Rect(hud, name, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {320, 100});
        Fill(pill, "UI/Panel", Engine::Color(0.25f, 0.1f, 0.42f, 1), true);
        Engine::RectTransform& iconRect = Rect(pill, "Icon", {0, 0.5f}, {0, 0.5f}, {40, 0}, {110, 110});
        iconRect.Object().AddComponent<Engine::Image>().SetSprite(sprites.Load(icon));
        Engine::RectTransform& text = Rect(pill, "Amount", {0, 0}, {1, 1}, {40, 0}, {-90, 0});
        return Text(text, "Label", amount, 54, Engine::Color::White());
    }

    // The counter tokens land on: a brighter pill over the coins of the HUD, shown while a volley holds it.
    CoinCounter& AddCoinCounter() {
        // A child of the pill it covers, stretched to the same size and with the same icon and
        // text offsets as in Pill, so that showing it changes the colours but moves nothing.
        Engine::RectTransform& pill = Rect(*coinsPill, "CoinsTarget", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        Fill(pill, "UI/Panel", Engine::Color(0.42f, 0.2f, 0.65f, 1), true);
        Engine::LayoutIntent::Declare(pill.Object(), Engine::LayoutIntent::LiesOver,
                                      "the counter covers the HUD's coins while the tokens land");
        Engine::RectTransform& icon = Rect(pill, "Icon", {0, 0.5f}, {0, 0.5f}, {40, 0}, {110, 110});
        icon.Object().AddComponent<Engine::Image>().SetSprite(sprites.Load("Icons/Coin"));
        Engine::RectTransform& text = Rect(pill, "Amount", {0, 0}, {1, 1}, {40, 0}, {-90, 0});
        auto& counter = pill.Object().AddComponent<CoinCounter>();
        // Has to be set before SetAmount below, which would otherwise keep the amount but leave
        // the text empty.
        counter.label = &Text(text, "Label", "", 54, Engine::Color(1, 0.9f, 0.4f, 1));
        counter._target = &icon;
        counter._camera = f.camera;
        counter._animator = &icon.Object().AddComponent<Engine::Animator>(Testing::CounterPulse());
        counter.AudioService = f.audio;
        // The same amount as the HUD's balance, so the counter does not jump when it appears over
        // it.
        counter.SetAmount(12500);
        // Hidden until a volley retains the target, which makes the object active.
        pill.Object().SetActive(false);
        return counter;
    }

    Testing::FlyingTokenFixture& f;
    // Declared before sprites, which is built from *resources: members are initialised in the
    // order of their declaration.
    std::shared_ptr<Engine::Resources> resources;
    Engine::SpriteLibrary sprites;
    Engine::RectTransform* root = nullptr;
    Engine::RectTransform* coinsPill = nullptr;
    // The balance the HUD shows when no volley holds the counter.
    Engine::Label* coinsBalance = nullptr;
    Engine::RectTransform* rewardCoin = nullptr;
};

// The world drawn at 1080 x 1920, a frame on, and a volley of the item sent from the reward's coin.
struct VolleyPictures {
    // The screen is a member, so it exists before the frame is stepped here, and the coin's
    // position is read only after that frame. The 0 after the amount leaves the number of tokens
    // to the service, and 0.1 is the delay between launches: 1001 coins go out as 5 tokens at 0,
    // 0.1, 0.2, 0.3 and 0.4 s.
    VolleyPictures(Testing::FlyingTokenFixture& f, RewardScene& scene, Api::ItemId item, int amount)
        : screen(f.world) {
        f.driver.Step();
        const Engine::Vector2 from = f.Screen(scene.rewardCoin->Position());
        volley = f.service.SendItemTokenVolley(item, from, amount, 0, 0.6f, 0.1f, 0, 1.2f, 0.25f).Subscribe();
    }

    Engine::Testing::HeadlessScreen screen;
    Rx::Disposable volley;
};

TEST(FlyingTokenScreenshotTests, ACoinVolleyArcsToTheCounterWhichCountsUp) {
    Testing::FlyingTokenFixture f;
    RewardScene scene(f);
    CoinCounter& counter = scene.AddCoinCounter();
    f.service._coins = &counter;
    f.images->icon = scene.sprites.Load("Icons/Coin");
    f.Start(1.5f);
    f.inventory->coins.SetValue(12500);
    // Rewrites the HUD's plain balance when the inventory's coins change, bold tags included. The
    // lambda refers to the scene, which is declared earlier and so outlives this subscription.
    Rx::Disposable balance = f.inventory->coins.Subscribe([&scene](std::int64_t coins) {
        scene.coinsBalance->SetText("<b>" + FormatN0(static_cast<double>(coins)) + "</b>");
    });

    VolleyPictures pictures(f, scene, Api::ItemId::Coins, 1001);
    const std::filesystem::path folder = Engine::Testing::ScreenshotFolder("flying-tokens");
    double at = 0;
    int shot = 0;
    // These are moments since the send, and each run covers only the difference: 0.1, 0.2, 0.2,
    // 0.25, 0.25, 0.3 and at last 1.7 s. The files are volley-0.png to volley-6.png.
    for (double next : {0.1, 0.3, 0.5, 0.75, 1.0, 1.3, 3.0}) {
        f.driver.RunFor(TimeSpan::FromSeconds(next - at), 60);
        at = next;
        EXPECT_TRUE(pictures.screen.Shoot(folder / ("volley-" + std::to_string(shot++) + ".png")));
    }
    // The shares of the tokens add up to the whole amount whatever the division leaves over, 4 x
    // 200 + 201 = 1001, so the counter ends at 13,501.
    EXPECT_EQ(counter.Amount(), 12500 + 1001);
    EXPECT_EQ(f.pool->NumActive(), 0);
}

// League points fly as the league's own look, a dark star on a gold disc, to the league icon.
TEST(FlyingTokenScreenshotTests, LeaguePointsFlyAsTheLeaguesGoldStar) {
    Testing::FlyingTokenFixture f;
    RewardScene scene(f);
    // League points take their target from the league and not from a field of the service as the
    // coins do.
    f.league->target = &f.AddTarget("League", {3.6f, 6.5f, 0});
    f.images->icon = DefaultAssetCollections::DrawItemIcon(Api::ItemId::LeaguePoints);
    f.Start(1.5f);

    VolleyPictures pictures(f, scene, Api::ItemId::LeaguePoints, 40);
    f.driver.RunFor(TimeSpan::FromSeconds(0.5), 60);
    EXPECT_TRUE(pictures.screen.Shoot(Engine::Testing::ScreenshotFolder("flying-tokens") /
                                      "league-points-volley.png"));
    EXPECT_EQ(f.images->lastItem, Api::ItemId::LeaguePoints);
    // The picture at 0.5 s catches the volley in flight; the further 3 s let the tokens land and
    // go back to the pool.
    f.driver.RunFor(TimeSpan::FromSeconds(3), 60);
    EXPECT_EQ(f.pool->NumActive(), 0);
}

}  // namespace
}  // namespace Tovak::Framework
