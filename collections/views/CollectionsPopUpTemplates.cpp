/*
 * Builds the scene templates of two pop-ups in code: the reward for a caught animal or a full set,
 * and an enlarged picture. Each builder frames a panel under a new root, puts the view component
 * on the root and stores each part the view needs in the view's fields as the part is made. The
 * order of creation sets the layering, so backgrounds and the wide press area come before what
 * lies over them. The row of reward tiles is a function of its own, which can carry another kind
 * of reward view.
 */
#include "collections/views/CollectionsPopUpTemplates.h"

#include <functional>
#include <string>
#include <utility>

#include "collections/views/CollectionImageLookupPopupView.h"
#include "collections/views/CollectionRarityLook.h"
#include "collections/views/CollectionsRewardPopUpView.h"
#include "collections/views/CollectionsViewKit.h"
#include "economy/contracts/popups/RewardItemView.h"
#include "framework/assets/DefaultAssetCollections.h"
#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views::CollectionsPopUpTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;
using Engine::SceneObject;
using namespace CollectionsViewKit;

// The size of one reward tile, used for the tiles and for the width and height of their row.
constexpr float TileWidth = 200;
constexpr float TileHeight = 220;

// Makes a rounded plate with one line of text and returns the plate's object, so that a caller can
// switch both together. A caller that must change the text later passes a pointer to receive the
// label. The plate takes no touches, so they reach what lies behind it.
SceneObject& Pill(SceneObject& parent, std::string name, Engine::Vector2 at, Engine::Vector2 size,
                  Color color, std::string text, float fontSize, Engine::Label** label = nullptr) {
    RectTransform& rect = Kit::PlaceFromTop(parent, std::move(name), at, size);
    Kit::AddImage(rect, "UI/Button", color).SetRaycastTarget(false);
    Engine::Label& made =
        Kit::AddLabel(Kit::Inset(rect.Object(), "TMP_Text", 14), std::move(text), fontSize, Color::White());
    made.SetWordWrapping(false);
    if (label != nullptr) {
        *label = &made;
    }
    return rect.Object();
}

}  // namespace

RewardView& RewardRow(SceneObject& panel, float top,
                      const std::function<RewardView&(SceneObject&)>& addView) {
    constexpr float Gap = 20;
    // Room for three tiles and the two gaps between them: 3 * 200 + 2 * 20 = 640. A fourth item in
    // the loop below would need a wider row.
    const float width = 3 * TileWidth + 2 * Gap;
    RectTransform& row = Kit::PlaceFromTop(panel, "GRP_Rewards", {0, top}, {width, TileHeight});
    auto& layout = row.Object().AddComponent<Engine::HorizontalLayoutGroup>();
    layout.SetSpacing(Gap);
    layout.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // The group only places its children: with control and expansion off, the tiles keep the size
    // set below instead of being stretched to fill the row.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    // The view is put on the row before the tiles, as the loop registers each tile in it. A
    // caller's function may add a view of another type derived from RewardView; an empty one gives
    // the plain view.
    RewardView& view = addView ? addView(row.Object()) : row.Object().AddComponent<RewardView>();
    // The order here is the order of the tiles in the row and in the view's list.
    for (Api::ItemId item : {Api::Coins, Api::BingoCredits, Api::Xp}) {
        auto& tile = row.Object().CreateChild<RectTransform>("Reward_" + Api::ItemId_Name(item));
        tile.SetSizeDelta({TileWidth, TileHeight});
        Kit::AddImage(tile, "UI/Panel", Color(1, 1, 1, 0.12f)).SetRaycastTarget(false);
        RectTransform& icon = Kit::PlaceFromTop(tile.Object(), "IMG_Icon", {0, 14}, {130, 130});
        Engine::Image& image = Kit::AddImage(icon, Framework::DefaultAssetCollections::DrawItemIcon(item),
                                             Color::White(), Engine::ImageType::Simple);
        image.SetPreserveAspect(true);
        image.SetRaycastTarget(false);
        RectTransform& amount =
            Kit::PlaceFromTop(tile.Object(), "TMP_Amount", {0, 150}, {TileWidth - 10, 56});
        auto& item_view = tile.Object().AddComponent<RewardItemView>();
        item_view._itemId = item;
        item_view._amountLabel = &Kit::AddLabel(amount, "0", 44, Kit::Palette::Gold);
        item_view._animationStart = &icon;
        // Tiles start switched off but are registered all the same, so only those switched on
        // later show, and the "0" is just a starting text.
        tile.Object().SetActive(false);
        view._rewardItemViews.emplace_back(&item_view);
    }
    return view;
}

// The parts for a single animal and for a full set share the same places in the panel, so showing
// both at once would draw them over each other.
std::shared_ptr<Engine::SceneTemplate> BuildRewardPopUp() {
    constexpr float Width = 940;
    constexpr float Height = 1300;
    auto made = Engine::SceneTemplate::Create<RectTransform>("CollectionsRewardPopUp");
    SceneObject& root = made->Root();
    SceneObject& panel = Frame(root, Width, Height);
    auto& view = root.AddComponent<CollectionsRewardPopUpView>();
    // The {0} marks where the text goes: the first format shows it alone, the second turns
    // "Forest" into "The Forest set".
    view._itemRewardFormat = "{0}";
    view._fullCollectionFormat = "The {0} set";
    view._silverText = Color::FromBytes(0xE3, 0xEA, 0xEE);
    view._goldenText = Kit::Palette::Gold;

    // Behind the other buttons: a press anywhere on the panel hurries the reveal, then the collection.
    RectTransform& speedUp = Kit::Inset(panel, "BTN_SpeedUp", 0);
    auto& speedUpFace = speedUp.Object().AddComponent<Engine::Image>();
    // The image is invisible but gives the button a surface to be pressed on.
    speedUpFace.SetColor(Color::Clear());
    auto& speedUpButton = speedUp.Object().AddComponent<Engine::Button>();
    speedUpButton.SetTargetGraphic(&speedUpFace);
    view._buttonSpeedUp = &speedUpButton;

    // The starting title comes from the view's own constant, so the template and the view cannot
    // drift apart.
    view._congratsHeader = &Band(panel, CollectionsRewardPopUpView::ItemHeaderText, 80);
    RectTransform& itemHeader = Kit::PlaceFromTop(panel, "TMP_ItemHeader", {0, 96}, {Width - 120, 64});
    Kit::AddLabel(itemHeader, "A new catch for your album", 42, Kit::Palette::Soft,
                  Engine::FontStyle::Normal);
    view._itemHeader = &itemHeader.Object();
    // This stands exactly where the item header does, so only one of the two should be active at a
    // time.
    RectTransform& setHeader = Kit::PlaceFromTop(panel, "TMP_CollectionHeader", {0, 96}, {Width - 120, 64});
    Kit::AddLabel(setHeader, "Every animal of the set caught", 42, Kit::Palette::Soft,
                  Engine::FontStyle::Normal);
    view._collectionHeader = &setHeader.Object();

    // The stage: the plates and the halo behind the animal, or the set's picture.
    RectTransform& stage = Kit::PlaceFromTop(panel, "GRP_Stage", {0, 180}, {640, 480});
    SceneObject& stageObject = stage.Object();
    // The halo is made before the plates and so lies behind them; at 450 against their 410 it
    // leaves a rim of 20 around a plate.
    view._petHeader = &Disc(stageObject, "IMG_Halo", 450, Color(1, 1, 1, 0.10f)).Object();
    view._silverPlate =
        &Disc(stageObject, "IMG_SilverPlate", 410, CollectionRarityLook::ColorOf(Api::rarity_silver))
             .Object();
    // Both plates have one size and place, so the golden one covers the silver one if both are
    // active.
    view._goldenPlate =
        &Disc(stageObject, "IMG_GoldenPlate", 410, CollectionRarityLook::ColorOf(Api::rarity_gold)).Object();
    // The holder is left empty here and lies over the plates, being made after them.
    RectTransform& holder = Kit::Centred(stageObject, "GRP_Pet", {320, 320});
    view._petIconHolder = &holder.Object();
    Engine::Image& unknown = Disc(stageObject, "IMG_UnknownPet", 300, Color::FromBytes(0x5A, 0x4A, 0x7A));
    Kit::AddLabel(Kit::Centred(unknown.Object(), "TMP_Glyph", {240, 240}), "?", 170, Color::White())
        .SetWordWrapping(false);
    view._uknownPetSprite = &unknown.Object();
    RectTransform& full = Kit::Centred(stageObject, "GRP_FullCollection", {640, 360});
    view._fullCollectionContainer = &full.Object();
    RectTransform& loader = Kit::Centred(stageObject, "Loader", {400, 80});
    Kit::AddLabel(loader, "Loading...", 44, Kit::Palette::Soft, Engine::FontStyle::Normal);
    view._loader = &loader.Object();
    // The loader starts switched off, so the template shows no loading text by itself.
    loader.Object().SetActive(false);
    // The badge and the multiplier stand on opposite sides of the stage's middle: the badge spans
    // 110 to 290, the multiplier -295 to -125, both inside the stage's half width of 320.
    view._newPetBadge =
        &Pill(stageObject, "IMG_NewPet", {200, 30}, {180, 76}, Kit::Palette::Pink, "NEW!", 42);
    // The view needs both the plate, to show or hide it, and its label, to write the number, so
    // the label is fetched through the last argument.
    Engine::Label* multiplier = nullptr;
    view._multiplierHolder = &Pill(stageObject, "GRP_Multiplier", {-210, 30}, {170, 90}, Kit::Palette::Purple,
                                   "", 54, &multiplier);
    view._multiplierCoeficient = multiplier;

    RectTransform& description = Kit::PlaceFromTop(panel, "TMP_Description", {0, 690}, {Width - 120, 90});
    Engine::Label& descriptionLabel = Kit::AddLabel(description, "", 64, Kit::Palette::Gold);
    descriptionLabel.SetWordWrapping(false);
    view._description = &descriptionLabel;

    // The row starts 30 below the description, which ends at 690 + 90 = 780, and itself ends at
    // 810 + 220 = 1030. The collect button follows at 1300 - 210 = 1090, so a taller tile would
    // eat into those 60.
    view._rewardView = &RewardRow(panel, 810);

    RectTransform& collect = Kit::PlaceFromTop(panel, "GRP_Collect", {0, Height - 210}, {520, 140});
    view._buttonCollectHolder = &collect.Object();
    Engine::Image& face = Kit::AddImage(collect, "UI/Button", Kit::Palette::Green);
    Kit::AddLabel(Kit::Inset(collect.Object(), "TMP_Label", 30), "COLLECT", 56, Color::White())
        .SetWordWrapping(false);
    auto& button = collect.Object().AddComponent<Engine::Button>();
    // The face is the button's target graphic. Made after the panel-wide press area, the button
    // lies in front of it and gets its own presses.
    button.SetTargetGraphic(&face);
    view._confirmButton = &button;

    // The animator sits on the root, so its clips can reach the whole pop-up.
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
    return made;
}

std::shared_ptr<Engine::SceneTemplate> BuildImageLookupPopUp() {
    constexpr float Width = 940;
    constexpr float Height = 1100;
    auto made = Engine::SceneTemplate::Create<RectTransform>("CollectionImageLookupPopUp");
    SceneObject& root = made->Root();
    SceneObject& panel = Frame(root, Width, Height);
    auto& view = root.AddComponent<CollectionImageLookupPopupView>();
    Band(panel, "COLLECTION", 80);
    // The picture ends at 140 + 800 = 940, which leaves 160 free at the panel's foot.
    RectTransform& picture = Kit::PlaceFromTop(panel, "IMG_Lookup", {0, 140}, {800, 800});
    auto& image = picture.Object().AddComponent<Engine::Image>();
    // Other shapes are fitted into the square without distortion: a picture of 400 by 200 is drawn
    // 800 by 400. No sprite is set here, only the image that the view keeps.
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    view._imageRenderer = &image;
    view._closeButton = &CloseButton(panel, Width);
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
    return made;
}

}  // namespace Tovak::Application::Views::CollectionsPopUpTemplates
