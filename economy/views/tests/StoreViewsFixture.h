/*
 * Lets the store's views run in a test with fakes in place of the services they ask for. The
 * fixture binds its fakes in a child context and starts it; a test then stocks products in the
 * store fake, opens the pop-up from its template and runs frames by hand. Views and test share the
 * same fake objects, so what a view does can be read back from them. Products belong in the fake
 * before OpenStore is called, as that call fills the panels. The analytics counts go to a
 * temporary file that lives as long as the fixture.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/contracts/testing/FakeRewardedVideoService.h"
#include "bingo/contracts/testing/FakeLuckyDaubService.h"
#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "economy/contracts/store/StoreConfig.h"
#include "economy/contracts/testing/FakeEconomyPopUps.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "economy/contracts/testing/FakeXsollaViewModel.h"
#include "economy/views/rewards/RewardItemIcons.h"
#include "economy/views/store/StorePopupView.h"
#include "economy/views/store/StoreTemplates.h"
#include "economy/views/tests/RewardViewsFixture.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeOverlayPopUpViewModel.h"
#include "framework/images/NullImageViewModel.h"
#include "framework/time/DateTimeUtils.h"
#include "platform/di/Context.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "protocol/api/MomentsAlbumResponse.pb.h"
#include "protocol/common/StoreTimedLimit.pb.h"

namespace Tovak::Application::Views::Testing {

// Pictures by address, handed over at once; an address it does not know gives nothing.
class ArtImages final : public Framework::NullImageViewModel {
public:
    // Calls back before it returns, so there is nothing left to cancel and the Disposable is
    // empty. The address is recorded even when no picture is known for it, and the callback then
    // receives a null sprite.
    Rx::Disposable RequestSprite(const std::string& uri,
                                 std::function<void(std::shared_ptr<Engine::Sprite>)> callback) override {
        requested.push_back(uri);
        const auto found = pictures.find(uri);
        callback(found != pictures.end() ? found->second : nullptr);
        return Rx::Disposable();
    }
    // Found by the whole address, so a key must match the text a view asks for exactly.
    std::map<std::string, std::shared_ptr<Engine::Sprite>> pictures;
    // In the order asked, with repeats kept.
    std::vector<std::string> requested;
};

// The store's views over recording fakes, in a context of their own under the reward views' one (the
// flying tokens, the inventory and the audio): the store and its offers, the overlay, the generic pop-ups,
// moments with an album, lucky daub on, a rewarded video and the web shop.
struct StoreViewsFixture : RewardViewsFixture {
    // The fakes are shared pointers because the container holds them too: a change made through a
    // member here is seen by the views already built.
    std::shared_ptr<FakeStoreViewModel> store = std::make_shared<FakeStoreViewModel>();
    std::shared_ptr<Framework::FakeOverlayPopUpViewModel> overlay = std::make_shared<Framework::FakeOverlayPopUpViewModel>();
    std::shared_ptr<FakeEconomyPopUps> economyPopUps = std::make_shared<FakeEconomyPopUps>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> generic = std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<FakeSpecialOfferViewModel> offers = std::make_shared<FakeSpecialOfferViewModel>();
    std::shared_ptr<FakeMomentsViewModel> moments = std::make_shared<FakeMomentsViewModel>();
    std::shared_ptr<BingoClient::FakeLuckyDaubService> luckyDaub = std::make_shared<BingoClient::FakeLuckyDaubService>();
    std::shared_ptr<FakeRewardedVideoService> videos = std::make_shared<FakeRewardedVideoService>();
    std::shared_ptr<FakeXsollaViewModel> webShop = std::make_shared<FakeXsollaViewModel>();
    std::shared_ptr<ArtImages> art = std::make_shared<ArtImages>();
    // A child of the reward fixture's context, so what is not bound here can come from there. It
    // is declared after the fakes and is therefore destroyed before them.
    std::unique_ptr<Di::Context> context = tokens.context->CreateChild("Store");
    // The limited analytics' counts, in a file of this fixture's own.
    std::filesystem::path counts = CountsFile();
    // Built from the path above, so it has to be declared after it.
    Engine::PreferencesStore preferences{counts};

    // The body runs before the members are destroyed, so the analytics lets go of the preferences
    // while they still exist. Removing a file that was never written does no harm, since remove
    // then just returns false.
    ~StoreViewsFixture() {
        Framework::AnalyticsEvent::UsePreferences(nullptr);
        std::filesystem::remove(counts);
    }

    // The process id keeps test programs that run side by side apart, and the counter does the
    // same for fixtures within one program: the second fixture of process 812 gets a name ending
    // in "-812-2.json".
    static std::filesystem::path CountsFile() {
        static int made = 0;
        return std::filesystem::temp_directory_path() /
               ("vandrel-store-views-" + std::to_string(::getpid()) + "-" + std::to_string(++made) + ".json");
    }

    StoreViewsFixture() {
        // The analytics takes one set of preferences for the whole process, so the fixture built
        // last is the one whose file is used.
        Framework::AnalyticsEvent::UsePreferences(&preferences);
        moments->momentsAvailableForPlayer = true;
        // Made from an empty response: the player has an album, though with nothing in it. A test
        // that wants no album sets this to null before it opens the store.
        moments->album = MomentsAlbum::From(Api::MomentsAlbumResponse());
        luckyDaub->isLuckyDaubEnabled = true;
        Bind<IStoreViewModel>(store);
        Bind<Framework::IOverlayPopUpViewModel>(overlay);
        Bind<IEconomyPopUps>(economyPopUps);
        Bind<Framework::IGenericPopUpViewModel>(generic);
        Bind<ISpecialOfferViewModel>(offers);
        Bind<IMomentsViewModel>(moments);
        Bind<BingoClient::ILuckyDaubService>(luckyDaub);
        Bind<IRewardedVideoService>(videos);
        Bind<IXsollaViewModel>(webShop);
        Bind<Framework::IImageViewModel>(art);
        // Comes after the last binding, so the context starts with all the fakes in place.
        context->Start();
    }

    // The interface is named by the caller and the fake's type is deduced. The cast compiles only
    // for related types, and the container receives this very object, not a copy.
    template <class Interface, class Fake>
    void Bind(const std::shared_ptr<Fake>& fake) {
        context->Container().Bind<Interface>().FromInstance(std::static_pointer_cast<Interface>(fake));
    }

    // A copy of the template on the canvas, injected from the store's context.
    template <class T>
    T& MakeStore(const std::shared_ptr<Engine::SceneTemplate>& source) {
        const std::shared_ptr<Di::ISceneObject> made = context->Container().InstantiateTemplate(*source, &canvas);
        T* view = Engine::SceneObject::From(made.get())->GetComponent<T>();
        // A template without the component would otherwise give a null reference; the exception
        // says what is wrong at the place where the view is made.
        if (view == nullptr) {
            throw std::logic_error("the template has no such view");
        }
        return *view;
    }

    // The store pop-up as its holder shows it: started, opened on the tab, filled a frame later.
    StorePopupView& OpenStore(Framework::StoreType type = Framework::StoreType::Offers) {
        StorePopupView& view = MakeStore<StorePopupView>(StoreTemplates::BuildStorePopUp());
        // Gives the view a frame to start before it is opened.
        Frames(1);
        view.Open(type, false);
        Frames(1);
        // The panels are filled by hand because no holder is present here to do it.
        view.PopulateStores();
        // The pop-up switches to the tab asked for two frames after it opens, so three frames
        // leave that done when the caller gets the view.
        Frames(3);
        return view;
    }

    // A catalogue item of a tab with its amount and real-money price.
    std::shared_ptr<FakeCatalogItem> Stock(const std::string& id, std::int32_t amount, float price) {
        // The item returned is the one in the catalogue, so a test can go on to change its price,
        // name or sale data before the store is opened. Stocking the same id again replaces the
        // item.
        auto item = std::make_shared<FakeCatalogItem>(id);
        item->amount = amount;
        item->price = price;
        item->displayName = id;
        store->catalogItems[id] = item;
        return item;
    }
    // The time the given seconds from now, in ISO form.
    std::string In(double seconds) {
        // Counts from the test driver's clock, which the views' countdowns have to agree with, and
        // not from the machine's.
        return Framework::DateTimeUtils::ToIsoString(tokens.driver.Clock().UtcNow() +
                                                     Core::TimeSpan::FromSeconds(seconds));
    }
    // Every tab's products, the starter pack and three bundles, one with a countdown and one with a limit.
    void StockEverything() {
        const std::vector<std::pair<Framework::StoreType, std::vector<int>>> amounts = {
            {Framework::StoreType::Coins, {5000, 25000, 60000, 150000, 400000, 1000000}},
            {Framework::StoreType::BingoCredits, {20, 80, 180, 400, 1000, 2500}},
            {Framework::StoreType::LuckyCoins, {10, 60, 110}},
        };
        const float prices[] = {0.99f, 4.99f, 9.99f, 19.99f, 49.99f, 99.99f};
        for (const auto& [type, values] : amounts) {
            const auto ids = StoreConfig::GetStoreItemsByType(type);
            // Runs over the amounts, not the ids, so each tab needs at least as many ids as
            // amounts. The lucky coins stop after three: their last gets the bonus, and none
            // reaches the sixth place with its label and special background.
            for (std::size_t i = 0; i < values.size(); ++i) {
                auto item = Stock(ids[i], values[i], prices[i]);
                if (i == 2) {
                    item->data.bonus_ = 25;
                }
                if (i == 5) {
                    item->data.label_ = "BEST VALUE";
                    item->data.specialBackground_ = true;
                }
            }
        }
        const char* powerUps[] = {"5 SINGLE DAUBS", "3 DOUBLE DAUBS", "3 DOUBLE DAUBS",
                                  "3 TRIPLE DAUBS", "2 INSTANT WINS", "5 COIN BOOSTS"};
        const auto powerUpIds = StoreConfig::GetStoreItemsByType(Framework::StoreType::PowerUps);
        for (std::size_t i = 0; i < powerUpIds.size(); ++i) {
            // The prices go round after four, so the fifth product starts again at 0.99. The names
            // are matched by position, and there are six of them, which is the most ids this loop
            // can take.
            auto item = Stock(powerUpIds[i], 0, prices[i % 4]);
            item->displayName = powerUps[i];
            if (powerUpIds[i] == "com.tovak.powerups.5" || powerUpIds[i] == "com.tovak.powerups.6") {
                // These two are sold for coins, 1500 and 3000, so their real-money price is taken
                // away.
                item->price.reset();
                item->coinsPrice = powerUpIds[i] == "com.tovak.powerups.5" ? 1500 : 3000;
            }
        }
        const char* daubs[] = {"1 HOUR", "24 HOURS", "MONTHLY", "3 DAYS", "7 DAYS"};
        const auto daubIds = StoreConfig::GetStoreItemsByType(Framework::StoreType::AutoDaubs);
        for (std::size_t i = 0; i < daubIds.size(); ++i) {
            // Matched by position, so the names must follow the tab's list of ids, which is not
            // sorted by length of time. There are five names for at most five products.
            Stock(daubIds[i], 0, prices[i])->displayName = daubs[i];
        }
        const auto packIds = StoreConfig::GetStoreItemsByType(Framework::StoreType::Packs);
        for (std::size_t i = 0; i < packIds.size(); ++i) {
            // Starts at the second price, 4.99, which leaves room for five packs.
            auto item = Stock(packIds[i], 0, prices[i + 1]);
            // The second pack (i = 1) gets at least 4 + 2 = 6 cards and 1 + 1 = 2 stars, and holds
            // two common packs and one gold. The stars go round after three, so the fourth is back
            // at 1.
            item->data.minCards_ = static_cast<std::uint32_t>(4 + 2 * i);
            item->data.minStarsCount_ = static_cast<std::uint32_t>(1 + i % 3);
            std::vector<PackData> groups = {{static_cast<std::int32_t>(i + 1), Api::MomentsPackCommon}};
            if (i % 2 == 1) {
                groups.push_back({1, Api::MomentsPackGold});
            }
            item->data.momentsPacks_ = MomentsPacksStoreData{groups};
        }
        auto starter = std::make_shared<FakeStarterPackItem>(std::string(StoreConfig::StarterPackOffer));
        starter->price = 2.99f;
        starter->bundled = {Item(Api::Coins, 50000),         Item(Api::BingoCredits, 200),
                            Item(Api::DoubleDaubBooster, 3), Item(Api::TripleDaubBooster, 2),
                            Item(Api::AutoDaubBooster24, 1), Item(Api::AutoDaubBooster, 2)};
        starter->data.coinsValuePrice_ = 9.99f;
        starter->data.bingoCreditsValuePrice_ = 14.99f;
        starter->data.boosterValuePrice_ = 4.99f;
        starter->data.autoDaubBoosterValuePrice_ = 4.99f;
        // The sum of the four values above: 9.99 + 14.99 + 4.99 + 4.99 = 34.96. The discounted
        // total repeats the pack's own price.
        starter->data.totalValuePrice_ = 34.96f;
        starter->data.totalValueDiscountPrice_ = 2.99f;
        // Two days and five hours from now, 190800 seconds.
        starter->data.timerUntil_ = In(2 * 86400 + 5 * 3600);
        store->offerItems[starter->id] = starter;
        store->localizedPrices[starter->id] = "$2.99";

        auto mega =
            Bundle("com.tovak.storebundle.62", 1, 19.99f,
                   {Item(Api::Coins, 50000), Item(Api::LuckyCoins, 50), Item(Api::BingoCredits, 100)});
        mega->displayName = "MEGA BUNDLE";
        mega->data.BadgePercents = "50%";
        mega->data.FullPrice = "$39.99";
        mega->data.TitleColor = "Gold";
        mega->data.BackgroundTopColor = "#7B1FA2";
        mega->data.ArtUrl = "https://art.local/mega.png";
        // Marks the bundle as limited for the single player; the counter and the limit themselves
        // are stored separately below, under the same id.
        store->individualLimits.insert(mega->id);
        Api::StoreTimedLimit limit;
        limit.set_item_id(mega->id);
        limit.set_current_purchase_counter(2);
        limit.set_limit_value(5);
        store->limits[mega->id] = limit;
        auto weekend = Bundle("com.tovak.storebundle.63", 2, 9.99f,
                              {Item(Api::BingoCredits, 150), Item(Api::Coins, 20000)});
        weekend->displayName = "WEEKEND DEAL";
        // One day, two hours, three minutes and four seconds, so each part of the countdown shows
        // a different number.
        weekend->data.TimerUntil = In(86400 + 2 * 3600 + 3 * 60 + 4);
        weekend->data.TitleColor = "Pink";
        weekend->data.BackgroundTopColor = "#00897B";
        auto lucky = Bundle("com.tovak.storebundle.64", 3, 4.99f,
                            {Item(Api::LuckyCoins, 30), Item(Api::Coins, 10000)});
        lucky->displayName = "LUCKY STARTER";
        lucky->data.TitleColor = "Gold";
        // The key has to equal the mega bundle's ArtUrl, as that is the address looked up. The
        // other two bundles set no picture.
        art->pictures["https://art.local/mega.png"] = Engine::DrawnSprites::Find("Icons/Star");
    }

    // An offer bundle with its order, payout and price.
    std::shared_ptr<FakeOfferItem> Bundle(const std::string& id, int order, float price,
                                          std::vector<Api::RewardItem> payout = {}) {
        // Kept in the store's items, apart from the catalogue that Stock fills. The offers panel
        // builds the highest order first, so orders 1, 2 and 3 appear as 3, 2, 1. The id serves as
        // the name until the caller sets another.
        auto item = std::make_shared<FakeOfferItem>(id);
        item->price = price;
        item->displayName = id;
        item->payout = std::move(payout);
        item->data.Order = order;
        item->data.IsStoreAvailable = true;
        store->items[id] = item;
        return item;
    }
};

}  // namespace Tovak::Application::Views::Testing
