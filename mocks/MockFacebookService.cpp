#include "mocks/MockFacebookService.h"

#include "mocks/NotSupportedException.h"

namespace Tovak::Mock {

Rx::Observable<std::shared_ptr<Engine::Texture>> MockFacebookService::LoadImage(std::string) {
    return Rx::Observable<>::Throw<std::shared_ptr<Engine::Texture>>(NotSupportedException("LoadImage"));
}

Rx::Observable<std::string> MockFacebookService::GetUserName(std::string) {
    return Rx::Observable<>::Throw<std::string>(NotSupportedException("GetUserName"));
}

}  // namespace Tovak::Mock
