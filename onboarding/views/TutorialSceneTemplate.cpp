#include "onboarding/views/TutorialSceneTemplate.h"

#include <string>

#include "app/contracts/IPlayerViewModel.h"
#include "app/contracts/ITopHudViewModel.h"
#include "bingo/contracts/IAutoDaubViewModel.h"
#include "bingo/contracts/IBingoPopUpViewModel.h"
#include "bingo/contracts/IBingoViewModel.h"
#include "bingo/contracts/IBoostersViewModel.h"
#include "bingo/contracts/ICardsView.h"
#include "bingo/contracts/ILuckyDaubService.h"
#include "bingo/contracts/IPowerUpsStore.h"
#include "bingo/views/CardCellTemplate.h"
#include "bingo/views/CardClips.h"
#include "bingo/views/RoundScreen.h"
#include "bingo/views/RoundScreenColors.h"
#include "bingo/views/RoundScreenSprites.h"
#include "bingo/views/WorldShapes.h"
#include "bingo/views/boosters/BoosterFlyingTokenView.h"
#include "bingo/views/boosters/BoostersTemplates.h"
#include "bingo/views/boosters/BoostersView.h"
#include "bingo/views/cells/CardCellView.h"
#include "bingo/views/info/BallCallsHistoryTemplate.h"
#include "bingo/views/info/BingoCallsLeftView.h"
#include "bingo/views/info/InfoTemplates.h"
#include "bingo/views/popups/BingoPopUpService.h"
#include "bingo/views/purchase/CardPackageView.h"
#include "bingo/views/purchase/PurchaseTemplates.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IClosableManagerViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/flyingtokens/ITutorialFakeCoins.h"
#include "framework/images/IImageViewModel.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "framework/ui/RoundPicture.h"
#include "framework/ui/ViewKit.h"
#include "lobby/contracts/popups/LobbyPopUpViews.h"
#include "lobby/contracts/views/HostIconView.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/ITutorialSceneService.h"
#include "onboarding/contracts/ITutorialViewModel.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "onboarding/views/TutorialBallCallsHistoryView.h"
#include "onboarding/views/TutorialCardView.h"
#include "onboarding/views/TutorialClips.h"
#include "onboarding/views/TutorialGiftPopUpView.h"
#include "onboarding/views/TutorialPopUpTemplates.h"
#include "onboarding/views/TutorialRewardPopupView.h"
#include "onboarding/views/TutorialSceneView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/graphics/SortingGroup.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "room/contracts/IShowViewModel.h"

namespace Tovak::Application::Views {

namespace {

namespace Kit = Framework::ViewKit;
namespace Colors = BingoClient::RoundScreenColors;
using BingoClient::WorldShapes::AddChild;
using BingoClient::WorldShapes::AddSprite;
using BingoClient::WorldShapes::AddText;
using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;

constexpr const char* CanvasName = "Canvas_Tutorial";
constexpr const char* PopUpsName = "PopUps";
constexpr float CardScale = 1.1f;
// The bubble keeps its sizes in canvas units under an anchor drawn at four fifths.
constexpr float BubbleScale = 0.8f;
// The bubble's anchor, far enough down that the bubble's top clears the strip's balls.
constexpr float BubbleAnchorTop = 370;
constexpr int OverlayOrder = 20;

Engine::SortingGroup& Sorted(SceneObject& object, int order) {
    auto& group = object.AddComponent<Engine::SortingGroup>();
    group.SetSortingOrder(order);
    return group;
}

// The strip of called balls across the top: the newest large at the left, eight after it, and a tenth slot
// past the bar for the ball being reused.
TutorialBallCallsHistoryView& BuildStrip(SceneObject& object, TutorialSceneView& scene) {
    AddSprite(object, "IMG_Bar", "Card/Panel", Colors::Dim, {0.3f, 0}, 4, {9.9f, 1.5f});
    auto& view = object.AddComponent<TutorialBallCallsHistoryView>();
    // The strip keeps PanelBallsCount + 1 balls: nine.
    view.PanelBallsCount = 8;
    view._ballTemplate = BingoClient::BallTemplate();
    for (const char* column : {"Ball/B", "Ball/I", "Ball/N", "Ball/G", "Ball/O"}) {
        view._bingoBallSprites.push_back(BingoClient::RoundScreenSprites::Load(column));
    }
    const int slots = view.PanelBallsCount + 2;
    for (int slot = 0; slot < slots; ++slot) {
        const float x = slot == 0 ? -4.0f : -2.85f + 0.92f * static_cast<float>(slot - 1);
        SceneObject& place = object.CreateChild("Slot_" + std::to_string(slot));
        place.Transform().SetLocalPosition({slot < slots - 1 ? x : 7.0f, 0, 0});
        if (slot == 0) {
            place.Transform().SetLocalScale({1.55f, 1.55f, 1});
            // Over the bar the strip draws its balls on.
            scene._newBallGroup = &Sorted(place, 10);
        }
        view._bingoBallsPosition.emplace_back(&place.Transform());
    }
    view._bingoBallsAnimator = &object.AddComponent<Engine::Animator>(BingoClient::StripController());
    return view;
}

// The card: the rim and face, the letters, the 25 cells, the bingo button under it and the win
// presentation over the cells.
TutorialCardView& BuildCard(SceneObject& card) {
    auto& view = card.AddComponent<TutorialCardView>();
    constexpr float Pitch = BingoClient::CellPitch;
    const Vector2 size{5 * Pitch + 0.32f, 5 * Pitch + 1.4f};
    AddSprite(card, "IMG_Rim", "Card/Panel", Colors::CardRim, {0, 0}, 0, size);
    AddSprite(card, "IMG_Panel", "Card/Panel", Colors::CardFace, {0, 0}, 0, {size.x - 0.16f, size.y - 0.16f});
    const float lettersY = size.y / 2 - 0.68f;
    const float gridTop = lettersY - 1.0f;
    const float left = -2 * Pitch;
    const char* letters = "BINGO";
    for (int column = 0; column < 5; ++column) {
        SceneObject& letter = AddChild(card, std::string("Letter_") + letters[column],
                                       {left + static_cast<float>(column) * Pitch, lettersY});
        AddSprite(letter, "IMG_Disc", "Card/Letter", Colors::ColumnColor(column), {0, 0}, 1);
        AddText(letter, "TMP_Letter", std::string(1, letters[column]), 5.2f, Color::White(), {0, 0}, 2);
    }
    SceneObject& cells = AddChild(card, "GRP_Cells", {0, 0});
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            const int index = row * 5 + column;
            BingoClient::CardCellView& cell = BingoClient::BuildCardCell(
                cells, "Cell_" + std::to_string(index),
                {left + static_cast<float>(column) * Pitch, gridTop - static_cast<float>(row) * Pitch},
                column);
            view._cardCells.emplace_back(&cell);
        }
    }
    SceneObject& button = AddChild(card, "BTN_Bingo", {0, -size.y / 2 - 0.52f});
    auto& face = AddSprite(button, "IMG_Button", "Card/Button", Color(0.55f, 0.46f, 0.72f, 1), {0, 0}, 2,
                           {3.1f, 0.88f});
    auto& bingo = face.Object().AddComponent<Framework::SpriteRendererButton>();
    bingo.SetTransition(Engine::SelectableTransition::None);
    bingo.SetTargetSpriteRenderer(&face);
    AddText(button, "TMP_Bingo", "BINGO", 5.2f, Colors::Background, {0, 0}, 3);
    view._bingoButton = &bingo;
    view._bingoButtonAnimation =
        &button.AddComponent<Engine::Animator>(BingoClient::CardClips::BingoButton());

    const float gridMiddle = gridTop - 2 * Pitch;
    SceneObject& win = AddChild(card, "GoodBingo", {0, gridMiddle});
    AddSprite(win, "IMG_Panel", "Card/Panel", Colors::Win, {0, 0}, OverlayOrder, {4.96f, 5.05f});
    AddText(win, "TMP_Title", "BINGO!", 10, Colors::Gold, {0, 1.2f}, OverlayOrder + 1);
    view._bingoPlace = &AddText(win, "TMP_Place", "", 11, Color::White(), {0, -0.5f}, OverlayOrder + 1);
    view._bingoPlace->SetRichText(true);
    view._goodBingoAnimation = &win.AddComponent<Engine::Animator>(TutorialClips::WinPresentation());
    win.SetActive(false);
    return view;
}

Engine::Button& AddButton(SceneObject& parent, std::string name, Vector2 at, Vector2 size,
                          std::string caption, Color color) {
    Engine::RectTransform& rect = Kit::PlaceFromTop(parent, std::move(name), at, size);
    Engine::Image& face = Kit::AddImage(rect, "UI/Button", color);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    Kit::AddLabel(Kit::Inset(rect.Object(), "TMP_Caption", 20), std::move(caption), 44, Color::White());
    return button;
}

// A host's card: the picture in a gold ring and the name under it.
HostIconView& AddHostIcon(SceneObject& parent, std::string name, Vector2 at, float size) {
    Engine::RectTransform& card = Kit::PlaceFromTop(parent, std::move(name), at, {size + 120, size + 70});
    Engine::RectTransform& rim = Kit::PlaceFromTop(card.Object(), "IMG_Rim", {0, 0}, {size, size});
    // A square photo shows as a disc in its gold ring, over the round screen's panel.
    Engine::Image& avatar =
        Kit::AddRoundPicture(rim, Kit::Palette::Gold, Colors::Panel, 8, "IMG_Avatar", nullptr);
    Engine::RectTransform& noImage = Kit::Centred(rim.Object(), "IMG_NoImage", {size * 0.6f, size * 0.6f});
    Kit::AddImage(noImage, "Icons/Smile", Kit::Palette::Soft, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    Engine::Label& label =
        Kit::AddLabel(Kit::PlaceFromTop(card.Object(), "TMP_Name", {0, size + 8}, {size + 120, 56}), "Host",
                      40, Color::White());
    label.SetWordWrapping(false);
    auto& icon = card.Object().AddComponent<HostIconView>();
    icon._avatar = &avatar;
    icon._noImage = &noImage.Object();
    icon._name = &label;
    return icon;
}

// The speech bubble, anchored under the ball strip: the text, and the "AWESOME!" button at its foot.
void BuildBubble(SceneObject& root, TutorialSceneView& view) {
    // The step's offsets are taken from an anchor under the ball strip, which lies under the top bar.
    Engine::RectTransform& anchor = Kit::PlaceFromTop(root, "GRP_BubbleAnchor", {0, BubbleAnchorTop}, {0, 0});
    anchor.Object().Transform().SetLocalScale({BubbleScale, BubbleScale, 1});
    Engine::RectTransform& bubble = Kit::PlaceFromTop(anchor.Object(), "GRP_Bubble", {40, 100}, {650, 380});
    // Taps on the bubble reach the tap target behind it.
    Kit::AddImage(bubble, "UI/Panel", Color::White()).SetRaycastTarget(false);
    Engine::RectTransform& rim = Kit::Inset(bubble.Object(), "IMG_Rim", 0);
    Kit::AddImage(rim, "UI/Frame", Kit::Palette::Gold).SetRaycastTarget(false);
    Engine::RectTransform& textRect = Kit::Inset(bubble.Object(), "TMP_Bubble", 40);
    textRect.SetOffsetMin({40, 40});
    textRect.SetOffsetMax({-40, -30});
    Engine::Label& text = Kit::AddLabel(textRect, "", 54, Kit::Palette::Ink);
    text.SetWordWrapping(true);
    view._bubbleText = &text;
    view._bubbleRect = &bubble;
    Engine::Button& awesome =
        AddButton(bubble.Object(), "BTN_Awesome", {0, 0}, {420, 110}, "AWESOME!", Kit::Palette::Green);
    auto& awesomeRect = *awesome.Object().GetComponent<Engine::RectTransform>();
    awesomeRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    awesomeRect.SetPivot({0.5f, 0});
    awesomeRect.SetAnchoredPosition({0, 30});
    view._bubbleMessageAwesomeButton = &awesome;
    Engine::Button& ok = AddButton(bubble.Object(), "BTN_Ok", {0, 0}, {300, 110}, "OK", Kit::Palette::Blue);
    auto& okRect = *ok.Object().GetComponent<Engine::RectTransform>();
    okRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    okRect.SetPivot({0.5f, 0});
    okRect.SetAnchoredPosition({0, 30});
    view._bubbleMessageOkButton = &ok;
}

}  // namespace

TutorialSceneView& BuildTutorialScene(Engine::Scene& scene, const GiftPickerBuilder& giftPicker) {
    BingoClient::RoundScreen screen = BingoClient::RoundScreen::Build(scene);

    // The world: the strip, the counter, the package and the card, the meter and its token.
    // The strip where the round has it, under the top bar and its menu button.
    SceneObject& balls = AddChild(*screen.info, "GRP_BallCalls", {0, 0});
    SceneObject& counter = AddChild(*screen.info, "GRP_BingosLeft", {-4.3f, -1.8f});
    // The one card sits higher than the round's cards, clear of the power-up panel under it.
    SceneObject& package = AddChild(*screen.cards, "GRP_Package", {0, 0.9f});
    SceneObject& card = AddChild(*screen.cards, "GRP_PlayerCard", {0, -0.56f});
    card.Transform().SetLocalScale({CardScale, CardScale, 1});
    SceneObject& tokens = AddChild(*screen.boosters, "GRP_BoosterTokens", {-2.35f, 0});

    // The canvas over it: the script's view with its animator on the root, the tap target behind the rest.
    SceneObject& canvas = scene.CreateObject<Engine::RectTransform>(CanvasName).Object();
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::CanvasScaler>();
    Engine::RectTransform& rootRect = Kit::Inset(canvas, "GRP_Root", 0);
    SceneObject& root = rootRect.Object();
    auto& view = root.AddComponent<TutorialSceneView>();
    view._sceneAnimator = &root.AddComponent<Engine::Animator>(TutorialClips::Scene());

    view._ballsGroup = &Sorted(balls, 0);
    view._ballPlacer = &BuildStrip(balls, view);
    view._bingoCallsLeftGroup = &Sorted(counter, 0);
    view._bingoCallsLeftView = &BingoClient::BuildBingoCallsLeft(counter);
    view._cardPackageView = &BingoClient::BuildCardPackageView(package);
    view._buyCardButton = view._cardPackageView->_buyButton;
    view._playerCardGroup = &Sorted(card, 0);
    view._card = &BuildCard(card);
    view._cell50Button = view._card->_cardCells[TutorialSceneView::Cell50];
    view._cell1Button = view._card->_cardCells[TutorialSceneView::Cell1];
    view._cell21Button = view._card->_cardCells[TutorialSceneView::Cell21];
    view._bingoButton = view._card->_bingoButton;
    // The boosters panel without its round: the script drives the meter itself.
    BingoClient::BoostersView& boosters = BingoClient::BuildBoostersView(*screen.boosters);
    view._boosterMeterView = boosters._boosterMeter;
    view._boosterButton = boosters._boosterMeter->_applyBoosterButton;
    Engine::DestroyImmediate(boosters);
    SceneObject& token = Engine::Instantiate(BingoClient::BuildBoosterFlyingTokenTemplate()->Root(), tokens);
    token.SetActive(false);
    view._flyingBooster = token.GetComponent<BingoClient::BoosterFlyingTokenView>();
    view._singleDaubIcon = BingoClient::RoundScreenSprites::Load("Items/SingleDaub");
    view._rootObject = screen.cards;

    Engine::RectTransform& background = Kit::Inset(root, "BTN_Background", 0);
    Engine::Image& catcher = Kit::AddImage(background, "UI/Panel", Color(0, 0, 0, 0));
    view._backgroundButton = &background.Object().AddComponent<Engine::Button>();
    view._backgroundButton->SetTargetGraphic(&catcher);

    // The host's message at the top, with the host's card, shown when the host is met: CONTINUE goes on to
    // the farewell, whose JOIN THE SHOW leaves for the room at once.
    Engine::RectTransform& message = Kit::PlaceFromTop(root, "GRP_Message", {0, 760}, {1000, 700});
    Kit::AddImage(message, "UI/Panel", Kit::Palette::Panel).SetRaycastTarget(false);
    view._hostIconView = &AddHostIcon(message.Object(), "GRP_Host", {0, 40}, 280);
    view._hostIsLiveText =
        &Kit::AddLabel(Kit::PlaceFromTop(message.Object(), "TMP_HostIsLive", {0, 420}, {960, 80}), "", 56,
                       Kit::Palette::Gold);
    view._grpMessage = &message.Object();
    view._continueButton =
        &AddButton(message.Object(), "BTN_Continue", {0, 540}, {440, 120}, "CONTINUE", Kit::Palette::Green);
    view._joingGameButton = &AddButton(message.Object(), "BTN_JoinGame", {0, 540}, {520, 120},
                                       "JOIN THE SHOW", Kit::Palette::Pink);
    Engine::RectTransform& placeholder = Kit::PlaceFromTop(root, "GRP_LoadingPlaceholder", {0, 0}, {10, 10});
    view._loadingScreenPlaceholder = &AddHostIcon(placeholder.Object(), "GRP_Host", {0, 0}, 200);
    placeholder.Object().SetActive(false);

    BuildBubble(root, view);

    // The chat bar along the foot, locked until the chat's level.
    Engine::RectTransform& chat = Kit::PlaceFromTop(root, "GRP_Chat", {0, 1840}, {1000, 70});
    Kit::AddImage(chat, "UI/Pill", Kit::Palette::Panel);
    view._placeholderText =
        &Kit::AddLabel(Kit::Inset(chat.Object(), "TMP_Placeholder", 40), "Say hi to the room", 34,
                       Kit::Palette::Soft, Engine::FontStyle::Normal);

    view._winningPatternPopup = &BuildWinningPatternsPopUp(root);
    // Placed closed; the script does not open them.
    BuildTutorialGiftPopUp(root, giftPicker);
    BuildTutorialRewardPopUp(root);
    Engine::SceneObject& popUps = Kit::Inset(canvas, PopUpsName, 0).Object();
    popUps.AddComponent<BingoClient::BingoPopUpService>()._popUpsContainer = &popUps;
    return view;
}

TutorialSceneView* FindTutorialSceneView(Engine::Scene& scene) {
    Engine::SceneObject* canvas = scene.FindRoot(CanvasName);
    Engine::SceneObject* root = canvas != nullptr ? canvas->Find("GRP_Root") : nullptr;
    return root != nullptr ? root->GetComponent<TutorialSceneView>() : nullptr;
}

TutorialCardView* FindTutorialCard(Engine::Scene& scene) {
    TutorialSceneView* view = FindTutorialSceneView(scene);
    return view != nullptr ? view->_card.Get() : nullptr;
}

namespace {

template <class T>
T* FindOnRoot(Engine::Scene& scene, const char* name) {
    Engine::SceneObject* canvas = scene.FindRoot(CanvasName);
    Engine::SceneObject* root = canvas != nullptr ? canvas->Find("GRP_Root") : nullptr;
    Engine::SceneObject* object = root != nullptr ? root->Find(name) : nullptr;
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

TutorialGiftPopUpView* FindTutorialGiftPopUp(Engine::Scene& scene) {
    return FindOnRoot<TutorialGiftPopUpView>(scene, "TutorialGiftPopUp");
}

TutorialRewardPopupView* FindTutorialRewardPopUp(Engine::Scene& scene) {
    return FindOnRoot<TutorialRewardPopupView>(scene, "TutorialRewardPopUp");
}

BingoClient::BingoPopUpService* FindTutorialPopUps(Engine::Scene& scene) {
    Engine::SceneObject* canvas = scene.FindRoot(CanvasName);
    Engine::SceneObject* popUps = canvas != nullptr ? canvas->Find(PopUpsName) : nullptr;
    return popUps != nullptr ? popUps->GetComponent<BingoClient::BingoPopUpService>() : nullptr;
}

}  // namespace Tovak::Application::Views
