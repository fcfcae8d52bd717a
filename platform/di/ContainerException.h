#pragma once

#include <stdexcept>
#include <string>

namespace Tovak::Di {

// A composition error: a binding used wrongly, a context used after it ended, a pool that may not grow.
class ContainerException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Nothing answers a required dependency; the message names the contract, the context searched and
// what was being built.
class MissingBindingException : public ContainerException {
public:
    using ContainerException::ContainerException;
};

// A class needs itself, directly or through others; the message names the chain.
class CycleException : public ContainerException {
public:
    using ContainerException::ContainerException;
};

}  // namespace Tovak::Di
