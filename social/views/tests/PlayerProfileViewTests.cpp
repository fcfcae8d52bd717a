// The profile pop-up over its fakes: the frame list's order, the name shown as typed, the choices it sends,
// and the pop-up opened through its opener as the top bar does.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/contracts/testing/FakePlayerProfileViewModel.h"
#include "app/contracts/testing/FakePlayerViewModel.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeSocialServices.h"
#include "framework/contracts/testing/FakeUnlockablesService.h"
#include "partners/contracts/testing/FakePartnersViewModel.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/common/PlayerState.pb.h"
#include "protocol/common/enums.pb.h"
#include "room/contracts/views/ChatNameplateItemView.h"
#include "social/views/profile/PlayerProfileImageButton.h"
#include "social/views/profile/PlayerProfileTemplates.h"
#include "social/views/profile/PlayerProfileView.h"
#include "social/views/tests/SocialViewsFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
namespace Templates = Views::PlayerProfileTemplates;
using Views::ProfileFrameItemView;
using Views::ProfileFrameView;

// The one item id that all unlockable frames share. A second id tells them apart, so the lookups
// below take a pair such as (Frame, 7); ordinary frames carry 0 there.
constexpr int Frame = ProfileFrameItemView::UnlockableFrameItem;

// Adds the profile views' own fakes to the social fixture. They are bound in the constructor
// because the first Instantiate starts the context, and the views are injected from then on. Set
// up the fakes before calling Frames or PopUp if the view has to see the values as it starts.
struct ProfileFixture : SocialViewsFixture {
    std::shared_ptr<FakePlayerViewModel> player = std::make_shared<FakePlayerViewModel>();
    std::shared_ptr<FakePlayerProfileViewModel> profile = std::make_shared<FakePlayerProfileViewModel>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> generic =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakeUnlockablesService> unlockables =
        std::make_shared<Framework::FakeUnlockablesService>();
    std::shared_ptr<FakePartnersViewModel> partners = std::make_shared<FakePartnersViewModel>();
    std::shared_ptr<Framework::FakeFacebookService> facebook =
        std::make_shared<Framework::FakeFacebookService>();

    ProfileFixture() {
        player->name = "Rosa";
        player->playerState = std::make_shared<Api::PlayerState>();
        player->profileFrame = Api::PlayerFrameWhite;
        Di::Container& c = context->Container();
        // The binding is keyed by the interface, so the pointer is cast to it first. The cast
        // shares ownership, and the test can go on changing the same fake after a view has
        // received it.
        c.Bind<IPlayerViewModel>().FromInstance(std::static_pointer_cast<IPlayerViewModel>(player));
        c.Bind<IPlayerProfileViewModel>().FromInstance(
            std::static_pointer_cast<IPlayerProfileViewModel>(profile));
        c.Bind<Framework::IGenericPopUpViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IGenericPopUpViewModel>(generic));
        c.Bind<Framework::IInventoryViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IInventoryViewModel>(inventory));
        c.Bind<Framework::IUnlockablesService>().FromInstance(
            std::static_pointer_cast<Framework::IUnlockablesService>(unlockables));
        c.Bind<IPartnersViewModel>().FromInstance(std::static_pointer_cast<IPartnersViewModel>(partners));
        c.Bind<Framework::IFacebookViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IFacebookViewModel>(facebook));
    }

    // An unlockable frame of the catalogue with its picture (none: the catalogue lacks it).
    void Unlockable(int id, bool unlocked, bool withPicture = true) {
        // The id is listed even when it gets no picture; that gap is what the list has to notice
        // and skip.
        unlockables->allFrames.push_back(id);
        if (withPicture) {
            unlockables->frames[{Frame, id}] = Framework::AvatarFrame{Engine::DrawnSprites::Find("UI/Ring")};
        }
        if (unlocked) {
            unlockables->unlocked[id] = true;
        }
        unlockables->howToUnlock[id] = "Win event " + std::to_string(id);
    }

    // The frame list over the template's frame items, started.
    ProfileFrameView& Frames(std::vector<int> templateItems) {
        // The template is made from the given item ids alone; the unlockable frames are added by
        // the list itself. The step after Instantiate lets it do so before a test reads the order.
        auto source = Engine::SceneTemplate::Create<Engine::RectTransform>("Frames");
        Templates::BuildFrameList(source->Root(), templateItems);
        auto& list = Instantiate<ProfileFrameView>(source);
        f.driver.Step();
        return list;
    }

    bool Logged(const std::string& line) const {
        // Looks for a part of a line, over everything logged since the fixture was made, so a
        // match does not say when the line was written.
        for (const std::string& text : log->Texts()) {
            if (text.find(line) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    long Taps() const {
        return std::count_if(audio->calls.begin(), audio->calls.end(), [](const std::string& call) {
            return call.find("ButtonTap") != std::string::npos;
        });
    }

    // The first step lets the new view start before it is opened, and the second lets the opening
    // take effect. Each call makes another pop-up under the same canvas, so a test that loops
    // should close the previous one.
    Views::PlayerProfileView& PopUp() {
        auto& view = Instantiate<Views::PlayerProfileView>(Templates::BuildPlayerProfilePopUp());
        f.driver.Step();
        view.Open();
        f.driver.Step();
        return view;
    }
};

// Each item as the list shows it: the frame item's id, or "u<id>" for an unlockable frame.
std::vector<std::string> Order(const ProfileFrameView& list) {
    std::vector<std::string> order;
    for (const ProfileFrameItemView* item : list.Shown()) {
        // The kind is asked first because unlockable frames have the same item id and would all
        // print as one number.
        order.push_back(item->IsUnlockable() ? "u" + std::to_string(item->UnlockableId())
                                             : std::to_string(static_cast<int>(item->ItemId())));
    }
    return order;
}

// Unlockable 6 is open and goes to the front. The locked 5 and 7 keep together just before 1020,
// or at the end when there is no 1020. Unlockable 8 has no picture, so it is left out of the order
// and only logged.
TEST(ProfileFrameList, UnlockedFramesGoFirstAndLockedOnesBeforeTheLeagueFrames) {
    struct Case {
        const char* name;
        std::vector<int> templateItems;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"with the league frame",
         {1001, 1002, 1020, 1021},
         {"u6", "1001", "1002", "u5", "u7", "1020", "1021"}},
        // Without it they go at position 25, here past the end.
        {"without it", {1001, 1002, 1003}, {"u6", "1001", "1002", "1003", "u5", "u7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileFixture x;
        x.Unlockable(5, false);
        x.Unlockable(6, true);
        x.Unlockable(7, false);
        x.Unlockable(8, false, false);
        ProfileFrameView& list = x.Frames(c.templateItems);
        EXPECT_THAT(Order(list), ElementsAreArray(c.order));
        EXPECT_TRUE(x.Logged("Skipping missing sprite for unlockable frame id 8!"));

        list.ResetSelection();
        for (int id : {5, 7}) {
            const ProfileFrameItemView* item = list.GetFrameItem(static_cast<Api::ItemId>(Frame), id);
            // Asserted because the checks below read through the pointer; a frame missing from the
            // list should fail here with the case's name.
            ASSERT_NE(item, nullptr);
            // A locked frame shows its lock with the text on how to win it; the unlocked 6 has the
            // same lock object, but hidden.
            EXPECT_TRUE(item->_locked->Object().ActiveSelf());
            EXPECT_EQ(item->_locked->_levelText->Text(), "Win event " + std::to_string(id));
        }
        EXPECT_FALSE(list.GetFrameItem(static_cast<Api::ItemId>(Frame), 6)->_locked->Object().ActiveSelf());
    }
}

// The event's frame 7 goes to the very front although it is still locked, ahead of the template's
// 1001. Frame 5, locked but not part of the event, keeps its place before 1020.
TEST(ProfileFrameList, ThePartnersEventsFrameMovesFirstWhenTheListIsShownAgain) {
    ProfileFixture x;
    x.Unlockable(5, false);
    x.Unlockable(7, false);
    ProfileFrameView& list = x.Frames({1001, 1020});
    EXPECT_THAT(Order(list), ElementsAre("1001", "u5", "u7", "1020"));
    x.partners->unlockables = {7};
    // The event's frames are set after the list was first built, so the list is hidden and shown
    // to make it sort again.
    list.Object().SetActive(false);
    list.Object().SetActive(true);
    EXPECT_THAT(Order(list), ElementsAre("u7", "1001", "u5", "1020"));
}

TEST(ProfileFrameList, MarksFindUnlockableFramesByTheirIdAndLogFramesTheListLacks) {
    ProfileFixture x;
    x.Unlockable(7, true);
    ProfileFrameView& list = x.Frames({1001, 1020});
    // The item id alone would fit any unlockable frame; the mark must land on number 7, and the
    // white frame must stay unmarked.
    list.SetCurrent(static_cast<Api::ItemId>(Frame), 7);
    EXPECT_TRUE(list.GetFrameItem(static_cast<Api::ItemId>(Frame), 7)->_current->ActiveSelf());
    EXPECT_FALSE(list.GetFrameItem(Api::PlayerFrameWhite, 0)->_current->ActiveSelf());
    // Gold is not among the template's 1001 and 1020. Asking for it is logged and ignored, so a
    // saved frame that the list does not offer cannot break it.
    list.SetSelected(Api::PlayerFrameGold, 0);
    EXPECT_TRUE(x.Logged("Unsupported Content Id: PlayerFrameGold, ignored"));

    std::vector<std::pair<int, int>> reported;
    // The handler is never removed, so its id is kept only to take the return value.
    [[maybe_unused]] const Core::EventHandlerId listening = list.ItemChanged->Add(
        [&](Api::ItemId item, int id) { reported.emplace_back(static_cast<int>(item), id); });
    list.GetFrameItem(static_cast<Api::ItemId>(Frame), 7)->Button()->Press();
    list.GetFrameItem(Api::PlayerFrameDiamondLeague, 0)->Button()->Press();
    // The event passes on both ids, and 1020, an ordinary frame, reports 0 as its second. The two
    // presses also make exactly two tap sounds.
    EXPECT_THAT(reported, ElementsAre(std::pair(Frame, 7), std::pair(1020, 0)));
    EXPECT_EQ(x.Taps(), 2);
}

// The welcome line is rich text, so tags in a name have to be neutralised there. The input field
// must hold the raw name instead, as that is the text the player edits.
TEST(PlayerProfilePopUp, ThePlayersNameShowsAsTyped) {
    ProfileFixture x;
    x.player->name = "<b>x</b>";
    Views::PlayerProfileView& view = x.PopUp();
    const std::string& welcome = view._welcomeText->Text();
    std::string shown;
    // Reads the line the way it would be drawn instead of comparing the raw string, so the test
    // holds whichever way the tags are escaped. No run may be bold, and the joined runs must spell
    // the name with its tags visible.
    for (const Engine::TextRun& run : Engine::RichText::Parse(welcome, Engine::TextStyle{})) {
        EXPECT_FALSE(run.style.bold) << run.text;
        shown += run.text;
    }
    EXPECT_EQ(shown, "Hello, <b>x</b>!");
    EXPECT_EQ(view._nameInput->Text(), "<b>x</b>");
    EXPECT_FALSE(view._nameInput->TextComponent()->RichText());
}

// The warning is worked out from what was typed, the save button from what the field kept.
// "Rosalind Abc" has 12 characters: it is warned about, cut to the 10 of "Rosalind A", and can
// still be saved. "Rosa" breaks no rule, but it is already the player's name, so there is nothing
// to save.
TEST(PlayerProfilePopUp, TheNameWarningFollowsTheTyping) {
    ProfileFixture x;
    Views::PlayerProfileView& view = x.PopUp();
    struct Case {
        std::string typed;
        std::string kept;
        bool warned;
        std::string warning;
        bool canSave;
    };
    const Case cases[] = {
        {"abc", "abc", false, "", true},
        {"ab", "ab", true, "Minimum name length is 3 symbols", false},
        {"ab-cd", "ab-cd", true, "You entered the incorrect player name", false},
        {"Rosalind Abc", "Rosalind A", true, "Maximum name length is 10 symbols", true},
        {"Rosa", "Rosa", false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The handler gets the whole text, and the field is then cut to 10 characters by hand.
        // Passing the cut text to the handler would hide the fact that too much was typed.
        view.OnNameInputValueChange(c.typed);
        view._nameInput->SetTextWithoutNotify(c.typed.substr(0, 10));
        x.f.driver.Step();
        EXPECT_EQ(view._nameInput->Text(), c.kept);
        EXPECT_EQ(view._warningMaxSymbols->GetBool("enabled"), c.warned);
        // The text is compared only while the warning is enabled; what a hidden warning still
        // holds does not matter.
        if (c.warned) {
            EXPECT_EQ(view._warningText->Text(), c.warning);
        }
        // Called directly, as at the end of editing, because the check with the server is separate
        // from the warning shown during typing.
        view.ValidateName(c.kept);
        EXPECT_EQ(view._saveChangesButton->Object().ActiveSelf(), c.canSave);
    }
    // The current name and the refused ones never reach the server.
    EXPECT_THAT(x.profile->calls, ElementsAre("ValidateName(abc)", "ValidateName(Rosalind A)"));
}

// A refusal has to undo the edit everywhere: the field and NewName both return to "Rosa", and the
// save button is hidden, as no change is left.
TEST(PlayerProfilePopUp, ANameTheServerRefusesGoesBackToThePlayersName) {
    ProfileFixture x;
    Views::PlayerProfileView& view = x.PopUp();
    // Set once the pop-up is open, so that only the name check meets the error.
    x.profile->result = Rx::Observable<>::Throw<Rx::Unit>(std::make_exception_ptr(std::runtime_error("31")));
    view._nameInput->SetTextWithoutNotify("Badword");
    view.ValidateName("Badword");
    EXPECT_THAT(x.generic->errorIds, ElementsAre(Framework::GenericErrorPopupId::PlayerProfileUpdateError));
    EXPECT_EQ(view._nameInput->Text(), "Rosa");
    EXPECT_EQ(view.NewName(), "Rosa");
    EXPECT_FALSE(view._saveChangesButton->Object().ActiveSelf());
    // The loading screen goes up once and must come down on the error path too, or the player
    // would be stuck behind it.
    EXPECT_THAT(x.loading->loadingCalls, ElementsAre(true, false));
}

// The player's tap on a built-in picture reaches its button: the picture is chosen.
TEST(PlayerProfilePopUp, ATapOnAPictureChoosesIt) {
    ProfileFixture x;
    // Pointer input reaches the buttons through this object; the other tests call the views
    // directly and do without it.
    x.f.scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    Views::PlayerProfileView& view = x.PopUp();
    const auto* rect = view._imageButtons.at(3)->Object().GetComponent<Engine::RectTransform>();
    // PressPointer takes a point on the screen, so the button's centre is converted from world
    // coordinates first.
    const Engine::Vector2 at = Engine::RectTransformUtility::WorldToScreenPoint(nullptr, rect->WorldCenter());
    Engine::Input& input = x.f.world.Input();
    // Press and release happen at the same point in separate steps, so that the event system sees
    // a pointer going down and then up, which makes a tap.
    input.PressPointer(at);
    x.f.driver.Step();
    input.ReleasePointer(at);
    x.f.driver.Step();
    EXPECT_TRUE(view._imageButtons.at(3)->IsSelected());
}

TEST(PlayerProfilePopUp, SavingSendsThePictureFrameAndNameplateChosen) {
    ProfileFixture x;
    x.Unlockable(7, true);
    x.facebook->loggedIn = true;
    x.facebook->userId = "42";
    struct Case {
        const char* name;
        int picture;
        int frame;
        int unlockableId;
        std::string sent;
    };
    const Case cases[] = {
        {"built-in picture 3, a frame item", 3, 1011, 0, "UpdateProfile(Rosa, profile://3, 1011, 1103)"},
        {"the Facebook picture, an unlockable frame", -1, Frame, 7,
         "UpdateProfile(Rosa, facebook://42/picture?type=large, unlockable 7, 1103)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so the earlier case's update has to be dropped before the
        // whole list is compared.
        x.profile->calls.clear();
        Views::PlayerProfileView& view = x.PopUp();
        view.OnSelectButtonClick(c.picture);
        view._frameView->OnSelectButtonClick(static_cast<Api::ItemId>(c.frame), c.unlockableId);
        view._nameplateView->OnSelectButtonClick(Api::PlayerNameplatePink);
        EXPECT_TRUE(
            view._frameView->GetFrameItem(static_cast<Api::ItemId>(c.frame), c.unlockableId)->IsSelected());
        // The button appears only when there is something to save, so this also shows that the
        // choices above were noticed.
        ASSERT_TRUE(view._saveChangesButton->Object().ActiveSelf());
        view._saveChangesButton->Press();
        EXPECT_THAT(x.profile->calls, ElementsAre(c.sent));
        EXPECT_EQ(view.CurrentPictureIndex(), c.picture);
        // Closed before the next case makes its own pop-up under the same canvas.
        view.Close();
    }
}

// The names of a row's items that show a mark: "ring" for the saved one, "tick" for the chosen one.
template <class Items, class Name>
std::vector<std::string> Marks(const Items& items, Name name) {
    // Works for any row whose items have _current and _selected; the caller supplies the name
    // because the item types identify themselves differently. An item showing both marks gives two
    // entries, so a comparison with a single entry proves that nothing else in the row is marked.
    std::vector<std::string> marks;
    for (const auto& ref : items) {
        if (ref->_current->ActiveSelf()) {
            marks.push_back(name(*ref) + " ring");
        }
        if (ref->_selected->ActiveSelf()) {
            marks.push_back(name(*ref) + " tick");
        }
    }
    return marks;
}

// Ring and tick must not appear together in a row: a choice removes the saved item's ring, and
// choosing the saved one again brings it back without a tick. The rows differ on None: the
// nameplates have an item for it, number 0, which can wear the ring, while the frames have none,
// so that row stays unmarked.
TEST(PlayerProfilePopUp, EachRowMarksOneItemTheSavedOneOrOnceAnotherIsChosenOnlyThatOne) {
    ProfileFixture x;
    x.player->profileFrame = Api::ItemId::None;
    x.player->chatNameplate = Api::ItemId::None;
    Views::PlayerProfileView& view = x.PopUp();
    // These read the marks anew at each call, so the same three can be checked after every change.
    const auto nameplates = [&view] {
        return Marks(view._nameplateView->_nameplates,
                     [](const Views::ChatNameplateItemView& item) { return std::to_string(item.ItemId()); });
    };
    const auto frames = [&view] {
        return Marks(view._frameView->_items,
                     [](const Views::ProfileFrameItemView& item) { return std::to_string(item.ItemId()); });
    };
    const auto pictures = [&view] {
        return Marks(view._imageButtons, [](const Views::PlayerProfileImageButton& button) {
            return std::to_string(button.Index);
        });
    };
    EXPECT_THAT(nameplates(), ElementsAre("0 ring"));
    EXPECT_THAT(frames(), ElementsAre()) << "no frame saved, none marked";
    EXPECT_THAT(pictures(), ElementsAre()) << "this fixture's player has no built-in picture saved";

    view._nameplateView->OnSelectButtonClick(Api::PlayerNameplatePink);
    view._frameView->OnSelectButtonClick(static_cast<Api::ItemId>(1011), 0);
    view.OnSelectButtonClick(3);
    EXPECT_THAT(nameplates(), ElementsAre("1103 tick"));
    EXPECT_THAT(frames(), ElementsAre("1011 tick"));
    EXPECT_THAT(pictures(), ElementsAre("3 tick"));

    // None is what the player has saved here, so this returns both rows to their first state.
    view._nameplateView->OnSelectButtonClick(Api::ItemId::None);
    view._frameView->OnSelectButtonClick(Api::ItemId::None, 0);
    EXPECT_THAT(nameplates(), ElementsAre("0 ring")) << "back on the saved one";
    EXPECT_THAT(frames(), ElementsAre());
    EXPECT_FALSE(x.Logged("Unsupported Content Id")) << "no frame is a choice, not an error";
}

// Two types share a name here: PlayerProfileView is the opener, and Views::PlayerProfileView is
// the pop-up it makes. The test follows one round: open by address, use the pop-up, close it with
// its own button, and see the opener told.
TEST(PlayerProfilePopUp, TheTopBarsOpenerMakesThePopUpFromItsAddressAndHearsItClose) {
    ProfileFixture x;
    x.inventory->level.SetValue(12);
    x.inventory->xp.SetValue(60);
    x.inventory->xpThreshold = 100;
    // It works on the driver's loop, so a load moves on only while the test runs the driver. The
    // catalogue with the templates has to be added before Open asks for the address.
    Engine::AssetSystem assets(x.f.driver.Loop(), std::make_shared<Engine::AssetTypeRegistry>());
    auto catalog = std::make_shared<Engine::AssetCatalog>();
    Templates::Add(*catalog);
    assets.AddCatalog(catalog);
    // The holder carries only the opener, with no pop-up inside, so whatever PopUp returns later
    // must have been made by Open.
    auto holder = Engine::SceneTemplate::Create<Engine::RectTransform>("PlayerProfile");
    holder->Root().AddComponent<PlayerProfileView>();
    auto& opener = x.Instantiate<PlayerProfileView>(holder);
    x.f.driver.Step();
    int closed = 0;
    opener.DoOnClose = [&closed] { ++closed; };
    opener.Open();
    // Time for the load to finish; PopUp is not expected to be filled before the driver has run.
    x.Run(0.1);
    ASSERT_NE(opener.PopUp(), nullptr);
    EXPECT_FALSE(opener.PopUp()->IsClosed());
    EXPECT_TRUE(opener.IsOpen());
    x.Run(0.5);
    // The opener knows its pop-up by a more general type, so the cast also checks that the address
    // led to the right view.
    auto* view = dynamic_cast<Views::PlayerProfileView*>(opener.PopUp());
    ASSERT_NE(view, nullptr);
    view->OnSelectButtonClick(3);
    view->_frameView->OnSelectButtonClick(Api::PlayerFrameGold, 0);
    view->_nameplateView->OnSelectButtonClick(Api::PlayerNameplatePink);
    x.Shoot("profile");
    // Two characters, one below the minimum of 3, so the second shot shows the warning. Handler
    // and field are set separately, as in the typing test.
    view->OnNameInputValueChange("Ro");
    view->_nameInput->SetTextWithoutNotify("Ro");
    x.Run(0.2);
    x.Shoot("profile-name-warning");
    opener.PopUp()->_closeButton->Press();
    EXPECT_FALSE(opener.IsOpen());
    EXPECT_EQ(closed, 1);
    // DoOnClose is spent by the first close. Opening and closing again must leave the count at 1,
    // or an old action would run for a later visit.
    opener.Open();
    opener.Close();
    EXPECT_EQ(closed, 1) << "the action runs once";
}

}  // namespace
}  // namespace Tovak::Application::Testing
