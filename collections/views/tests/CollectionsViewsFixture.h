#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/testing/FakeCollectionsPopUps.h"
#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "platform/di/Context.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/SceneFixture.h"
#include "protocol/common/Collection.pb.h"

namespace Tovak::Application::Views::Testing {

// Records the caught animals sent to the top bar and the speed-ups.
class FakeCollectionTokens final : public Framework::IFlyingTokenViewModel {
public:
    void RetainCoins() override {}
    void ReleaseCoins() override {}
    void SetStartValues() override {}
    Rx::Observable<Rx::Unit> SendItemTokenVolley(Api::ItemId, Engine::Vector2, int, int, float, float, float,
                                                 float, float) override {
        return Rx::Observable<>::ReturnUnit();
    }
    void SendCollectionItemToken(const std::string& itemId, Api::CollectionItemRarity rarity, Engine::Vector2,
                                 Engine::Vector2 size) override {
        sent.push_back(itemId + " " + std::to_string(rarity) + " " +
                       std::to_string(static_cast<int>(size.x)));
    }
    void SpeedUp(float) override { ++speedUps; }
    void GrantCoins(int) override {}
    void SetAnimationTarget(Api::ItemId, Engine::SceneObject&) override {}

    std::vector<std::string> sent;
    int speedUps = 0;
};

// One collection built step by step: its items with their counts per rarity and its rarities' entries.
struct CollectionMaker {
    Api::Collection collection;

    CollectionMaker(std::string id, std::string name);
    // An item with one rarity entry.
    CollectionMaker& Item(std::string id, std::string name, Api::CollectionItemRarity rarity, int seen,
                          int collected, bool excluded = false);
    CollectionMaker& Set(Api::CollectionItemRarity rarity, bool collected);
    std::shared_ptr<const Api::Collection> Make() const {
        return std::make_shared<Api::Collection>(collection);
    }
};

// The collection views over a context with the collections service (its general art with the figures and
// the drawn art of "forest"), the pop-ups, the inventory, the loading screen, the audio and the flying tokens
// faked; a 1080 x 1920 canvas.
struct CollectionsViewsFixture {
    CollectionsViewsFixture();
    ~CollectionsViewsFixture();

    template <class View>
    View& Instantiate(const std::shared_ptr<Engine::SceneTemplate>& source) {
        Start();
        // Kept as the catalogue keeps them: a list's row template stays in its template.
        templates_.push_back(source);
        return *container.InstantiateComponent<View>(*source, Engine::HandleOf(canvas).get());
    }
    void Start();
    void Wait(double seconds);
    // Draws the frame and writes screenshots/collections/<name>.png, audited.
    void Shoot(const std::string& name);
    // The lobby's colours behind the views, with a title.
    void Backdrop(const std::string& title = "LOBBY");
    // The service knows the collection, for its look-ups by id and by item id.
    void Know(std::shared_ptr<const Api::Collection> collection);

    Engine::Testing::SceneFixture f;
    Engine::Testing::HeadlessScreen screen{f.world};
    Engine::SceneObject& canvas;
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Overlay");
    Di::Container& container = context->Container();
    std::shared_ptr<FakeCollectionsService> collections = std::make_shared<FakeCollectionsService>();
    std::shared_ptr<FakeCollectionTokens> tokens = std::make_shared<FakeCollectionTokens>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<FakeCollectionsPopUps> popUps = std::make_shared<FakeCollectionsPopUps>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> loading =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();

private:
    bool started_ = false;
    std::vector<std::shared_ptr<Engine::SceneTemplate>> templates_;
};

}  // namespace Tovak::Application::Views::Testing
