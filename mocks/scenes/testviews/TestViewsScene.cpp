#include "mocks/scenes/testviews/TestViewsScene.h"

#include <string>

#include "bingo/views/rules/BingoRulesPopUpView.h"
#include "bingo/views/rules/RulesPopUpTemplates.h"
#include "bingo/views/winners/WinnerListTemplate.h"
#include "framework/ui/ViewKit.h"
#include "mocks/scenes/manual/TesterButtons.h"
#include "mocks/scenes/testviews/AssetLoadTestView.h"
#include "mocks/scenes/testviews/Bingo75UtilsTester.h"
#include "mocks/scenes/testviews/CancellationTokenTestView.h"
#include "mocks/scenes/testviews/PopupBingoShapeTester.h"
#include "mocks/scenes/testviews/WinnerListTester.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Mock {

namespace {

namespace Kit = Framework::ViewKit;
namespace Palette = Kit::Palette;

constexpr float ButtonWidth = 480;
constexpr float ButtonHeight = 80;
constexpr float Column = 250;
constexpr float Row = 95;
constexpr int PopUpOrder = 10;

Engine::SceneObject& Canvas(Engine::Scene& scene, const char* name, int order) {
    Engine::SceneObject& canvas = scene.CreateObject<Engine::RectTransform>(name).Object();
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(order);
    canvas.AddComponent<Engine::CanvasScaler>();
    return canvas;
}

// A section's heading on its panel, `height` units tall from `top`.
Engine::SceneObject& Section(Engine::SceneObject& canvas, const char* name, const char* heading, float top,
                             float height) {
    Engine::RectTransform& panel = Kit::PlaceFromTop(canvas, name, {0, top}, {1020, height});
    Kit::AddImage(panel, "UI/Panel", Palette::Panel);
    Kit::AddLabel(Kit::PlaceFromTop(panel.Object(), "Heading", {0, 12}, {980, 56}), heading, 40, Palette::Gold);
    return panel.Object();
}

// The button of the section's grid cell: two columns, rows under the heading.
template <class T>
void Button(Engine::SceneObject& section, int cell, const char* caption, Engine::Color color, T& target,
            std::type_identity_t<std::function<void(T&)>> operation) {
    const float x = cell % 2 == 0 ? -Column : Column;
    const float top = 80 + static_cast<float>(cell / 2) * Row;
    AddTesterButton<T>(section, caption, {x, top}, {ButtonWidth, ButtonHeight}, color, target, std::move(operation));
}

void BuildAssetLoading(Engine::Scene& scene, Engine::SceneObject& canvas) {
    auto& view = scene.CreateObject("AssetLoadTestView").AddComponent<AssetLoadTestView>();
    view._address = std::string(TestViewsAssetAddress);
    Engine::SceneObject& section = Section(canvas, "GRP_AssetLoading", "ASSET LOADING: BINGO/CARDVIEW", 150, 560);
    Button<AssetLoadTestView>(section, 0, "LOAD ASYNC OP", Palette::Blue, view, &AssetLoadTestView::LoadAsyncOp);
    Button<AssetLoadTestView>(section, 1, "RELEASE ASYNC OP", Palette::Purple, view, &AssetLoadTestView::ReleaseAsyncOp);
    Button<AssetLoadTestView>(section, 2, "LOAD OBJECT", Palette::Blue, view, &AssetLoadTestView::LoadObject);
    Button<AssetLoadTestView>(section, 3, "RELEASE OBJECT", Palette::Purple, view, &AssetLoadTestView::ReleaseObject);
    Button<AssetLoadTestView>(section, 4, "LOAD WITH TOKEN", Palette::Blue, view,
                              &AssetLoadTestView::LoadWithCancellationToken);
    Button<AssetLoadTestView>(section, 5, "LOAD, NO TOKEN", Palette::Blue, view,
                              &AssetLoadTestView::LoadWithNullCancellationToken);
    Button<AssetLoadTestView>(section, 6, "CANCEL TOKEN", Palette::Pink, view, &AssetLoadTestView::CancelToken);
    Button<AssetLoadTestView>(section, 7, "LOAD AND CANCEL", Palette::Pink, view, &AssetLoadTestView::LoadCancelTest);
    Button<AssetLoadTestView>(section, 8, "DISPOSE SEQUENCE", Palette::Teal, view, &AssetLoadTestView::DisposeSequence);
    Button<AssetLoadTestView>(section, 9, "CLEAR CACHE", Palette::Teal, view, &AssetLoadTestView::ClearCache);
}

void BuildCancellation(Engine::Scene& scene, Engine::SceneObject& canvas) {
    auto& view = scene.CreateObject("CancellationTokenTestView").AddComponent<CancellationTokenTestView>();
    Engine::SceneObject& section = Section(canvas, "GRP_Cancellation", "CANCELLATION TOKEN", 725, 180);
    // Enabled again, the view starts a new sequence.
    Button<CancellationTokenTestView>(section, 0, "START SEQUENCE", Palette::Green, view,
                                      [](CancellationTokenTestView& test) {
                                          test.Object().SetActive(false);
                                          test.Object().SetActive(true);
                                      });
    Button<CancellationTokenTestView>(section, 1, "CANCEL", Palette::Pink, view, &CancellationTokenTestView::Cancel);
}

void BuildCards(Engine::Scene& scene, Engine::SceneObject& canvas) {
    auto& tester = scene.CreateObject("Bingo75UtilsTester").AddComponent<Bingo75UtilsTester>();
    Engine::SceneObject& section = Section(canvas, "GRP_Cards", "75-BALL CARDS", 920, 180);
    Button<Bingo75UtilsTester>(section, 0, "PRINT 5 X 5 CARD", Palette::Blue, tester,
                               [](Bingo75UtilsTester& cards) { cards.TestBingoConfig(5); });
    Button<Bingo75UtilsTester>(section, 1, "PRINT 3 X 3 CARD", Palette::Blue, tester,
                               [](Bingo75UtilsTester& cards) { cards.TestBingoConfig(3); });
}

void BuildWinners(Engine::Scene& scene, Engine::SceneObject& canvas) {
    auto& tester = scene.CreateObject("WinnerListTester").AddComponent<WinnerListTester>();
    Engine::SceneObject& section = Section(canvas, "GRP_Winners", "ROUND WINNERS", 1115, 590);
    Engine::RectTransform& list = Kit::PlaceFromTop(section, "WinnerList", {0, 80}, {980, 300});
    tester._winnerList = &BingoClient::BuildWinnerListView(list);
    const char* captions[] = {"ADD 1ST PLACE", "ADD 2ND PLACE", "ADD 3RD PLACE", "ADD 4TH PLACE"};
    for (int place = 1; place <= 4; ++place) {
        const float x = place % 2 == 1 ? -Column : Column;
        const float top = 395 + static_cast<float>((place - 1) / 2) * Row;
        AddTesterButton<WinnerListTester>(section, captions[place - 1], {x, top}, {ButtonWidth, ButtonHeight},
                                          Palette::Green, tester,
                                          [place](WinnerListTester& winners) { winners.ShowRandomWinner(place); });
    }
}

void BuildShape(Engine::Scene& scene, Engine::SceneObject& canvas) {
    auto& tester = scene.CreateObject("PopupBingoShapeTester").AddComponent<PopupBingoShapeTester>();
    Engine::SceneObject& section = Section(canvas, "GRP_Shape", "CUSTOM SHAPE", 1720, 170);
    AddTesterButton<PopupBingoShapeTester>(section, "SHOW THE T SHAPE", {0, 70}, {ButtonWidth, ButtonHeight},
                                           Palette::Purple, tester, &PopupBingoShapeTester::Show);
    Engine::SceneObject& popUps = Canvas(scene, "Canvas_PopUps", PopUpOrder);
    std::shared_ptr<Engine::SceneTemplate> popUp = BingoClient::RulesPopUpTemplates::BuildBingoShapePopUp();
    // Waiting closed, at scale 0, until Show opens it.
    Engine::SceneObject& copy = Engine::Instantiate(popUp->Root(), popUps);
    copy.Transform().SetLocalScale({0, 0, 1});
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

Engine::SceneDefinition TestViewsScene() {
    return Engine::SceneDefinition{std::string(TestViewsSceneName), "", &BuildTestViews, {}};
}

}  // namespace Tovak::Mock
