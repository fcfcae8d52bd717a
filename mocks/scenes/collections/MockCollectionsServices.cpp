/*
 * Stands in for the collections, the eggs and the cell transform requests with three kinds of
 * answer. Collection fetches return streams that stay silent, notifications are logged and
 * dropped, and calls a scene is not expected to make throw through Refuse. No state is kept
 * between calls, so their order does not matter.
 */
#include "mocks/scenes/collections/MockCollectionsServices.h"

#include <stdexcept>
#include <string>

#include "framework/logging/Log.h"
#include "protocol/api/Egg.pb.h"
#include "protocol/api/EggFeatureConfig.pb.h"
#include "protocol/common/Collection.pb.h"
#include "protocol/common/Round.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Mock {
namespace {

using Framework::Log;

// Being noreturn, it lets members with a return type end in this call without a return statement.
// The message names the member, for example "MockEggService::OpenEgg is not implemented".
[[noreturn]] void Refuse(const char* owner, const char* member) {
    throw std::logic_error(std::string(owner) + "::" + member + " is not implemented");
}

}  // namespace

// The collections.

Rx::Observable<MockCollectionsService::PrizeItems> MockCollectionsService::FetchCollectionPrizeItems() {
    // Never neither emits, completes nor fails, so a subscriber stays in its waiting state until
    // it unsubscribes.
    return Rx::Observable<>::Never<PrizeItems>();
}

// The same rarity for any item id, known or not.
Api::CollectionItemRarity MockCollectionsService::GetCollectionPrizeRarity(const std::string&) const {
    return Api::rarity_plain;
}

Rx::Observable<std::vector<Application::CollectionEntry>> MockCollectionsService::FetchCollections(int) {
    // The argument plays no part: the stream stays silent for any value.
    return Rx::Observable<>::Never<std::vector<Application::CollectionEntry>>();
}

Rx::Observable<std::shared_ptr<const Api::Collection>> MockCollectionsService::GetCollectionById(
    const std::string&) {
    // An unknown id is not reported as an error or a null collection; the subscriber just gets no
    // answer.
    return Rx::Observable<>::Never<std::shared_ptr<const Api::Collection>>();
}

void MockCollectionsService::AddSeenStateForItemId(const std::string&, Api::CollectionItemRarity) {
    Log::WhoCalledMe(CallerClass);
}

void MockCollectionsService::AddCollectedCountForItemId(const std::string&, Api::CollectionItemRarity, bool) {
    Log::WhoCalledMe(CallerClass);
}

void MockCollectionsService::RemoveCollectionSet(const std::string&, Api::CollectionItemRarity) {
    Log::WhoCalledMe(CallerClass);
}

// The transform is not touched or kept, so the caller may destroy it straight afterwards.
void MockCollectionsService::PrepareForCollectionAnimation(const std::string&, Engine::Transform*) {
    Log::WhoCalledMe(CallerClass);
}

void MockCollectionsService::TryStartTutorial(int) {
    Log::WhoCalledMe(CallerClass);
}

void MockCollectionsService::SetSwipeLock(bool) {
    Log::WhoCalledMe(CallerClass);
}

void MockCollectionsService::StartShowView() {
    Log::WhoCalledMe(CallerClass);
}

void MockCollectionsService::UpdateCards(bool) {
    Log::WhoCalledMe(CallerClass);
}

void MockCollectionsService::BallCalled(const Prizes&) {
    Log::WhoCalledMe(CallerClass);
}

// Unlike the fetches above, this throws at the call itself, before there is a stream to subscribe
// to; an error handler on the stream would not see it.
Rx::Observable<std::shared_ptr<const Application::CollectionSpriteCollectionItemData>>
MockCollectionsService::LoadCollectionData(const std::string&, bool) {
    Refuse("MockCollectionsService", "LoadCollectionData");
}

// The eggs.

Rx::Observable<Rx::Unit> MockEggService::UpdateStatus() {
    // The egg members below fail in the same way, at the call and not through the returned stream.
    Refuse("MockEggService", "UpdateStatus");
}

Rx::Observable<Rx::Unit> MockEggService::ShowPendingEggs() {
    Refuse("MockEggService", "ShowPendingEggs");
}

Rx::Observable<std::shared_ptr<const Api::Egg>> MockEggService::InstantOpenEgg(const std::string&) {
    Refuse("MockEggService", "InstantOpenEgg");
}

Rx::Observable<std::shared_ptr<const Api::Egg>> MockEggService::StartIncubating(const std::string&) {
    Refuse("MockEggService", "StartIncubating");
}

Rx::Observable<Rx::Unit> MockEggService::OpenEgg(const std::string&) {
    Refuse("MockEggService", "OpenEgg");
}

Rx::Observable<Rx::Unit> MockEggService::DismissEgg(const std::string&) {
    Refuse("MockEggService", "DismissEgg");
}

// There is no neutral price to return, so this throws too and no made-up number reaches the
// caller.
int MockEggService::GetSpeedUpPrice(const Api::Egg&) const {
    Refuse("MockEggService", "GetSpeedUpPrice");
}

// Throws although it returns nothing, where the void members of the collections service merely
// log.
void MockEggService::ShowTopHudIcon(bool) {
    Refuse("MockEggService", "ShowTopHudIcon");
}

// The cell transforms.

void MockCellTransformRequester::AddMethod(CellLookup, Core::LivenessToken) {
    // The lookup is not stored, so it will not be called from here later, and the liveness token
    // is dropped on return.
    Log::WhoCalledMe(CallerClass);
}

// The list is neither read nor kept.
void MockCellTransformRequester::AddCards(const CardList&) {
    Log::WhoCalledMe(CallerClass);
}

}  // namespace Tovak::Mock
