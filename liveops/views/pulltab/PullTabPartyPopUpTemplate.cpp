/*
 * Builds the pull-tab party pop-up in code. Build makes the root and its PullTabPartyPopupView
 * first, because the helpers then write the buttons, labels and containers they make into that
 * view's references. Header, balance, card screens, shop, countdown, milestones and rules panel
 * share one panel, laid out downwards from its top edge; the jackpot pop-up is a separate template
 * that the view holds. Creation order matters, since later siblings draw over earlier ones: the
 * bubble comes after the cards and the rules panel comes last.
 */
#include "liveops/views/pulltab/PullTabPartyPopUpTemplate.h"

#include <algorithm>
#include <string>

#include "economy/contracts/popups/BonusRewardPopUpView.h"
#include "economy/contracts/popups/RewardItemView.h"
#include "economy/contracts/popups/RewardView.h"
#include "framework/assets/DefaultAssetCollections.h"
#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/ui/ViewKit.h"
#include "framework/ui/ViewKitPopUps.h"
#include "liveops/contracts/views/EventIconTimerView.h"
#include "liveops/views/pulltab/PullTabEventProgressBar.h"
#include "liveops/views/pulltab/PullTabMilestoneRewardView.h"
#include "liveops/views/pulltab/PullTabPartyBubble.h"
#include "liveops/views/pulltab/PullTabPartyPopupView.h"
#include "liveops/views/pulltab/PullTabShopCardsSpriteController.h"
#include "liveops/views/rewards/EventRewardPopUpFrame.h"
#include "liveops/views/rewards/EventRewardTiles.h"
#include "liveops/views/rewards/SortedRewardViews.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/LayoutIntent.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "platform/engine/ui/widgets/ToggleGroup.h"

namespace Tovak::Views::PullTabPartyPopUpTemplate {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;

constexpr float Width = Kit::NearFullScreenPopUp.x;
constexpr float Height = Kit::NearFullScreenPopUp.y;
constexpr float CardWidth = 900;
constexpr float CardHeight = 1100;
// The header takes 0 to 150 and the balance boxes 175 to 285, so the screens begin 25 below them.
constexpr float ScreensTop = 310;
// 310 + 1100 + 20 = 1430. The milestone box, its bubble and the countdown are all placed from this
// value, so a change of ScreensTop or CardHeight moves the three together.
constexpr float MilestonesTop = ScreensTop + CardHeight + 20;
constexpr Color Ink = Color::FromBytes(0x4A, 0x25, 0x00);
// Shared by the common card's frame and the common column of the shop, so the two match.
constexpr Color Silver = Color::FromBytes(0xB0, 0xBE, 0xC5);

// Turns a placed rect into a button: the coloured face is the graphic the button tints, and the
// caption sits 12 inside it. Pass `label` only where the caption changes later, as for a price;
// with null the caption can't be reached through this call.
Engine::Button& AddButton(RectTransform& rect, Color color, const std::string& text, float size, Color ink,
                          Engine::Label** label = nullptr) {
    Engine::Image& face = Kit::AddImage(rect, "UI/Button", color);
    Engine::Label& made = Kit::AddLabel(Kit::Inset(rect.Object(), "TMP_Label", 12), text, size, ink);
    made.SetWordWrapping(false);
    if (label != nullptr) {
        *label = &made;
    }
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    return button;
}

// A card view of `rows` rows; each row has its paper strip's place "GRP_Strip".
RectTransform& BuildCard(Engine::SceneObject& parent, const char* name, const char* title, Color frame,
                         int rows, std::vector<Engine::Ref<RectTransform>>& rowRefs) {
    // The three cards are built at the same place in the reveal screen and start inactive, so one
    // can be shown without moving the others.
    RectTransform& card = Kit::PlaceFromTop(parent, name, {0, 0}, {CardWidth, CardHeight});
    Kit::AddImage(card, "UI/Panel", frame).SetRaycastTarget(false);
    // 24 less in each direction than the frame, which leaves a border of 12 in the rarity's colour
    // all round.
    RectTransform& inner = Kit::Centred(card.Object(), "Inner", {CardWidth - 24, CardHeight - 24});
    Kit::AddImage(inner, "UI/Panel", Kit::Palette::Panel).SetRaycastTarget(false);
    Kit::AddLabel(Kit::PlaceFromTop(card.Object(), "TMP_Title", {0, 40}, {800, 80}), title, 56, frame)
        .SetWordWrapping(false);
    const float top = 150;
    // The room between the title and the rule line: 1100 - 150 - 110 = 840. Shared evenly, it
    // gives a pitch of 280 for 3 rows, 210 for 4 and 168 for 5. A row is 30 lower than its pitch,
    // so the last one ends at 960, clear of the rule at 1010.
    const float room = CardHeight - top - 110;
    const float pitch = room / static_cast<float>(rows);
    for (int index = 0; index < rows; ++index) {
        // Row names count from 1 while the symbols inside a row count from 0; code that looks
        // either up by name has to keep to that.
        RectTransform& row =
            Kit::PlaceFromTop(card.Object(), "GRP_Row_" + std::to_string(index + 1),
                              {0, top + pitch * static_cast<float>(index)}, {780, pitch - 30});
        Kit::AddImage(row, "UI/Panel", Kit::Palette::Cell).SetRaycastTarget(false);
        // The three symbols under the paper, written as the row is bound.
        for (int symbol = 0; symbol < 3; ++symbol) {
            // Centres at -250, 0 and 250 from the row's middle.
            const float x = -250.0f + 250.0f * static_cast<float>(symbol);
            // The symbol's size follows the row's height but stops at 200: 3 rows give min(240,
            // 200) = 200, 4 rows give 170 and 5 rows give 128. Disc, amount and name are all
            // fractions of it, so they shrink together and stay inside the row.
            const float tile = std::min(pitch - 40, 200.0f);
            // The disc sits above the row's middle and the name below it. With a tile of 200 the
            // disc is 110 wide and raised by 30, and the name's centre is 64 below the middle. No
            // reference to disc, amount or name is stored in the view, so their numbered names are
            // what identifies them.
            RectTransform& disc =
                Kit::Place(row.Object(), "IMG_Symbol_" + std::to_string(symbol), {0.5f, 0.5f}, {0.5f, 0.5f},
                           {0.5f, 0.5f}, {x, tile * 0.15f}, {tile * 0.55f, tile * 0.55f});
            Kit::AddImage(disc, "UI/Circle", Kit::Palette::Blue, Engine::ImageType::Simple)
                .SetRaycastTarget(false);
            Kit::AddLabel(Kit::Centred(disc.Object(), "TMP_Amount_" + std::to_string(symbol),
                                       {tile * 0.5f, tile * 0.3f}),
                          "", tile * 0.2f, Color::White())
                .SetWordWrapping(false);
            Kit::AddLabel(Kit::Place(row.Object(), "TMP_Name_" + std::to_string(symbol), {0.5f, 0.5f},
                                     {0.5f, 0.5f}, {0.5f, 0.5f}, {x, -tile * 0.32f}, {220, tile * 0.22f}),
                          "", tile * 0.15f, Kit::Palette::Ink)
                .SetWordWrapping(false);
        }
        // The row's reward: its symbols as a payout, whose item flies from the row's middle on a win.
        RectTransform& reward = Kit::Centred(row.Object(), "GRP_Reward", {120, 120});
        // This reward view is given only a place for its item to start from, with no icon or
        // amount label, because the row's symbols already show the prize.
        auto& rewardView = reward.Object().AddComponent<Application::RewardView>();
        RectTransform& item = Kit::Inset(reward.Object(), "Reward_Dynamic", 0);
        auto& dynamic = item.Object().AddComponent<Application::DynamicRewardItemView>();
        dynamic._animationStart = &item;
        // Inactive until used, so the empty item never shows over the symbols.
        item.Object().SetActive(false);
        rewardView._dynamicRewardItemView = &dynamic;
        // A won row's completion under the paper: the rainbow, the line through the symbols, the check mark.
        RectTransform& rainbow = Kit::Inset(row.Object(), "IMG_Rainbow", 6);
        Kit::AddImage(rainbow, "UI/Panel", Color(1.0f, 0.84f, 0.31f, 0.35f)).SetRaycastTarget(false);
        rainbow.Object().SetActive(false);
        // Shifted 30 to the left so that it ends short of the check mark: it spans -330 to 270
        // from the row's middle, and the mark begins at 312.
        RectTransform& strike = Kit::Place(row.Object(), "IMG_Strike", {0.5f, 0.5f}, {0.5f, 0.5f},
                                           {0.5f, 0.5f}, {-30, 0}, {600, 14});
        Engine::Image& line =
            Kit::AddImage(strike, "UI/Panel", Kit::Palette::Pink, Engine::ImageType::Filled);
        line.SetFillMethod(Engine::FillMethod::Horizontal);
        // The line stays active but has no width at fill 0; raising the amount towards 1 draws it
        // across the symbols. That is why it isn't deactivated like the rainbow and the check
        // mark.
        line.SetFillAmount(0);
        line.SetRaycastTarget(false);
        // 70 for each card built here, since the tightest pitch gives 168 - 80 = 88. The limit by
        // pitch takes effect only from 6 rows on: 140 - 80 = 60.
        const float mark = std::min(pitch - 80, 70.0f);
        // Anchored to the row's right edge with a margin of 8, whatever the mark's size: at 70 its
        // centre is 43 inside the edge.
        RectTransform& check = Kit::Place(row.Object(), "IMG_Check", {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f},
                                          {-mark * 0.5f - 8, 0}, {mark, mark});
        Kit::AddImage(check, "UI/Circle", Kit::Palette::Green, Engine::ImageType::Simple)
            .SetRaycastTarget(false);
        Kit::AddLabel(Kit::Inset(check.Object(), "TMP_Check", 4), "\u2713", mark * 0.6f, Color::White())
            .SetWordWrapping(false);
        check.Object().SetActive(false);
        // Made last so that the paper lies over the symbols and the completion marks. The returned
        // rect is not kept, so the name "GRP_Strip" has to stay as it is for the place to be
        // found.
        Kit::Inset(row.Object(), "GRP_Strip", 0);
        // Rows are added from top to bottom, so the entry at index 0 is "GRP_Row_1". The vector is
        // only appended to, never cleared here, which is right for a view that has just been made.
        rowRefs.emplace_back(&row);
    }
    Kit::AddLabel(Kit::PlaceFromTop(card.Object(), "TMP_Rule", {0, CardHeight - 90}, {800, 60}),
                  "THREE OF A KIND WINS", 36, Kit::Palette::Soft)
        .SetWordWrapping(false);
    card.Object().SetActive(false);
    return card;
}

// Fills the shop screen: the amount toggles on top, then a column for each rarity, then the
// sprites that show the chosen amount. The parallel arrays tie a position to its view reference,
// so entries at the same index must belong together in each of them.
void BuildShop(Engine::SceneObject& shop, PullTabPartyPopupView& view) {
    Kit::AddLabel(Kit::PlaceFromTop(shop, "TMP_ShopTitle", {0, 20}, {900, 80}), "BUY CARDS", 60,
                  Kit::Palette::Gold)
        .SetWordWrapping(false);
    // The amount on sale.
    auto& group = shop.AddComponent<Engine::ToggleGroup>();
    const std::pair<const char*, int> amounts[] = {{"x1", 1}, {"x5", 5}, {"x25", 25}};
    // Pointers to the view's own references, in the order of `amounts`; the loop writes each
    // toggle it makes straight into the view.
    Engine::Ref<Engine::Toggle>* toggles[] = {&view._1CardToggle, &view._5CardsToggle, &view._25CardsToggle};
    for (int index = 0; index < 3; ++index) {
        RectTransform& rect =
            Kit::PlaceFromTop(shop, std::string("TGL_") + amounts[index].first,
                              {-260.0f + 260.0f * static_cast<float>(index), 130}, {220, 100});
        Engine::Image& back = Kit::AddImage(rect, "UI/Button", Kit::Palette::Panel);
        // The blue image covers the whole toggle and is its graphic, so it shows only while the
        // toggle is on; the plain image behind it stays visible and takes the taps.
        RectTransform& on = Kit::Inset(rect.Object(), "IMG_On", 0);
        Engine::Image& frame = Kit::AddImage(on, "UI/Button", Kit::Palette::Blue);
        frame.SetRaycastTarget(false);
        Kit::AddLabel(Kit::Inset(rect.Object(), "TMP_Amount", 8), amounts[index].first, 50, Color::White())
            .SetWordWrapping(false);
        auto& toggle = rect.Object().AddComponent<Engine::Toggle>();
        toggle.SetTargetGraphic(&back);
        toggle.SetGraphic(&frame);
        toggle.SetGroup(&group);
        // x1 starts selected. Setting it without notifying keeps the build from raising a change
        // event.
        toggle.SetIsOnWithoutNotify(index == 0);
        *toggles[index] = &toggle;
    }
    // One column per rarity: the card stack's picture, its name, the buy button with its price.
    auto& pictures = shop.AddComponent<PullTabShopCardsSpriteController>();
    // Index 0 is common, 1 is rare and 2 is gold in this array and in those that follow it. A swap
    // in just one of them would, for example, put the rare price under the gold picture.
    const char* names[] = {"COMMON", "RARE", "GOLD"};
    const Color colours[] = {Silver, Kit::Palette::Purple, Kit::Palette::Gold};
    Engine::Ref<Engine::Image>* images[] = {&pictures._silverCard, &pictures._purpleCard,
                                            &pictures._goldCard};
    Engine::Ref<Engine::Button>* buttons[] = {&view._buyCommonButton, &view._buyRareButton,
                                              &view._buyGoldButton};
    Engine::Ref<Engine::Label>* prices[] = {&view._buyCommonPriceText, &view._buyRarePriceText,
                                            &view._buyGoldPriceText};
    for (int index = 0; index < 3; ++index) {
        // Columns of 280 at a pitch of 310 leave gaps of 30 and span -450 to 450, inside the
        // screen's width of 1000.
        const float x = -310.0f + 310.0f * static_cast<float>(index);
        RectTransform& picture =
            Kit::PlaceFromTop(shop, std::string("IMG_") + names[index], {x, 290}, {280, 400});
        *images[index] = &Kit::AddImage(picture, "UI/Panel", colours[index]);
        // 3, 4 and 5 rows, the same numbers that Build passes to BuildCard for these rarities. The
        // two places don't share a constant, so change them together.
        Kit::AddLabel(Kit::Centred(picture.Object(), "TMP_Rows", {240, 120}),
                      std::to_string(3 + index) + " ROWS", 44,
                      index == 0 ? Kit::Palette::Ink : Color::White())
            .SetWordWrapping(false);
        Kit::AddLabel(Kit::PlaceFromTop(shop, std::string("TMP_") + names[index], {x, 710}, {280, 60}),
                      names[index], 44, colours[index])
            .SetWordWrapping(false);
        RectTransform& buy =
            Kit::PlaceFromTop(shop, std::string("BTN_Buy_") + names[index], {x, 790}, {280, 120});
        // The price label comes back through this pointer, and "0" stands in the button until a
        // real price is written.
        Engine::Label* price = nullptr;
        *buttons[index] = &AddButton(buy, Kit::Palette::Green, "0", 54, Color::White(), &price);
        *prices[index] = price;
    }
    // A single card, a stack and a heap: the same three shapes for each rarity, tinted by its image.
    const std::pair<PullTabShopCardsSpriteController::Sprites*, const char*> sets[] = {
        {&pictures._1xSprites, "UI/Panel"},
        {&pictures._5xSprites, "UI/Button"},
        {&pictures._25xSprites, "UI/Frame"}};
    for (const auto& [set, sprite] : sets) {
        // One slot for each of the three rarities, all with the same sprite: within a set only the
        // image's colour tells the rarities apart, so the controller can swap sprites by amount
        // without touching the tint.
        set->assign(3, Engine::DrawnSprites::Find(sprite));
    }
    view._cardShopCardsSpriteController = &pictures;
}

// Builds the rules panel, hidden at first, and gives the view its container, its close button and
// that button's label.
void BuildInfoPanel(Engine::SceneObject& panel, PullTabPartyPopupView& view) {
    // Fills the whole panel, the header with its info and close buttons included. The cover stays
    // a raycast target, unlike the decorative images, so taps don't reach what lies under it.
    RectTransform& cover = Kit::Inset(panel, "GRP_InfoPanel", 0);
    Kit::AddImage(cover, "UI/Panel", Kit::PopUpDim);
    Engine::LayoutIntent::Declare(cover.Object(), Engine::LayoutIntent::LiesOver,
                                  "the rules panel covers the cards and the shop while it is shown");
    RectTransform& box = Kit::Centred(cover.Object(), "Box", {860, 980});
    Kit::AddImage(box, "UI/Panel", Kit::Palette::Gold);
    RectTransform& inner = Kit::Centred(box.Object(), "Inner", {836, 956});
    Kit::AddImage(inner, "UI/Panel", Kit::Palette::Panel);
    Kit::AddLabel(Kit::PlaceFromTop(inner.Object(), "TMP_Title", {0, 50}, {760, 90}), "HOW TO PLAY", 64,
                  Kit::Palette::Gold)
        .SetWordWrapping(false);
    const char* rules[] = {
        "Buy cards with pull tokens.",
        "Drag each strip to the left to tear it open.",
        "Three of a kind in a row wins its prize.",
        "Every opened row fills the milestone track.",
    };
    // Four rules at steps of 150 start at 180, 330, 480 and 630. The last one ends at 760, which
    // leaves 40 before the button at 800; a fifth rule would run into the button.
    float y = 180;
    for (const char* rule : rules) {
        // Wrapping is on here, unlike in the titles, because a rule can be longer than the 720 it
        // has.
        Kit::AddLabel(Kit::PlaceFromTop(inner.Object(), "TMP_Rule", {0, y}, {720, 130}), rule, 42,
                      Kit::Palette::Soft, Engine::FontStyle::Normal)
            .SetWordWrapping(true);
        y += 150;
    }
    RectTransform& button = Kit::PlaceFromTop(inner.Object(), "BTN_CloseInfo", {0, 800}, {520, 120});
    Engine::Label* text = nullptr;
    view._closeInfoButton = &AddButton(button, Kit::Palette::Green, "GOT IT!", 54, Color::White(), &text);
    view._closeInfoText = text;
    view._infoPanel = &cover.Object();
    cover.Object().SetActive(false);
}

// The next milestone's reward: one reward as its tile, several as one gift with their number on a badge.
PullTabMilestoneRewardView& BuildNextReward(Engine::SceneObject& parent, Engine::Vector2 at) {
    constexpr float Size = 190;
    RectTransform& rect = Kit::PlaceFromTop(parent, "GRP_NextReward", at, {Size, Size});
    Kit::AddImage(rect, "UI/Panel", Color(1, 1, 1, 0.12f)).SetRaycastTarget(false);
    // The view switches between the tile and the gift. Tile, gift and badge all start inactive, so
    // until a reward is bound only the faint square behind them shows.
    auto& view = rect.Object().AddComponent<PullTabMilestoneRewardView>();
    RectTransform& rewards = Kit::Inset(rect.Object(), "GRP_Rewards", 0);
    RectTransform& tile = Kit::Inset(rewards.Object(), "Reward_Any", 0);
    RectTransform& icon = Kit::PlaceFromTop(tile.Object(), "IMG_Icon", {0, 14}, {110, 110});
    // The coin icon and the amount "0" are placeholders that a bound reward replaces. Aspect is
    // preserved because item icons needn't be square.
    Engine::Image& image = Kit::AddImage(icon, Framework::DefaultAssetCollections::DrawItemIcon(Api::Coins),
                                         Color::White(), Engine::ImageType::Simple);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    auto& any = tile.Object().AddComponent<Application::DynamicRewardItemView>();
    any._icon = &image;
    any._amountLabel =
        &Kit::AddLabel(Kit::PlaceFromTop(tile.Object(), "TMP_Amount", {0, 128}, {Size - 16, 50}), "0", 38,
                       Kit::Palette::Gold);
    // A reward that flies off starts from the icon, not from the middle of the whole tile with its
    // amount.
    any._animationStart = &icon;
    tile.Object().SetActive(false);
    view._dynamicRewardItemView = &any;
    view._rewardsContainer = &rewards.Object();
    // Several rewards: a gift in their place, their number on its corner.
    RectTransform& gift = Kit::Centred(rect.Object(), "IMG_Combined", {130, 130});
    Kit::AddImage(gift, "UI/Panel", Kit::Palette::Pink).SetRaycastTarget(false);
    // Stretched over the gift's full height by its anchors, so the size gives only the width of
    // 30. The band below does the same across the width, and the two form the cross of the
    // wrapping.
    Kit::AddImage(Kit::Place(gift.Object(), "Ribbon", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {30, 0}),
                  "UI/Panel", Kit::Palette::Gold)
        .SetRaycastTarget(false);
    Kit::AddImage(Kit::Place(gift.Object(), "Band", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 30}),
                  "UI/Panel", Kit::Palette::Gold)
        .SetRaycastTarget(false);
    gift.Object().SetActive(false);
    view._combinedRewardsView = &gift.Object();
    // Centred 24 inside the top right corner and 64 wide, so it reaches 8 past the corner on both
    // sides. It is a child of the square, not of the gift, and is therefore switched on and off
    // separately.
    RectTransform& badge =
        Kit::Place(rect.Object(), "GRP_Badge", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-24, -24}, {64, 64});
    Kit::AddImage(badge, "UI/Circle", Kit::Palette::Blue, Engine::ImageType::Simple).SetRaycastTarget(false);
    Engine::Label& count = Kit::AddLabel(Kit::Inset(badge.Object(), "TMP_Badge", 6), "", 36, Color::White());
    count.SetWordWrapping(false);
    view._badgeText = &count;
    view._badgeContainer = &badge.Object();
    badge.Object().SetActive(false);
    return view;
}

// The bubble of the rewards still to win, over the cards above the milestone bar: hidden until shown.
PullTabPartyBubble& BuildBubble(Engine::SceneObject& parent) {
    namespace Tiles = Application::Views::EventRewardTiles;
    // Ends 10 above the milestone box: 1430 - 250 = 1180, plus a height of 240, gives 1420. It
    // hangs on the panel because it stands outside that box, over the lower part of the cards.
    RectTransform& rect =
        Kit::PlaceFromTop(parent, "GRP_RewardsBubble", {-90, MilestonesTop - 250}, {760, 240});
    Engine::LayoutIntent::Declare(rect.Object(), Engine::LayoutIntent::LiesOver,
                                  "the rewards-to-win bubble shows over the card for a few seconds");
    Engine::Image& back = Kit::AddImage(rect, "UI/Panel", Kit::Palette::Purple);
    // A square turned by 45 degrees with its centre on the bubble's lower edge: the upper half
    // disappears in the same purple and the lower half, about 25 high, forms the pointer.
    RectTransform& tip =
        Kit::Place(rect.Object(), "IMG_Tip", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0}, {36, 36});
    tip.SetLocalEulerAngles({0, 0, 45});
    Kit::AddImage(tip, "UI/Panel", Kit::Palette::Purple, Engine::ImageType::Simple).SetRaycastTarget(false);
    Kit::AddLabel(Kit::PlaceFromTop(rect.Object(), "TMP_Caption", {0, 14}, {700, 50}), "REWARDS TO WIN", 36,
                  Kit::Palette::Gold)
        .SetWordWrapping(false);
    RectTransform& row =
        Kit::PlaceFromTop(rect.Object(), "GRP_Row", {0, 76}, {5 * Tiles::TileWidth, Tiles::TileHeight});
    // With the pivot at the top centre, scaling to 0.68 shrinks the row downwards and inwards and
    // its top edge stays under the caption.
    row.SetPivot({0.5f, 1});
    row.SetLocalScale({0.68f, 0.68f, 1});
    auto& bubble = rect.Object().AddComponent<PullTabPartyBubble>();
    bubble._rewardView = &Tiles::BuildRow(row.Object(), {0, 0}, 5);
    // The whole bubble is one button, so a tap on its background counts wherever it lands.
    auto& tap = rect.Object().AddComponent<Engine::Button>();
    tap.SetTargetGraphic(&back);
    bubble._clickButton = &tap;
    using Engine::AnimationCurve;
    using Engine::Keyframe;
    // Animates x and y alike, so the bubble grows evenly from its pivot.
    auto scale = [](Engine::AnimationClip& clip, const AnimationCurve& curve) {
        clip.SetCurve("", "localScale.x", curve);
        clip.SetCurve("", "localScale.y", curve);
    };
    auto hidden = std::make_shared<Engine::AnimationClip>("PullTabBubbleHidden");
    // Hidden means a scale of 0, not an inactive object: the Animator sits on this same object and
    // would stop running if it were deactivated.
    scale(*hidden, AnimationCurve::Constant(0, 0.1f, 0));
    auto shown = std::make_shared<Engine::AnimationClip>("PullTabBubbleShown");
    // Pops up in a quarter of a second, overshooting to 1.1 at 0.15 s before it settles at 1.
    scale(*shown, AnimationCurve({Keyframe(0, 0), Keyframe(0.15f, 1.1f), Keyframe(0.25f, 1)}));
    auto controller = std::make_shared<Engine::AnimatorController>("PullTabBubble");
    // The int "state" drives both transitions: 1 takes Hidden to Shown and 0 takes it back.
    // Parameter name and values are a contract with the code that sets them.
    controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Hidden", hidden)
        .AddTransition("Shown")
        .AddCondition(Engine::AnimatorConditionMode::Equals, 1, "state");
    layer.AddState("Shown", shown)
        .AddTransition("Hidden")
        .AddCondition(Engine::AnimatorConditionMode::Equals, 0, "state");
    bubble._animator = &rect.Object().AddComponent<Engine::Animator>(controller);
    return bubble;
}

// The milestone bar between the screens and the countdown, the next reward at its right and the button of
// the rewards still to win under it.
void BuildMilestones(Engine::SceneObject& panel, PullTabPartyPopupView& view) {
    // 1430 to 1660 on the panel, which leaves 20 before the countdown at 1680.
    RectTransform& box =
        Kit::PlaceFromTop(panel, "GRP_Milestones", {0, MilestonesTop}, {CardWidth + 60, 230});
    Kit::AddImage(box, "UI/Panel", Kit::Palette::Panel).SetRaycastTarget(false);
    Kit::AddLabel(Kit::PlaceFromTop(box.Object(), "TMP_Next", {-100, 14}, {680, 44}), "NEXT MILESTONE", 34,
                  Kit::Palette::Soft)
        .SetWordWrapping(false);
    // The bar is moved 100 left of the centre to make room: it ends at 240, and the next reward,
    // 190 wide around 355, takes 260 to 450 of the box's half width of 480.
    view._milestoneProgressBar = &BuildPullTabEventProgressBar(box.Object(), {-100, 58}, {680, 56});
    RectTransform& more = Kit::PlaceFromTop(box.Object(), "BTN_RewardsToWin", {-100, 166}, {360, 52});
    // The caption is fixed, so no label is asked for.
    view._showRewardBubbleButton =
        &AddButton(more, Kit::Palette::Purple, "REWARDS TO WIN", 30, Color::White());
    view._milestoneRewardView = &BuildNextReward(box.Object(), {355, 20});
    // Goes on the panel, not in the box, so it can lie over the cards; that works because Build
    // makes the card screens before it calls this.
    view._mainRewardBubble = &BuildBubble(panel);
}

// The big reward pop-up of a row's jackpot and of the last milestone; the pop-up's animator takes the number
// of rewards as its "state".
std::shared_ptr<Engine::SceneTemplate> BuildJackpotPopUp() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("PullTabJackpotRewardPopup");
    Engine::SceneObject& root = made->Root();
    auto& view = root.AddComponent<Application::BonusRewardPopUpView>();
    // The frame adds the common parts and returns the panel that the star, the text and the reward
    // tiles are placed on.
    Engine::SceneObject& panel = EventRewardPopUpFrame::Build(root, view, "BIG WIN!", 860);
    Kit::AddImage(Kit::PlaceFromTop(panel, "IMG_Star", {0, 110}, {140, 140}), "Icons/Star",
                  Kit::Palette::Gold, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Description", {0, 270}, {760, 70}), "Your prize is here!", 44,
                  Kit::Palette::Soft, Engine::FontStyle::Normal)
        .SetWordWrapping(false);
    // Built with four tiles, one fewer than the bubble's row of five.
    view._rewardView = &Application::Views::EventRewardTiles::BuildRow(panel, {0, 370}, 4);
    return made;
}

}  // namespace

// Returns a template, not a live pop-up; the references set here point to objects inside it.
std::shared_ptr<Engine::SceneTemplate> Build() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("PullTabPartyPopup");
    Engine::SceneObject& root = made->Root();
    auto& rootRect = root.TransformAs<RectTransform>();
    // Anchored to all four corners with no extra size, so the root fills its parent at any
    // resolution.
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    // Made before the panel so that the dimming lies behind it.
    Kit::Inset(root, "Backdrop", 0).Object().AddComponent<Engine::Image>().SetColor(Kit::PopUpDim);
    RectTransform& panelRect = Kit::Centred(root, "Panel", {Width, Height});
    Kit::AddImage(panelRect, "UI/Panel", Kit::Palette::Background);
    Engine::SceneObject& panel = panelRect.Object();
    // On the root and ahead of the content, because each part below stores its references in it.
    auto& view = root.AddComponent<PullTabPartyPopupView>();

    RectTransform& header = Kit::PlaceFromTop(panel, "Header", {0, 0}, {Width, 150});
    Kit::AddImage(header, "UI/Panel", Kit::Palette::Purple);
    Kit::AddLabel(Kit::Centred(header.Object(), "TMP_Title", {740, 100}), "PULL-TAB PARTY", 60,
                  Kit::Palette::Gold)
        .SetWordWrapping(false);
    RectTransform& info =
        Kit::Place(header.Object(), "BTN_Info", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {80, 0}, {96, 96});
    Kit::AddImage(info, "UI/Circle", Kit::Palette::Blue, Engine::ImageType::Simple);
    Kit::AddLabel(Kit::Inset(info.Object(), "TMP_Label", 12), "?", 56, Color::White());
    auto& infoButton = info.Object().AddComponent<Engine::Button>();
    // The circle image was added to this same object just above; without it there would be no
    // graphic to find here.
    infoButton.SetTargetGraphic(info.Object().GetComponent<Engine::Image>());
    view._infoButton = &infoButton;
    RectTransform& close =
        Kit::Place(header.Object(), "BTN_Close", {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-80, 0}, {96, 96});
    Kit::AddImage(close, "UI/Circle", Kit::Palette::Pink, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(close.Object(), "Icon", {60, 60}), "Icons/Close", Color::White(),
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    auto& closeButton = close.Object().AddComponent<Engine::Button>();
    closeButton.SetTargetGraphic(close.Object().GetComponent<Engine::Image>());
    view._closeButton = &closeButton;

    // The balance on the left, the cards still to open on the right.
    RectTransform& balance = Kit::Place(panel, "Balance", {0, 1}, {0, 1}, {0, 1}, {40, -175}, {420, 110});
    Kit::AddImage(balance, "UI/Button", Kit::Palette::Panel);
    Kit::AddImage(
        Kit::Place(balance.Object(), "IMG_Token", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {60, 0}, {76, 76}),
        "UI/Circle", Kit::Palette::Pink, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    // Stretched over the box, then narrowed by 130 and shifted right by 50: in a box of 420 it
    // runs from 115 to 405 and so clears the token, which ends at 98.
    Engine::Label& balanceText = Kit::AddLabel(
        Kit::Place(balance.Object(), "TMP_Balance", {0, 0}, {1, 1}, {0.5f, 0.5f}, {50, 0}, {-130, -20}), "0",
        56, Color::White());
    balanceText.SetWordWrapping(false);
    view._balanceText = &balanceText;
    RectTransform& left = Kit::Place(panel, "CardsLeft", {1, 1}, {1, 1}, {1, 1}, {-40, -175}, {480, 110});
    Kit::AddImage(left, "UI/Button", Kit::Palette::Panel);
    Engine::Label& leftText =
        Kit::AddLabel(Kit::Inset(left.Object(), "TMP_CardsLeft", 16), "", 44, Color::White());
    leftText.SetWordWrapping(false);
    // The text that PullTabPartyCards::CardsLeftText makes carries size and colour tags, which
    // would be displayed as plain characters without rich text.
    leftText.SetRichText(true);
    view._cardsLeftText = &leftText;

    // The two screens, one shown at a time.
    RectTransform& reveal = Kit::PlaceFromTop(panel, "GRP_Reveal", {0, ScreensTop}, {CardWidth, CardHeight});
    // The row counts 3, 4 and 5 fix how many entries each rows vector gets, so a card with more
    // rows than its rarity's count here would have no place for them.
    view._commonCardView =
        &BuildCard(reveal.Object(), "CommonCardView", "COMMON CARD", Silver, 3, view._commonRows);
    view._rareCardView =
        &BuildCard(reveal.Object(), "RareCardView", "RARE CARD", Kit::Palette::Pink, 4, view._rareRows);
    view._goldCardView =
        &BuildCard(reveal.Object(), "GoldCardView", "GOLD CARD", Kit::Palette::Gold, 5, view._goldRows);
    view._cardsRevealContainer = &reveal;
    RectTransform& shop =
        Kit::PlaceFromTop(panel, "GRP_Shop", {0, ScreensTop}, {CardWidth + 100, CardHeight});
    BuildShop(shop.Object(), view);
    view._cardsShopContainer = &shop;
    // Both screens start hidden, so neither flashes up before one is chosen. The cards inside the
    // reveal screen are inactive as well: showing a card takes both its container and the card
    // itself.
    reveal.Object().SetActive(false);
    shop.Object().SetActive(false);

    // The event's countdown under the screens.
    RectTransform& timer = Kit::PlaceFromTop(panel, "GRP_Timer", {0, MilestonesTop + 250}, {620, 110});
    Kit::AddImage(timer, "UI/Button", Kit::Palette::Panel);
    // Caption and time share the box by halves: in its width of 620 the caption runs from 40 to
    // 310 and the time from 310 to 580, with equal margins outside.
    Kit::AddLabel(
        Kit::Place(timer.Object(), "TMP_EndsIn", {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {20, 0}, {-40, -20}),
        "ENDS IN", 40, Kit::Palette::Soft)
        .SetWordWrapping(false);
    Engine::Label& timerText = Kit::AddLabel(
        Kit::Place(timer.Object(), "TMP_Timer", {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {-20, 0}, {-40, -20}), "",
        48, Color::White());
    timerText.SetWordWrapping(false);
    auto& countdown = timer.Object().AddComponent<Application::EventIconTimerView>();
    countdown._timerText = &timerText;
    view._timerView = &countdown;

    // After the reveal and shop screens, so that the bubble made in here draws over them.
    BuildMilestones(panel, view);
    // Kept as a template, outside this pop-up's hierarchy, to be made into a pop-up of its own
    // when a big reward is won.
    view._jackpotRewardPopup = BuildJackpotPopUp();
    // The last child of the panel, so it covers everything built before it, the bubble included.
    BuildInfoPanel(panel, view);
    // "Panel" is the name given to the panel's rect above; rename the two together, or the
    // animation loses its target.
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController("Panel"));
    return made;
}

}  // namespace Tovak::Views::PullTabPartyPopUpTemplate
