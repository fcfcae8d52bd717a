#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <typeinfo>

namespace Tovak::Di {

// A type known at run time, with a readable name for error messages.
class TypeId {
public:
    TypeId() = default;

    template <class T>
    static TypeId Of() {
        return TypeId(&typeid(T));
    }

    bool IsNone() const { return info_ == nullptr; }
    // The name as written in code ("Tovak::Di::Container"); "none" for the empty id.
    std::string Name() const;
    std::size_t Hash() const { return info_ == nullptr ? 0 : info_->hash_code(); }

    friend bool operator==(TypeId a, TypeId b) {
        return a.info_ == b.info_ || (a.info_ != nullptr && b.info_ != nullptr && *a.info_ == *b.info_);
    }

private:
    explicit TypeId(const std::type_info* info) : info_(info) {}

    const std::type_info* info_ = nullptr;
};

template <class T>
TypeId TypeOf() {
    return TypeId::Of<T>();
}

template <class T>
std::string TypeName() {
    return TypeId::Of<T>().Name();
}

}  // namespace Tovak::Di

template <>
struct std::hash<Tovak::Di::TypeId> {
    std::size_t operator()(Tovak::Di::TypeId type) const noexcept { return type.Hash(); }
};
