#pragma once

#include <string>

#include "platform/di/TypeId.h"

namespace Tovak::Framework::PopUpTypeNames {

// The class's name qualified by its namespace, written with "." ("Tovak.Framework.GenericPopUpView").
std::string Dotted(std::string name);
// The name without its namespace ("GenericPopUpView").
std::string Unqualified(const std::string& name);

template <class T>
std::string Qualified() {
    return Dotted(Di::TypeName<T>());
}

template <class T>
std::string Short() {
    return Unqualified(Di::TypeName<T>());
}

}  // namespace Tovak::Framework::PopUpTypeNames
