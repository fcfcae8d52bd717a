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
#include "platform/di/Context.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "protocol/api.pb.h"

namespace Tovak::Application::Views::Testing {

// Pictures by address, handed over at once; an address it does not know gives nothing.
class ArtImages final : public Framework::NullImageViewModel {
public:
    Rx::Disposable RequestSprite(const std::string& uri,
                                 std::function<void(std::shared_ptr<Engine::Sprite>)> callback) override {
        requested.push_back(uri);
        const auto found = pictures.find(uri);
        callback(found != pictures.end() ? found->second : nullptr);
        return Rx::Disposable();
    }
    std::map<std::string, std::shared_ptr<Engine::Sprite>> pictures;
    std::vector<std::string> requested;
};

// The store's views over recording fakes, in a context of their own under the reward views' one (the
// flying tokens, the inventory and the audio): the store and its offers, the overlay, the generic pop-ups,
// moments with an album, lucky daub on, a rewarded video and the web shop.
struct StoreViewsFixture : RewardViewsFixture {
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
    Api::MomentsAlbumResponse album;
    std::unique_ptr<Di::Context> context = tokens.context->CreateChild("Store");
    // The limited analytics' counts, in a file of this fixture's own.
    std::filesystem::path counts = CountsFile();
    Engine::PreferencesStore preferences{counts};

    ~StoreViewsFixture() {
        Framework::AnalyticsEvent::UsePreferences(nullptr);
        std::filesystem::remove(counts);
    }

    static std::filesystem::path CountsFile() {
        static int made = 0;
        return std::filesystem::temp_directory_path() /
               ("vandrel-store-views-" + std::to_string(::getpid()) + "-" + std::to_string(++made) + ".json");
    }

    StoreViewsFixture() {
        Framework::AnalyticsEvent::UsePreferences(&preferences);
        moments->momentsAvailableForPlayer = true;
        moments->album = &album;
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
        context->Start();
    }

    template <class Interface, class Fake>
    void Bind(const std::shared_ptr<Fake>& fake) {
        context->Container().Bind<Interface>().FromInstance(std::static_pointer_cast<Interface>(fake));
    }

    // A copy of the template on the canvas, injected from the store's context.
    template <class T>
    T& MakeStore(const std::shared_ptr<Engine::SceneTemplate>& source) {
        const std::shared_ptr<Di::ISceneObject> made = context->Container().InstantiateTemplate(*source, &canvas);
        T* view = Engine::SceneObject::From(made.get())->GetComponent<T>();
        if (view == nullptr) {
            throw std::logic_error("the template has no such view");
        }
        return *view;
    }

    // The store pop-up as its holder shows it: started, opened on the tab, filled a frame later.
    StorePopupView& OpenStore(Framework::StoreType type = Framework::StoreType::Offers) {
        StorePopupView& view = MakeStore<StorePopupView>(StoreTemplates::BuildStorePopUp());
        Frames(1);
        view.Open(type, false);
        Frames(1);
        view.PopulateStores();
        Frames(3);
        return view;
    }

    // A catalogue item of a tab with its amount and real-money price.
    std::shared_ptr<FakeCatalogItem> Stock(const std::string& id, std::int32_t amount, float price) {
        auto item = std::make_shared<FakeCatalogItem>(id);
        item->amount = amount;
        item->price = price;
        item->displayName = id;
        store->catalogItems[id] = item;
        return item;
    }
    // An offer bundle with its order, payout and price.
    std::shared_ptr<FakeOfferItem> Bundle(const std::string& id, int order, float price,
                                          std::vector<Api::RewardItem> payout = {}) {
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
