#include "mocks/scenes/moments/MockMomentsServices.h"

#include <stdexcept>

#include "framework/Config.h"
#include "framework/logging/Log.h"

namespace Tovak::Mock {
namespace {

// Being [[noreturn]], it lets the callers that promise a value end without a return statement. The
// member's name goes into the message, as in "MockMomentsService::GetSet is not implemented".
[[noreturn]] void Refuse(const char* member) {
    throw std::logic_error(std::string("MockMomentsService::") + member + " is not implemented");
}

}  // namespace

void MockMomentsService::Initialize() {
    AService::Initialize();
    // Read once; a later change in Config does not reach the property.
    momentsEnabled_.SetValue(Framework::Config::MomentsEnabled());
    for (const Rx::Disposable& property :
         {hasUnseenCards_.AsDisposable(), momentsEnabled_.AsDisposable(), showTimer_.AsDisposable(),
          albumEndTime_.AsDisposable(), levelRequired_.AsDisposable()}) {
        DisposeWithService->Add(property);
    }
}

Api::MomentsSet* MockMomentsService::GetSet(const std::string&) const {
    Refuse("GetSet");
}

Api::MomentsCard* MockMomentsService::GetCard(const std::string&, const std::string&) const {
    Refuse("GetCard");
}

// The exception leaves the call itself, before there is a stream to subscribe to, so an error
// handler on the stream would not see it. The other methods here that return an observable through
// Refuse behave the same way.
Rx::Observable<Rx::Unit> MockMomentsService::FetchAlbumData() {
    Refuse("FetchAlbumData");
}

Rx::Observable<Rx::Unit> MockMomentsService::FetchIfEmptyAlbumData() {
    Refuse("FetchIfEmptyAlbumData");
}

void MockMomentsService::CollectCard(const std::string&, const std::string&) {
    Refuse("CollectCard");
}

std::shared_ptr<Application::MomentsAlbum> MockMomentsService::GetAlbum(const std::string&) const {
    Refuse("GetAlbum");
}

void MockMomentsService::SetDisplayed(const std::string&) {
    Refuse("SetDisplayed");
}

Rx::Observable<std::shared_ptr<Api::MomentsCardsHistoryResponse>> MockMomentsService::GetHistory(
    const std::string&) {
    Refuse("GetHistory");
}

Rx::Observable<std::shared_ptr<Api::MomentsAlbumsResponse>> MockMomentsService::GetAlbumsHistory() {
    Refuse("GetAlbumsHistory");
}

Rx::Observable<std::shared_ptr<Api::MomentsAlbumResponse>> MockMomentsService::GetPastAlbum(
    const std::string&) {
    Refuse("GetPastAlbum");
}

void MockMomentsAlbumLoader::Open(const std::string&) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockMomentsAlbumLoader::OpenPastAlbum(const std::string&) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockMomentsAlbumLoader::Close() {
    Framework::Log::WhoCalledMe(CallerClass);
}

Rx::Observable<Rx::Unit> MockMomentsAlbumLoader::LoadAlbumTitle(const std::string&) {
    Framework::Log::WhoCalledMe(CallerClass);
    // Gives its one value at once, so a caller waiting for the title goes on without one.
    return Rx::Observable<>::ReturnUnit();
}

void MockMomentsShadowModeService::LogIntroPackShow() {
    Framework::Log::WhoCalledMe(CallerClass);
}

// None of the arguments is read, so a null purchase reward makes no difference.
void MockMomentsShadowModeService::LogShadowPackShownAndOpened(const Api::PackReward&,
                                                               const Api::MomentsPackPurchaseRewardData*,
                                                               bool) {
    Framework::Log::WhoCalledMe(CallerClass);
}

}  // namespace Tovak::Mock
