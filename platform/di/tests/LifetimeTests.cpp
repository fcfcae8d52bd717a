/*
 * Checks when services are initialised, ticked and disposed. Recorded services write each step to
 * a journal, and a test driver advances the frames, so the expected order is a plain list of
 * lines. The tests cover execution order and its reverse at the end, ticking across a parent and a
 * child context, a context that ends during its own tick, and steps that throw. In the last case
 * the errors must reach the console without stopping the other services.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/TestDriver.h"
#include "platform/di/Context.h"
#include "platform/di/testing/Fakes.h"

namespace Tovak::Di {
namespace {

using Core::ConsoleCapture;
using Core::ConsoleLevel;
using Core::TestDriver;
using Testing::Journal;
using Testing::Recorded;
using Testing::RecordedTicking;

using IA = Testing::Contract<"IA">;
using IB = Testing::Contract<"IB">;
using IC = Testing::Contract<"IC">;
using ILazy = Testing::Contract<"ILazy">;

using A = Recorded<"A", IA>;
using B = Recorded<"B", IB>;
using C = Recorded<"C", IC>;

// Has no lifetime interface, so starting the context does not make it. Its binding sits between A
// and B, yet no "make Lazy" line is expected.
class Lazy : public ILazy {
public:
    using Interfaces = Di::Interfaces<ILazy>;
    using Dependencies = Di::Dependencies<Journal>;
    explicit Lazy(std::shared_ptr<Journal> journal) { journal->Add("make Lazy"); }
};

// The execution orders given to A, B and C, and the order of initialisation they should lead to.
struct OrderCase {
    int a;
    int b;
    int c;
    std::vector<std::string> initialised;
};

TEST(LifetimeTests, InitialiseInBindingOrderUnlessOrderedAndDisposeInReverseOnce) {
    // Lower orders come first and equal ones keep the binding order. In the last case B has -1, A
    // has 0 and C has 5, which gives B, A, C.
    const std::vector<OrderCase> cases = {
        {0, 0, 0, {"A", "B", "C"}},
        {100, 0, 0, {"B", "C", "A"}},
        {0, -1, 5, {"B", "A", "C"}},
    };
    for (const OrderCase& test : cases) {
        SCOPED_TRACE(::testing::PrintToString(test.initialised));
        auto journal = std::make_shared<Journal>();
        auto scene = Context::CreateRoot("Scene");
        scene->Container().Bind<Journal>().FromInstance(journal);
        scene->Container().BindInterfacesTo<A>().AsSingle().WithExecutionOrder(test.a);
        scene->Container().BindInterfacesTo<Lazy>().AsSingle();
        scene->Container().BindInterfacesTo<B>().AsSingle().WithExecutionOrder(test.b);
        scene->Container().BindInterfacesTo<C>().AsSingle().WithExecutionOrder(test.c);
        scene->Start();

        // Construction follows the bindings whatever the execution order says, so this part is the
        // same in each case.
        std::vector<std::string> expected = {"make A", "make B", "make C"};
        for (const std::string& name : test.initialised) {
            expected.push_back("init " + name);
        }
        EXPECT_EQ(journal->Take(), expected);

        scene->Dispose();
        // Disposing again, and then dropping the context, must add no second set of "dispose"
        // lines.
        scene->Dispose();
        scene.reset();
        expected.clear();
        // Disposal mirrors initialisation, not construction: for B, C, A it runs A, C, B.
        for (auto name = test.initialised.rbegin(); name != test.initialised.rend(); ++name) {
            expected.push_back("dispose " + *name);
        }
        EXPECT_EQ(journal->Take(), expected);
    }
}

using ITicking = Testing::Contract<"ITicking">;

using Ticking1 = RecordedTicking<"T1", ITicking>;
using Ticking2 = RecordedTicking<"T2", ITicking>;
using Ticking3 = RecordedTicking<"T3", ITicking>;

// Empties the journal and returns the names that ticked, dropping all other lines such as "make"
// and "init".
std::vector<std::string> Ticks(Journal& journal) {
    std::vector<std::string> ticks;
    for (std::string& line : journal.Take()) {
        // Searching backwards from position 0 matches only at the start of the line. The prefix
        // has five characters, so "tick T2" becomes "T2".
        if (line.rfind("tick ", 0) == 0) {
            ticks.push_back(line.substr(5));
        }
    }
    return ticks;
}

TEST(LifetimeTests, TickablesTickEveryFrameUntilTheirContextEnds) {
    TestDriver driver;
    auto journal = std::make_shared<Journal>();
    auto project = Context::CreateRoot("Project");
    project->Container().Bind<Journal>().FromInstance(journal);
    project->Container().BindInterfacesTo<Ticking1>().AsSingle();
    project->Container().BindInterfacesTo<Ticking2>().AsSingle().WithExecutionOrder(-1);
    project->Start();
    auto scene = project->CreateChild("Scene");
    scene->Container().BindInterfacesTo<Ticking3>().AsSingle();
    driver.Step();
    // T2 is bound later but has order -1, so it ticks first. T3 is missing because its scene has
    // not started yet.
    EXPECT_EQ(Ticks(*journal), (std::vector<std::string>{"T2", "T1"}));

    scene->Start();
    driver.StepFrames(2);
    // Over two frames the project's services tick before the scene's, in each frame anew.
    EXPECT_EQ(Ticks(*journal), (std::vector<std::string>{"T2", "T1", "T3", "T2", "T1", "T3"}));

    scene->Dispose();
    driver.Step();
    // Ending the child leaves its parent ticking.
    EXPECT_EQ(Ticks(*journal), (std::vector<std::string>{"T2", "T1"}));

    project->Dispose();
    driver.Step();
    EXPECT_TRUE(Ticks(*journal).empty());
}

// Runs a hook when it ticks.
class Hook {
public:
    // Must be set before the first tick, because calling an empty std::function throws.
    std::function<void()> run;
};

// Lists no contracts, yet is still ticked: BindInterfacesTo picks up the lifetime interface
// without it being named.
class Ender : public ITickable {
public:
    using Interfaces = Di::Interfaces<>;
    using Dependencies = Di::Dependencies<Hook>;
    explicit Ender(std::shared_ptr<Hook> hook) : hook_(std::move(hook)) {}
    void Tick() override { hook_->run(); }

private:
    std::shared_ptr<Hook> hook_;
};

TEST(LifetimeTests, AContextEndedByOneOfItsTicksTicksNoFurther) {
    TestDriver driver;
    auto journal = std::make_shared<Journal>();
    auto hook = std::make_shared<Hook>();
    auto scene = Context::CreateRoot("Scene");
    scene->Container().Bind<Journal>().FromInstance(journal);
    scene->Container().Bind<Hook>().FromInstance(hook);
    scene->Container().BindInterfacesTo<Ticking1>().AsSingle();
    scene->Container().BindInterfacesTo<Ender>().AsSingle();
    scene->Container().BindInterfacesTo<Ticking2>().AsSingle();
    scene->Start();
    // Drops the test's hold on the context from within one of its own ticks. It is set after the
    // start, so the first frame is the first to run it.
    hook->run = [&] { scene.reset(); };
    journal->Take();

    driver.Step();
    // T1 ticks before the hook runs. T2, bound after it, must not tick any more, but is still
    // disposed, ahead of T1.
    EXPECT_EQ(journal->Take(), (std::vector<std::string>{"tick T1", "dispose T2", "dispose T1"}));
    driver.Step();
    EXPECT_TRUE(journal->Take().empty());
}

// Throws at each lifetime step. The three messages all begin with "no", which lets the test match
// them with one common ending.
class Faulty : public IInitializable, public ITickable, public IDisposable {
public:
    void Initialize() override { throw std::runtime_error("no init"); }
    void Tick() override { throw std::runtime_error("no tick"); }
    void Dispose() override { throw std::runtime_error("no dispose"); }
};

TEST(LifetimeTests, AFailingStepIsLoggedAndTheOthersStillRun) {
    TestDriver driver;
    ConsoleCapture console;
    auto journal = std::make_shared<Journal>();
    auto scene = Context::CreateRoot("Scene");
    scene->Container().Bind<Journal>().FromInstance(journal);
    // Bound ahead of T1, so T1 is initialised and ticked after a failure and shows that the run
    // goes on. Disposal goes in reverse, so there T1 comes first.
    scene->Container().BindInterfacesTo<Faulty>().AsSingle();
    scene->Container().BindInterfacesTo<Ticking1>().AsSingle();
    scene->Start();
    driver.Step();
    scene->Dispose();

    EXPECT_EQ(journal->Take(), (std::vector<std::string>{"make T1", "init T1", "tick T1", "dispose T1"}));
    // Taken from the type itself, because the logged name includes the namespaces around the
    // class.
    const std::string faulty = TypeName<Faulty>();
    for (const char* step : {"Initialize", "Tick", "Dispose"}) {
        SCOPED_TRACE(step);
        EXPECT_TRUE(console.Contains(ConsoleLevel::Error, std::string(step) + " of " + faulty +
                                                              " in the context \"Scene\" failed: no"));
    }
    // One error for each of the three steps, with a single frame run, and none from T1.
    EXPECT_EQ(console.Count(ConsoleLevel::Error), 3u);
}

}  // namespace
}  // namespace Tovak::Di
