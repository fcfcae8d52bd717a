/*
 * Answers the operations that need the Facebook SDK with streams that fail with a
 * NotSupportedException naming the operation. The failure travels through the stream, so a caller
 * meets it in its error handler.
 */
#include "mocks/MockFacebookService.h"

#include "mocks/NotSupportedException.h"

namespace Tovak::Mock {

namespace {

// Serves the operations whose stream carries a unit; those with another value type build their own
// failing stream.
Rx::Observable<Rx::Unit> NotSupported(const char* operation) {
    return Rx::Observable<>::Throw(NotSupportedException(operation));
}

}  // namespace

Rx::Observable<Rx::Unit> MockFacebookService::LogInWithReadPermissions() {
    return NotSupported("LogInWithReadPermissions");
}

Rx::Observable<Rx::Unit> MockFacebookService::RefreshCurrentAccessToken() {
    return NotSupported("RefreshCurrentAccessToken");
}

Rx::Observable<Rx::Unit> MockFacebookService::UpdateMyProfile() {
    return NotSupported("UpdateMyProfile");
}

Rx::Observable<Rx::Unit> MockFacebookService::CheckPermissions() {
    return NotSupported("CheckPermissions");
}

// The value type is spelled out because the helper above yields unit streams only. The path is
// ignored.
Rx::Observable<std::shared_ptr<Engine::Texture>> MockFacebookService::LoadImage(std::string) {
    return Rx::Observable<>::Throw<std::shared_ptr<Engine::Texture>>(NotSupportedException("LoadImage"));
}

Rx::Observable<std::string> MockFacebookService::GetUserName(std::string) {
    return Rx::Observable<>::Throw<std::string>(NotSupportedException("GetUserName"));
}

}  // namespace Tovak::Mock
