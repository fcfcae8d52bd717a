/*
 * Checks that an owner disposes what its token was given, in the order given and only once, and
 * that a token whose owner is dead or absent disposes at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/IDisposable.h"
#include "platform/core/Liveness.h"

namespace Tovak::Core {
namespace {

// Appends its name to a log that the test owns, so the log shows both whether Dispose ran and in
// which order. The log is held by reference and must outlive the object.
class Logged final : public IDisposable {
public:
    Logged(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void Dispose() override { log_.push_back(name_); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

TEST(LivenessTests, WhatIsGivenToAnOwnerIsDisposedWhenItDiesInOrderOrAtOnceWhenDead) {
    std::vector<std::string> log;
    auto owner = std::make_unique<Liveness>();
    const LivenessToken token = owner->Token();
    token.DisposeOnDeath(std::make_shared<Logged>(log, "first"));
    token.DisposeOnDeath(std::make_shared<Logged>(log, "second"));
    EXPECT_TRUE(log.empty());
    owner->Kill();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    owner.reset();  // a second death disposes nothing again
    EXPECT_EQ(log.size(), 2u);

    // The token outlives its owner here, so nothing is left to wait for.
    token.DisposeOnDeath(std::make_shared<Logged>(log, "after death"));
    LivenessToken().DisposeOnDeath(std::make_shared<Logged>(log, "no owner"));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "after death", "no owner"}));
}

}  // namespace
}  // namespace Tovak::Core
