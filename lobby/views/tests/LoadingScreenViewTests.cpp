/*
 * Checks how the loading screens take turns: an initial filler, a full screen, a first-time full
 * screen and a transparent one, switched by the events of fake services. Build creates the view,
 * initialises its base and then the view itself, and steps one frame. The tests raise show and
 * hide events and read which objects are active. Hiding works within the call while destruction
 * waits for the frame to end, so a test that expects an object to be gone steps first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "lobby/contracts/views/GameTitle.h"
#include "lobby/views/loading/LoadingScreenTemplate.h"
#include "lobby/views/loading/LoadingScreenView.h"
#include "lobby/views/tests/HudViewsFixture.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/common/FTUE.pb.h"
#include "protocol/common/PlayerState.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

class LoadingScreenViewTest : public ::testing::Test, public HudViewsFixture {
protected:
    // The fakes are shared with the view, so a test may change their fields after Build and the
    // next event works with the new values. Without a player the view gets a null pointer.
    void Build(bool withPlayer = true) {
        view = &BuildLoadingScreen(f.scene);
        // The qualified name picks the base's Init, not the view's own of the same name.
        view->Framework::ADisposableView::Init(Audio());
        view->Init(std::shared_ptr<Framework::ILoadingScreenViewModel>(full), transparent,
                   withPlayer ? std::shared_ptr<IPlayerViewModel>(player) : nullptr);
        f.driver.Step();
    }
    // False both for a hidden object and for a destroyed one, whose reference tests as empty. A
    // test that must tell the two apart looks at the reference itself.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& object) {
        return object && object->ActiveInHierarchy();
    }
    // 1 while the transparent screen is shown and 0 once it is hidden. Needs Build to have run.
    int State() const { return transparent_animator()->GetInteger("state"); }
    Engine::Animator* transparent_animator() const {
        return view->_transparentLoadingScreen->GetComponent<Engine::Animator>();
    }

    std::shared_ptr<Framework::FakeLoadingScreenService> full =
        std::make_shared<Framework::FakeLoadingScreenService>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> transparent =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    std::shared_ptr<FakePlayerViewModel> player = std::make_shared<FakePlayerViewModel>();
    // Owned by the scene, and null until Build.
    LoadingScreenView* view = nullptr;
};

TEST_F(LoadingScreenViewTest, TheFillerGoesAtTheFirstEventEvenAHideAndTheViewOutlivesSceneLoads) {
    // Set so that the show event further down brings up the ordinary screen and not the first-time
    // one.
    player->isFirstTimeLoading = false;
    Build();
    EXPECT_TRUE(Shown(view->_initialFiller));
    EXPECT_FALSE(Shown(view->_loadingScreen));
    EXPECT_FALSE(Shown(view->_firstTimeLoadingScreen));
    EXPECT_FALSE(Shown(view->_transparentLoadingScreen));
    // Built in the test's scene but found in the survivor scene, which is what keeps it alive when
    // another scene loads.
    EXPECT_EQ(view->Object().Scene(), f.world.SurvivorScene());
    Shoot("loading-filler");

    // A copy, so the check after the hide looks at the object itself even if the view has let go
    // of its own reference.
    const Engine::Ref<Engine::SceneObject> filler = view->_initialFiller;
    full->SetLoadingScreenActive(false);
    EXPECT_FALSE(Shown(filler))
        << "hidden at once, not drawn over the screen that follows until the frame ends";
    f.driver.Step();
    EXPECT_FALSE(view->_initialFiller) << "destroyed by a hide as well";
    EXPECT_FALSE(Shown(view->_loadingScreen));
    full->SetLoadingScreenActive(true);
    EXPECT_TRUE(Shown(view->_loadingScreen));
    Pass(0.3);
    Shoot("loading-full");
}

TEST_F(LoadingScreenViewTest, FirstTimeLoadingShowsItsOwnScreenUntilTheFirstHideAfterItEnds) {
    Build();
    full->SetLoadingScreenActive(true);
    EXPECT_TRUE(Shown(view->_firstTimeLoadingScreen));
    EXPECT_FALSE(Shown(view->_loadingScreen)) << "only the first-time screen";
    Pass(0.3);
    Shoot("loading-first-time");
    full->SetLoadingScreenActive(false);
    EXPECT_FALSE(Shown(view->_firstTimeLoadingScreen));
    EXPECT_TRUE(view->_firstTimeLoadingScreen) << "kept while the first loadings last";

    // Changing the flag raises no event. The next show already picks the ordinary screen, and
    // after its hide and one step the first-time screen no longer exists.
    player->isFirstTimeLoading = false;
    full->SetLoadingScreenActive(true);
    EXPECT_TRUE(Shown(view->_loadingScreen));
    EXPECT_FALSE(Shown(view->_firstTimeLoadingScreen));
    full->SetLoadingScreenActive(false);
    f.driver.Step();
    EXPECT_FALSE(view->_firstTimeLoadingScreen) << "gone for good";
    full->SetLoadingScreenActive(true);
    EXPECT_TRUE(Shown(view->_loadingScreen));
}

// Each full screen titles the game as its own texts do, on one line inside its box.
TEST_F(LoadingScreenViewTest, EachScreensTitleIsTheGamesNameInsideItsBox) {
    Build();
    for (const Engine::Ref<Engine::SceneObject>& screen :
         {view->_loadingScreen, view->_firstTimeLoadingScreen}) {
        const std::string name = screen->Name();
        // Counted so that a screen without a title fails, since the checks in the loop would then
        // never run.
        int titles = 0;
        // The true takes in inactive children; neither screen has been shown yet, so their labels
        // would otherwise be passed over.
        for (const Engine::Label* label : screen->GetComponentsInChildren<Engine::Label>(true)) {
            if (label->Object().Name() == "TMP_Title") {
                ++titles;
                EXPECT_EQ(label->Text(), GameTitle) << name;
                EXPECT_TRUE(FitsItsWidth(*label)) << name;
            }
        }
        EXPECT_EQ(titles, 1) << name;
    }
}

TEST_F(LoadingScreenViewTest, WithoutAPlayerTheFullScreenFollowsTheFlag) {
    // With no player there is no first-time flag to ask, so the ordinary screen serves for each
    // show.
    Build(false);
    full->SetLoadingScreenActive(true);
    EXPECT_TRUE(Shown(view->_loadingScreen));
    EXPECT_FALSE(Shown(view->_firstTimeLoadingScreen));
    full->SetLoadingScreenActive(false);
    EXPECT_FALSE(Shown(view->_loadingScreen));
}

TEST_F(LoadingScreenViewTest, TheTransparentScreenShowsTheServicesTextOrItsOwnCaption) {
    Build();
    // The first event, even a hide, clears away the filler.
    full->SetLoadingScreenActive(false);
    transparent->loadingScreenSetActive.Raise(true);
    EXPECT_TRUE(Shown(view->_transparentLoadingScreen));
    EXPECT_EQ(State(), 1);
    EXPECT_EQ(view->_transparentLoadingScreenText->Text(), "Loading...");
    transparent->loadingScreenSetActive.Raise(false);
    EXPECT_FALSE(Shown(view->_transparentLoadingScreen));
    EXPECT_EQ(State(), 0);

    // Set before the event, because the text is taken at the show and not at Build.
    transparent->loadingText = "Please Wait...";
    transparent->loadingScreenSetActive.Raise(true);
    EXPECT_EQ(view->_transparentLoadingScreenText->Text(), "Please Wait...");
    // The sign's ring turns in its place on the panel.
    const Engine::Transform& ring = view->_transparentLoadingScreen->Find("IMG_Panel/IMG_Spinner")->Transform();
    // The midpoint of two opposite corners stays put when the ring turns about its own centre, and
    // moves when it turns about any other point.
    const auto centre = [&ring] {
        const auto corners = ring.Object().GetComponent<Engine::RectTransform>()->WorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    };
    const Engine::Vector3 still = centre();
    Pass(0.3);
    EXPECT_NE(ring.LocalEulerAngles().z, 0.f) << "the ring stands still";
    EXPECT_NEAR(Engine::Vector3::Distance(centre(), still), 0.f, 0.5f) << "the ring swings off its place";
    Shoot("loading-transparent");
    // The screen is still up here, so a second show without a hide must refresh the text. With the
    // service's text cleared, the view's own caption returns in place of the last one.
    transparent->loadingText.clear();
    transparent->loadingScreenSetActive.Raise(true);
    EXPECT_EQ(view->_transparentLoadingScreenText->Text(), "Loading...");
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
