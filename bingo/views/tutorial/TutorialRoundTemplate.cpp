/*
 * Builds the tutorial's playable round in code: a ball strip, one card with its bingo button and
 * win presentation, a card package, a calls-left counter and a booster meter. Kit hands out three
 * functions. LayOut places empty groups at once and returns a second function that fills them and
 * collects pointers to the parts in a TutorialRound; the parts themselves belong to the scene
 * objects they were added to. AddPopUps and BindViews meet through the scene: BindViews searches
 * it for the card and the pop-up service, so it binds only what has been built by then.
 */
#include "bingo/views/tutorial/TutorialRoundTemplate.h"

#include <memory>
#include <string>

#include "bingo/contracts/IAutoDaubViewModel.h"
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
#include "bingo/views/tutorial/TutorialBallCallsHistoryView.h"
#include "bingo/views/tutorial/TutorialCardView.h"
#include "economy/contracts/IStoreViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "platform/di/Container.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/graphics/SortingGroup.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/WorldText.h"

namespace Tovak::BingoClient::TutorialRoundTemplate {

namespace {

namespace Colors = RoundScreenColors;
using Engine::AnimationCurve;
using Engine::AnimatorConditionMode;
using Engine::Color;
using Engine::Keyframe;
using Engine::SceneObject;
using Engine::Vector2;
using WorldShapes::AddChild;
using WorldShapes::AddSprite;
using WorldShapes::AddText;

// The one card sits higher than the round's cards, clear of the power-up panel under it.
constexpr float CardScale = 1.1f;
// The win panel draws at 20 and its texts at 21, above the face, letters and button of the card,
// which use 0 to 3.
constexpr int OverlayOrder = 20;

// Each call adds another group, so call it once per object. The reference is returned so that
// callers can store the group in the round.
Engine::SortingGroup& Sorted(SceneObject& object, int order) {
    auto& group = object.AddComponent<Engine::SortingGroup>();
    group.SetSortingOrder(order);
    return group;
}

// The card's win presentation: int "state" 1 shows it, the trigger "win_position_show" brings in the place.
std::shared_ptr<Engine::AnimatorController> WinPresentation() {
    auto hidden = std::make_shared<Engine::AnimationClip>("WinHidden");
    hidden->SetLength(0.1f);
    auto show = std::make_shared<Engine::AnimationClip>("WinShow");
    show->SetLength(0.4f);
    // The size overshoots: from 0.6 up to 1.08 at 0.25 s, then back to 1 at 0.4 s, where the clip
    // ends. The empty path below targets the animator's own object.
    const AnimationCurve grow({Keyframe(0, 0.6f), Keyframe(0.25f, 1.08f), Keyframe(0.4f, 1)});
    show->SetCurve("", "localScale.x", grow);
    show->SetCurve("", "localScale.y", grow);
    auto place = std::make_shared<Engine::AnimationClip>("WinPlace");
    place->SetLength(0.4f);
    const AnimationCurve placeIn({Keyframe(0, 0), Keyframe(0.3f, 1.2f), Keyframe(0.4f, 1)});
    // The path is the name of the child text that BuildCard makes under the win object; renaming
    // one without the other leaves these curves without a target.
    place->SetCurve("TMP_Place", "localScale.x", placeIn);
    place->SetCurve("TMP_Place", "localScale.y", placeIn);

    auto controller = std::make_shared<Engine::AnimatorController>("TutorialWin");
    controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
    controller->AddParameter("win_position_show", Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Hidden", hidden)
        .AddTransition("Show")
        .AddCondition(AnimatorConditionMode::Equals, 1, "state");
    // Show has no transition of its own, so setting "state" back to 0 does not lead to Hidden
    // again; the way on is the trigger below.
    layer.AddState("Show", show);
    layer.AddState("Place", place);
    // Starting from any state, the place can come in whether or not Show has been entered.
    layer.AddAnyStateTransition("Place").AddCondition(AnimatorConditionMode::If, 0, "win_position_show");
    return controller;
}

// The strip of called balls across the top: the newest large at the left, eight after it, and a tenth slot
// past the bar for the ball being reused.
TutorialBallCallsHistoryView& BuildStrip(SceneObject& object, TutorialRound& round) {
    // Centred at 0.3 and 9.9 wide, the bar runs from -4.65 to 5.25, which takes in the centres of
    // slots 0 to 8.
    AddSprite(object, "IMG_Bar", "Card/Panel", Colors::Dim, {0.3f, 0}, 4, {9.9f, 1.5f});
    auto& view = object.AddComponent<TutorialBallCallsHistoryView>();
    // The strip keeps PanelBallsCount + 1 balls: nine.
    view.PanelBallsCount = 8;
    view._ballTemplate = BallTemplate();
    // One sprite per column in the order of the letters, from B at index 0 to O at index 4.
    for (const char* column : {"Ball/B", "Ball/I", "Ball/N", "Ball/G", "Ball/O"}) {
        view._bingoBallSprites.push_back(RoundScreenSprites::Load(column));
    }
    const int slots = view.PanelBallsCount + 2;
    for (int slot = 0; slot < slots; ++slot) {
        // Slot 0 stands apart at -4. The others follow every 0.92 from -2.85: slot 1 at -2.85,
        // slot 2 at -1.93, slot 8 at 3.59.
        const float x = slot == 0 ? -4.0f : -2.85f + 0.92f * static_cast<float>(slot - 1);
        SceneObject& place = object.CreateChild("Slot_" + std::to_string(slot));
        // The last slot, number 9, drops its computed 4.51, which would still lie on the bar, and
        // goes to 7, beyond the bar's right end at 5.25.
        place.Transform().SetLocalPosition({slot < slots - 1 ? x : 7.0f, 0, 0});
        if (slot == 0) {
            place.Transform().SetLocalScale({1.55f, 1.55f, 1});
            // Over the bar the strip draws its balls on.
            round.newBallGroup = &Sorted(place, 10);
        }
        // The index in this list is the slot number, so the slots have to be added in order.
        view._bingoBallsPosition.emplace_back(&place.Transform());
    }
    view._bingoBallsAnimator = &object.AddComponent<Engine::Animator>(StripController());
    return view;
}

// The card: the rim and face, the letters, the 25 cells, the bingo button under it and the win
// presentation over the cells.
TutorialCardView& BuildCard(SceneObject& card) {
    auto& view = card.AddComponent<TutorialCardView>();
    constexpr float Pitch = CellPitch;
    // Five cells each way plus a margin: 0.32 across, and 1.4 down to make room for the row of
    // letters above the grid.
    const Vector2 size{5 * Pitch + 0.32f, 5 * Pitch + 1.4f};
    AddSprite(card, "IMG_Rim", "Card/Panel", Colors::CardRim, {0, 0}, 0, size);
    // The face is 0.16 smaller than the rim each way, so 0.08 of the rim shows on every side.
    AddSprite(card, "IMG_Panel", "Card/Panel", Colors::CardFace, {0, 0}, 0, {size.x - 0.16f, size.y - 0.16f});
    const float lettersY = size.y / 2 - 0.68f;
    // The height of the first row's centres; each further row lies one pitch lower.
    const float gridTop = lettersY - 1.0f;
    // Column centres run from -2 to 2 pitches, which puts column 2 on the card's middle line.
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
            // Cells are numbered row by row: row 2, column 3 is cell 13, and the middle cell is
            // 12. _cardCells fills in the same order, so its index equals the number in the cell's
            // name.
            const int index = row * 5 + column;
            CardCellView& cell = BuildCardCell(
                cells, "Cell_" + std::to_string(index),
                {left + static_cast<float>(column) * Pitch, gridTop - static_cast<float>(row) * Pitch},
                column);
            view._cardCells.emplace_back(&cell);
        }
    }
    // The centre is 0.52 below the card's lower edge; with a height of 0.88, the button leaves a
    // gap of 0.08 under the card.
    SceneObject& button = AddChild(card, "BTN_Bingo", {0, -size.y / 2 - 0.52f});
    auto& face = AddSprite(button, "IMG_Button", "Card/Button", Color(0.55f, 0.46f, 0.72f, 1), {0, 0}, 2,
                           {3.1f, 0.88f});
    // The click target is the sprite's own object, while the animator goes on BTN_Bingo above it,
    // so its clips can move face and label together.
    auto& bingo = face.Object().AddComponent<Framework::SpriteRendererButton>();
    bingo.SetTransition(Engine::SelectableTransition::None);
    bingo.SetTargetSpriteRenderer(&face);
    AddText(button, "TMP_Bingo", "BINGO", 5.2f, Colors::Background, {0, 0}, 3);
    view._bingoButton = &bingo;
    view._bingoButtonAnimation = &button.AddComponent<Engine::Animator>(CardClips::BingoButton());

    // Two pitches below the first row is the centre of row 2, so the win panel is centred on the
    // grid and not on the whole card.
    const float gridMiddle = gridTop - 2 * Pitch;
    SceneObject& win = AddChild(card, "GoodBingo", {0, gridMiddle});
    AddSprite(win, "IMG_Panel", "Card/Panel", Colors::Win, {0, 0}, OverlayOrder, {4.96f, 5.05f});
    AddText(win, "TMP_Title", "BINGO!", 10, Colors::Gold, {0, 1.2f}, OverlayOrder + 1);
    view._bingoPlace = &AddText(win, "TMP_Place", "", 11, Color::White(), {0, -0.5f}, OverlayOrder + 1);
    view._bingoPlace->SetRichText(true);
    view._goodBingoAnimation = &win.AddComponent<Engine::Animator>(WinPresentation());
    // The object stays inactive once it is complete, so it covers no cells until it is activated.
    win.SetActive(false);
    return view;
}

// The store's power-ups page, as the scene's bingo pop-ups open it.
class PowerUpsPage final : public IPowerUpsStore {
public:
    explicit PowerUpsPage(std::shared_ptr<Application::IStoreViewModel> store) : store_(std::move(store)) {}
    void OpenPowerUpsStore() override { store_->OpenPopup(Framework::StoreType::PowerUps, false, {}); }

private:
    // Shared ownership keeps the store's view model alive for as long as this page exists.
    std::shared_ptr<Application::IStoreViewModel> store_;
};

template <class T>
T* FindInScene(Engine::Scene& scene) {
    // Roots are searched in order and the first match is returned, so a second T in the scene is
    // ignored.
    for (SceneObject* root : scene.Roots()) {
        if (T* found = root->GetComponentInChildren<T>(true)) {
            return found;
        }
    }
    return nullptr;
}

// The round screen's frame and the places of the round's parts, then, in the second step, the parts.
std::function<TutorialRound()> LayOut(Engine::Scene& scene) {
    // The first step runs at once and makes just the frame and empty groups; no part of the round
    // exists until the returned function is called.
    RoundScreen screen = RoundScreen::Build(scene);
    // The strip where the round has it, under the top bar and its menu button.
    SceneObject& balls = AddChild(*screen.info, "GRP_BallCalls", {0, 0});
    SceneObject& counter = AddChild(*screen.info, "GRP_BingosLeft", {-4.3f, -1.8f});
    SceneObject& package = AddChild(*screen.cards, "GRP_Package", {0, 0.9f});
    SceneObject& card = AddChild(*screen.cards, "GRP_PlayerCard", {0, -0.56f});
    card.Transform().SetLocalScale({CardScale, CardScale, 1});
    SceneObject& tokens = AddChild(*screen.boosters, "GRP_BoosterTokens", {-2.35f, 0});
    // The function holds the groups by reference and uses them unchecked, so they must still exist
    // when it runs. Run it once: each call would add another set of components and parts to the
    // same groups.
    return [screen, balls = Engine::Ref<SceneObject>(&balls), counter = Engine::Ref<SceneObject>(&counter),
            package = Engine::Ref<SceneObject>(&package), card = Engine::Ref<SceneObject>(&card),
            tokens = Engine::Ref<SceneObject>(&tokens)] {
        TutorialRound round;
        round.ballsGroup = &Sorted(*balls, 0);
        // BuildStrip also fills in round.newBallGroup, which is why it takes the round as well as
        // the group.
        round.ballPlacer = &BuildStrip(*balls, round);
        round.bingoCallsLeftGroup = &Sorted(*counter, 0);
        round.bingoCallsLeftView = &BuildBingoCallsLeft(*counter);
        CardPackageView& packageView = BuildCardPackageView(*package);
        round.cardPackageView = &packageView;
        round.buyCardButton = packageView._buyButton;
        round.playerCardGroup = &Sorted(*card, 0);
        TutorialCardView& cardView = BuildCard(*card);
        round.card = &cardView;
        round.bingoButton = cardView._bingoButton;
        // The boosters panel without its round: the script drives the meter itself.
        BoostersView& boosters = BuildBoostersView(*screen.boosters);
        // Both pointers are copied out before the panel's view is destroyed below; boosters must
        // not be used after that.
        round.boosterMeterView = boosters._boosterMeter;
        round.boosterButton = boosters._boosterMeter->_applyBoosterButton;
        Engine::DestroyImmediate(boosters);
        // The token is a copy of the template placed under its own group, and it stays inactive
        // until something shows it.
        SceneObject& token = Engine::Instantiate(BuildBoosterFlyingTokenTemplate()->Root(), *tokens);
        token.SetActive(false);
        round.flyingBooster = token.GetComponent<BoosterFlyingTokenView>();
        round.singleDaubIcon = RoundScreenSprites::Load("Items/SingleDaub");
        round.rootObject = screen.cards;
        return round;
    };
}

// The service gets its own object as the pop-ups' container. BindViews looks for the service in
// the scene, so this has to run first for the pop-ups to be bound.
void AddPopUps(SceneObject& container) {
    container.AddComponent<BingoPopUpService>()._popUpsContainer = &container;
}

// A part missing from the scene is skipped without an error: no card means no ICardsView binding
// here, and no pop-up service means neither of the other two.
void BindViews(Di::Container& container, Engine::Scene& scene) {
    if (TutorialCardView* card = FindCard(scene)) {
        container.Bind<ICardsView>().FromInstance(std::static_pointer_cast<ICardsView>(Engine::Shared(card)));
    }
    if (BingoPopUpService* popUps = FindPopUps(scene)) {
        // A page that is already bound takes precedence over the one made here.
        if (!container.HasBinding<IPowerUpsStore>()) {
            container.Bind<IPowerUpsStore>()
                .FromMethod([](const Di::InjectContext& request) {
                    // This runs when the page is requested, so IStoreViewModel does not have to be
                    // resolvable while the views are being bound.
                    return std::static_pointer_cast<IPowerUpsStore>(std::make_shared<PowerUpsPage>(
                        request.container->Resolve<Application::IStoreViewModel>()));
                })
                .AsSingle();
        }
        container.BindInterfacesTo<BingoPopUpService>().FromInstance(Engine::Shared(popUps));
    }
}

}  // namespace

TutorialRoundKit Kit() {
    // The functions are matched by position, so their order must follow that of TutorialRoundKit.
    return {&LayOut, &AddPopUps, &BindViews};
}

TutorialCardView* FindCard(Engine::Scene& scene) {
    return FindInScene<TutorialCardView>(scene);
}

BingoPopUpService* FindPopUps(Engine::Scene& scene) {
    return FindInScene<BingoPopUpService>(scene);
}

}  // namespace Tovak::BingoClient::TutorialRoundTemplate
