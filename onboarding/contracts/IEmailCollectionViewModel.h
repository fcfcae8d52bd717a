#pragma once

namespace Tovak::Onboarding {

// The e-mail collection.
class IEmailCollectionViewModel {
public:
    virtual ~IEmailCollectionViewModel() = default;
};

}  // namespace Tovak::Onboarding
