#pragma once

#include <string>
#include <string_view>

// The name of the function that called a function, with the class that holds it: "LobbyService.Dispose".
// Log lines and time-out messages use it to say where they come from.
//
// A class names itself once, with a tag of its own (a derived class declares its own tag too, or its
// functions read as the base's):
//
//     class LobbyService {
//     public:
//         static constexpr Core::ClassTag CallerClass{"LobbyService"};
//         void Dispose();
//     };
//
// A function that wants its caller's name takes a CallerName, with a default for callers that pass
// nothing:
//
//     void WhoCalledMe(Core::CallerName caller = Core::CallerName::Here());
//
// and a caller passes its tag, from which the function name follows by itself:
//
//     void LobbyService::Dispose() {
//         Log::WhoCalledMe(CallerClass);   // "LobbyService.Dispose"
//     }
//
// Inside a class with a tag, `CallerClass` finds the class's own; anywhere else in the project it finds
// the empty tag below, and the text is the function name alone ("Main"). The function comes from
// __builtin_FUNCTION(), evaluated where the default argument is used, that is in the caller; GCC and
// clang give its simple name, "operator()" inside a lambda, "LobbyService" and "~LobbyService" in a
// constructor and a destructor. Template arguments are left out, which GCC writes and clang does not.
namespace Tovak::Core {

// A class's simple name, from a string literal.
class ClassTag {
public:
    constexpr ClassTag() = default;
    constexpr explicit ClassTag(const char* name) : name_(name) {}

    constexpr std::string_view Name() const { return name_; }

private:
    std::string_view name_;
};

class CallerName {
public:
    // The calling function, with the class that the tag names. Implicit, so that a caller passes only
    // its tag where a CallerName is taken.
    constexpr CallerName(ClassTag caller, const char* function = __builtin_FUNCTION())
        : class_(caller.Name()), function_(WithoutTemplateArguments(function)) {}

    // The calling function without a class, for a default argument.
    static constexpr CallerName Here(const char* function = __builtin_FUNCTION()) {
        return CallerName(ClassTag(), function);
    }

    constexpr std::string_view ClassName() const { return class_; }
    constexpr std::string_view Function() const { return function_; }

    // "Class.Function", or the function alone when there is no class.
    std::string Text() const;

    friend constexpr bool operator==(const CallerName&, const CallerName&) = default;

private:
    static constexpr std::string_view WithoutTemplateArguments(std::string_view function) {
        if (function.starts_with("operator")) {
            return function;
        }
        return function.substr(0, function.find('<'));
    }

    std::string_view class_;
    std::string_view function_;
};

}  // namespace Tovak::Core

namespace Tovak {

// The tag of code outside any class with a tag of its own: free functions, and classes that name none.
inline constexpr Core::ClassTag CallerClass{};

}  // namespace Tovak
