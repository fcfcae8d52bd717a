/*
 * Checks that a default argument evaluated at the call site names the calling function, with its
 * class in front when a class tag is passed. The helpers below return that name from free
 * functions, members, a lambda, a template and a wrapper, and the first test compares them all
 * with the expected text.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/CallerName.h"

namespace Tovak::Core {
namespace {

// Takes its caller's name as a default argument, as log and time-out functions do.
std::string NameOfCaller(CallerName caller = CallerName::Here()) {
    return caller.Text();
}

// Passes its own caller on, so that a wrapper names the code above it and not itself.
std::string ForwardingWrapper(CallerName caller = CallerName::Here()) {
    return NameOfCaller(caller);
}

// Outside a class the same word CallerClass finds a tag at namespace scope, and the expected name
// has no prefix.
std::string FreeFunctionWithTag() {
    return NameOfCaller(CallerClass);
}

std::string FreeFunctionWithoutTag() {
    return NameOfCaller();
}

class LobbyService {
public:
    // Hides the namespace-scope tag inside the members, so passing CallerClass there gives
    // "LobbyService." in front.
    static constexpr ClassTag CallerClass{"LobbyService"};

    LobbyService() : constructedBy_(NameOfCaller(CallerClass)) {}

    std::string Dispose() { return NameOfCaller(CallerClass); }
    std::string DisposeWithoutTag() { return NameOfCaller(); }
    std::string DisposeInLambda() {
        // The calling function here is the closure's own, hence the expected
        // "LobbyService.operator()".
        return [] { return NameOfCaller(CallerClass); }();
    }
    // The tag becomes a CallerName at this call, so this method is recorded before the wrapper
    // runs.
    std::string DisposeThroughWrapper() { return ForwardingWrapper(CallerClass); }
    template <typename T>
    std::string Generic() {
        return NameOfCaller(CallerClass);
    }
    std::string DefinedOutOfLine();

    std::string constructedBy_;
};

std::string LobbyService::DefinedOutOfLine() {
    return NameOfCaller(CallerClass);
}

// A derived class that declares its own tag is named for itself.
class MockLobbyService : public LobbyService {
public:
    // Hides the inherited tag; without it BackToLobby would be reported under LobbyService.
    static constexpr ClassTag CallerClass{"MockLobbyService"};

    std::string BackToLobby() { return NameOfCaller(CallerClass); }
};

TEST(CallerNameTests, NamesTheCallingFunctionAndItsClass) {
    LobbyService service;
    MockLobbyService mock;
    const std::pair<std::string, std::string> cases[] = {
        {service.Dispose(), "LobbyService.Dispose"},
        {service.DefinedOutOfLine(), "LobbyService.DefinedOutOfLine"},
        {service.DisposeThroughWrapper(), "LobbyService.DisposeThroughWrapper"},
        {service.Generic<int>(), "LobbyService.Generic"},
        {service.constructedBy_, "LobbyService.LobbyService"},
        {service.DisposeInLambda(), "LobbyService.operator()"},
        {service.DisposeWithoutTag(), "DisposeWithoutTag"},
        {mock.BackToLobby(), "MockLobbyService.BackToLobby"},
        {FreeFunctionWithTag(), "FreeFunctionWithTag"},
        {FreeFunctionWithoutTag(), "FreeFunctionWithoutTag"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(CallerNameTests, KeepsTheNameOfAnOperator) {
    // The '<' of "operator<" belongs to the name, while "Spawn<Item>" loses its template
    // arguments. The static_asserts make a mistake in either a build error.
    constexpr CallerName caller(ClassTag("Vector"), "operator<");
    static_assert(caller.Function() == "operator<");
    static_assert(CallerName(ClassTag("Pool"), "Spawn<Item>").Function() == "Spawn");
    EXPECT_EQ(caller.Text(), "Vector.operator<");
}

}  // namespace
}  // namespace Tovak::Core
