/*
 * Answers the image calls that have no offline picture to give, all of them through one helper
 * that throws. The error leaves at the call itself, so a caller of RequestImage gets no stream to
 * hear it from, and the callbacks of the two callback loads are never run.
 */
#include "simulators/room/MockImageService.h"

#include <stdexcept>
#include <string>

namespace Tovak::SlotClient {

namespace {

// Throws std::logic_error naming the call, such as "MockImageService.RequestSprite is not
// implemented". Being noreturn, it lets the methods below end without a return value.
[[noreturn]] void NotImplemented(const char* operation) {
    throw std::logic_error(std::string("MockImageService.") + operation + " is not implemented");
}

}  // namespace

Rx::Disposable MockImageService::RequestTexture2D(
    const std::string& /*uri*/, std::function<void(std::shared_ptr<Engine::Texture>)> /*callback*/) {
    NotImplemented("RequestTexture2D");
}

Rx::Disposable MockImageService::RequestSprite(
    const std::string& /*uri*/, std::function<void(std::shared_ptr<Engine::Sprite>)> /*callback*/) {
    NotImplemented("RequestSprite");
}

Rx::Observable<std::shared_ptr<Engine::Sprite>> MockImageService::RequestImage(const std::string& /*uri*/,
                                                                               bool /*ignoreCache*/) {
    NotImplemented("RequestImage");
}

std::shared_ptr<Engine::Sprite> MockImageService::GetChatNameplate(Api::ItemId /*nameplate*/) const {
    NotImplemented("GetChatNameplate");
}

Engine::Color MockImageService::GetChatNameplateColor(Api::ItemId /*nameplate*/) const {
    NotImplemented("GetChatNameplateColor");
}

std::shared_ptr<Engine::Sprite> MockImageService::GetItemIcon(Api::ItemId /*item*/) const {
    NotImplemented("GetItemIcon");
}

}  // namespace Tovak::SlotClient
