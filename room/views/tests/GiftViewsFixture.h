/*
 * Builds the gift views over fakes and gives tests the means to steer them and to read back what
 * they did. The constructor fills the fakes, sends log lines to memory and gives the analytics
 * events a preferences file in a temporary folder. A test may then change the fakes before Open
 * builds the views, hands them their services and runs two frames. After that Run and Frames move
 * time on, while Logged, Count, Cell and Showing read the results. The order of the members
 * matters, because some are built from earlier ones and they are destroyed in reverse.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/images/NullImageViewModel.h"
#include "framework/logging/Log.h"
#include "framework/logging/LogScope.h"
#include "framework/logging/testing/LogCapture.h"
#include "onboarding/contracts/testing/FakeFeaturesUnlockService.h"
#include "onboarding/contracts/testing/FakeOnboardingServices.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/logging/GlobalContext.h"
#include "platform/logging/MemoryAppender.h"
#include "platform/logging/Repository.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/common/GiftItem.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"
#include "room/contracts/testing/FakeRoomServices.h"
#include "room/views/gifts/GiftAnimationView.h"
#include "room/views/gifts/GiftContainerItemView.h"
#include "room/views/gifts/GiftMarkersView.h"
#include "room/views/gifts/GiftPopupView.h"
#include "room/views/gifts/GiftTemplates.h"
#include "room/views/gifts/GiftView.h"
#include "room/views/gifts/ThumbsUpButtonView.h"
#include "room/views/tests/RoomViewsFixture.h"

namespace Tovak::Application::Testing {

namespace GiftLooks = Views::GiftTemplates;

// In the catalogue below pages count from 1 and positions from 0, and the price is in coins.
inline Api::GiftItem GiftEntry(Api::ItemId id, int page, int position, int price, const std::string& name,
                               bool special = false) {
    Api::GiftItem gift;
    gift.set_gift_id(id);
    gift.set_page(page);
    gift.set_position(position);
    gift.set_price_coins(price);
    gift.set_display_name(name);
    gift.set_special_gift(special);
    return gift;
}

// The picture's address is made from the name, so a test can tell whose picture was asked for: Ann
// gives one that ends in Ann.png. The name goes in as it is, without escaping.
inline std::shared_ptr<Api::GiftNotification> Sent(Api::ItemId id, const std::string& name, int level = 12,
                                                   const std::string& address = {}) {
    auto gift = std::make_shared<Api::GiftNotification>();
    gift->set_gift_id(id);
    gift->set_name(name);
    gift->set_player_level(level);
    gift->set_address(address);
    gift->set_profile_image("https://pictures.test/" + name + ".png");
    return gift;
}

// Pictures the test hands over: each request is kept with its callback.
class ManualImages final : public Framework::NullImageViewModel {
public:
    Rx::Disposable RequestSprite(const std::string& uri,
                                 std::function<void(std::shared_ptr<Engine::Sprite>)> callback) override {
        // Both lists grow together, so callback i answers request i. Asking twice for the same
        // picture gives two entries.
        requests.push_back(uri);
        callbacks.push_back(std::move(callback));
        // This handle is not tied to the stored callback: disposing of it leaves the callback in
        // the list, where a test can still run it.
        return Rx::Disposable();
    }
    std::vector<std::string> requests;
    std::vector<std::function<void(std::shared_ptr<Engine::Sprite>)>> callbacks;
};

// The room with the gift markers, the open and thumbs-up buttons at the lower right and the gift pop-up,
// over fakes: the catalogue is three pages (thumbs-up and unicorn on page 1, a special and the jackpot on
// page 2, a gift locked until level 7 on page 3); the player "Guest 1" is at level 3 with 1,000 coins; the
// gift steps are Seen unless a test says otherwise. The drawn icons and animations are in the asset
// catalogue; SendLimited counts in the test's own preferences.
struct GiftViewsFixture : RoomViewsFixture {
    // Declared before the asset system, whose initializer takes it.
    std::shared_ptr<Engine::AssetTypeRegistry> types = std::make_shared<Engine::AssetTypeRegistry>();
    Engine::AssetSystem assets{f.driver.Loop(), types};
    std::shared_ptr<Engine::AssetCatalog> catalog = std::make_shared<Engine::AssetCatalog>();
    std::shared_ptr<FakeGiftService> gifts = std::make_shared<FakeGiftService>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<FakePlayerViewModel> player = std::make_shared<FakePlayerViewModel>();
    std::shared_ptr<ManualImages> images = std::make_shared<ManualImages>();
    std::shared_ptr<FakeFeaturesUnlockService> unlocks = std::make_shared<FakeFeaturesUnlockService>();
    std::shared_ptr<FakePostTutorialService> postTutorial = std::make_shared<FakePostTutorialService>();
    std::shared_ptr<FakeStoreViewModel> store = std::make_shared<FakeStoreViewModel>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    // Declared before the preferences, which need its path; being destroyed in reverse order, they
    // are gone before the folder is.
    Core::TempDirectory folder;
    Engine::PreferencesStore preferences{folder.Path() / "preferences.json"};
    Framework::LogCapture console;
    // Null until Open, which points these at components of the scene. The fixture does not own
    // them, and a second Open would build another set and move the pointers to it.
    Views::GiftMarkersView* markers = nullptr;
    Engine::Button* openButton = nullptr;
    Views::ThumbsUpButtonView* thumbs = nullptr;
    Views::GiftPopupView* popUp = nullptr;
    Views::GiftView* picker = nullptr;

    std::shared_ptr<Logging::MemoryAppender> log;
    // Ends the log before the clock it stamps events with.
    std::optional<Framework::LogScope> logScope;

    GiftViewsFixture() {
        // Logging is shared by the whole process, so what an earlier test left behind has to go
        // before this fixture sets up its own.
        Framework::Log::Shutdown();
        Logging::GlobalContext::Clear();
        // Ordinary lines and analytics events go to the same list in memory, each written as its
        // level, a bar and the message. This is what lets Logged count events by their names.
        logScope.emplace(R"(<logging>
  <appender name="memory" type="MemoryAppender"><layout pattern="%level|%message"/></appender>
  <logger name="default" level="ALL"><appender-ref ref="memory"/></logger>
  <logger name="analytics" level="ANALYTICS"><appender-ref ref="memory"/></logger>
</logging>)",
                         &f.driver.Loop(), &f.driver.Clock());
        // The name has to match the appender in the configuration above.
        log = logScope->Appender<Logging::MemoryAppender>("memory");
        GiftLooks::AddTemplates(*catalog);
        assets.AddCatalog(catalog);
        // This hands out a pointer to a member of the fixture that outlasts the call, which is why
        // the destructor has to clear it.
        Framework::AnalyticsEvent::UsePreferences(&preferences);
        // The Jackpot comes first although it belongs on page 2 at position 1, so the order of
        // this list is not the order of the pages. Some names differ from their ids, such as
        // Flower for BalloonGift, and it is the name that appears in the recorded SendGift calls.
        gifts->gifts = std::vector<Api::GiftItem>{
            GiftEntry(Api::JackpotGift, 2, 1, 2000, "Jackpot"),
            GiftEntry(Api::ThumbUpGift, 1, 0, 10, "Thumbs Up"),
            GiftEntry(Api::SmileyGift, 1, 1, 20, "Smile"),
            GiftEntry(Api::HeartGift, 1, 2, 30, "Heart"),
            GiftEntry(Api::CoffeeCupGift, 1, 3, 40, "Coffee"),
            GiftEntry(Api::BalloonGift, 1, 4, 60, "Flower"),
            GiftEntry(Api::FireworkGift, 1, 5, 80, "Sunshine"),
            GiftEntry(Api::GoldenUnicornGift, 1, 6, 500, "Golden Unicorn"),
            GiftEntry(Api::CoinDropGift, 1, 7, 1500, "Coin Drop"),
            GiftEntry(Api::PartyGift, 2, 0, 1000, "Party", true),
            GiftEntry(Api::AstronautGift, 3, 0, 300, "Jet"),
            GiftEntry(Api::CatGift, 3, 1, 50, "Clover"),
        };
        // 1,000 coins pay for the Party gift exactly, but not for the Coin Drop at 1,500 or the
        // Jackpot at 2,000.
        inventory->coins.SetValue(1000);
        inventory->level.SetValue(3);
        player->name = "Guest 1";
        // The gift asks for level 7 and the player is at 3, so it is four levels away. The entry
        // is stored under the same id that it carries.
        auto locked = std::make_shared<Api::UnlockableContentItem>();
        locked->set_item(Api::AstronautGift);
        locked->set_is_locked(true);
        locked->set_level(7);
        player->unlockables[Api::AstronautGift] = locked;
        // With both steps Seen the gift buttons are there from the start and a gift has to be paid
        // for. Tests of the unlock steps overwrite these values before Open.
        unlocks->steps[Framework::FeaturesUnlockSteps::GiftsButtons] = FeatureUnlockStepStates::Seen;
        unlocks->steps[Framework::FeaturesUnlockSteps::GiftsChooseWindow] = FeatureUnlockStepStates::Seen;
        application->state = Framework::ApplicationState::Game;
    }
    ~GiftViewsFixture() {
        // The body of a destructor runs before the members are destroyed, so the pointer is
        // cleared while the preferences still exist.
        Framework::AnalyticsEvent::UsePreferences(nullptr);
        logScope.reset();
    }
    // Log lines that contain the text.
    int Logged(std::string_view text) const {
        // Counts lines, not hits within a line, and finds the text anywhere in them. A name that
        // is also the start of a longer event name would therefore count both.
        const auto texts = log->Texts();
        return static_cast<int>(std::count_if(texts.begin(), texts.end(), [text](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    // Builds the views and lets them start.
    void Open(const std::function<void()>& beforeStart = {}) {
        // The room's layer, moved down so that the band of the host's video lies over this room's video.
        Engine::RectTransform& layer = Stretch(canvas, "RoomLayer");
        layer.SetAnchoredPosition({0, -355});
        // The markers and the open button are built before the pop-up because its builder takes
        // both.
        markers = &GiftLooks::BuildMarkers(layer.Object());
        Engine::RectTransform& open = Kit::PlaceFromTop(canvas, "OpenGifts", {430, 1420},
                                                        {GiftLooks::RoundButtonSize, GiftLooks::RoundButtonSize});
        openButton = &GiftLooks::BuildOpenButton(open.Object());
        Engine::RectTransform& thumb = Kit::PlaceFromTop(canvas, "ThumbsUp", {430, 1590},
                                                         {GiftLooks::RoundButtonSize, GiftLooks::RoundButtonSize});
        thumbs = &GiftLooks::BuildThumbsUpButton(thumb.Object());
        popUp = &GiftLooks::BuildGiftPopup(canvas, markers, openButton);
        // The picker is a part of the pop-up, so it can be fetched only now, and it needs an Init
        // of its own.
        picker = popUp->_giftView.Get();
        picker->Init(gifts, inventory, player, images, {}, unlocks);
        // The audio service goes to an Init of the base class. A derived class's own Init hides
        // that one by the rules of C++, hence the cast, here and for the two views below.
        static_cast<Framework::ADisposableView&>(*picker).Init(std::shared_ptr<Framework::IAudioService>(audio));
        // The gift fake is passed twice, for two different parameters, so one object serves both
        // roles and a test can read the calls in one place.
        popUp->Init(gifts, inventory, store, unlocks, postTutorial, application, gifts);
        static_cast<Framework::ADisposableView&>(*popUp).Init(std::shared_ptr<Framework::IAudioService>(audio));
        thumbs->Init(gifts, inventory, unlocks);
        static_cast<Framework::ADisposableView&>(*thumbs).Init(std::shared_ptr<Framework::IAudioService>(audio));
        // Runs when the views have their services but have not had a frame yet. The check is
        // needed because calling an empty std::function throws.
        if (beforeStart) {
            beforeStart();
        }
        // What a view should find when it starts must be set before these two frames, either ahead
        // of Open or in beforeStart.
        f.driver.Step();
        f.driver.Step();
    }
    // The seconds are those of the driver's clock, not of real time.
    void Run(double seconds) { f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            f.driver.Step();
        }
    }
    // Goes through the picker's cells, so it needs Open first. Null means that no cell has this
    // id, and the first match wins.
    Views::GiftContainerItemView* Cell(Api::ItemId id) const {
        for (Views::GiftContainerItemView* cell : picker->Cells()) {
            if (cell->ItemId() == id) {
                return cell;
            }
        }
        return nullptr;
    }
    // The animations on screen under the markers, by their item.
    std::vector<Views::GiftAnimationView*> Showing() const {
        std::vector<Views::GiftAnimationView*> shown;
        // The argument false leaves out inactive objects, so an animation that is switched off
        // does not count as showing.
        for (Views::GiftAnimationView* animation : markers->Object().GetComponentsInChildren<Views::GiftAnimationView>(false)) {
            shown.push_back(animation);
        }
        return shown;
    }
    // Compares whole lines, unlike Logged: a call with one different argument is not counted.
    int Count(const std::vector<std::string>& lines, const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

}  // namespace Tovak::Application::Testing
