#pragma once

#include <string>

namespace Tovak::Application {

// One item of the store's catalogue.
class IStoreItem {
public:
    virtual ~IStoreItem() = default;

    // The product id ("com.tovak.changename").
    virtual const std::string& Id() const = 0;
    virtual bool HasUnlockable() const = 0;
    // The offer's price in the store's currency.
    virtual float Price() const = 0;
};

}  // namespace Tovak::Application
