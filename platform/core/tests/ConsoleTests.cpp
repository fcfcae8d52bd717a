#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/core/Console.h"

namespace Tovak::Core {
namespace {

TEST(ConsoleTests, CapturesRecordLevelsAndNest) {
    ConsoleCapture outer;
    Console::Log("plain");
    {
        ConsoleCapture inner;
        Console::Warning("careful");
        Console::Exception(std::make_exception_ptr(std::runtime_error("broke")));
        Console::Exception(std::make_exception_ptr(42));
        EXPECT_EQ(inner.Count(ConsoleLevel::Exception), 2u);
        EXPECT_TRUE(inner.Contains(ConsoleLevel::Exception, "broke"));
        EXPECT_TRUE(inner.Contains(ConsoleLevel::Exception, "unknown exception"));
        EXPECT_TRUE(inner.Contains(ConsoleLevel::Warning, "careful"));
        EXPECT_FALSE(inner.Contains("plain"));
    }
    Console::Error("after");
    ASSERT_EQ(outer.Lines().size(), 2u);
    EXPECT_EQ(outer.Lines()[0].level, ConsoleLevel::Log);
    EXPECT_EQ(outer.Lines()[1].text, "after");
    outer.Clear();
    EXPECT_TRUE(outer.Lines().empty());
}

TEST(ConsoleTests, ACaptureEndingOutOfTurnIsUnlinked) {
    auto outer = std::make_unique<ConsoleCapture>();
    ConsoleCapture inner;
    outer.reset();
    Console::Log("still captured");
    EXPECT_TRUE(inner.Contains("still captured"));
}

}  // namespace
}  // namespace Tovak::Core
