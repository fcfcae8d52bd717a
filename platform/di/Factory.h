#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/di/ContainerException.h"
#include "platform/di/TypeId.h"

namespace Tovak::Di {

namespace Detail {
struct FactoryAccess;
}  // namespace Detail

template <class Signature>
class Factory;

// Makes objects with arguments known only at run time: Create(args...) builds a TResult from the
// arguments first and its injected dependencies after, in the container that holds the factory's
// binding. A class names its factory as a nested type, bound with BindFactory:
//
//   class FlyingTokenVolley {
//   public:
//       class Factory : public Di::Factory<FlyingTokenVolley(ItemId, int)> {};
//       using Dependencies = Di::Dependencies<IImageService>;
//       FlyingTokenVolley(ItemId item, int count, std::shared_ptr<IImageService> images);
//   };
template <class TResult, class... TArgs>
class Factory<TResult(TArgs...)> {
public:
    using Result = TResult;
    using Maker = std::function<std::shared_ptr<TResult>(TArgs...)>;

    std::shared_ptr<TResult> Create(TArgs... args) const {
        if (!make_) {
            throw ContainerException("The factory of " + TypeName<TResult>() +
                                     " was not made by a container");
        }
        return make_(std::forward<TArgs>(args)...);
    }

private:
    friend struct Detail::FactoryAccess;
    Maker make_;
};

}  // namespace Tovak::Di
