#include "onboarding/views/TutorialSceneTemplate.h"

#include <functional>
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
#include "bingo/contracts/views/TutorialRound.h"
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
#include "framework/ui/ViewKitControls.h"
#include "lobby/contracts/popups/LobbyPopUpViews.h"
#include "lobby/contracts/views/HostIconView.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/ITutorialSceneService.h"
#include "onboarding/contracts/ITutorialViewModel.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "onboarding/views/TutorialClips.h"
#include "onboarding/views/TutorialGiftPopUpView.h"
#include "onboarding/views/TutorialPopUpTemplates.h"
#include "onboarding/views/TutorialRewardPopupView.h"
#include "onboarding/views/TutorialSceneView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/graphics/SortingGroup.h"
#include "platform/engine/graphics/SpriteRenderer.h"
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
using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;

constexpr const char* CanvasName = "Canvas_Tutorial";
constexpr const char* PopUpsName = "PopUps";
// The bubble keeps its sizes in canvas units under an anchor drawn at four fifths.
constexpr float BubbleScale = 0.8f;
// The bubble's anchor, far enough down that the bubble's top clears the strip's balls.
constexpr float BubbleAnchorTop = 370;
// The chat bar: 7 units under the band's foot at 1850, 56 high.
constexpr float ChatBarTop = 1857;
constexpr float ChatBarHeight = 56;

Engine::Button& AddButton(SceneObject& parent, std::string name, Vector2 at, Vector2 size,
                          std::string caption, Color color) {
    return Kit::AddCaptionedButton(parent, std::move(name), at, size, color,
                                   {.text = std::move(caption), .size = 44})
        .button;
}

// A host's card: the picture in a gold ring and the name under it.
HostIconView& AddHostIcon(SceneObject& parent, std::string name, Vector2 at, float size) {
    Engine::RectTransform& card = Kit::PlaceFromTop(parent, std::move(name), at, {size + 120, size + 70});
    Engine::RectTransform& rim = Kit::PlaceFromTop(card.Object(), "IMG_Rim", {0, 0}, {size, size});
    // A square photo shows as a disc in its gold ring, over the round screen's panel.
    Engine::Image& avatar =
        Kit::AddRoundPicture(rim, Kit::Palette::Gold, Kit::Palette::Panel, 8, "IMG_Avatar", nullptr);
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
    // The two buttons share the bubble's foot; the step shows one of them.
    const auto footButton = [&bubble](const char* name, float width, const char* caption, Color color) {
        Engine::RectTransform& rect =
            Kit::Place(bubble.Object(), name, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 30}, {width, 110});
        return &Kit::AddCaptionedButton(rect, color, {.text = caption, .size = 44}).button;
    };
    view._bubbleMessageAwesomeButton = footButton("BTN_Awesome", 420, "AWESOME!", Kit::Palette::Green);
    view._bubbleMessageOkButton = footButton("BTN_Ok", 300, "OK", Kit::Palette::Blue);
}

}  // namespace

TutorialSceneView& BuildTutorialScene(Engine::Scene& scene, const BingoClient::TutorialRoundKit& round,
                                      const GiftPickerBuilder& giftPicker) {
    // The round screen's frame, then the canvas over it, then the round's parts: the scene's order.
    std::function<BingoClient::TutorialRound()> buildRound = round.layOut ? round.layOut(scene) : nullptr;

    // The canvas over it: the script's view with its animator on the root, the tap target behind the rest.
    SceneObject& canvas = scene.CreateObject<Engine::RectTransform>(CanvasName).Object();
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::CanvasScaler>();
    Engine::RectTransform& rootRect = Kit::Inset(canvas, "GRP_Root", 0);
    SceneObject& root = rootRect.Object();
    auto& view = root.AddComponent<TutorialSceneView>();
    view._sceneAnimator = &root.AddComponent<Engine::Animator>(TutorialClips::Scene());

    // The world: the strip, the counter, the package and the card, the meter and its token.
    if (buildRound) {
        const BingoClient::TutorialRound parts = buildRound();
        view._ballsGroup = parts.ballsGroup;
        view._newBallGroup = parts.newBallGroup;
        view._ballPlacer = parts.ballPlacer;
        view._bingoCallsLeftGroup = parts.bingoCallsLeftGroup;
        view._bingoCallsLeftView = parts.bingoCallsLeftView;
        view._cardPackageView = parts.cardPackageView;
        view._buyCardButton = parts.buyCardButton;
        view._playerCardGroup = parts.playerCardGroup;
        view._card = parts.card;
        if (parts.card) {
            view._cell50Button = parts.card->CellView(TutorialSceneView::Cell50);
            view._cell1Button = parts.card->CellView(TutorialSceneView::Cell1);
            view._cell21Button = parts.card->CellView(TutorialSceneView::Cell21);
        }
        view._bingoButton = parts.bingoButton;
        view._boosterMeterView = parts.boosterMeterView;
        view._boosterButton = parts.boosterButton;
        view._flyingBooster = parts.flyingBooster;
        view._singleDaubIcon = parts.singleDaubIcon;
        view._rootObject = parts.rootObject;
    }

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

    // The chat bar along the foot, locked until the chat's level: under the round screen's band, whose foot
    // is 70 units above the screen's, and no taller than the pill sprite, whose round ends fill its height.
    Engine::RectTransform& chat = Kit::PlaceFromTop(root, "GRP_Chat", {0, ChatBarTop}, {1000, ChatBarHeight});
    Kit::AddImage(chat, "UI/Pill", Kit::Palette::Panel);
    view._placeholderText =
        &Kit::AddLabel(Kit::Inset(chat.Object(), "TMP_Placeholder", 40), "Say hi to the room", 34,
                       Kit::Palette::Soft, Engine::FontStyle::Normal);

    view._winningPatternPopup = &BuildWinningPatternsPopUp(root);
    // Placed closed; the script does not open them.
    BuildTutorialGiftPopUp(root, giftPicker);
    BuildTutorialRewardPopUp(root);
    Engine::SceneObject& popUps = Kit::Inset(canvas, PopUpsName, 0).Object();
    if (round.addPopUps) {
        round.addPopUps(popUps);
    }
    return view;
}

TutorialSceneView* FindTutorialSceneView(Engine::Scene& scene) {
    Engine::SceneObject* canvas = scene.FindRoot(CanvasName);
    Engine::SceneObject* root = canvas != nullptr ? canvas->Find("GRP_Root") : nullptr;
    return root != nullptr ? root->GetComponent<TutorialSceneView>() : nullptr;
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

}  // namespace Tovak::Application::Views
