#include "mocks/scenes/economy/MockXsollaService.h"

#include "mocks/NotSupportedException.h"

namespace Tovak::Mock {

Rx::Observable<Rx::Unit> MockXsollaService::GenerateToken(const std::string&, const std::string&) {
    throw NotSupportedException("MockXsollaService.GenerateToken");
}

void MockXsollaService::LoadConfig() {
    throw NotSupportedException("MockXsollaService.LoadConfig");
}

void MockXsollaService::OpenWebShop() {
    throw NotSupportedException("MockXsollaService.OpenWebShop");
}

void MockXsollaService::OpenWebDirectPurchase(const std::string&) {
    throw NotSupportedException("MockXsollaService.OpenWebDirectPurchase");
}

}  // namespace Tovak::Mock
