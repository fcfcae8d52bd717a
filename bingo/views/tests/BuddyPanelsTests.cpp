/*
 * Drives the buddy's cards, state and switch panels, and its info pop-up, against fakes, and
 * checks what they show. Most tests set values on the fakes, call Build(), which binds the fakes
 * and injects the panels, then raise an event or change an observed list or value and read the
 * views' objects directly. The three panels share one fake buddy, so a change made through the
 * switch also reaches the state panel. Changes announced by an event are checked at once, while
 * pointer input and the background fit need a frame stepped first. The pop-up test uses a fixture
 * of its own, and two of the tests take pictures.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/testing/FakeBingoBuddyViewModel.h"
#include "bingo/contracts/testing/FakeBingoPopUpViewModel.h"
#include "bingo/contracts/testing/FakeBingoViewModel.h"
#include "bingo/contracts/testing/FakeCardViewModel.h"
#include "bingo/contracts/testing/FakeGameViewModel.h"
#include "bingo/contracts/testing/FakeLuckyDaubService.h"
#include "bingo/views/RoundScreen.h"
#include "bingo/views/buddy/BingoBuddyCardsPanelView.h"
#include "bingo/views/buddy/BingoBuddyInfoPopupView.h"
#include "bingo/views/buddy/BingoBuddyStatePanelView.h"
#include "bingo/views/buddy/BingoBuddySwitchPanelView.h"
#include "bingo/views/buddy/BuddyTemplates.h"
#include "bingo/views/tests/BingoPopUpFixture.h"
#include "bingo/views/tests/RoundScreenShot.h"
#include "collections/contracts/CollectionSpriteCollectionItemData.h"
#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "framework/time/ITimeService.h"
#include "platform/di/Context.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/SceneFixture.h"

namespace Tovak::BingoClient {
namespace {

using Views::BingoBuddy::BingoBuddyCardsPanelView;
using Views::BingoBuddy::BingoBuddyStatePanelView;
using Views::BingoBuddy::BingoBuddySwitchPanelView;
using State = BingoBuddyStatePanelView::BuddyState;

// Has no clock behind it: a second passes for the panels when a test raises ticked, so a tick can
// be placed exactly between two checks.
struct TestTimeService final : Framework::ITimeService {
    Core::Event<>& OneSecondTicked() override { return ticked; }
    Core::Event<> ticked;
};

// An animal collection "set-1" with its art: "pet-1" is the lion, whose picture is the heart; "pet-2" the
// koala.
std::shared_ptr<Application::FakeCollectionsService> NamingCollections() {
    auto collections = std::make_shared<Application::FakeCollectionsService>();
    // Both animals get a name here, but the art further down holds an image for "pet-1" alone.
    // Names and pictures thus come from separate places, and a test can make one fail without the
    // other.
    auto collection = std::make_shared<Api::Collection>();
    collection->set_collection_id("set-1");
    for (const auto& [id, name] : {std::pair{"pet-1", "Lion"}, std::pair{"pet-2", "Koala"}}) {
        Api::CollectionItem& item = *collection->add_items();
        item.set_collection_item_id(id);
        item.set_name(name);
    }
    collections->collections["set-1"] = collection;
    auto art = std::make_shared<Application::CollectionSpriteCollectionItemData>();
    art->_collectionId = "set-1";
    Application::CollectionSpriteImageData image = Application::CollectionSpriteImageData::WithCardImage(
        "pet-1", Engine::DrawnSprites::Find("Icons/Star"));
    // The card image is the star and the collected image the heart. They differ so that a check on
    // the bubble's icon can tell which of the two was used.
    image.PNG_CollectedImage = Engine::DrawnSprites::Find("Icons/Heart");
    art->_images.push_back(std::move(image));
    collections->collectionData = art;
    return collections;
}

// The collections whose art the service was asked for, in order.
std::vector<std::string> CollectionsAsked(const Application::FakeCollectionsService& collections) {
    // The fake records each call as text, and "LoadCollectionData(" is 19 characters long, so the
    // id runs from position 19 to the first comma. With the comma at position 24, as after
    // "set-1", the length is 24 - 19 = 5. Calls with another beginning are passed over, and
    // repeated requests are kept.
    std::vector<std::string> asked;
    for (const std::string& call : *collections.calls) {
        if (call.starts_with("LoadCollectionData(")) {
            asked.push_back(call.substr(19, call.find(',') - 19));
        }
    }
    return asked;
}

// The buddy's two panels over the round screen's boosters, on a buddy the test sets.
struct BuddyFixture {
    // Declared first and so destroyed last: the screen is built in this scene, and the context and
    // the fakes below are gone before the scene is.
    Engine::Testing::SceneFixture f;
    RoundScreen screen = RoundScreen::Build(f.scene);
    std::shared_ptr<FakeBingoBuddyViewModel> buddy = std::make_shared<FakeBingoBuddyViewModel>();
    std::shared_ptr<FakeBingoPopUpViewModel> popUps = std::make_shared<FakeBingoPopUpViewModel>();
    std::shared_ptr<TestTimeService> time = std::make_shared<TestTimeService>();
    std::shared_ptr<FakeBingoViewModel> round = std::make_shared<FakeBingoViewModel>();
    std::shared_ptr<FakeGameViewModel> game = std::make_shared<FakeGameViewModel>();
    std::shared_ptr<FakeLuckyDaubService> luckyDaub = std::make_shared<FakeLuckyDaubService>();
    std::shared_ptr<Application::FakeCollectionsService> collections =
        std::make_shared<Application::FakeCollectionsService>();
    // What the panels are given; the fake unless a test sets another first.
    std::shared_ptr<Application::ICollectionsService> collectionsService = collections;
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Bingo");
    // These three point at views that live in the scene. They are null until Build() has run, so a
    // test sets up its fakes first and touches the panels afterwards.
    BingoBuddyStatePanelView* state = nullptr;
    BingoBuddySwitchPanelView* toggle = nullptr;
    BingoBuddyCardsPanelView* cards = nullptr;

    // The cast shares ownership with the fixture's own pointer, so the panel and the test work on
    // the same fake and a value set after Build() is still seen.
    template <class Interface, class Fake>
    void Bind(const std::shared_ptr<Fake>& fake) {
        context->Container().Bind<Interface>().FromInstance(std::static_pointer_cast<Interface>(fake));
    }

    // Call it once, after the fakes hold their starting values. collectionsService is read here,
    // so a service assigned later would not reach the panels.
    void Build() {
        Di::Container& c = context->Container();
        c.Bind<IBingoBuddyViewModel>().FromInstance(std::static_pointer_cast<IBingoBuddyViewModel>(buddy));
        c.Bind<IBingoPopUpViewModel>().FromInstance(std::static_pointer_cast<IBingoPopUpViewModel>(popUps));
        c.Bind<Framework::ITimeService>().FromInstance(
            std::static_pointer_cast<Framework::ITimeService>(time));
        c.Bind<Framework::IAudioService>().FromInstance(std::static_pointer_cast<Framework::IAudioService>(
            std::make_shared<Framework::FakeAudioService>()));
        Bind<IBingoViewModel>(round);
        Bind<IGameViewModel>(game);
        Bind<ILuckyDaubService>(luckyDaub);
        Bind<Application::ICollectionsService>(collectionsService);
        // The context starts once every binding is in place, and the injections below draw on
        // those bindings.
        context->Start();
        Engine::SceneObject& cardsObject = screen.boosters->CreateChild("GRP_BuddyCards");
        cardsObject.Transform().SetLocalPosition({0.4f, 1.9f, 0});
        cards = &Views::BingoBuddy::BuildBingoBuddyCardsPanel(cardsObject);
        context->Container().InjectSceneObject(cardsObject);
        Engine::SceneObject& stateObject = screen.boosters->CreateChild("GRP_BuddyState");
        stateObject.Transform().SetLocalPosition({-2.9f, 1.9f, 0});
        state = &Views::BingoBuddy::BuildBingoBuddyStatePanel(stateObject);
        Engine::SceneObject& switchObject = screen.boosters->CreateChild("GRP_BuddySwitch");
        switchObject.Transform().SetLocalPosition({3.3f, 1.9f, 0});
        toggle = &Views::BingoBuddy::BuildBingoBuddySwitchPanel(switchObject);
        // The state and switch panels are both built before either is injected. Each injection
        // comes after its panel's build, so that the views already exist to receive their
        // services.
        context->Container().InjectSceneObject(stateObject);
        context->Container().InjectSceneObject(switchObject);
        f.driver.Step();
    }
    // Relies on _stateIcons and _mapBuddyStates running in step: the icon at an index stands for
    // the state at the same index. The first active icon decides, and -1 means that none is
    // active.
    int ShownMood() const {
        for (std::size_t index = 0; index < state->_stateIcons.size(); ++index) {
            if (state->_stateIcons[index]->ActiveSelf()) {
                return static_cast<int>(state->_mapBuddyStates[index].State);
            }
        }
        return -1;
    }
};

// Joins the fixture to the test class so that tests can name its members directly. The table test
// further down needs a new fixture for each row and therefore creates BuddyFixture itself.
struct BuddyPanelsTest : ::testing::Test, BuddyFixture {
    // The buddy flag is set before the card joins the round, because the panel reacts to the
    // addition itself: tests see the result with no frame between. The card is returned so that a
    // test can change it later.
    std::shared_ptr<FakeCardViewModel> AddCard(bool buddyCard) {
        auto card = std::make_shared<FakeCardViewModel>();
        card->isBuddy = buddyCard;
        round->cards.Add(card);
        return card;
    }
    // Asks about the whole panel. The enlarged cards inside it have a flag of their own,
    // _panelCards, which can be off while this is on.
    bool CardsShown() const { return cards->Object().ActiveSelf(); }
};

// Three conditions must hold together for the panel to show: the game state is InGame, the round
// has a buddy card, and no lucky daub routine is in progress. Each is switched in turn while the
// others stay as they are. No frame is stepped after Build(), so the changes must take effect
// through the events alone.
TEST_F(BuddyPanelsTest, TheCardsPanelShowsInTheRoundWithBuddyCardsScaledByTheirCount) {
    Build();
    EXPECT_TRUE(CardsShown());  // as the scene left it until the first update
    game->SetGameState(BingoClient::GameState::InGame);
    EXPECT_FALSE(CardsShown());
    // With no buddy card there is no larger scale to apply: x and y are 1, and z is 0.
    EXPECT_EQ(cards->_gridMiniCards->LocalScale(), Engine::Vector3(1, 1, 0));
    AddCard(false);
    EXPECT_FALSE(CardsShown());
    // One buddy card gives 1.4, two give 1.2 and three give 1. The player's own card is already in
    // the round and must not count: the first pass has two cards in all and still expects 1.4.
    const float scales[] = {1.4f, 1.2f, 1};
    for (float scale : scales) {
        AddCard(true);
        EXPECT_TRUE(CardsShown());
        EXPECT_FLOAT_EQ(cards->_gridMiniCards->LocalScale().x, scale);
    }
    luckyDaub->isLuckyDaubRoutineInProgress.SetValue(true);
    EXPECT_FALSE(CardsShown());
    luckyDaub->isLuckyDaubRoutineInProgress.SetValue(false);
    EXPECT_TRUE(CardsShown());
    game->SetGameState(BingoClient::GameState::WaitingToStart);
    EXPECT_FALSE(CardsShown());
}

// The fit is tied to the panel's updates, not to each showing of the enlarged cards. After an
// update the first showing fits the background one frame later; further showings leave its size
// alone until the next update.
TEST_F(BuddyPanelsTest, TheBackgroundIsFittedOnceAfterEachUpdateAFrameAfterTheCardsAppear) {
    Build();
    AddCard(true);
    game->SetGameState(BingoClient::GameState::InGame);
    const float fitted = 3 * 1 + BingoBuddyCardsPanelView::BackgroundMargin;
    cards->SetCardsActive(true);
    EXPECT_TRUE(cards->_panelCards->ActiveSelf());
    // No frame has passed since the cards were shown, so the height is still the 4 from before the
    // fit.
    EXPECT_FLOAT_EQ(cards->_backgroundCards->Size().y, 4);
    f.driver.Step();
    EXPECT_FLOAT_EQ(cards->_backgroundCards->Size().y, fitted);
    EXPECT_FLOAT_EQ(cards->_backgroundCards->Size().x, 7.4f);
    // The height of 2 is a marker. A second fit would put the fitted height back, so finding 2
    // after hiding, showing and stepping proves that none ran.
    cards->_backgroundCards->SetSize({7.4f, 2});
    cards->SetCardsActive(false);
    cards->SetCardsActive(true);
    f.driver.Step();
    EXPECT_FLOAT_EQ(cards->_backgroundCards->Size().y, 2);
    AddCard(true);  // an update
    // An update also puts the enlarged cards away, so they have to be shown again before the new
    // fit can take place. The height expected for two buddy cards is the same as for one.
    EXPECT_FALSE(cards->_panelCards->ActiveSelf());
    cards->SetCardsActive(true);
    f.driver.Step();
    EXPECT_FLOAT_EQ(cards->_backgroundCards->Size().y, fitted);
}

// Goes through the real input path instead of calling SetCardsActive(). Each pointer action is
// followed by a step, since the event system handles input as frames run.
TEST_F(BuddyPanelsTest, PressingThePanelThroughThePointerShowsTheCardsUntilReleaseOrExit) {
    Build();
    f.scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    AddCard(true);
    game->SetGameState(BingoClient::GameState::InGame);
    f.driver.Step();
    // The press point is worked out from the panel's place in the world, so the test holds if the
    // panel or the camera is moved.
    const Engine::Vector3 at = screen.camera->WorldToScreenPoint(cards->GetTransform().Position());
    const Engine::Vector2 onPanel{at.x, at.y};
    Engine::Input& pointer = f.world.Input();
    pointer.PressPointer(onPanel);
    f.driver.Step();
    EXPECT_TRUE(cards->_panelCards->ActiveSelf());
    pointer.ReleasePointer(onPanel);
    f.driver.Step();
    EXPECT_FALSE(cards->_panelCards->ActiveSelf());

    // Held while the pointer moves over the enlarged cards, which belong to the panel; gone once it leaves.
    pointer.PressPointer(onPanel);
    f.driver.Step();
    // Read while the enlarged cards are showing and their frame has run, so the pointer goes to
    // where they stand now.
    const Engine::Vector3 enlarged =
        screen.camera->WorldToScreenPoint(cards->_backgroundCards->GetTransform().Position());
    pointer.MovePointer({enlarged.x, enlarged.y});
    f.driver.Step();
    EXPECT_TRUE(cards->_panelCards->ActiveSelf());
    pointer.MovePointer({onPanel.x, 60});
    f.driver.Step();
    EXPECT_FALSE(cards->_panelCards->ActiveSelf());
    // The button comes up outside the panel, after the exit has already put the cards away. This
    // late release must not bring them back.
    pointer.ReleasePointer({onPanel.x, 60});
    f.driver.Step();
    EXPECT_FALSE(cards->_panelCards->ActiveSelf());
}

// The update event is raised for the player's cards as well as the buddy's, so the panel has to
// look at the card it is handed. The player's own bingo goes first, while the bubble is still
// hidden; in the other order a wrong reaction to it would go unnoticed.
TEST_F(BuddyPanelsTest, ABuddyCardsBingoShowsTheBingoBubble) {
    Build();
    game->SetGameState(BingoClient::GameState::InGame);
    auto own = AddCard(false);
    auto buddyCard = AddCard(true);
    own->cardState = Api::bingo;
    round->cardStateUpdated.Raise(std::static_pointer_cast<ICardViewModel>(own));
    EXPECT_FALSE(cards->_bubbleBingo->Object().ActiveSelf());
    buddyCard->cardState = Api::bingo;
    round->cardStateUpdated.Raise(std::static_pointer_cast<ICardViewModel>(buddyCard));
    EXPECT_TRUE(cards->_bubbleBingo->Object().ActiveSelf());
}

// The event carries just an item id. The panel must find the buddy card with that cell prize, take
// the collection id from the prize, ask for that collection's art and then show the name and
// picture.
TEST_F(BuddyPanelsTest, AnAnimalCaughtOnABuddyCardIsNamedInTheCatchBubble) {
    auto naming = NamingCollections();
    collectionsService = naming;
    Build();
    game->SetGameState(BingoClient::GameState::InGame);
    auto own = AddCard(false);
    auto buddyCard = AddCard(true);
    // Replaces the card's features with a new set holding this one prize, which is why index 0 can
    // be edited further down.
    const auto prize = [](std::shared_ptr<FakeCardViewModel>& card, const char* item,
                          const char* collection) {
        card->features = std::make_unique<Api::CardFeatures>();
        Api::CellPrize& added = *card->features->add_cell_prizes();
        added.set_collection_item_id(item);
        added.set_collection_id(collection);
    };
    prize(own, "pet-2", "set-1");
    prize(buddyCard, "pet-1", "set-1");
    Application::CollectionBubbleMessageView& bubble = *cards->_bubbleYouGot;

    // The player's own catch and an item on no card leave the bubble alone.
    naming->itemDaubed.Raise("pet-2");
    naming->itemDaubed.Raise("pet-9");
    // An empty list shows that the unsuitable items are dropped before any art is asked for, not
    // merely left out of the bubble.
    EXPECT_TRUE(CollectionsAsked(*naming).empty());
    EXPECT_FALSE(bubble.Object().ActiveSelf());

    naming->itemDaubed.Raise("pet-1");
    EXPECT_EQ(CollectionsAsked(*naming), std::vector<std::string>{"set-1"});
    EXPECT_TRUE(bubble.Object().ActiveSelf());
    EXPECT_EQ(bubble._textMessage->Text(), "Lion!");
    EXPECT_EQ(bubble._icon->Sprite(), Engine::DrawnSprites::Find("Icons/Heart"));
    // The bubble goes away by itself: 3.1 s later it is hidden with no event raised.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(3.1), 10);
    EXPECT_FALSE(bubble.Object().ActiveSelf());

    // An item its collection does not hold shows nothing; the panel's next update hides a shown bubble.
    buddyCard->features->mutable_cell_prizes(0)->set_collection_item_id("pet-7");
    // The card does hold "pet-7", so the search for a card succeeds. It is the lookup in "set-1",
    // which lists "pet-1" and "pet-2", that finds no name.
    naming->itemDaubed.Raise("pet-7");
    EXPECT_FALSE(bubble.Object().ActiveSelf());
    buddyCard->features->mutable_cell_prizes(0)->set_collection_item_id("pet-1");
    naming->itemDaubed.Raise("pet-1");
    ASSERT_TRUE(bubble.Object().ActiveSelf());
    AddCard(true);
    EXPECT_FALSE(bubble.Object().ActiveSelf());
    // Without its art the animal is still named.
    naming->collectionDataFailures = 1;
    naming->itemDaubed.Raise("pet-1");
    // The name comes from the collection and not from its art, so one failed art request leaves
    // the text as it was.
    EXPECT_EQ(bubble._textMessage->Text(), "Lion!");
    EXPECT_TRUE(bubble.Object().ActiveSelf());
}

// Each row gets a fixture of its own, with the buddy's values set before Build(), so the panel is
// judged on its first display and nothing carries over from the row before.
TEST(BuddyPanels, TheStatePanelFollowsTheBuddyTable) {
    struct Case {
        const char* name;
        bool enabled, started, ended, buddyRound, on;
        bool visible;
        // The number of the expected BuddyState. Hidden rows carry -1 and an empty text as
        // fillers; the loop moves on before comparing them.
        int mood;
        bool startPanel;
        std::string text;
    };
    const Case cases[] = {
        {"not enabled", false, false, false, false, false, false, -1, false, ""},
        {"ended", true, true, true, true, true, false, -1, false, ""},
        {"not started", true, false, false, false, false, true, 0, true, "5m 3s"},
        {"started, no buddy round", true, true, false, false, false, true, 0, true,
         BingoBuddyStatePanelView::NextRoundText},
        {"on", true, true, false, true, true, true, 2, false, ""},
        {"off", true, true, false, true, false, true, 1, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuddyFixture t;
        t.buddy->isEnabled = c.enabled;
        t.buddy->isStarted = c.started;
        t.buddy->isEnded = c.ended;
        t.buddy->isBuddyRound = c.buddyRound;
        t.buddy->isOn = c.on;
        // 303.5 s is 5 minutes and 3.5 seconds, shown as "5m 3s": the half second is dropped. Rows
        // that have started ignore this value and show NextRoundText or no start panel.
        t.buddy->startsIn = Framework::LifeSpan::FromSeconds(303.5);
        t.Build();
        EXPECT_EQ(t.state->Object().ActiveSelf(), c.visible);
        if (!c.visible) {
            continue;
        }
        EXPECT_EQ(t.ShownMood(), c.mood);
        EXPECT_EQ(t.state->_panelStartTime->ActiveSelf(), c.startPanel);
        // The start time and the info button exclude each other: a visible panel shows exactly one
        // of them.
        EXPECT_EQ(t.state->_buttonInfo->ActiveSelf(), !c.startPanel);
        if (c.startPanel) {
            EXPECT_EQ(t.state->_textStartTime->Text(), c.text);
        }
        EXPECT_TRUE(t.state->_bubbleMessage->Object().ActiveSelf());
    }
}

// 2 * 3600 + 60 * 5 + 10 is 7510 s, shown as "2h 5m" with the 10 s left out.
TEST_F(BuddyPanelsTest, StartTimeTicksStopOnceStartedAndTheInfoButtonOpensThePopUp) {
    buddy->isEnabled = true;
    buddy->startsIn = Framework::LifeSpan::FromSeconds(2 * 3600 + 60 * 5 + 10);
    Build();
    EXPECT_EQ(state->_textStartTime->Text(), "2h 5m");
    buddy->isStarted = true;
    buddy->stateChanged.Raise();
    // A tick after the start must not write the countdown over the text for the next round.
    time->ticked.Raise();
    EXPECT_EQ(state->_textStartTime->Text(), BingoBuddyStatePanelView::NextRoundText);
    // The info button belongs to a buddy round, so the round is switched on first. The click is
    // then raised on the button directly, without a pointer.
    buddy->isBuddyRound = true;
    buddy->stateChanged.Raise();
    state->_buttonInfo->GetComponent<Framework::SpriteRendererButton>()->onClick().Raise();
    EXPECT_EQ(*popUps->calls, (std::vector<std::string>{"ShowBingoBuddyInfoPopup"}));
}

// The end time is three days, four hours and 50 s; the text keeps the two largest units, "3d 4h".
TEST_F(BuddyPanelsTest, TheSwitchShowsWhileActiveAndSetsTheBuddy) {
    buddy->isEnabled = true;
    buddy->endsIn = Framework::LifeSpan::FromSeconds(3 * 86400 + 4 * 3600 + 50);
    Build();
    // Being enabled is not enough: the buddy has not started, so the switch stays hidden.
    EXPECT_FALSE(toggle->Object().ActiveSelf());
    buddy->isStarted = true;
    buddy->isBuddyRound = true;
    buddy->isEndTimeVisible = true;
    buddy->stateChanged.Raise();
    EXPECT_TRUE(toggle->Object().ActiveSelf());
    EXPECT_FALSE(toggle->_toggle->IsOn());
    EXPECT_TRUE(toggle->_panelEndTime->ActiveSelf());
    EXPECT_EQ(toggle->_textEndTime->Text(), "3d 4h");
    // Flipping the toggle must write to the shared buddy, and the state panel must follow with its
    // waving icon, although the test raises no stateChanged here.
    toggle->_toggle->SetIsOn(true);
    EXPECT_TRUE(buddy->isOn);
    EXPECT_EQ(ShownMood(), static_cast<int>(State::Waving));
    buddy->isEndTimeVisible = false;
    buddy->stateChanged.Raise();
    EXPECT_FALSE(toggle->_panelEndTime->ActiveSelf());
    // The refresh that hides the end time must leave the toggle agreeing with the buddy, which is
    // still on.
    EXPECT_TRUE(toggle->_toggle->IsOn());
}

// Checks no values; it takes three pictures, of the panels at rest, the enlarged cards and the two
// bubbles.
TEST_F(BuddyPanelsTest, Screenshot) {
    buddy->isEnabled = true;
    buddy->isStarted = true;
    buddy->isBuddyRound = true;
    buddy->isOn = true;
    buddy->isEndTimeVisible = true;
    buddy->endsIn = Framework::LifeSpan::FromSeconds(2 * 3600 + 17 * 60);
    Testing::RoundScreenShot shot(f);
    Build();
    game->SetGameState(BingoClient::GameState::InGame);
    AddCard(true);
    AddCard(true);
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.5), 10);
    shot.Shoot("buddy-panels");
    cards->SetCardsActive(true);
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.1), 3);
    shot.Shoot("buddy-cards-enlarged");
    // The enlarged cards are put away first so that they are not in the picture of the bubbles.
    // The bubbles are then shown directly, with no bingo or catch behind them.
    cards->SetCardsActive(false);
    cards->_bubbleBingo->Show();
    cards->_bubbleYouGot->ShowMessage("Lion!");
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.1), 3);
    shot.Shoot("buddy-cards-bubbles");
}

TEST(BuddyPanels, TheInfoPopUpOpensAtItsAddress) {
    Testing::BingoPopUpFixture s;
    Testing::RoundScreenShot shot(s.f);
    Testing::Answers answer;
    int closed = 0;
    // The callback counts closings while answer watches what the call returned, so the two ways of
    // learning that the pop-up closed are checked separately.
    answer.Watch(s.service->ShowBingoBuddyInfoPopup([&closed] { ++closed; }));
    s.Frames(3);
    // An assertion that stops the test, because the lines below use the pop-up found under this
    // name.
    ASSERT_NE(s.Find<Views::BingoBuddy::BingoBuddyInfoPopupView>("BingoBuddyInfoPopUp"), nullptr);
    s.f.driver.RunFor(Core::TimeSpan::FromSeconds(0.5), 10);
    shot.Shoot("buddy-info");
    s.Find("BingoBuddyInfoPopUp")->Close();
    // Closing takes time to finish, so both counts are read after it. Each must be exactly 1: a
    // second report would fail as surely as a missing one.
    s.FinishClosing();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(answer.count, 1);
}

}  // namespace
}  // namespace Tovak::BingoClient
