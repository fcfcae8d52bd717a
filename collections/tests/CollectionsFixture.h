/*
 * Runs the real collections service and image service against a fake API, storage and cell
 * requester on a test-driven loop. A test sets api->answer, calls FetchConfig() to run the loop
 * until the fetch ends, and then reads the service, the images, the recorded requests or the log.
 * The message builders here make small collections whose ids follow a fixed pattern. The images
 * are initialized before the service that uses them and disposed after it.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "collections/CollectionsService.h"
#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "framework/assets/DefaultAssetCollections.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/images/ImageService.h"
#include "framework/logging/Log.h"
#include "net/ICollectionApiService.h"
#include "net/tests/NetTestSupport.h"
#include "platform/core/TestDriver.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/rx/Subject.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/api/CollectionResponse.pb.h"

namespace Tovak::Application::Testing {

// Answers each collections request from `answer` at once (a throw fails the request) and records it as
// "key|id".
class FakeCollectionApiService final : public Net::ICollectionApiService {
public:
    using Answer = std::function<Api::CollectionResponse(const std::string& lastKey, const std::string& id)>;

    // The event is a public field of the fake, so a test can raise it itself.
    Core::Event<>& OnAPIAuthorized() override { return authorized; }
    Net::ApiReply<Api::CollectionResponse> RequestCollectionsInfo(const std::string& lastKey,
                                                                  const std::string& collectionId) override {
        // Recorded before anything is answered, so held and failed requests are in the list too. A
        // request for the forest with no last key reads "|forest".
        requests.push_back(lastKey + "|" + collectionId);
        // Requests for a page, which carry no id, are answered at once even while the others are
        // held.
        if (holdByIdAnswers && !collectionId.empty()) {
            // Deferred until someone subscribes, so a request nobody listens to is recorded but
            // never queued.
            return Rx::Observable<>::Defer([this, lastKey, collectionId] {
                Rx::Subject<std::shared_ptr<Api::CollectionResponse>> reply;
                // The answer function is copied when the request is queued. Setting a new answer
                // afterwards affects later requests and not those already held.
                held.push_back([reply, answer = answer, lastKey, collectionId] {
                    reply.EmitAndComplete(
                        std::make_shared<Api::CollectionResponse>(answer(lastKey, collectionId)));
                });
                return Rx::Observable<std::shared_ptr<Api::CollectionResponse>>(reply);
            });
        }
        try {
            return Rx::Observable<>::Return(
                std::make_shared<Api::CollectionResponse>(answer(lastKey, collectionId)));
        } catch (...) {
            // The exception becomes a failed reply and does not escape from the call, so the
            // service meets it as it would a network error.
            return Rx::Observable<>::Throw<std::shared_ptr<Api::CollectionResponse>>(
                std::current_exception());
        }
    }

    // Until a test sets an answer, each request answered at once fails as if there were no
    // connection.
    Answer answer = [](const std::string&, const std::string&) -> Api::CollectionResponse {
        throw std::runtime_error("offline");
    };
    // With holdByIdAnswers, a request by id is answered when ReleaseHeld is called, in the order asked.
    bool holdByIdAnswers = false;
    void ReleaseHeld() {
        // The list is emptied before the replies go out. A reply may lead to a new held request,
        // which then waits for the next call and does not change the list being walked.
        for (const std::function<void()>& release : std::exchange(held, {})) {
            release();
        }
    }
    std::vector<std::function<void()>> held;
    std::vector<std::string> requests;
    Core::Event<> authorized;
};

// An item with one entry per rarity given (seen and collected 0).
inline Api::CollectionItem Item(const std::string& id,
                                std::vector<Api::CollectionItemRarity> rarities = {Api::rarity_plain,
                                                                                   Api::rarity_silver},
                                bool excluded = false) {
    // The id also serves as the name.
    Api::CollectionItem item;
    item.set_collection_item_id(id);
    item.set_name(id);
    item.set_set_completion_excluded(excluded);
    for (Api::CollectionItemRarity rarity : rarities) {
        item.add_item_rarities()->set_rarity(rarity);
    }
    return item;
}

// A collection "<id>" of the items "<id>-1" .. "<id>-n", with a set entry for plain and silver.
inline Api::Collection MakeCollection(const std::string& id, int items = 2) {
    Api::Collection collection;
    collection.set_collection_id(id);
    collection.set_name(id);
    // Counting starts at 1, so "forest" with two items gives forest-1 and forest-2. With 0 items
    // the loop does not run and the caller adds its own.
    for (int i = 1; i <= items; ++i) {
        *collection.add_items() = Item(id + "-" + std::to_string(i));
    }
    collection.add_collection_data()->set_rarity(Api::rarity_plain);
    collection.add_collection_data()->set_rarity(Api::rarity_silver);
    return collection;
}

class CollectionsFixture : public ::testing::Test {
protected:
    // By now the members are built and the default image collections are already in the catalogue,
    // as the images member put them there while it was constructed.
    CollectionsFixture() {
        assets.AddCatalog(catalog);
        images->Initialize();
        // The requester and the fixture share this list, so a test reads the calls from the
        // fixture.
        requester->calls = calls;
        service->Initialize();
    }
    // Takes things down in the reverse of their start, with the log scope last so that messages
    // from disposal still have somewhere to go.
    ~CollectionsFixture() override {
        service->Dispose();
        images->Dispose();
        logScope.reset();
    }

    // The first answer: every id, enabled at level 5, the given collections as its page.
    static Api::CollectionResponse Config(const std::vector<std::string>& ids,
                                          const std::vector<std::string>& page, const std::string& nextKey) {
        // The ids and the page are separate: an id can be listed while its collection is left off
        // the page, which makes the test depend on the request by id.
        Api::CollectionResponse response;
        response.mutable_collections_config()->set_enabled(true);
        response.mutable_collections_config()->set_unlock_level(5);
        for (const std::string& id : ids) {
            response.add_all_collection_ids(id);
        }
        for (const std::string& id : page) {
            *response.mutable_collections_config()->add_collections() = MakeCollection(id);
        }
        response.set_last_evaluated_key(nextKey);
        return response;
    }

    // Checks only that the fetch has ended, not that it brought anything, so it also serves tests
    // in which the fetch fails. It must run inside the fixture's own loop, which nothing else
    // drives.
    void FetchConfig() {
        Rx::Testing::Recorder<Rx::Unit> fetch;
        fetch.Watch(service->FetchConfig());
        ASSERT_TRUE(driver.RunUntil([&] { return fetch.Ended(); }));
    }

    // Looks for the text anywhere within a line, so a test can leave out the parts that vary.
    bool Logged(const std::string& text) const {
        for (const std::string& line : log->Texts()) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    Core::TestDriver driver;
    // Keeps the tests' subscriptions for the life of the fixture.
    std::vector<Core::EventConnection> connections;
    // Must stay above log: the initializer of log fills this optional, which therefore has to be
    // constructed first.
    std::optional<Framework::LogScope> logScope;
    std::shared_ptr<Logging::MemoryAppender> log = Net::Testing::CaptureLog(logScope, driver.Clock());
    std::shared_ptr<Engine::AssetTypeRegistry> types = std::make_shared<Engine::AssetTypeRegistry>();
    Engine::AssetSystem assets{driver.Loop(), types};
    std::shared_ptr<Engine::AssetCatalog> catalog = std::make_shared<Engine::AssetCatalog>();
    // Declared after the catalogue, which its default collections are built into.
    std::shared_ptr<Framework::ImageService> images = std::make_shared<Framework::ImageService>(
        nullptr, nullptr, Framework::DefaultAssetCollections::Build(*catalog),
        Framework::ImageServiceSettings{std::filesystem::temp_directory_path() /
                                        "vandrel-collections-images"});
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<FakeCollectionApiService> api = std::make_shared<FakeCollectionApiService>();
    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<FakeCellTransformRequester> requester = std::make_shared<FakeCellTransformRequester>();
    // Declared last because it takes the API, the storage, the requester and the images.
    std::shared_ptr<CollectionsService> service =
        std::make_shared<CollectionsService>(api, storage, requester, images);
};

}  // namespace Tovak::Application::Testing
