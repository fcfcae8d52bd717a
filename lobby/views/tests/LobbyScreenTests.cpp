#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/contracts/testing/FakeRewardedVideoService.h"
#include "bingo/contracts/testing/FakeAutoDaubViewModel.h"
#include "collections/contracts/views/CollectionsViewAddresses.h"
#include "economy/contracts/popups/RewardView.h"
#include "framework/assets/AddressableViews.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/IconScrollSettle.h"
#include "framework/ui/PickerScrollList.h"
#include "framework/ui/ViewKit.h"
#include "liveops/contracts/views/EventIconAddresses.h"
#include "lobby/contracts/views/TopHudLayout.h"
#include "lobby/views/LobbyScreen.h"
#include "lobby/views/LobbyToastView.h"
#include "lobby/views/LobbyViewFactories.h"
#include "lobby/views/autodaub/AutoDaubView.h"
#include "lobby/views/banners/LobbyBannerPicker.h"
#include "lobby/views/bottom/BottomBarTemplate.h"
#include "lobby/views/bottom/LobbyBottomView.h"
#include "lobby/views/popups/TutorialPopUpViews.h"
#include "lobby/views/rooms/LobbyRoomPicker.h"
#include "lobby/views/rooms/ShowRoomView.h"
#include "lobby/views/tests/LobbySceneFixture.h"
#include "lobby/views/tests/LobbyTestHosts.h"
#include "partners/contracts/PartnersButtonAddress.h"
#include "platform/di/Binders.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Testing {
namespace {

namespace Screen = Views::LobbyScreen;

// The whole lobby screen over two live rooms and a level-locked one, with the card and banner factories
// bound over the screen's own templates.
struct ScreenFixture : LobbySceneFixture {
    std::shared_ptr<FakeRewardedVideoService> videos = std::make_shared<FakeRewardedVideoService>();
    std::shared_ptr<BingoClient::FakeAutoDaubViewModel> autoDaub =
        std::make_shared<BingoClient::FakeAutoDaubViewModel>();
    std::shared_ptr<TestHost> mia = std::make_shared<TestHost>("host-mia", "Mia");
    std::shared_ptr<TestHost> leo = std::make_shared<TestHost>("host-leo", "Leo", std::vector<std::string>{},
                                                               Engine::Color::FromBytes(0x29, 0x79, 0xFF));

    // Before the screen starts, e.g. to give it an asset system.
    using BeforeStart = std::function<void(ScreenFixture&)>;

    explicit ScreenFixture(bool videoAvailable = true, double seconds = 2, const BeforeStart& before = {}) {
        if (before) {
            before(*this);
        }
        Screen::Build(scene);
        show->hosts = std::vector<std::shared_ptr<IHostViewModel>>{mia, leo};
        show->rooms = {TestRoom("main", "Lucky Lounge", Api::active, 0, "host-mia"),
                       TestRoom("gold", "Gold Room", Api::active, 12, "host-leo"),
                       TestRoom("night", "Night Owls", Api::inactive, 0)};
        show->onlineCounter.SetValue(OnlineCounterMap{{"main", 310}, {"gold", 95}, {"night", 12}});
        inventory->level.SetValue(6);
        videos->available.SetValue(videoAvailable);
        Start([this](Di::Container& c) {
            Views::BindViewFactories(c, Screen::ObjectsOf(scene));
            c.Bind<IRewardedVideoService>().FromInstance(
                std::static_pointer_cast<IRewardedVideoService>(videos));
            c.Bind<BingoClient::IAutoDaubViewModel>().FromInstance(
                std::static_pointer_cast<BingoClient::IAutoDaubViewModel>(autoDaub));
        });
        crm->dataUpdated.Raise();
        Run(seconds);
    }
    Views::LobbyRoomPicker& Picker() { return *Screen::FindRoomPicker(scene); }
    Views::ShowRoomView& Card(std::size_t index) { return *Picker().Cards().at(index); }
    Views::LobbyToastView& Toast() {
        return *scene.FindRoot(Screen::CanvasName)->Find("GRP_Toast")->GetComponent<Views::LobbyToastView>();
    }
};

TEST(LobbyScreen, BuildsTheLobbyAndItsFactoriesFindTheirTemplates) {
    ScreenFixture f;
    const Views::LobbyViewFactorySettings objects = Screen::ObjectsOf(f.scene);
    EXPECT_NE(objects._showRoomViewTemplate, nullptr);
    EXPECT_NE(objects._showRoomsContainer, nullptr);
    EXPECT_NE(objects._bannerItemViewTemplate, nullptr);
    EXPECT_NE(objects._bannerItemsContainer, nullptr);
    ASSERT_NE(Screen::FindBannerPicker(f.scene), nullptr);
    ASSERT_NE(Screen::FindBottomView(f.scene), nullptr);
    ASSERT_NE(Screen::FindWelcomePopUp(f.scene), nullptr);
    EXPECT_NE(f.scene.FindRoot(Screen::CanvasName)->Find("GRP_AutoDaub")->GetComponent<Views::AutoDaubView>(),
              nullptr)
        << "the auto-daub badge";
    ASSERT_EQ(f.Picker().Cards().size(), 3u);
    EXPECT_EQ(f.Card(0).RoomId(), "main");
    EXPECT_EQ(f.Card(2).RoomId(), "night");
    EXPECT_TRUE(f.Card(0).IsSelected());
    f.Shoot("lobby");

    // The first play allowed turns the carousel to its first room and remembers it.
    f.lobby->playGameAllowed.Raise(true);
    EXPECT_EQ(f.preferences->GetInt(Views::LobbyRoomPicker::PlayerPrefsLobbyLoaded, 0), 1);

    f.tutorial->onTutorialTriggered.Raise();
    f.Run(0.5);
    EXPECT_FALSE(Screen::FindWelcomePopUp(f.scene)->IsClosed());
    EXPECT_EQ(f.events.RaycastAll({540, 700}).front().gameObject->Name(), "BTN_Join")
        << "open, it takes the pointer";
}

TEST(LobbyScreen, ALockedCardsTapShowsItsToastForTwoSeconds) {
    ScreenFixture f;
    f.Drag({800, 1100}, {620, 1100}, 6);
    f.Run(1.5);
    ASSERT_TRUE(f.Card(1).IsSelected());
    f.Card(1)._button->OnClick().Raise();
    EXPECT_TRUE(f.Toast()._toast->ActiveSelf());
    EXPECT_EQ(f.Toast()._text->Text(), "Reach <b>LEVEL 12</b> to unlock");
    f.Shoot("lobby-locked-toast");
    f.Run(1.9);
    EXPECT_TRUE(f.Toast()._toast->ActiveSelf());
    f.Run(0.2);
    EXPECT_FALSE(f.Toast()._toast->ActiveSelf());
}

// The screen box of a rectangle, scale included (the canvas is the screen here).
struct Box {
    float left, bottom, right, top;
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};
Box BoxOf(const Engine::RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}
std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "(" << box.left << ", " << box.bottom << ")-(" << box.right << ", " << box.top << ")";
}

// With each card centred in turn, its neighbours beside it, the HUD icons and the auto-daub badge lie clear
// of every card shown, of the banner, of the top bar and of one another.
TEST(LobbyScreen, TheIconsLieClearOfTheCardsAndTheBanners) {
    ScreenFixture f;
    Engine::SceneObject& canvas = *f.scene.FindRoot(Screen::CanvasName);
    const auto box = [&canvas](std::string_view path) {
        Engine::SceneObject* object = canvas.Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object != nullptr ? BoxOf(object->TransformAs<Engine::RectTransform>()) : Box{};
    };
    const std::vector<std::pair<std::string, Box>> icons = {
        {"daily bonus", box("GRP_Icons/Icon_DailyBonus")},
        {"free credits", box("GRP_Icons/Icon_RewardedVideo")},
        {"league", box("GRP_Icons/Icon_Leaderboard")},
        {"auto-daub", box("GRP_AutoDaub")},
        {"top bar", {0, 1920 - Views::TopHudHeight, 1080, 1920}}};
    // The strip shows its banners only inside itself, however they scroll.
    const Box banner = box("GRP_Banners");
    EXPECT_NE(canvas.Find("GRP_Banners")->GetComponent<Engine::RectMask2D>(), nullptr);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        EXPECT_FALSE(icons[i].second.Overlaps(banner)) << icons[i].first << " " << icons[i].second;
        for (std::size_t j = i + 1; j < icons.size(); ++j) {
            EXPECT_FALSE(icons[i].second.Overlaps(icons[j].second))
                << icons[i].first << ", " << icons[j].first;
        }
    }
    for (int centred = 0; centred < 3; ++centred) {
        if (centred > 0) {
            f.Drag({800, 1100}, {620, 1100}, 6);
            f.Run(1.5);
        }
        ASSERT_TRUE(f.Card(centred).IsSelected()) << centred;
        for (Views::ShowRoomView* card : f.Picker().Cards()) {
            if (!card->Object().ActiveInHierarchy()) {
                continue;
            }
            const Box cardBox = BoxOf(*card->RectTransform());
            for (const auto& [name, icon] : icons) {
                EXPECT_FALSE(icon.Overlaps(cardBox)) << name << " " << icon << " over " << card->RoomId()
                                                     << " " << cardBox << ", card " << centred << " centred";
            }
        }
    }
    f.Shoot("lobby-neighbours");
}

// A container of `count` icons of 150 x 160 stacked from its top, as the live-ops columns are, each filled
// with `fill` when it is given.
std::shared_ptr<Engine::SceneTemplate> IconStack(const char* name, int count,
                                                 std::optional<Engine::Color> fill = std::nullopt) {
    auto made = Engine::SceneTemplate::Create<Engine::RectTransform>(name);
    Engine::SceneObject& root = made->Root();
    auto& layout = root.AddComponent<Engine::VerticalLayoutGroup>();
    layout.SetSpacing(10);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    for (int i = 0; i < count; ++i) {
        auto& icon = root.CreateChild<Engine::RectTransform>("Icon" + std::to_string(i));
        icon.SetSizeDelta({150, 160});
        if (fill) {
            icon.Object().AddComponent<Engine::Image>().SetColor(*fill);
        }
    }
    return made;
}

// Under the league icon the egg icon, the partners, golden ball and pull-tab buttons, the events' icons, the
// CRM's offers and the chain offers stack in that order, each container as tall as its icons, so that an
// empty one leaves no gap; four icons end above the bottom bar.
TEST(LobbyScreen, TheIconContainersStackUnderTheLeagueIconWithoutGaps) {
    struct Case {
        int eggs, partners, goldenBall, pullTab, events, offers, chains;
    };
    for (const Case row : {Case{0, 0, 1, 0, 1, 1, 1}, Case{1, 1, 0, 1, 0, 0, 1}, Case{0, 1, 0, 1, 1, 0, 1}}) {
        auto types = std::make_shared<Engine::AssetTypeRegistry>();
        std::unique_ptr<Engine::AssetSystem> assets;
        ScreenFixture f(true, 2, [&](ScreenFixture& screen) {
            assets = std::make_unique<Engine::AssetSystem>(screen.driver.Loop(), types);
            auto catalog = std::make_shared<Engine::AssetCatalog>();
            catalog->Add<Engine::SceneTemplate>(Application::CollectionsViewAddresses::EggsLobbyIcon,
                                                [&row] { return IconStack("Eggs", row.eggs); });
            catalog->Add<Engine::SceneTemplate>(std::string(PartnersButtonAddress),
                                                [&row] { return IconStack("Partners", row.partners); });
            catalog->Add<Engine::SceneTemplate>(EventIconAddresses::LobbyGoldenBallButtonHolder,
                                                [&row] { return IconStack("GoldenBall", row.goldenBall); });
            catalog->Add<Engine::SceneTemplate>(EventIconAddresses::LobbyPullTabButtonHolder,
                                                [&row] { return IconStack("PullTab", row.pullTab); });
            catalog->Add<Engine::SceneTemplate>(EventIconAddresses::LobbyEventIconHolder,
                                                [&row] { return IconStack("Events", row.events); });
            catalog->Add<Engine::SceneTemplate>(EventIconAddresses::LobbyCrmOffers,
                                                [&row] { return IconStack("Offers", row.offers); });
            catalog->Add<Engine::SceneTemplate>(EventIconAddresses::LobbyChainOffers,
                                                [&row] { return IconStack("Chains", row.chains); });
            assets->AddCatalog(catalog);
        });
        Engine::SceneObject& column =
            *f.scene.FindRoot(Screen::CanvasName)->Find("GRP_Icons/Icon_Events/Content");
        const auto top = [&column](std::string_view slot) {
            return BoxOf(column.Find(slot)->TransformAs<Engine::RectTransform>()).top;
        };
        const auto height = [](int icons) { return icons == 0 ? 0.0f : icons * 160 + (icons - 1) * 10.0f; };
        const float start = BoxOf(column.TransformAs<Engine::RectTransform>()).top;
        const float league = BoxOf(f.scene.FindRoot(Screen::CanvasName)
                                       ->Find("GRP_Icons/Icon_Leaderboard")
                                       ->TransformAs<Engine::RectTransform>())
                                 .bottom;
        const std::string at = std::to_string(row.eggs) + " " + std::to_string(row.partners) + " " +
                               std::to_string(row.goldenBall) + " " + std::to_string(row.pullTab) + " " +
                               std::to_string(row.events) + " " + std::to_string(row.offers);
        EXPECT_LE(start, league);
        EXPECT_FLOAT_EQ(top("Slot_Eggs"), start) << at;
        const float partners = start - height(row.eggs) - 12;
        EXPECT_FLOAT_EQ(top("Slot_Partners"), partners) << at;
        const float goldenBall = partners - height(row.partners) - 12;
        EXPECT_FLOAT_EQ(top("Slot_GoldenBall"), goldenBall) << at;
        const float pullTab = goldenBall - height(row.goldenBall) - 12;
        EXPECT_FLOAT_EQ(top("Slot_PullTab"), pullTab) << at;
        const float events = pullTab - height(row.pullTab) - 12;
        EXPECT_FLOAT_EQ(top("Slot_Events"), events) << at;
        EXPECT_FLOAT_EQ(top("Slot_CrmOffers"), events - height(row.events) - 12) << at;
        EXPECT_FLOAT_EQ(top("Slot_ChainOffers"), events - height(row.events) - height(row.offers) - 24) << at;
        const Box chains = BoxOf(column.Find("Slot_ChainOffers")->TransformAs<Engine::RectTransform>());
        EXPECT_FLOAT_EQ(chains.top - chains.bottom, height(row.chains));
        EXPECT_EQ(column.Find("Slot_ChainOffers")->ChildCount(), 1U) << "loaded into its slot";
        EXPECT_GT(chains.bottom, 220) << "above the bottom bar";
        // The asset system goes before the loop it stands on.
        assets.reset();
    }
}

// One icon of the fill in each of the column's live-ops slots.
std::shared_ptr<Engine::AssetCatalog> EveryLiveOpsIcon(Engine::Color fill) {
    auto catalog = std::make_shared<Engine::AssetCatalog>();
    for (const std::string& address :
         {std::string(Application::CollectionsViewAddresses::EggsLobbyIcon),
          std::string(PartnersButtonAddress), std::string(EventIconAddresses::LobbyGoldenBallButtonHolder),
          std::string(EventIconAddresses::LobbyPullTabButtonHolder),
          std::string(EventIconAddresses::LobbyEventIconHolder),
          std::string(EventIconAddresses::LobbyCrmOffers), std::string(EventIconAddresses::LobbyChainOffers),
          std::string(EventIconAddresses::LobbyBingoHallIcon)}) {
        catalog->Add<Engine::SceneTemplate>(address, [fill] { return IconStack("Icons", 1, fill); });
    }
    return catalog;
}

// The lobby with one icon of `Fill` in each of the column's live-ops slots.
struct FilledColumnScreen {
    static constexpr Engine::Color Fill = Engine::Color::FromBytes(0x10, 0xC0, 0x30);
    std::shared_ptr<Engine::AssetTypeRegistry> types = std::make_shared<Engine::AssetTypeRegistry>();
    std::unique_ptr<Engine::AssetSystem> assets;
    ScreenFixture f{true, 2, [this](ScreenFixture& screen) {
                        assets = std::make_unique<Engine::AssetSystem>(screen.driver.Loop(), types);
                        assets->AddCatalog(EveryLiveOpsIcon(Fill));
                    }};
    // The asset system goes before the loop it stands on.
    ~FilledColumnScreen() { assets.reset(); }
    static bool IsFill(const std::uint8_t* pixel) {
        return pixel[0] == 0x10 && pixel[1] == 0xC0 && pixel[2] == 0x30;
    }
};

// The live-ops icons draw over the carousel's right neighbour, which peeks in behind their column: inside
// each icon nothing of the card shows, neither its panel nor its texts, nor the column's marker for more
// icons below.
TEST(LobbyScreen, TheLiveOpsIconsDrawOverThePeekingCard) {
    FilledColumnScreen screen;
    ScreenFixture& f = screen.f;
    ASSERT_TRUE(f.Card(0).IsSelected());
    const Box card = BoxOf(*f.Card(1).RectTransform());
    f.Shoot("lobby-icons-over-card");
    const std::vector<std::uint8_t> pixels = f.screen.Target().ReadPixels();
    ASSERT_EQ(pixels.size(), 1080U * 1920U * 4U);
    Engine::SceneObject& column =
        *f.scene.FindRoot(Screen::CanvasName)->Find("GRP_Icons/Icon_Events/Content");
    // The column scrolls: only what lies inside its frame shows.
    const Box frame = BoxOf(column.Parent()->TransformAs<Engine::RectTransform>());
    const Engine::SceneObject* below =
        f.scene.FindRoot(Screen::CanvasName)->Find("GRP_Icons/GRP_Backing/IMG_Backing/IMG_MoreBelow");
    ASSERT_TRUE(below != nullptr && below->ActiveSelf()) << "more icons below";
    int overCard = 0;
    for (std::size_t slot = 0; slot < column.ChildCount(); ++slot) {
        ASSERT_EQ(column.Child(slot).ChildCount(), 1U);
        Box icon = BoxOf(column.Child(slot).Child(0).Child(0).TransformAs<Engine::RectTransform>());
        icon.top = std::min(icon.top, frame.top);
        icon.bottom = std::max(icon.bottom, frame.bottom);
        overCard += icon.Overlaps(card) ? 1 : 0;
        int other = 0;
        for (int y = static_cast<int>(1920 - icon.top) + 2; y < static_cast<int>(1920 - icon.bottom) - 2;
             ++y) {
            for (int x = static_cast<int>(icon.left) + 2; x < static_cast<int>(icon.right) - 2; ++x) {
                const std::uint8_t* at =
                    &pixels[(static_cast<std::size_t>(y) * 1080 + static_cast<std::size_t>(x)) * 4];
                other += FilledColumnScreen::IsFill(at) ? 0 : 1;
            }
        }
        EXPECT_EQ(other, 0) << column.Child(slot).Name() << " shows what lies under it";
    }
    EXPECT_GE(overCard, 2) << "the neighbour card lies under the column";
}

// Scrolled by a drag and let go, the live-ops column comes to rest with an icon's top at its frame's top: no
// icon stands cut across there, under the league icon.
TEST(LobbyScreen, TheLiveOpsColumnComesToRestWithNoIconCutAtItsTop) {
    FilledColumnScreen screen;
    ScreenFixture& f = screen.f;
    Engine::SceneObject& column =
        *f.scene.FindRoot(Screen::CanvasName)->Find("GRP_Icons/Icon_Events/Content");
    const Box frame = BoxOf(column.Parent()->TransformAs<Engine::RectTransform>());
    const Box before = BoxOf(column.TransformAs<Engine::RectTransform>());
    ASSERT_GT(before.top - before.bottom, frame.top - frame.bottom) << "more icons than the frame holds";
    f.Drag({970, 600}, {970, 690}, 6);
    f.Run(1.5);
    const Box after = BoxOf(column.TransformAs<Engine::RectTransform>());
    ASSERT_GT(after.top, before.top + 20) << "scrolled up";
    for (std::size_t slot = 0; slot < column.ChildCount(); ++slot) {
        const Box icon = BoxOf(column.Child(slot).Child(0).Child(0).TransformAs<Engine::RectTransform>());
        EXPECT_FALSE(icon.bottom < frame.top - 1 && icon.top > frame.top + 1)
            << column.Child(slot).Name() << " " << icon << " cut at the frame's top " << frame.top;
    }
    f.Shoot("lobby-column-scrolled");
}

// The live-ops column dragged up by each distance in turn, let go after each, and come to rest.
void RestAfterDrags(ScreenFixture& f, const std::vector<float>& drags) {
    for (const float drag : drags) {
        f.Drag({970, 600}, {970, 600 + drag}, 6);
        f.Run(1.5);
    }
    f.Run(0.5);
}

// At each of its rests, at the top, scrolled on and scrolled to the end, the live-ops column shows only whole
// icons: each stands wholly inside its frame or wholly outside it, at the foot as at the top; nothing of an
// icon shows under the frame's foot, and at the end the last icon shows whole.
TEST(LobbyScreen, AtEachRestTheLiveOpsColumnShowsOnlyWholeIcons) {
    struct Case {
        const char* rest;
        std::vector<float> drags;  // how far up each drag goes
        const char* picture;
    };
    const Case cases[] = {{"at the top", {}, "lobby-column-rest-top"},
                          {"scrolled on", {90}, "lobby-column-rest-on"},
                          {"scrolled to the end", {450, 450}, "lobby-column-rest-end"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rest);
        FilledColumnScreen screen;
        ScreenFixture& f = screen.f;
        RestAfterDrags(f, c.drags);
        Engine::SceneObject& canvas = *f.scene.FindRoot(Screen::CanvasName);
        Engine::SceneObject& column = *canvas.Find("GRP_Icons/Icon_Events/Content");
        const Box frame = BoxOf(column.Parent()->TransformAs<Engine::RectTransform>());
        const Box backing =
            BoxOf(canvas.Find("GRP_Icons/GRP_Backing/IMG_Backing")->TransformAs<Engine::RectTransform>());
        // The place's foot: its length under the frame's top (the canvas draws at one unit a pixel).
        const float placeFoot =
            frame.top - column.Parent()->GetComponent<Framework::IconScrollSettle>()->_place;
        EXPECT_GE(frame.bottom, placeFoot - 1) << "the frame " << frame << " inside its place";
        // The backing ends by the frame, its foot under it: no empty band of it under the last whole icon.
        EXPECT_LE(backing.bottom, frame.bottom) << "the backing " << backing << " and the frame " << frame;
        EXPECT_GE(backing.bottom, frame.bottom - 40)
            << "the backing " << backing << " and the frame " << frame;
        std::vector<Box> shown;
        for (std::size_t slot = 0; slot < column.ChildCount(); ++slot) {
            const Box icon = BoxOf(column.Child(slot).Child(0).Child(0).TransformAs<Engine::RectTransform>());
            const bool inside = icon.top <= frame.top + 1 && icon.bottom >= frame.bottom - 1;
            const bool outside = icon.bottom >= frame.top - 1 || icon.top <= frame.bottom + 1;
            EXPECT_TRUE(inside || outside) << column.Child(slot).Name() << " " << icon << " cut by " << frame;
            if (inside) {
                shown.push_back(icon);
            }
        }
        ASSERT_GE(shown.size(), 3U) << "the frame " << frame << " shows the icons that fit";
        EXPECT_NEAR(shown.front().top, frame.top, 1) << "an icon's top at the frame's top";
        if (c.drags.size() > 1) {
            const Box last = BoxOf(
                column.Child(column.ChildCount() - 1).Child(0).Child(0).TransformAs<Engine::RectTransform>());
            EXPECT_NEAR(last.bottom, frame.bottom, 1)
                << "the last icon " << last << " ends the frame " << frame;
        }
        // Between the frame's foot and the place's, no pixel of an icon.
        f.Shoot(c.picture);
        const std::vector<std::uint8_t> pixels = f.screen.Target().ReadPixels();
        ASSERT_EQ(pixels.size(), 1080U * 1920U * 4U);
        int below = 0;
        for (int y = static_cast<int>(1920 - frame.bottom) + 1; y < static_cast<int>(1920 - placeFoot); ++y) {
            for (int x = static_cast<int>(frame.left); x < static_cast<int>(frame.right); ++x) {
                below += FilledColumnScreen::IsFill(
                             &pixels[(static_cast<std::size_t>(y) * 1080 + static_cast<std::size_t>(x)) * 4])
                             ? 1
                             : 0;
            }
        }
        EXPECT_EQ(below, 0) << "pixels of an icon under the frame's foot " << frame.bottom;
    }
}

// The live-ops column marks the icons that lie past its frame: at the top only those below, scrolled on those
// above and below, at the end only those above; a column whose icons all fit shows neither. Each marker
// stands inside the frame on its edge, the lower one on the foot of the frame as cut to whole icons.
TEST(LobbyScreen, TheLiveOpsColumnMarksMoreIconsAboveAndBelowItsFrame) {
    struct Case {
        const char* rest;
        std::vector<float> drags;  // how far up each drag goes
        bool above;
        bool below;
        const char* picture;
    };
    const Case cases[] = {{"at the top", {}, false, true, nullptr},
                          {"scrolled on", {90}, true, true, "lobby-column-markers"},
                          {"scrolled to the end", {450, 450}, true, false, nullptr}};
    // Each marker at the frame's edge, at the column's right, clear of every icon of the column (the league
    // icon over the frame, the live-ops icons in sight) and of the bottom bar.
    const auto check = [](ScreenFixture& f, bool above, bool below) {
        Engine::SceneObject& icons = *f.scene.FindRoot(Screen::CanvasName)->Find("GRP_Icons");
        Engine::SceneObject& frame = *icons.Find("Icon_Events");
        const Box edges = BoxOf(frame.TransformAs<Engine::RectTransform>());
        Engine::SceneObject* up = icons.Find("GRP_Backing/IMG_Backing/IMG_MoreAbove");
        Engine::SceneObject* down = icons.Find("GRP_Backing/IMG_Backing/IMG_MoreBelow");
        ASSERT_TRUE(up != nullptr && down != nullptr) << "the column has its markers";
        EXPECT_EQ(up->ActiveSelf(), above) << "the marker above";
        EXPECT_EQ(down->ActiveSelf(), below) << "the marker below";
        const Box top = BoxOf(up->TransformAs<Engine::RectTransform>());
        const Box foot = BoxOf(down->TransformAs<Engine::RectTransform>());
        EXPECT_NEAR(top.bottom, edges.top, 1)
            << "the marker above " << top << " on the frame's top " << edges;
        EXPECT_LE(foot.top, edges.bottom)
            << "the marker below " << foot << " under the frame's foot " << edges;
        EXPECT_GE(foot.top, edges.bottom - 10)
            << "the marker below " << foot << " by the frame's foot " << edges;
        EXPECT_TRUE(top.left >= edges.left && top.right <= edges.right && foot.left >= edges.left &&
                    foot.right <= edges.right)
            << "the markers inside the column";
        EXPECT_GE(foot.bottom, Views::BottomBarTemplate::Height + Views::BottomBarTemplate::BadgeRise)
            << "the marker below " << foot << " above the bottom bar";
        std::vector<std::pair<std::string, Box>> shown{
            {"the league icon", BoxOf(icons.Find("Icon_Leaderboard")->TransformAs<Engine::RectTransform>())}};
        Engine::SceneObject& column = *frame.Find("Content");
        for (std::size_t slot = 0; slot < column.ChildCount(); ++slot) {
            if (column.Child(slot).ChildCount() == 0 || column.Child(slot).Child(0).ChildCount() == 0) {
                continue;
            }
            Box icon = BoxOf(column.Child(slot).Child(0).Child(0).TransformAs<Engine::RectTransform>());
            icon.top = std::min(icon.top, edges.top);
            icon.bottom = std::max(icon.bottom, edges.bottom);
            if (icon.top > icon.bottom) {
                shown.emplace_back(column.Child(slot).Name(), icon);
            }
        }
        for (const auto& [name, icon] : shown) {
            EXPECT_FALSE(top.Overlaps(icon)) << "the marker above " << top << " over " << name << " " << icon;
            EXPECT_FALSE(foot.Overlaps(icon))
                << "the marker below " << foot << " over " << name << " " << icon;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rest);
        FilledColumnScreen screen;
        ScreenFixture& f = screen.f;
        RestAfterDrags(f, c.drags);
        check(f, c.above, c.below);
        if (c.picture != nullptr) {
            f.Shoot(c.picture);
        }
    }
    SCOPED_TRACE("no icon past the frame");
    ScreenFixture f;
    f.Run(0.5);
    check(f, false, false);
}

// At each rest the marker below and the last icon in sight stand on the column's backing, its foot under the
// frame's included: the marker wholly on it, so that it covers nothing of the carousel's card behind the
// column, and the last icon (its pills at its foot) clear of the backing's lower edge, which ends above the
// badges over the bottom bar.
TEST(LobbyScreen, TheMarkerBelowAndTheLastIconStandOnTheColumnsBacking) {
    struct Case {
        const char* rest;
        std::vector<float> drags;  // how far up each drag goes
        bool below;
    };
    const Case cases[] = {
        {"at the top", {}, true}, {"scrolled on", {90}, true}, {"scrolled to the end", {450, 450}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rest);
        FilledColumnScreen screen;
        ScreenFixture& f = screen.f;
        RestAfterDrags(f, c.drags);
        Engine::SceneObject& icons = *f.scene.FindRoot(Screen::CanvasName)->Find("GRP_Icons");
        Engine::SceneObject& backingObject = *icons.Find("GRP_Backing/IMG_Backing");
        const Box backing = BoxOf(backingObject.TransformAs<Engine::RectTransform>());
        EXPECT_GE(backing.bottom, Views::BottomBarTemplate::Height + Views::BottomBarTemplate::BadgeRise)
            << "the backing " << backing << " above the bottom bar";
        const Engine::SceneObject& marker = *backingObject.Find("IMG_MoreBelow");
        EXPECT_EQ(marker.ActiveSelf(), c.below);
        const Box tab = BoxOf(marker.TransformAs<Engine::RectTransform>());
        EXPECT_TRUE(tab.left >= backing.left && tab.right <= backing.right &&
                    tab.bottom >= backing.bottom + 2 && tab.top <= backing.top)
            << "the marker below " << tab << " on the backing " << backing;
        const Box frame = BoxOf(icons.Find("Icon_Events")->TransformAs<Engine::RectTransform>());
        Engine::SceneObject& column = *icons.Find("Icon_Events/Content");
        float lowest = frame.top;
        for (std::size_t slot = 0; slot < column.ChildCount(); ++slot) {
            const Box icon = BoxOf(column.Child(slot).Child(0).Child(0).TransformAs<Engine::RectTransform>());
            if (icon.top <= frame.top + 1 && icon.bottom >= frame.bottom - 1) {
                lowest = std::min(lowest, icon.bottom);
            }
        }
        ASSERT_LT(lowest, frame.top) << "icons in sight";
        EXPECT_GE(lowest - backing.bottom, 24)
            << "the last icon's foot at " << lowest << " clear of the backing's edge " << backing;
        EXPECT_TRUE(lowest >= tab.top || !c.below)
            << "the marker " << tab << " under the last icon at " << lowest;
    }
}

// Between and around the live-ops icons the column stands on its own backing: over the whole part of the
// right neighbour that peeks in behind the column, each pixel is an icon's, the backing's or its marker's
// for more icons below, so none of the card's panel or texts shows between the icons.
TEST(LobbyScreen, TheColumnsBackingHidesThePeekingCardBetweenItsIcons) {
    FilledColumnScreen screen;
    ScreenFixture& f = screen.f;
    ASSERT_TRUE(f.Card(0).IsSelected());
    f.Shoot("lobby-column-backing");
    Engine::SceneObject& canvas = *f.scene.FindRoot(Screen::CanvasName);
    Engine::SceneObject* backing = canvas.Find("GRP_Icons/GRP_Backing/IMG_Backing");
    ASSERT_NE(backing, nullptr) << "the column has a backing";
    const Engine::Color back = backing->GetComponent<Engine::Image>()->Color();
    ASSERT_EQ(back.a, 1.0f) << "it hides what lies under it";
    const auto byte = [](float channel) { return static_cast<int>(channel * 255 + 0.5f); };
    Box peek = BoxOf(*f.Card(1).RectTransform());
    const Box column = BoxOf(backing->TransformAs<Engine::RectTransform>());
    ASSERT_TRUE(peek.Overlaps(column)) << "the neighbour card lies under the column";
    peek = {std::max(peek.left, column.left), std::max(peek.bottom, column.bottom),
            std::min(peek.right, 1080.0f), std::min(peek.top, column.top)};
    const Engine::SceneObject* below = backing->Find("IMG_MoreBelow");
    ASSERT_TRUE(below != nullptr && below->ActiveSelf()) << "more icons below";
    const Box marker = BoxOf(below->TransformAs<Engine::RectTransform>());
    const std::vector<std::uint8_t> pixels = f.screen.Target().ReadPixels();
    ASSERT_EQ(pixels.size(), 1080U * 1920U * 4U);
    int card = 0;
    for (int y = static_cast<int>(1920 - peek.top) + 2; y < static_cast<int>(1920 - peek.bottom) - 2; ++y) {
        for (int x = static_cast<int>(peek.left) + 2; x < static_cast<int>(peek.right) - 2; ++x) {
            const std::uint8_t* at =
                &pixels[(static_cast<std::size_t>(y) * 1080 + static_cast<std::size_t>(x)) * 4];
            const bool icon = FilledColumnScreen::IsFill(at);
            const bool backed = std::abs(at[0] - byte(back.r)) <= 1 && std::abs(at[1] - byte(back.g)) <= 1 &&
                                std::abs(at[2] - byte(back.b)) <= 1;
            const bool marked = x >= marker.left - 1 && x <= marker.right + 1 &&
                                1920 - y >= marker.bottom - 1 && 1920 - y <= marker.top + 1;
            card += icon || backed || marked ? 0 : 1;
        }
    }
    EXPECT_EQ(card, 0) << "pixels of the peeking card between the icons in " << peek;
}

// The carousel lies left of the icon column, centred under the banners, so that its right neighbour peeks in
// between the centred card and the column, apart from both: the neighbour's own panel shows there.
TEST(LobbyScreen, TheRightNeighbourPeeksBetweenTheCentredCardAndTheColumn) {
    ScreenFixture f;
    ASSERT_TRUE(f.Card(0).IsSelected());
    f.Shoot("lobby-right-neighbour-peeks");
    Engine::SceneObject& canvas = *f.scene.FindRoot(Screen::CanvasName);
    const Box backing =
        BoxOf(canvas.Find("GRP_Icons/GRP_Backing/IMG_Backing")->TransformAs<Engine::RectTransform>());
    const Box banners = BoxOf(canvas.Find("GRP_Banners")->TransformAs<Engine::RectTransform>());
    const Box centred = BoxOf(*f.Card(0).RectTransform());
    const Box neighbour = BoxOf(*f.Card(1).RectTransform());
    EXPECT_NEAR((centred.left + centred.right) / 2, (banners.left + banners.right) / 2, 1)
        << "the card " << centred << " under the banners " << banners;
    EXPECT_GT(neighbour.left, centred.right) << "the neighbour " << neighbour << " apart from " << centred;
    EXPECT_GE(backing.left - neighbour.left, 40)
        << "the neighbour " << neighbour << " peeks left of " << backing;
    // Across the peek, at the neighbour's middle height, its panel rather than the lobby's backdrop.
    const Engine::Color backdrop = Framework::ViewKit::Palette::Background;
    const auto byte = [](float channel) { return static_cast<int>(channel * 255 + 0.5f); };
    const std::vector<std::uint8_t> pixels = f.screen.Target().ReadPixels();
    const int y = static_cast<int>(1920 - (neighbour.top + neighbour.bottom) / 2);
    int shown = 0;
    int across = 0;
    for (int x = static_cast<int>(neighbour.left) + 4; x < static_cast<int>(backing.left) - 2;
         ++x, ++across) {
        const std::uint8_t* at =
            &pixels[(static_cast<std::size_t>(y) * 1080 + static_cast<std::size_t>(x)) * 4];
        shown += std::abs(at[0] - byte(backdrop.r)) + std::abs(at[1] - byte(backdrop.g)) +
                             std::abs(at[2] - byte(backdrop.b)) >
                         6
                     ? 1
                     : 0;
    }
    EXPECT_EQ(shown, across) << "the neighbour's panel across its peek";
}

// Each place of the column, the icons its features load fill across (the daily bonus's count-down and
// COLLECT! pills are as wide as the column), stands inside the backing across, clear of its edges: no pill
// reaches out past the backing's left edge, and the daily bonus's pills keep clear of its rounded right
// edge. The backing itself leaves the centred card whole.
TEST(LobbyScreen, EveryPlaceOfTheColumnStandsInsideItsBackingAcross) {
    ScreenFixture f;
    ASSERT_TRUE(f.Card(0).IsSelected());
    Engine::SceneObject& canvas = *f.scene.FindRoot(Screen::CanvasName);
    Engine::SceneObject* backingObject = canvas.Find("GRP_Icons/GRP_Backing/IMG_Backing");
    ASSERT_NE(backingObject, nullptr);
    const Box backing = BoxOf(backingObject->TransformAs<Engine::RectTransform>());
    EXPECT_GE(backing.right, 1080.0f) << "out to the screen's edge";
    const Box card = BoxOf(*f.Card(0).RectTransform());
    EXPECT_LE(card.right, backing.left) << "the centred card " << card << " beside the backing " << backing;
    for (const char* path : {"GRP_Icons/Icon_DailyBonus", "GRP_Icons/Icon_RewardedVideo",
                             "GRP_Icons/Icon_Leaderboard", "GRP_Icons/Icon_Events"}) {
        Engine::SceneObject* place = canvas.Find(path);
        ASSERT_NE(place, nullptr) << path;
        const Box box = BoxOf(place->TransformAs<Engine::RectTransform>());
        EXPECT_LT(backing.left, box.left) << path << " " << box << " on the backing " << backing;
    }
    // The daily bonus's pills, as wide as its place, end short of the backing's rounded right edge too.
    const Box daily = BoxOf(canvas.Find("GRP_Icons/Icon_DailyBonus")->TransformAs<Engine::RectTransform>());
    EXPECT_GE(daily.left - backing.left, 10) << daily << " on the backing " << backing;
    EXPECT_GE(backing.right - daily.right, 10) << daily << " on the backing " << backing;
}

TEST(LobbyScreen, TheBottomBarOpensItsFeaturesAndHidesMomentsWhileTheyAreOff) {
    ScreenFixture f;
    Views::LobbyBottomView& bar = *Screen::FindBottomView(f.scene);
    EXPECT_FALSE(bar._momentsButton->Object().ActiveSelf());
    // The collections' badge and timer load over the bar's own COLLECTIONS, which keeps its tap.
    Engine::SceneObject* icon = bar._collectionButton->Object().Find("GRP_CollectionsIcon");
    ASSERT_NE(icon, nullptr);
    auto* loader = icon->GetComponent<Framework::AddressableObjectView>();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->_assetReference.Address(), Application::CollectionsViewAddresses::BottomBarIcon);
    f.moments->momentsEnabled.SetValue(true);
    EXPECT_TRUE(bar._momentsButton->Object().ActiveSelf());
    f.Run(0.3);
    f.Shoot("bottom-bar");
    f.audio->calls.clear();
    for (Views::LobbyBottomView* view : {&bar}) {
        view->_collectionButton->OnClick().Raise();
        view->_storeButton->OnClick().Raise();
        view->_scheduleButton->OnClick().Raise();
        view->_momentsButton->OnClick().Raise();
    }
    EXPECT_EQ(f.featurePopUps.record->shown, (std::vector<std::string>{"Collections", "HostSchedule"}));
    EXPECT_EQ(f.lobby->calls, std::vector<std::string>{"OpenStore"});
    EXPECT_EQ(f.albums->calls, std::vector<std::string>{"Open()"});
    EXPECT_EQ(f.audio->calls.size(), 4u);
    f.moments->momentsEnabled.SetValue(false);
    EXPECT_FALSE(bar._momentsButton->Object().ActiveSelf());
}

// The moments button's info line and countdown stand over the bar, under the icon column's right end and
// beside the centred room card's right corner: the column's icons, all shown, and the card with its rim end
// above them.
TEST(LobbyScreen, TheIconColumnAndTheCentredRoomCardEndAboveTheBadgesOverTheBottomBar) {
    auto types = std::make_shared<Engine::AssetTypeRegistry>();
    std::unique_ptr<Engine::AssetSystem> assets;
    ScreenFixture f(true, 2, [&](ScreenFixture& screen) {
        assets = std::make_unique<Engine::AssetSystem>(screen.driver.Loop(), types);
        std::shared_ptr<Engine::AssetCatalog> catalog =
            EveryLiveOpsIcon(Engine::Color::FromBytes(0x10, 0xC0, 0x30));
        // As the moments' own button: a badge from the button's top up as far as the bar lets it rise.
        catalog->Add<Engine::SceneTemplate>(Application::CollectionsViewAddresses::MomentsLobbyButton, [] {
            auto made = Engine::SceneTemplate::Create<Engine::RectTransform>("Moments");
            auto& root = made->Root().TransformAs<Engine::RectTransform>();
            root.SetAnchors({0, 0}, {1, 1});
            root.SetSizeDelta({0, 0});
            Engine::RectTransform& badge =
                Framework::ViewKit::Place(made->Root(), "GRP_Info", {0.5F, 1}, {0.5F, 1}, {0.5F, 0}, {0, 0},
                                          {250, Views::BottomBarTemplate::BadgeRise});
            badge.Object().AddComponent<Engine::Image>().SetColor(Engine::Color::FromBytes(0xE0, 0x20, 0x80));
            return made;
        });
        assets->AddCatalog(catalog);
    });
    f.moments->momentsEnabled.SetValue(true);
    f.Run(0.3);
    Engine::SceneObject& canvas = *f.scene.FindRoot(Screen::CanvasName);
    Engine::SceneObject* badge = Screen::FindBottomView(f.scene)->_momentsButton->Object().Find(
        "GRP_MomentsLobbyButton/Moments/GRP_Info");
    ASSERT_NE(badge, nullptr);
    const Box rise = BoxOf(badge->TransformAs<Engine::RectTransform>());
    const Box column = BoxOf(canvas.Find("GRP_Icons/Icon_Events")->TransformAs<Engine::RectTransform>());
    ASSERT_TRUE(rise.left < column.right && column.left < rise.right) << "the badge stands under the column";
    EXPECT_GE(column.bottom, rise.top) << column << " over " << rise;
    const Box card =
        BoxOf(canvas.Find("GRP_Rooms/Content/ShowRoom_Main/IMG_Glow")->TransformAs<Engine::RectTransform>());
    // The card, left of the column, ends above the badges too, wherever they stand across.
    EXPECT_GE(card.bottom, rise.top) << card << " over " << rise;
    f.Shoot("lobby-icons-over-moments");
    assets.reset();
}

// The free-credits icon shows only while a video is available, from the first frame on: the scene does not
// show it for the second and a half before its delayed start; then it follows the availability.
TEST(LobbyScreen, TheFreeCreditsIconShowsOnlyWhileAVideoIsAvailable) {
    for (const bool available : {false, true}) {
        ScreenFixture f(available, 0);
        Engine::SceneObject& icon =
            *f.scene.FindRoot(Screen::CanvasName)->Find("GRP_Icons/Icon_RewardedVideo");
        const auto seen = [&icon] {
            return icon.ActiveInHierarchy() && icon.Transform().LocalScale().x > 0.01f;
        };
        const std::string with = available ? "with a video" : "without a video";
        for (const double step : {0.0, 0.5, 0.8}) {
            f.Run(step);
            EXPECT_FALSE(seen()) << with << ", before the icon's start";
        }
        f.Run(0.6);
        EXPECT_EQ(seen(), available) << with << ", after its start";
        f.inventory->coins.SetValue(500);
        f.videos->available.SetValue(!available);
        f.Run(0.5);
        EXPECT_EQ(seen(), !available) << with << ", after the availability turned";
    }
}

}  // namespace
}  // namespace Tovak::Application::Testing
