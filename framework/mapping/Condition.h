/*
 * Names the four comparisons a condition entry can make and defines the error for a value outside
 * them.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "framework/utils/EnumNames.h"

namespace Tovak::Framework {

// A number cast to this type, such as 4, matches no case in AConditionEntry::IsWork, which then
// throws the exception below.
enum class Condition { Greater = 0, Less = 1, Equals = 2, NotEqual = 3 };

template <>
struct EnumNameTable<Condition> {
    static constexpr std::pair<Condition, std::string_view> Entries[] = {{Condition::Greater, "Greater"},
                                                                         {Condition::Less, "Less"},
                                                                         {Condition::Equals, "Equals"},
                                                                         {Condition::NotEqual, "NotEqual"}};
};

// A condition value outside the four.
class NotImplementedConditionException : public std::logic_error {
public:
    explicit NotImplementedConditionException(Condition condition)
        : std::logic_error("Not implemented condition type: " + EnumValueName(condition)) {}
};

}  // namespace Tovak::Framework
