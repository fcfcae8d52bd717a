/*
 * These tests pin down how a container finds, builds and shares objects, and what it reports when
 * it cannot. A class lists what it needs in Dependencies, and the container passes those objects
 * to the constructor in that order. Recorded classes write to a Journal, which some tests compare
 * at the end to see what was made or initialized, and in which order. Contexts form a chain, and a
 * request the child cannot answer goes on to its parent. The error test builds a new chain for
 * each case and matches both the exception's type and part of its message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/di/Context.h"
#include "platform/di/testing/Fakes.h"

namespace Tovak::Di {
namespace {

using ::testing::HasSubstr;
using Testing::Journal;
using Testing::Recorded;

class IFirst {
public:
    virtual ~IFirst() = default;
};
class ISecond {
public:
    virtual ~ISecond() = default;
};
class IAbsent {
public:
    virtual ~IAbsent() = default;
};

using First = Recorded<"First", IFirst>;
using Second = Recorded<"Second", ISecond>;

// The constructor parameters must follow the Dependencies list one for one. ISecond comes before
// IFirst here while the test binds them the other way round, so the journal can tell declared
// order from binding order. An Optional entry arrives as an ordinary shared pointer that is null
// when nothing is bound.
class Consumer {
public:
    using Dependencies = Di::Dependencies<ISecond, IFirst, Optional<IAbsent>, Optional<IFirst>>;
    Consumer(std::shared_ptr<ISecond> second, std::shared_ptr<IFirst> first, std::shared_ptr<IAbsent> absent,
             std::shared_ptr<IFirst> optionalFirst)
        : second(std::move(second)),
          first(std::move(first)),
          absent(std::move(absent)),
          optionalFirst(std::move(optionalFirst)) {}
    std::shared_ptr<ISecond> second;
    std::shared_ptr<IFirst> first;
    std::shared_ptr<IAbsent> absent;
    std::shared_ptr<IFirst> optionalFirst;
};

class IName {
public:
    virtual ~IName() = default;
    virtual std::string Text() const = 0;
};

class Name : public IName {
public:
    explicit Name(std::string text) : text_(std::move(text)) {}
    std::string Text() const override { return text_; }

private:
    std::string text_;
};

std::shared_ptr<IName> MakeName(std::string text) {
    return std::make_shared<Name>(std::move(text));
}

// Each tag makes a distinct type with the same dependency, so a condition can tell AlphaReader
// from BetaReader by the requester alone.
template <FixedString Tag>
class NameReader {
public:
    using Dependencies = Di::Dependencies<IName>;
    explicit NameReader(std::shared_ptr<IName> name) : name(std::move(name)) {}
    std::shared_ptr<IName> name;
};

using AlphaReader = NameReader<"Alpha">;
using BetaReader = NameReader<"Beta">;

class IReader {
public:
    virtual ~IReader() = default;
    virtual std::string Read() const = 0;
};

// Read returns the text of the name given at construction, which reveals the context whose IName
// the object was built with.
class Reader : public IReader {
public:
    using Interfaces = Di::Interfaces<IReader>;
    using Dependencies = Di::Dependencies<IName>;
    explicit Reader(std::shared_ptr<IName> name) : name_(std::move(name)) {}
    std::string Read() const override { return name_->Text(); }

private:
    std::shared_ptr<IName> name_;
};

class IClosable {
public:
    virtual ~IClosable() = default;
};
class IGame {
public:
    virtual ~IGame() = default;
};

using GameService = Recorded<"GameService", IGame, IClosable>;

TEST(ResolutionTests, ConstructorArgumentsAreResolvedInDeclaredOrderAndMissingOptionalsAreNull) {
    auto project = Context::CreateRoot("Project");
    auto journal = std::make_shared<Journal>();
    project->Container().Bind<Journal>().FromInstance(journal);
    project->Container().BindInterfacesTo<First>().AsSingle();
    project->Container().BindInterfacesTo<Second>().AsSingle();

    auto consumer = project->Container().Instantiate<Consumer>();

    // The context is never started, so the journal holds no init entries. First appears once
    // although Consumer asks for it twice, because its binding is a single.
    EXPECT_EQ(journal->Take(), (std::vector<std::string>{"make Second", "make First"}));
    EXPECT_EQ(consumer->first, project->Container().Resolve<IFirst>());
    EXPECT_EQ(consumer->optionalFirst, consumer->first);
    EXPECT_EQ(consumer->absent, nullptr);
    EXPECT_NE(consumer->second, nullptr);
}

class IOther {
public:
    virtual ~IOther() = default;
};
// With two base classes, the IOther part need not sit at the object's own address, so the test
// converts the pointer to each interface before comparing.
class Both : public IFirst, public IOther {
public:
    using Interfaces = Di::Interfaces<IFirst, IOther>;
};

TEST(ResolutionTests, ScopesDecideHowManyObjectsAStatementMakes) {
    auto project = Context::CreateRoot("Project");
    Container& container = project->Container();
    container.BindInterfacesAndSelfTo<Both>().AsSingle();
    container.Bind<ISecond>().To<Second>().AsTransient();
    // Bound without a target, a concrete class stands for itself. It may follow the bindings
    // above, because nothing is resolved until all the statements are made.
    container.Bind<Journal>().AsSingle();
    container.Bind<IName>().FromMethod([] { return MakeName("made"); });

    auto both = container.Resolve<Both>();
    EXPECT_EQ(container.Resolve<IFirst>(), std::static_pointer_cast<IFirst>(both));
    EXPECT_EQ(container.Resolve<IOther>(), std::static_pointer_cast<IOther>(both));
    // Both results live until the end of the full expression, so the second object cannot reuse
    // the first one's address and look equal by accident.
    EXPECT_NE(container.Resolve<ISecond>(), container.Resolve<ISecond>());
    EXPECT_EQ(container.Resolve<Journal>(), container.Resolve<Journal>());
    // A method binding without a scope answers anew each time.
    EXPECT_NE(container.Resolve<IName>(), container.Resolve<IName>());
}

class IExtra {
public:
    virtual ~IExtra() = default;
};
// Implements four interfaces, of which the test binds three. IExtra and the class itself stay
// unbound, and requests for them must come back null.
class ExtraService : public IFirst, public ISecond, public IExtra, public IInitializable {
public:
    void Initialize() override { initialized = true; }
    bool initialized = false;
};

TEST(ResolutionTests, ExplicitContractsAreTheOnlyOnesAnswered) {
    using Service = ExtraService;
    auto project = Context::CreateRoot("Project");
    // Listing IInitializable is what lets Start reach Initialize, since a contract left out of the
    // list is not answered.
    project->Container().Bind<IInitializable, IFirst, ISecond>().To<Service>().AsSingle();
    project->Start();

    auto first = project->Container().Resolve<IFirst>();
    EXPECT_TRUE(std::dynamic_pointer_cast<Service>(first)->initialized);
    // IFirst and ISecond are unrelated bases, so both pointers are cast back to the class. Equal
    // results prove that one object stands behind both contracts.
    EXPECT_EQ(std::dynamic_pointer_cast<Service>(project->Container().Resolve<ISecond>()),
              std::dynamic_pointer_cast<Service>(first));
    EXPECT_EQ(project->Container().TryResolve<IExtra>(), nullptr);
    EXPECT_EQ(project->Container().TryResolve<Service>(), nullptr);
}

// Asks for the same interface twice, once under an id and once without, so swapped arguments would
// show in the texts.
class UiReader {
public:
    using Dependencies = Di::Dependencies<Named<IName, "ui">, IName>;
    UiReader(std::shared_ptr<IName> ui, std::shared_ptr<IName> plain)
        : ui(std::move(ui)), plain(std::move(plain)) {}
    std::shared_ptr<IName> ui;
    std::shared_ptr<IName> plain;
};

TEST(ResolutionTests, IdBindingsAnswerOnlyRequestsForTheirId) {
    auto project = Context::CreateRoot("Project");
    Container& container = project->Container();
    container.Bind<IName>().FromInstance(MakeName("plain"));
    container.Bind<IName>().WithId("main").FromInstance(MakeName("main"));
    // Id and scope combine: without AsSingle the method would make a new name for each request,
    // and the identity check on "ui" below would fail.
    container.Bind<IName>().WithId("ui").FromMethod([] { return MakeName("ui"); }).AsSingle();

    // Three bindings share IName, yet this is not the error of two answers: the other two carry
    // ids, and a request without an id passes them over.
    EXPECT_EQ(container.Resolve<IName>()->Text(), "plain");
    EXPECT_EQ(container.Resolve<IName>("main")->Text(), "main");
    EXPECT_EQ(container.Resolve<IName>("ui"), container.Resolve<IName>("ui"));
    EXPECT_EQ(container.TryResolve<IName>("other"), nullptr);
    EXPECT_TRUE(container.HasBinding<IName>("main"));
    EXPECT_FALSE(container.HasBinding<IName>("other"));
    auto reader = container.Instantiate<UiReader>();
    EXPECT_EQ(reader->ui->Text(), "ui");
    EXPECT_EQ(reader->plain->Text(), "plain");
}

TEST(ResolutionTests, ConditionsAnswerByTheRequest) {
    auto project = Context::CreateRoot("Project");
    auto journal = std::make_shared<Journal>();
    Container& container = project->Container();
    container.Bind<Journal>().FromInstance(journal);
    container.Bind<IName>().FromInstance(MakeName("for alpha")).WhenInjectedInto<AlphaReader>();
    // This condition is the exact opposite of the one above, so a request for IName meets one
    // answer, never two or none. A direct Resolve does not come from AlphaReader and therefore
    // gets "for the others".
    container.Bind<IName>().FromInstance(MakeName("for the others")).When([](const InjectContext& request) {
        return request.requester != TypeOf<AlphaReader>();
    });
    // Not answered as IClosable, though the class is one.
    container.BindInterfacesTo<GameService>().AsSingle().When(
        [](const InjectContext& request) { return request.contract != TypeOf<IClosable>(); });
    // The condition above turns down IClosable alone, so the start can still reach the service to
    // initialize it. The journal shows one make and one init despite the later lookups.
    project->Start();

    EXPECT_EQ(container.Instantiate<AlphaReader>()->name->Text(), "for alpha");
    EXPECT_EQ(container.Instantiate<BetaReader>()->name->Text(), "for the others");
    EXPECT_EQ(container.Resolve<IName>()->Text(), "for the others");
    EXPECT_NE(container.TryResolve<IGame>(), nullptr);
    EXPECT_EQ(container.TryResolve<IClosable>(), nullptr);
    EXPECT_EQ(journal->Take(), (std::vector<std::string>{"make GameService", "init GameService"}));
}

TEST(ResolutionTests, ChildrenResolveThroughParentsAndObjectsAreBuiltWhereTheyAreBound) {
    auto project = Context::CreateRoot("Project");
    project->Container().Bind<IName>().FromInstance(MakeName("project"));
    project->Container().BindInterfacesTo<Reader>().AsSingle();
    auto scene = project->CreateChild("Scene");
    scene->Container().Bind<IName>().FromInstance(MakeName("scene"));

    // Reader is bound in the project, so its IName is looked up from there and the scene's name is
    // not seen, although the request came through the scene. Otherwise a shared single would
    // depend on who asked first. Instantiate builds in the container it is called on, hence
    // "scene" on the next line.
    EXPECT_EQ(scene->Container().Resolve<IReader>()->Read(), "project");
    EXPECT_EQ(scene->Container().Instantiate<Reader>()->Read(), "scene");
    EXPECT_EQ(project->Container().Resolve<IName>()->Text(), "project");
    EXPECT_EQ(scene->Parent(), project.get());
}

class ICycleA {
public:
    virtual ~ICycleA() = default;
};
class ICycleB {
public:
    virtual ~ICycleB() = default;
};
// Needs ICycleB in its constructor while CycleB needs ICycleA in its own, so neither can be built
// first.
class CycleA : public ICycleA {
public:
    using Dependencies = Di::Dependencies<ICycleB>;
    explicit CycleA(std::shared_ptr<ICycleB>) {}
};
class CycleB : public ICycleB {
public:
    using Dependencies = Di::Dependencies<ICycleA>;
    explicit CycleB(std::shared_ptr<ICycleA>) {}
};
// The same cycle through an injection method.
class InitCycleB : public ICycleB {
public:
    void Init(std::shared_ptr<ICycleA>) {}
    using Level = Di::Level<InitCycleB>;
    using Injection = Di::Method<&InitCycleB::Init>;
};

// Unlike Consumer, this class asks for IAbsent without Optional, so a missing binding is an error
// and not a null argument.
class NeedsAbsent : public IFirst {
public:
    using Dependencies = Di::Dependencies<IAbsent>;
    explicit NeedsAbsent(std::shared_ptr<IAbsent>) {}
};

// act gets a fresh project and scene and must throw. The text only has to be contained in the
// message, so a case may give just the part that matters to it.
struct ErrorCase {
    const char* name;
    std::function<void(Context& project, Context& scene)> act;
    std::function<bool(const ContainerException&)> isKind;
    std::string text;
};

// Builds a type check that fits the table. For ContainerException itself it accepts whatever the
// handler caught, so those cases rest on their text. For a narrower type such as CycleException,
// the dynamic cast yields null on other kinds and the case fails.
template <class T>
std::function<bool(const ContainerException&)> Is() {
    return [](const ContainerException& error) {
        if constexpr (std::is_same_v<T, ContainerException>) {
            return true;
        } else {
            return dynamic_cast<const T*>(&error) != nullptr;
        }
    };
}

TEST(ResolutionTests, ErrorsNameWhatWentWrong) {
    // A step in a cycle reads as the class, then "as", then the contract it was requested by. The
    // constructor cycle is expected to name its start again at the end: a, b, a.
    const std::string a = TypeName<CycleA>() + " as " + TypeName<ICycleA>();
    const std::string b = TypeName<CycleB>() + " as " + TypeName<ICycleB>();
    const std::vector<ErrorCase> cases = {
        {"missing binding",
         [](Context&, Context& scene) {
             // IFirst itself is found, but building NeedsAbsent fails one level down. The message
             // therefore names the absent contract, the searched contexts from the scene outwards,
             // and the object that needed it.
             scene.Container().Bind<IFirst>().To<NeedsAbsent>();
             scene.Container().Resolve<IFirst>();
         },
         Is<MissingBindingException>(),
         "No binding for " + TypeName<IAbsent>() + " in the context \"Scene\" or its parents (\"Session\", " +
             "\"Project\"), needed by " + TypeName<NeedsAbsent>() + " as " + TypeName<IFirst>()},
        {"missing id", [](Context& project, Context&) { project.Container().Resolve<IName>("main"); },
         Is<MissingBindingException>(),
         "No binding for " + TypeName<IName>() + " with id \"main\" in the context \"Project\""},
        {"constructor cycle",
         [](Context&, Context& scene) {
             scene.Container().Bind<ICycleA>().To<CycleA>().AsSingle();
             scene.Container().Bind<ICycleB>().To<CycleB>().AsSingle();
             // CycleA asks for ICycleB, and CycleB asks for ICycleA again while CycleA is still
             // being built. That repeated request closes the loop.
             scene.Container().Resolve<ICycleA>();
         },
         Is<CycleException>(), "Dependency cycle in context \"Scene\": " + a + " -> " + b + " -> " + a},
        {"injection cycle found when the context starts",
         [](Context& project, Context&) {
             // NonLazy makes Start build CycleA although nothing asks for it, so the cycle
             // surfaces at the start and not at first use. InitCycleB takes ICycleA in its
             // injection method, so the loop closes without its constructor taking part.
             project.Container().Bind<ICycleA>().To<CycleA>().AsSingle().NonLazy();
             project.Container().Bind<ICycleB>().To<InitCycleB>().AsSingle();
             project.Start();
         },
         Is<CycleException>(), "Dependency cycle in context \"Project\": " + TypeName<CycleA>()},
        {"two answers",
         [](Context& project, Context&) {
             project.Container().Bind<IName>().FromInstance(MakeName("one"));
             // Both bindings match a request without an id, and neither has a condition, so the
             // container refuses to choose.
             project.Container().Bind<IName>().FromInstance(MakeName("two"));
             project.Container().Resolve<IName>();
         },
         Is<ContainerException>(), "2 bindings for " + TypeName<IName>() + " in the context \"Project\""},
        {"no target",
         [](Context& project, Context&) {
             // IName is abstract, so it cannot stand for itself as Journal does in the scope test.
             project.Container().Bind<IName>().AsSingle();
             project.Start();
         },
         Is<ContainerException>(), "does not say where its object comes from"},
        {"binding after the start",
         [](Context& project, Context&) {
             project.Start();
             project.Container().Bind<IName>().FromInstance(MakeName("late"));
         },
         Is<ContainerException>(), "The bindings of the context \"Project\" are closed"},
        {"resolving from an ended context",
         [](Context&, Context& scene) {
             scene.Dispose();
             // TryResolve returns null for an unknown contract, but on an ended context it throws
             // like the other calls.
             scene.Container().TryResolve<IName>();
         },
         Is<ContainerException>(), "The context \"Scene\" has ended"},
    };
    for (const ErrorCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A new chain for each case, because bindings, a start or a disposal would otherwise carry
        // over to the next one. The locals are destroyed in reverse order, so each child goes
        // before its parent, also after act has thrown.
        auto project = Context::CreateRoot("Project");
        auto session = project->CreateChild("Session");
        auto scene = session->CreateChild("Scene");
        try {
            test.act(*project, *scene);
            // Reached only when act returned normally. Without it, a case that throws nothing
            // would pass unnoticed; the failure is recorded and the loop goes on.
            ADD_FAILURE() << "no exception";
        } catch (const ContainerException& error) {
            EXPECT_TRUE(test.isKind(error));
            EXPECT_THAT(error.what(), HasSubstr(test.text));
        }
    }
}

}  // namespace
}  // namespace Tovak::Di
