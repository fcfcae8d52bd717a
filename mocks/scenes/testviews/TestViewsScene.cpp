/*
 * Builds the test views scene in code: a main canvas with one panel of buttons per tester, and a
 * second canvas for the pop-up. Each Build function makes a tester object, adds its panel and ties
 * the panel's buttons to the tester's methods, so a press calls straight into the view. The
 * testers sit at the scene's root, apart from the panels that drive them. The scene's definition
 * carries only the builder, which runs when the engine builds the scene.
 */
#include "mocks/scenes/testviews/TestViewsScene.h"

#include <string>

#include "bingo/views/rules/BingoRulesPopUpView.h"
#include "bingo/views/rules/RulesPopUpTemplates.h"
#include "bingo/views/winners/WinnerListTemplate.h"
#include "framework/ui/ViewKit.h"
#include "mocks/scenes/manual/TestSceneKit.h"
#include "mocks/scenes/testviews/AssetLoadTestView.h"
#include "mocks/scenes/testviews/Bingo75UtilsTester.h"
#include "mocks/scenes/testviews/CancellationTokenTestView.h"
#include "mocks/scenes/testviews/PopupBingoShapeTester.h"
#include "mocks/scenes/testviews/WinnerListTester.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Mock {

namespace {

namespace Kit = Framework::ViewKit;
namespace Palette = Kit::Palette;

// Measured from the panel's top. The heading spans 12 to 68, so buttons at 80 clear it.
constexpr float SectionButtonsTop = 80;
// The winner list takes 80 to 380 of its panel, so its buttons start lower than in the other
// sections.
constexpr float WinnerButtonsTop = 395;
// Higher than the main canvas's 0, so that the pop-up lies over the panels.
constexpr int PopUpOrder = 10;

// The root is created with a RectTransform, since the canvas's children are laid out by
// rectangles.
Engine::SceneObject& Canvas(Engine::Scene& scene, const char* name, int order) {
    Engine::SceneObject& canvas = scene.CreateObject<Engine::RectTransform>(name).Object();
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(order);
    canvas.AddComponent<Engine::CanvasScaler>();
    return canvas;
}

// A section's heading on its panel, `height` units tall from `top`.
Engine::SceneObject& Section(Engine::SceneObject& canvas, const char* name, const char* heading, float top,
                             float height) {
    // The panel's top counts from the canvas, while everything placed in the returned object
    // counts from the panel. Moving a section therefore means changing one number.
    Engine::RectTransform& panel = Kit::PlaceFromTop(canvas, name, {0, top}, {1020, height});
    Kit::AddImage(panel, "UI/Panel", Palette::Panel);
    Kit::AddLabel(Kit::PlaceFromTop(panel.Object(), "Heading", {0, 12}, {980, 56}), heading, 40,
                  Palette::Gold);
    return panel.Object();
}

void BuildAssetLoading(Engine::Scene& scene, Engine::SceneObject& canvas) {
    auto& view = scene.CreateObject("AssetLoadTestView").AddComponent<AssetLoadTestView>();
    // The view has no address of its own, so it is set here, before a button can start a load.
    view._address = std::string(TestViewsAssetAddress);
    // Sections are stacked by hand with gaps of 15: this one runs from 150 to 710, and the next
    // starts at 725. Changing a height means moving all the sections below it: 725 + 180 = 905,
    // then 920; 920 + 180 = 1100, then 1115; 1115 + 590 = 1705, then 1720.
    Engine::SceneObject& section =
        Section(canvas, "GRP_AssetLoading", "ASSET LOADING: BINGO/CARDVIEW", 150, 560);
    // The number after the top is the button's slot in the grid. Slots run from 0 to 9 here
    // without gaps, so a new button takes the next one.
    AddGridButton<AssetLoadTestView>(section, SectionButtonsTop, 0, "LOAD ASYNC OP", Palette::Blue, view,
                                     &AssetLoadTestView::LoadAsyncOp);
    AddGridButton<AssetLoadTestView>(section, SectionButtonsTop, 1, "RELEASE ASYNC OP", Palette::Purple, view,
                                     &AssetLoadTestView::ReleaseAsyncOp);
    AddGridButton<AssetLoadTestView>(section, SectionButtonsTop, 2, "LOAD OBJECT", Palette::Blue, view,
                                     &AssetLoadTestView::LoadObject);
    AddGridButton<AssetLoadTestView>(section, SectionButtonsTop, 3, "RELEASE OBJECT", Palette::Purple, view,
                                     &AssetLoadTestView::ReleaseObject);
    // This load and the next differ only in their token: CANCEL TOKEN can stop this one but not
    // the other.
    AddGridButton<AssetLoadTestView>(section, SectionButtonsTop, 4, "LOAD WITH TOKEN", Palette::Blue, view,
                                     &AssetLoadTestView::LoadWithCancellationToken);
    AddGridButton<AssetLoadTestView>(section, SectionButtonsTop, 5, "LOAD, NO TOKEN", Palette::Blue, view,
                                     &AssetLoadTestView::LoadWithNullCancellationToken);
    AddGridButton<AssetLoadTestView>(section, SectionButtonsTop, 6, "CANCEL TOKEN", Palette::Pink, view,
                                     &AssetLoadTestView::CancelToken);
    AddGridButton<AssetLoadTestView>(section, SectionButtonsTop, 7, "LOAD AND CANCEL", Palette::Pink, view,
                                     &AssetLoadTestView::LoadCancelTest);
    AddGridButton<AssetLoadTestView>(section, SectionButtonsTop, 8, "DISPOSE SEQUENCE", Palette::Teal, view,
                                     &AssetLoadTestView::DisposeSequence);
    AddGridButton<AssetLoadTestView>(section, SectionButtonsTop, 9, "CLEAR CACHE", Palette::Teal, view,
                                     &AssetLoadTestView::ClearCache);
}

void BuildCancellation(Engine::Scene& scene, Engine::SceneObject& canvas) {
    auto& view = scene.CreateObject("CancellationTokenTestView").AddComponent<CancellationTokenTestView>();
    Engine::SceneObject& section = Section(canvas, "GRP_Cancellation", "CANCELLATION TOKEN", 725, 180);
    // Enabled again, the view starts a new sequence.
    AddGridButton<CancellationTokenTestView>(section, SectionButtonsTop, 0, "START SEQUENCE", Palette::Green,
                                             view, [](CancellationTokenTestView& test) {
                                                 // The sequence starts in OnEnable, so the object has
                                                 // to go off before it can be enabled again. Pressing
                                                 // the button during a sequence adds another beside
                                                 // it.
                                                 test.Object().SetActive(false);
                                                 test.Object().SetActive(true);
                                             });
    // Ends the sequences started since the last cancel, as they all hold the same token. After
    // that, START SEQUENCE works with a new one.
    AddGridButton<CancellationTokenTestView>(section, SectionButtonsTop, 1, "CANCEL", Palette::Pink, view,
                                             &CancellationTokenTestView::Cancel);
}

void BuildCards(Engine::Scene& scene, Engine::SceneObject& canvas) {
    auto& tester = scene.CreateObject("Bingo75UtilsTester").AddComponent<Bingo75UtilsTester>();
    Engine::SceneObject& section = Section(canvas, "GRP_Cards", "75-BALL CARDS", 920, 180);
    // The size is fixed in the callback. Only 5 and 3 are offered, the two counts the tester
    // accepts.
    AddGridButton<Bingo75UtilsTester>(section, SectionButtonsTop, 0, "PRINT 5 X 5 CARD", Palette::Blue,
                                      tester, [](Bingo75UtilsTester& cards) { cards.TestBingoConfig(5); });
    AddGridButton<Bingo75UtilsTester>(section, SectionButtonsTop, 1, "PRINT 3 X 3 CARD", Palette::Blue,
                                      tester, [](Bingo75UtilsTester& cards) { cards.TestBingoConfig(3); });
}

void BuildWinners(Engine::Scene& scene, Engine::SceneObject& canvas) {
    auto& tester = scene.CreateObject("WinnerListTester").AddComponent<WinnerListTester>();
    Engine::SceneObject& section = Section(canvas, "GRP_Winners", "ROUND WINNERS", 1115, 590);
    Engine::RectTransform& list = Kit::PlaceFromTop(section, "WinnerList", {0, 80}, {980, 300});
    // The tester keeps a plain pointer to the list, which lives in the panel built here; the list
    // must not be removed while the tester is in use.
    tester._winnerList = &BingoClient::BuildWinnerListView(list);
    const char* captions[] = {"ADD 1ST PLACE", "ADD 2ND PLACE", "ADD 3RD PLACE", "ADD 4TH PLACE"};
    // Places count from 1, slots and captions from 0: place 1 goes to slot 0 with "ADD 1ST PLACE".
    // The callback captures the place by value, because the loop's variable is gone when the
    // button is pressed.
    for (int place = 1; place <= 4; ++place) {
        AddGridButton<WinnerListTester>(
            section, WinnerButtonsTop, place - 1, captions[place - 1], Palette::Green, tester,
            [place](WinnerListTester& winners) { winners.ShowRandomWinner(place); });
    }
}

void BuildShape(Engine::Scene& scene, Engine::SceneObject& canvas) {
    auto& tester = scene.CreateObject("PopupBingoShapeTester").AddComponent<PopupBingoShapeTester>();
    Engine::SceneObject& section = Section(canvas, "GRP_Shape", "CUSTOM SHAPE", 1720, 170);
    // A single button, placed by its own offset from the panel's top instead of by a grid slot.
    AddTesterButton<PopupBingoShapeTester>(section, "SHOW THE T SHAPE", {0, 70},
                                           {GridButtonWidth, GridButtonHeight}, Palette::Purple, tester,
                                           &PopupBingoShapeTester::Show);
    Engine::SceneObject& popUps = Canvas(scene, "Canvas_PopUps", PopUpOrder);
    // The template is needed only until the copy is made; this function's pointer to it ends with
    // the function.
    std::shared_ptr<Engine::SceneTemplate> popUp = BingoClient::RulesPopUpTemplates::BuildBingoShapePopUp();
    // Waiting closed, at scale 0, until Show opens it.
    Engine::SceneObject& copy = Engine::Instantiate(popUp->Root(), popUps);
    copy.Transform().SetLocalScale({0, 0, 1});
    // The reference is to the copy's component, not the template's, so Show opens the pop-up that
    // is in the scene.
    tester._bingoShapePopUpView = copy.GetComponent<BingoClient::BingoRulesPopUpView>();
}

void BuildTestViews(Engine::Scene& scene) {
    scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    Engine::SceneObject& canvas = Canvas(scene, "Canvas_TestViews", 0);
    Kit::Inset(canvas, "Backdrop", 0).Object().AddComponent<Engine::Image>().SetColor(Palette::Background);
    Kit::AddLabel(Kit::PlaceFromTop(canvas, "Title", {0, 40}, {1000, 90}), "TEST VIEWS", 64, Palette::Gold);
    BuildAssetLoading(scene, canvas);
    BuildCancellation(scene, canvas);
    BuildCards(scene, canvas);
    BuildWinners(scene, canvas);
    BuildShape(scene, canvas);
}

}  // namespace

// The name given here is the one the scene is opened by, so both sides use the same constant.
Engine::SceneDefinition TestViewsScene() {
    return Engine::SceneDefinition{std::string(TestViewsSceneName), "", &BuildTestViews, {}};
}

}  // namespace Tovak::Mock
