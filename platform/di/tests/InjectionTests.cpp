/*
 * Checks how objects receive their dependencies: through constructors, through injection methods
 * at several class levels, and through instantiators and factories that build new objects on
 * request. The view classes log each injection step in a vector, so a test sees the order as well
 * as the result. Bindings are looked up in the context that does the work and then in its parent.
 * The instantiator and the factory are also used after their context has ended, when they must
 * throw rather than build.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/di/Context.h"
#include "platform/di/Instantiator.h"
#include "platform/di/testing/Fakes.h"

namespace Tovak::Di {
namespace {

using Testing::FakeObject;
using ::testing::HasSubstr;
using Testing::Journal;
using Testing::Recorded;

using IAudio = Testing::Contract<"IAudio">;
using IClosableManager = Testing::Contract<"IClosableManager">;
using IShop = Testing::Contract<"IShop">;
class Audio : public IAudio {};
class ClosableManager : public IClosableManager {};
class Shop : public IShop {};

// Three class levels that declare an injection method, and one between them that declares none.
class ViewBase {
public:
    // The step is recorded last, after the dependency is stored.
    void Init(std::shared_ptr<IAudio> audio) {
        this->audio = std::move(audio);
        steps.push_back("base");
    }
    using Level = Di::Level<ViewBase>;
    using Injection = Di::Method<&ViewBase::Init>;

    std::vector<std::string> steps;
    std::shared_ptr<IAudio> audio;
};

class ClosableView : public ViewBase {
public:
    // The Optional parameter allows the manager to be unbound: the method still runs and leaves a
    // null pointer.
    void Init(Optional<IClosableManager> manager) {
        this->manager = manager;
        steps.push_back("closable");
    }
    using Level = Di::Level<ClosableView, ViewBase>;
    using Injection = Di::Method<&ClosableView::Init>;

    std::shared_ptr<IClosableManager> manager;
};

// Declares no Level or Injection, so naming them through this class finds those of ClosableView.
// Injection must still run that method just once.
class PlainPopUp : public ClosableView {};

class ShopPopUp : public PlainPopUp {
public:
    using Dependencies = Di::Dependencies<IAudio>;
    // The parameter is unused; it shows that constructor dependencies are resolved before any
    // injection method runs.
    explicit ShopPopUp(std::shared_ptr<IAudio>) { steps.push_back("constructed"); }
    // Since C++17 noexcept is part of a function's type, so this also checks that Di::Method takes
    // a pointer to such a method.
    void Init(std::shared_ptr<IShop> shop) noexcept {
        this->shop = std::move(shop);
        steps.push_back("shop");
    }
    using Level = Di::Level<ShopPopUp, PlainPopUp>;
    using Injection = Di::Method<&ShopPopUp::Init>;

    std::shared_ptr<IShop> shop;
};

TEST(InjectionTests, InjectionMethodsRunAtEveryLevelBaseFirst) {
    auto project = Context::CreateRoot("Project");
    project->Container().Bind<IAudio>().To<Audio>().AsSingle();
    project->Container().Bind<IShop>().To<Shop>().AsSingle();

    // ShopPopUp has no binding of its own; the container builds it directly, then injects it from
    // the base level down.
    auto popUp = project->Container().Instantiate<ShopPopUp>();
    EXPECT_EQ(popUp->steps, (std::vector<std::string>{"constructed", "base", "closable", "shop"}));
    EXPECT_EQ(popUp->audio, project->Container().Resolve<IAudio>());
    // The project has no IClosableManager, so the optional dependency is null, while the
    // "closable" step is still recorded.
    EXPECT_EQ(popUp->manager, nullptr);
    EXPECT_EQ(popUp->shop, project->Container().Resolve<IShop>());

    auto scene = project->CreateChild("Scene");
    scene->Container().Bind<IClosableManager>().To<ClosableManager>().AsSingle();
    // An object made outside the container: only the injection methods run, so "constructed" is
    // missing. The manager comes from the scene and the audio from its parent project.
    PlainPopUp existing;
    scene->Container().Inject(existing);
    EXPECT_EQ(existing.steps, (std::vector<std::string>{"base", "closable"}));
    EXPECT_EQ(existing.manager, scene->Container().Resolve<IClosableManager>());
}

using ITokens = Testing::Contract<"ITokens">;

// Takes its constructor from Recorded and adds an injection method, so the journal can tell
// injection from initialisation.
class TokenService : public Recorded<"TokenService", ITokens> {
public:
    using Recorded::Recorded;
    void Init(std::shared_ptr<IAudio>) { Write("inject"); }
    using Level = Di::Level<TokenService>;
    using Injection = Di::Method<&TokenService::Init>;
};

TEST(InjectionTests, AnInstanceIsInjectedOnceWhenItsContextStarts) {
    auto journal = std::make_shared<Journal>();
    auto overlay = std::make_shared<FakeObject>("Overlay");
    auto tokens = overlay->Add<TokenService>(journal);
    // Drops the "make" line, leaving the journal to show just what the session does.
    journal->Take();

    auto session = Context::CreateRoot("Session");
    session->Container().Bind<IAudio>().To<Audio>().AsSingle();
    session->Container().BindInterfacesTo<TokenService>().FromInstance(tokens);
    // The scene's objects are injected too; the bound instance is one of them.
    session->InjectOnStart(overlay);
    // Neither binding the instance nor registering the overlay injects anything; both wait for
    // Start.
    EXPECT_TRUE(journal->Take().empty());
    session->Start();

    // The service is reached twice, as a bound instance and as a component, but must be injected
    // once, and before it is initialised.
    EXPECT_EQ(journal->Take(), (std::vector<std::string>{"inject TokenService", "init TokenService"}));
    EXPECT_EQ(session->Container().Resolve<ITokens>(), tokens);
}

class ICommandService {
public:
    virtual ~ICommandService() = default;
    virtual const Instantiator& Builder() const = 0;
};

// Keeps the Instantiator it was given, so commands can be built later, when the test no longer
// goes through the container.
class CommandService : public ICommandService {
public:
    using Interfaces = Di::Interfaces<ICommandService>;
    using Dependencies = Di::Dependencies<Instantiator>;
    // The test binds no Instantiator; the container supplies it for the context in which this
    // service is made.
    explicit CommandService(std::shared_ptr<Instantiator> instantiator)
        : instantiator_(std::move(instantiator)) {}
    const Instantiator& Builder() const override { return *instantiator_; }

private:
    std::shared_ptr<Instantiator> instantiator_;
};

class Command {
public:
    using Dependencies = Di::Dependencies<IShop>;
    explicit Command(std::shared_ptr<IShop> shop) : shop(std::move(shop)) {}
    std::shared_ptr<IShop> shop;
};

TEST(InjectionTests, TheInstantiatorBuildsFromItsOwnContextUntilItEnds) {
    auto project = Context::CreateRoot("Project");
    auto session = project->CreateChild("Session");
    session->Container().BindInterfacesTo<CommandService>().AsSingle();
    session->Container().Bind<IShop>().To<Shop>().AsSingle();
    session->Start();
    auto commands = session->Container().Resolve<ICommandService>();

    // Command is not bound, so each call builds a new one, while both receive the session's single
    // shop.
    auto first = commands->Builder().Instantiate<Command>();
    auto second = commands->Builder().Instantiate<Command>();
    EXPECT_NE(first, second);
    EXPECT_EQ(first->shop, session->Container().Resolve<IShop>());
    EXPECT_EQ(first->shop, second->shop);

    // The service outlives its session because the test still holds it. Its instantiator must then
    // fail with an error that names the ended context.
    session.reset();
    EXPECT_THAT([&] { commands->Builder().Instantiate<Command>(); },
                ::testing::ThrowsMessage<ContainerException>(HasSubstr("The context \"Session\" has ended")));
}

class Volley {
public:
    class Factory : public Di::Factory<Volley(int, std::string)> {};
    using Dependencies = Di::Dependencies<IShop>;
    // The factory's arguments fill the first parameters in order, and the resolved dependencies
    // follow them.
    Volley(int count, std::string item, std::shared_ptr<IShop> shop)
        : count(count), item(std::move(item)), shop(std::move(shop)) {}
    // Makes the class polymorphic, which the dynamic cast to FastVolley in the test needs.
    virtual ~Volley() = default;

    int count;
    std::string item;
    std::shared_ptr<IShop> shop;
};

class FastVolley : public Volley {
public:
    using Volley::Volley;
};

TEST(InjectionTests, FactoriesBuildWithTheirArgumentsFirstAndDependenciesAfter) {
    // The factories share one signature, so only their class types keep their bindings apart.
    class FastVolleyFactory : public Di::Factory<Volley(int, std::string)> {};
    class MadeVolleyFactory : public Di::Factory<Volley(int, std::string)> {};
    auto project = Context::CreateRoot("Project");
    Container& container = project->Container();
    container.Bind<IShop>().To<Shop>().AsSingle();
    container.BindFactory<Volley::Factory>();
    container.BindFactory<FastVolleyFactory>().To<FastVolley>();
    // The function does all the building, with no shop resolved: Create(2, "x") gives count 20,
    // item "x!" and a null shop.
    container.BindFactory<MadeVolleyFactory>().FromMethod([](Container&, int count, std::string item) {
        return std::make_shared<Volley>(count * 10, item + "!", nullptr);
    });
    project->Start();

    auto factory = container.Resolve<Volley::Factory>();
    // The factory itself is a single object; it is Create that makes a new volley each time.
    EXPECT_EQ(factory, container.Resolve<Volley::Factory>());
    auto coins = factory->Create(3, "coins");
    auto gems = factory->Create(1, "gems");
    EXPECT_EQ(coins->count, 3);
    EXPECT_EQ(coins->item, "coins");
    EXPECT_EQ(coins->shop, container.Resolve<IShop>());
    EXPECT_NE(coins, gems);
    EXPECT_NE(std::dynamic_pointer_cast<FastVolley>(container.Resolve<FastVolleyFactory>()->Create(2, "x")),
              nullptr);
    EXPECT_EQ(container.Resolve<MadeVolleyFactory>()->Create(2, "x")->item, "x!");

    project->Dispose();
    // The test still holds the factory after the project ends, but it must refuse to build.
    EXPECT_THROW(factory->Create(1, "late"), ContainerException);
}

}  // namespace
}  // namespace Tovak::Di
