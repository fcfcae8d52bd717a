/*
 * Checks when services get their dispose list and cancellation token, and what happens to work
 * tied to them once they are disposed. The small services here record what they see or hear, so
 * the tests can compare the order of events. Initialize opens a service's life and Dispose ends
 * it, cancelling the token before it empties the list. The tests call these two directly or let a
 * container do so when its context starts and goes away.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/AMonoService.h"
#include "framework/AService.h"
#include "framework/CommandService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "platform/core/TestDriver.h"
#include "platform/di/Context.h"
#include "platform/rx/Observable.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Try.h"

namespace Tovak::Framework {
namespace {

using Core::TimeSpan;
using ::testing::ElementsAre;

// Ticks every second and waits ten seconds, both tied to its life.
class TickingService final : public ADisposableService {
public:
    explicit TickingService(std::vector<std::string>& log) : log_(log) {}

    void Initialize() override {
        // The base has to run first: it makes the dispose list and the token used below, and
        // before it the list is null.
        ADisposableService::Initialize();
        DisposeWithService->Add(
            Rx::Observable<>::Interval(TimeSpan::FromSeconds(1)).Subscribe([this](std::int64_t) {
                log_.push_back("tick");
            }));
        // Stands in the list to mark the moment at which Dispose empties it.
        DisposeWithService->Add(Rx::Disposable::Create([this] { log_.push_back("subscriptions cut"); }));
        // Not awaited, so Initialize returns at once and the wait goes on by itself until it ends
        // or is cancelled.
        WaitAsync().Forget();
    }

private:
    Tasks::Task<> WaitAsync() {
        // Try hands a cancellation back as an outcome instead of throwing it, so the line after it
        // runs in either case and can log which one happened.
        Tasks::Outcome<> waited =
            co_await Tasks::Try(Tasks::Delay(TimeSpan::FromSeconds(10), CancelWithService()));
        log_.push_back(waited.IsCanceled() ? "delay cancelled" : "delay ended");
    }

    std::vector<std::string>& log_;
};

TEST(ServiceLifetimeTest, DisposeCancelsTheDelayBeforeCuttingSubscriptionsAndNothingFiresLater) {
    Core::TestDriver driver;
    std::vector<std::string> log;
    TickingService service(log);
    service.Initialize();
    driver.RunFor(TimeSpan::FromSeconds(2));
    // The first tick comes after one second, not at once, so two seconds give two.
    ASSERT_THAT(log, ElementsAre("tick", "tick"));

    service.Dispose();
    // Runs past the ten seconds of the delay and many more ticks, so a timer that survived Dispose
    // would add to the log.
    driver.RunFor(TimeSpan::FromSeconds(15));
    EXPECT_THAT(log, ElementsAre("tick", "tick", "delay cancelled", "subscriptions cut"));
}

TEST(ServiceLifetimeTest, CancelWithServiceIsReadableOnlyBetweenInitializeAndDispose) {
    struct Plain final : ADisposableService {};
    Plain service;
    EXPECT_THROW(service.CancelWithService(), std::logic_error);
    // Dispose before Initialize does nothing.
    EXPECT_NO_THROW(service.Dispose());
    EXPECT_EQ(service.DisposeWithService, nullptr);

    service.Initialize();
    // The token is copied out because the service refuses to give it after Dispose, while the copy
    // can still be asked.
    const Tasks::CancellationToken token = service.CancelWithService();
    EXPECT_FALSE(token.IsCancellationRequested());
    service.Dispose();
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(service.CancelWithService(), std::logic_error);
    // A second dispose is harmless, and an entry added afterwards is disposed at once.
    EXPECT_NO_THROW(service.Dispose());
    bool disposed = false;
    // The list itself stays in place after Dispose. Were it null again, as before Initialize, this
    // call would fail.
    service.DisposeWithService->Add(Rx::Disposable::Create([&] { disposed = true; }));
    EXPECT_TRUE(disposed);
}

TEST(ServiceLifetimeTest, AFailingEntryPropagatesOutOfDispose) {
    struct Plain final : ADisposableService {};
    Plain service;
    service.Initialize();
    service.DisposeWithService->Add(
        Rx::Disposable::Create([] { throw std::runtime_error("release failed"); }));
    // The exception of an entry reaches the caller, so code that disposes several services must
    // expect Dispose to throw.
    EXPECT_THROW(service.Dispose(), std::runtime_error);
}

// Sees its injected pop-ups and a usable dispose list inside its own Initialize.
class ReportingService final : public AService {
public:
    void Initialize() override {
        AService::Initialize();
        // Noted inside Initialize, since a check made after the context has started could not tell
        // whether the values were there in time.
        hadPopUps = GenericPopUpViewModel != nullptr;
        hadList = DisposeWithService != nullptr;
    }
    bool hadPopUps = false;
    bool hadList = false;
};

class AudioLikeService final : public AMonoService {
public:
    void Initialize() override {
        AMonoService::Initialize();
        // Kept as a copy so that it can be read after Dispose, when CancelWithService throws.
        token = CancelWithService();
    }
    Tasks::CancellationToken token;
};

class Reward {
public:
    using Dependencies = Di::Dependencies<IGenericPopUpViewModel>;
    // The argument matches the type listed in Dependencies, which is how the container knows what
    // to pass when a command is created.
    explicit Reward(std::shared_ptr<IGenericPopUpViewModel> popUps) : popUps(std::move(popUps)) {}
    std::shared_ptr<IGenericPopUpViewModel> popUps;
};

TEST(ServiceLifetimeTest, TheContainerInjectsInitializesAndDisposesTheBases) {
    auto context = Di::Context::CreateRoot("Session");
    context->Container().Bind<IGenericPopUpViewModel>().To<FakeGenericPopUpViewModel>().AsSingle();
    // Bound under its own type as well as its interfaces, because the test resolves it by the
    // concrete class.
    context->Container().BindInterfacesAndSelfTo<ReportingService>().AsSingle();
    context->Container().BindInterfacesTo<CommandService>().AsSingle();
    context->Start();

    auto reporting = context->Container().Resolve<ReportingService>();
    EXPECT_TRUE(reporting->hadPopUps);
    EXPECT_TRUE(reporting->hadList);

    auto commands = context->Container().Resolve<ICommandService>();
    auto first = commands->Create<Reward>();
    auto second = commands->Create<Reward>();
    // Two calls give two objects, while the pop-ups inside them are the one instance the container
    // shares.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->popUps, context->Container().Resolve<IGenericPopUpViewModel>());

    // Read before the context goes away, because its end disposes the service and closes access to
    // the token.
    const Tasks::CancellationToken token = reporting->CancelWithService();
    context.reset();
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST(ServiceLifetimeTest, AMonoServiceLivesByInitializeAndDisposeNotByItsObject) {
    // Built as a plain local with no scene object, so its life can depend on nothing but the two
    // calls.
    AudioLikeService service;
    service.Initialize();
    EXPECT_FALSE(service.token.IsCancellationRequested());
    service.Dispose();
    EXPECT_TRUE(service.token.IsCancellationRequested());
}

}  // namespace
}  // namespace Tovak::Framework
