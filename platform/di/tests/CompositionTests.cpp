/*
 * Checks whole compositions: installers modelled on an application, a session and a game scene are
 * put into a tree of contexts, and the shared journal shows what was made, initialised, ticked and
 * disposed, and in which order. The first test runs the application installer in its mock and
 * production forms and resolves its services from a child context. The second starts three levels
 * one after another, uses a pool and a factory across them, then ends the middle level and checks
 * what goes with it. Journal::Take empties the journal, so each check covers just the steps since
 * the one before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/TestDriver.h"
#include "platform/di/Context.h"
#include "platform/di/testing/Fakes.h"

namespace Tovak::Di {
namespace {

using Core::TestDriver;
using Testing::Contract;
using Testing::FakeObject;
using Testing::FakeTemplate;
using Testing::Journal;
using Testing::Recorded;
using Testing::RecordedTicking;

// The app-wide services.
using IRequestService = Contract<"IRequestService">;
using IImageService = Contract<"IImageService">;
using IImageViewModel = Contract<"IImageViewModel">;
using IAudioService = Contract<"IAudioService">;
using IAudioViewModel = Contract<"IAudioViewModel">;
using IJsonSerializer = Contract<"IJsonSerializer">;
using IFileStorage = Contract<"IFileStorage">;
using IClosableManager = Contract<"IClosableManager">;
using ILoadingScreenService = Contract<"ILoadingScreenService">;
using ITransparentScreenService = Contract<"ITransparentScreenService">;
using ITransparentScreenViewModel = Contract<"ITransparentScreenViewModel">;
using ISupportService = Contract<"ISupportService">;
using ICrashReportService = Contract<"ICrashReportService">;
using IApplicationService = Contract<"IApplicationService">;
using IPlayerService = Contract<"IPlayerService">;

// A plain value with no contract; the test recognises it by its address after it has gone through
// the installer into ImageService.
struct AssetCollection {
    std::string name;
};

using RequestService = Recorded<"RequestService", IRequestService>;
using AudioService = Recorded<"AudioService", IAudioService, IAudioViewModel>;
using FileStorage = Recorded<"FileStorage", IFileStorage>;
using BackButtonService = Recorded<"BackButtonService", IClosableManager>;
using TransparentScreenService = Recorded<"TransparentScreenService", ITransparentScreenService,
                                          ITransparentScreenViewModel, ILoadingScreenService>;
using MockSupportService = Recorded<"MockSupportService", ISupportService>;
using SupportService = Recorded<"SupportService", ISupportService>;
using CrashReportService = Recorded<"CrashReportService", ICrashReportService>;
using PlayerService = Recorded<"PlayerService", IPlayerService>;

// Inherits the base's dependency list, which names just the journal. The asset collection comes
// first in the constructor because it is given with the binding, ahead of the resolved
// dependencies.
class ImageService : public Recorded<"ImageService", IImageService, IImageViewModel> {
public:
    ImageService(std::shared_ptr<AssetCollection> assets, std::shared_ptr<Journal> journal)
        : Recorded(std::move(journal)), assets(std::move(assets)) {}
    std::shared_ptr<AssetCollection> assets;
};

// No lifetime: made when first needed.
class JsonSerializer : public IJsonSerializer {
public:
    using Interfaces = Di::Interfaces<IJsonSerializer>;
    using Dependencies = Di::Dependencies<Journal>;
    explicit JsonSerializer(std::shared_ptr<Journal> journal) { journal->Add("make JsonSerializer"); }
};

// Declares its own Dependencies, which hides the list inherited from Recorded. The order there
// must match the constructor: the journal, then the audio service.
class ApplicationService : public Recorded<"ApplicationService", IApplicationService> {
public:
    using Dependencies = Di::Dependencies<Journal, IAudioService>;
    ApplicationService(std::shared_ptr<Journal> journal, std::shared_ptr<IAudioService> audio)
        : Recorded(std::move(journal)), audio(std::move(audio)) {}
    // Holding the audio service as a constructor dependency is what makes the audio sub-context
    // start during the production start.
    std::shared_ptr<IAudioService> audio;
};

// Wraps every object of its contract.
template <class C>
class Wrapper : public C {
public:
    using Dependencies = Di::Dependencies<C>;
    // Asks for the same contract it implements; used as a decorator, it receives the object being
    // wrapped. It has no lifetime interface and no journal, so wrapping adds no lines.
    explicit Wrapper(std::shared_ptr<C> inner) : inner(std::move(inner)) {}
    std::shared_ptr<C> inner;
};

// Binds the common services first and then either the mock or the production set. The order of the
// calls matters, because the tests expect services to be made in binding order.
class AppInstaller final : public IInstaller {
public:
    AppInstaller(bool production, std::shared_ptr<AssetCollection> assets)
        : production_(production), assets_(std::move(assets)) {}

    void InstallBindings(Container& container) override {
        container.BindInterfacesTo<RequestService>().AsSingle();
        // The collection is handed over with the binding, so it needs no binding of its own in the
        // container.
        container.BindInterfacesTo<ImageService>().AsSingle().WithArguments(assets_);
        // AudioService is bound inside a nested container, and the outer one offers just its two
        // contracts. Its initialisation therefore belongs to the sub-context and is missing from
        // the outer list of initialised services.
        container.Bind<IAudioService, IAudioViewModel>()
            .FromSubContext([](Container& audio) { audio.BindInterfacesTo<AudioService>().AsSingle(); })
            .AsSingle();
        container.BindInterfacesTo<JsonSerializer>().AsSingle();
        container.BindInterfacesTo<FileStorage>().AsSingle();
        container.BindInterfacesTo<BackButtonService>().AsSingle();
        // The contracts are listed by hand so that ILoadingScreenService, which the class also
        // implements, stays out of the container. The two lifetime interfaces must be listed too,
        // or the service would miss its "init" and "dispose" steps.
        container.Bind<IInitializable, IDisposable, ITransparentScreenViewModel, ITransparentScreenService>()
            .To<TransparentScreenService>()
            .AsSingle();
        // Each contract is decorated on its own, giving two separate wrappers around one shared
        // TransparentScreenService.
        container.Decorate<ITransparentScreenViewModel>().With<Wrapper<ITransparentScreenViewModel>>();
        container.Decorate<ITransparentScreenService>().With<Wrapper<ITransparentScreenService>>();
        // The mock set ends here, so crash reporting, the application service and the player
        // service have no binding outside production.
        if (!production_) {
            container.BindInterfacesTo<MockSupportService>().AsSingle();
            return;
        }
        // The execution order moves initialisation, not construction: this service is made before
        // the other production services but initialised after them.
        container.BindInterfacesTo<CrashReportService>().AsSingle().WithExecutionOrder(100);
        container.BindInterfacesTo<ApplicationService>().AsSingle();
        container.BindInterfacesTo<PlayerService>().AsSingle();
        container.BindInterfacesTo<SupportService>().AsSingle();
    }

private:
    bool production_;
    std::shared_ptr<AssetCollection> assets_;
};

// Builds the expected journal lines: "make " with {"FileStorage"} gives {"make FileStorage"}.
std::vector<std::string> Prefixed(const char* prefix, const std::vector<std::string>& names) {
    std::vector<std::string> lines;
    for (const std::string& name : names) {
        lines.push_back(prefix + name);
    }
    return lines;
}

// Takes the first list by value, so appending to it leaves the caller's list, such as the common
// names, unchanged.
std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Separate lists for construction and initialisation, because execution order and the audio
// sub-context make the two differ in production.
struct AppCase {
    bool production;
    std::vector<std::string> made;
    std::vector<std::string> initialised;
};

TEST(CompositionTests, TheAppInstallerBindsTheMockOrTheProductionServices) {
    // Bound in both modes. JsonSerializer and the audio service are left out because starting the
    // context does not make them by itself.
    const std::vector<std::string> common = {"RequestService", "ImageService", "FileStorage",
                                             "BackButtonService", "TransparentScreenService"};
    const std::vector<AppCase> cases = {
        {false, Joined(common, {"MockSupportService"}), Joined(common, {"MockSupportService"})},
        // The application service needs the audio service: its sub-context starts then. Crash reporting,
        // at execution order 100, initialises last.
        {true,
         Joined(common, {"CrashReportService", "AudioService", "ApplicationService", "PlayerService",
                         "SupportService"}),
         Joined(common, {"ApplicationService", "PlayerService", "SupportService", "CrashReportService"})},
    };
    for (const AppCase& test : cases) {
        SCOPED_TRACE(test.production ? "production" : "mock");
        auto journal = std::make_shared<Journal>();
        auto assets = std::make_shared<AssetCollection>(AssetCollection{"built-in"});
        auto project = Context::CreateRoot("Project");
        // The recorded services take the journal as a dependency, so it has to be bound before
        // Start makes them.
        project->Container().Bind<Journal>().FromInstance(journal);
        project->Container().Install<AppInstaller>(test.production, assets);
        project->Start();

        std::vector<std::string> expected = Prefixed("make ", test.made);
        if (test.production) {
            // The sub-context initialises audio between two "make" lines. With five common names,
            // CrashReportService is at index 5 and AudioService at 6, so the extra line goes in at
            // 5 + 2 = 7, just before "make ApplicationService".
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(common.size()) + 2,
                            "init AudioService");
        }
        EXPECT_EQ(journal->Take(), Joined(expected, Prefixed("init ", test.initialised)));

        // This child is not started and has no bindings of its own: what it resolves comes from
        // the project above it.
        auto scene = project->CreateChild("Scene");
        Container& container = scene->Container();
        auto support = container.Resolve<ISupportService>();
        EXPECT_EQ(dynamic_cast<SupportService*>(support.get()) != nullptr, test.production);
        EXPECT_EQ(dynamic_cast<MockSupportService*>(support.get()) != nullptr, !test.production);
        EXPECT_EQ(container.HasBinding<ICrashReportService>(), test.production);
        EXPECT_EQ(container.HasBinding<IApplicationService>(), test.production);
        // Compares addresses: the service must hold the very collection given to the installer,
        // not an equal copy.
        EXPECT_EQ(std::dynamic_pointer_cast<ImageService>(container.Resolve<IImageService>())->assets,
                  assets);
        // Both containers must give the same audio object, although it lives in a sub-context. In
        // the mock case this line is also the first request for audio.
        EXPECT_EQ(container.Resolve<IAudioService>(), project->Container().Resolve<IAudioService>());
        EXPECT_NE(container.Resolve<IAudioViewModel>(), nullptr);
        // Without the application service nothing needed audio before: its sub-context starts now.
        const std::vector<std::string> audioStart = {"make AudioService", "init AudioService"};
        // The second contract, resolved just above, must not make another AudioService: at most
        // one "make" and one "init" line may appear.
        EXPECT_EQ(journal->Take(), test.production ? std::vector<std::string>() : audioStart);

        // The transparent screen is reached only through its own contracts, and always wrapped.
        EXPECT_EQ(container.TryResolve<ILoadingScreenService>(), nullptr);
        // The casts succeed only if resolving gives the decorator rather than the bare service.
        auto screen = std::dynamic_pointer_cast<Wrapper<ITransparentScreenService>>(
            container.Resolve<ITransparentScreenService>());
        auto screenModel = std::dynamic_pointer_cast<Wrapper<ITransparentScreenViewModel>>(
            container.Resolve<ITransparentScreenViewModel>());
        ASSERT_TRUE(screen && screenModel);
        // The two inner pointers have unrelated interface types, so both are cast to the concrete
        // class before their addresses are compared.
        EXPECT_EQ(dynamic_cast<TransparentScreenService*>(screen->inner.get()),
                  dynamic_cast<TransparentScreenService*>(screenModel->inner.get()));
        // The wrapper is kept along with the single service: a second request returns the same
        // one.
        EXPECT_EQ(screen, container.Resolve<ITransparentScreenService>());

        // Nothing has asked for the serializer before, so its "make" line can appear only now,
        // long after the project started.
        container.Resolve<IJsonSerializer>();
        EXPECT_EQ(journal->Take(), (std::vector<std::string>{"make JsonSerializer"}));
    }
}

// The session's services.
using IFlyingTokenViewModel = Contract<"IFlyingTokenViewModel">;
using IRewardViewModel = Contract<"IRewardViewModel">;
using ITimeService = Contract<"ITimeService">;
using IPartnersViewModel = Contract<"IPartnersViewModel">;

using FlyingTokenService = Recorded<"FlyingTokenService", IFlyingTokenViewModel>;
using RewardService = Recorded<"RewardService", IRewardViewModel>;
using TimeService = RecordedTicking<"TimeService", ITimeService>;
using PartnersService = Recorded<"PartnersService", IPartnersViewModel>;

class FlyingTokenView {
public:
    // An own class for the pool gives it its own type, which serves as the key for binding and
    // resolving it.
    class Pool : public Di::MemoryPool<FlyingTokenView()> {};
};

class TokenVolley {
public:
    // The factory's signature names just the count. The pool, the second constructor parameter,
    // comes from the container.
    class Factory : public Di::Factory<TokenVolley(int)> {};
    using Dependencies = Di::Dependencies<FlyingTokenView::Pool>;
    // Takes one token from the pool for each count, so Create(3) leaves three active. A count of
    // zero or less takes none.
    TokenVolley(int count, std::shared_ptr<FlyingTokenView::Pool> pool) {
        for (int i = 0; i < count; ++i) {
            tokens.push_back(pool->Spawn());
        }
    }
    std::vector<std::shared_ptr<FlyingTokenView>> tokens;
};

// Receives objects that exist before the session does: a service living on the overlay, the
// template for tokens and the object the copies hang under.
class SessionInstaller final : public IInstaller {
public:
    SessionInstaller(std::shared_ptr<FlyingTokenService> tokens, std::shared_ptr<ISceneTemplate> tokenView,
                     std::shared_ptr<ISceneObject> poolRoot)
        : tokens_(std::move(tokens)), tokenView_(std::move(tokenView)), poolRoot_(std::move(poolRoot)) {}

    void InstallBindings(Container& container) override {
        // The service was already made as a component of the overlay, so the session binds that
        // object and does not make a second one.
        container.BindInterfacesTo<FlyingTokenService>().FromInstance(tokens_);
        // The pool fills up when the session starts: twelve copies of the template are made under
        // the pool root before any token is asked for.
        container.BindMemoryPool<FlyingTokenView::Pool>().WithInitialSize(12).FromComponentInNewTemplate(
            tokenView_, poolRoot_);
        container.BindFactory<TokenVolley::Factory>();
        container.BindInterfacesTo<RewardService>().AsSingle();
        container.BindInterfacesTo<TimeService>().AsSingle();
        container.BindInterfacesTo<PartnersService>().AsSingle();
        container.Decorate<IPartnersViewModel>().With<Wrapper<IPartnersViewModel>>();
    }

private:
    std::shared_ptr<FlyingTokenService> tokens_;
    std::shared_ptr<ISceneTemplate> tokenView_;
    std::shared_ptr<ISceneObject> poolRoot_;
};

// The game scene's services.
using IBingoApiService = Contract<"IBingoApiService">;
using IGameService = Contract<"IGameService">;
using IClosable = Contract<"IClosable">;
using IRoundService = Contract<"IRoundService">;

struct Locations {
    int cardCells;
};

using BingoApiService = Recorded<"BingoApiService", IBingoApiService>;
using GameService = Recorded<"GameService", IGameService, IClosable>;

// Adds a layer over the API service and records its own steps, since it does not derive from
// Recorded. It is disposable but not initialisable, so it writes "make" and "dispose" lines but no
// "init".
class BoostersApiDecorator : public IBingoApiService, public IDisposable {
public:
    using Dependencies = Di::Dependencies<IBingoApiService, Journal>;
    BoostersApiDecorator(std::shared_ptr<IBingoApiService> inner, std::shared_ptr<Journal> journal)
        : inner(std::move(inner)), journal_(std::move(journal)) {
        journal_->Add("make BoostersApiDecorator");
    }
    void Dispose() override { journal_->Add("dispose BoostersApiDecorator"); }
    // The wrapped service, public so that the test can check what lies beneath the decorator.
    std::shared_ptr<IBingoApiService> inner;

private:
    std::shared_ptr<Journal> journal_;
};

// Asks for the API by contract, so it receives the decorator. That request is also what makes the
// decorator during the scene's start.
class RoundService : public RecordedTicking<"RoundService", IRoundService> {
public:
    using Dependencies = Di::Dependencies<Journal, IBingoApiService>;
    RoundService(std::shared_ptr<Journal> journal, std::shared_ptr<IBingoApiService> api)
        : RecordedTicking(std::move(journal)), api(std::move(api)) {}
    std::shared_ptr<IBingoApiService> api;
};

// A binding condition: it is false only when the request is for IClosable, so the binding still
// answers for its other contracts.
bool NotAsClosable(const InjectContext& request) {
    return request.contract != TypeOf<IClosable>();
}

class GameInstaller final : public IInstaller {
public:
    explicit GameInstaller(Locations locations) : locations_(locations) {}

    void InstallBindings(Container& container) override {
        // Binds a plain value under its own type; resolving it gives a pointer to read the value
        // through.
        container.Bind<Locations>().FromInstance(locations_);
        container.BindInterfacesTo<BingoApiService>().AsSingle();
        container.Decorate<IBingoApiService>().With<BoostersApiDecorator>();
        // With this condition GameService is still made and initialised, yet a request for
        // IClosable finds nothing, even though the class implements it.
        container.BindInterfacesTo<GameService>().AsSingle().NonLazy().When(&NotAsClosable);
        container.BindInterfacesTo<RoundService>().AsSingle();
    }

private:
    Locations locations_;
};

// Runs the project, session and game scene through one shared life: start from the top down, one
// frame, a few lookups across levels, and the end of the session while the scene is still held.
TEST(CompositionTests, AThreeLevelTreeStartsTicksAndEndsInOrder) {
    TestDriver driver;
    auto journal = std::make_shared<Journal>();
    auto project = Context::CreateRoot("Project");
    project->Container().Bind<Journal>().FromInstance(journal);
    project->Container().Install<AppInstaller>(false, std::make_shared<AssetCollection>());
    project->Start();
    // Drops the project's own start lines, which the other test checks, so the next comparison
    // begins with the session.
    journal->Take();

    auto overlay = std::make_shared<FakeObject>("Overlay");
    // Constructs the service now, which is why "make FlyingTokenService" leads the next expected
    // list, ahead of all that the session makes.
    auto tokens = overlay->Add<FlyingTokenService>(journal);
    FakeObject& poolRoot = overlay->AddChild("TokenPool");
    auto tokenView = std::make_shared<FakeTemplate>([](FakeObject& copy) { copy.Add<FlyingTokenView>(); });
    auto session = project->CreateChild("Session");
    // This shared pointer points at the pool root but shares ownership of the overlay, so holding
    // it keeps the whole object tree alive. The child itself is reached here by reference only.
    session->Container().Install<SessionInstaller>(tokens, tokenView,
                                                   std::shared_ptr<ISceneObject>(overlay, &poolRoot));
    // The bound token service is also a component of this overlay, yet it must be initialised just
    // once.
    session->InjectOnStart(overlay);
    session->Start();
    EXPECT_EQ(journal->Take(),
              (std::vector<std::string>{"make FlyingTokenService", "make RewardService", "make TimeService",
                                        "make PartnersService", "init FlyingTokenService",
                                        "init RewardService", "init TimeService", "init PartnersService"}));
    // The whole initial size exists right after the start, with no token spawned yet.
    EXPECT_EQ(poolRoot.children.size(), 12u);

    auto scene = session->CreateChild("Game");
    scene->Container().Install<GameInstaller>(Locations{25});
    scene->Start();
    // The decorator is made after GameService, not next to the service it wraps, because
    // RoundService is the first to ask for the API. It has no "init" line as it is not
    // initialisable.
    EXPECT_EQ(journal->Take(),
              (std::vector<std::string>{"make BingoApiService", "make GameService",
                                        "make BoostersApiDecorator", "make RoundService",
                                        "init BingoApiService", "init GameService", "init RoundService"}));

    // One frame ticks both levels, the session's service before the scene's.
    driver.Step();
    EXPECT_EQ(journal->Take(), (std::vector<std::string>{"tick TimeService", "tick RoundService"}));

    Container& game = scene->Container();
    EXPECT_EQ(game.Resolve<Locations>()->cardCells, 25);
    auto api = std::dynamic_pointer_cast<BoostersApiDecorator>(game.Resolve<IBingoApiService>());
    ASSERT_NE(api, nullptr);
    EXPECT_NE(dynamic_cast<BingoApiService*>(api->inner.get()), nullptr);
    // The round service and a direct request must share a single decorator, not get one each.
    EXPECT_EQ(std::dynamic_pointer_cast<RoundService>(game.Resolve<IRoundService>())->api, api);
    EXPECT_EQ(game.TryResolve<IClosable>(), nullptr);
    // The decorated view model belongs to the session; the game container reaches it through its
    // parent.
    EXPECT_NE(std::dynamic_pointer_cast<Wrapper<IPartnersViewModel>>(game.Resolve<IPartnersViewModel>()),
              nullptr);
    // The factory and the pool come from the session. The volley must stay in scope, as its three
    // tokens are still meant to be out when the session ends.
    auto volley = game.Resolve<TokenVolley::Factory>()->Create(3);
    EXPECT_EQ(game.Resolve<FlyingTokenView::Pool>()->NumActive(), 3);

    // The session ends while the game scene lives: the scene ends first, its decorator before its services.
    session->Dispose();
    EXPECT_TRUE(scene->IsDisposed());
    // Scene services end before session services, each group in reverse. The decorator is the
    // exception: it goes before RoundService although RoundService was made later, so plain
    // reverse order would not match.
    EXPECT_EQ(journal->Take(),
              (std::vector<std::string>{"dispose BoostersApiDecorator", "dispose RoundService",
                                        "dispose GameService", "dispose BingoApiService",
                                        "dispose PartnersService", "dispose TimeService",
                                        "dispose RewardService", "dispose FlyingTokenService"}));
    int destroyedCopies = 0;
    for (const auto& copy : tokenView->copies) {
        destroyedCopies += copy->destroyed ? 1 : 0;
    }
    // Of the 12 copies 3 are still held by the volley, and 12 - 3 = 9 are expected to be
    // destroyed.
    EXPECT_EQ(destroyedCopies, 9);
    // The reference to the container is still valid because the test holds the scene, but an ended
    // context must refuse to resolve.
    EXPECT_THROW(game.Resolve<IRoundService>(), ContainerException);
    // A frame after the end must reach neither the scene's nor the session's tickables.
    driver.Step();
    EXPECT_TRUE(journal->Take().empty());

    scene.reset();
    session.reset();
    project->Dispose();
    // No audio line appears: nothing asked for audio in this test, so its sub-context never
    // started and has nothing to dispose.
    EXPECT_EQ(journal->Take(),
              (std::vector<std::string>{"dispose MockSupportService", "dispose TransparentScreenService",
                                        "dispose BackButtonService", "dispose FileStorage",
                                        "dispose ImageService", "dispose RequestService"}));
}

}  // namespace
}  // namespace Tovak::Di
