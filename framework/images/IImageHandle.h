#pragma once

#include <memory>
#include <string>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Engine {
class Sprite;
class Texture;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// One shared image by URI text, counted: every request adds a reference and its holder releases it once.
class IImageHandle {
public:
    virtual ~IImageHandle() = default;
    virtual const std::string& Uri() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool IgnoreCache() const = 0;
    virtual void SetIgnoreCache(bool ignoreCache) = 0;
    // None, with an error line, while not loaded.
    virtual std::shared_ptr<Engine::Sprite> Sprite() = 0;
    virtual std::shared_ptr<Engine::Texture> Texture() const = 0;
    // Emits once when the load has ended, with or without an image; at once when loaded already.
    virtual Rx::Observable<Rx::Unit> Load() = 0;
    virtual void Release() = 0;
};

}  // namespace Tovak::Framework
