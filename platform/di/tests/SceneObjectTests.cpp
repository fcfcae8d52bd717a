/*
 * These tests cover injection into the components of scene objects, using fakes: a template runs
 * its callback to fill each copy, and a tree of objects holds the components. The order they
 * insist on is that a copy's components are injected first, the copy is then marked as created,
 * and Initialize follows. A copy that carries installers gets a context of its own, whose bindings
 * stay hidden from the parent and which ends with the parent at the latest. The last test finds a
 * context by id through the registry a project and its children share.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/di/Context.h"
#include "platform/di/ContextRegistry.h"
#include "platform/di/OwnContextInstantiator.h"
#include "platform/di/testing/Fakes.h"

namespace Tovak::Di {
namespace {

using Testing::FakeObject;
using Testing::FakeTemplate;
using ::testing::HasSubstr;
using Testing::Journal;

using IAudio = Testing::Contract<"IAudio">;
class Audio : public IAudio {};

// A component that remembers how it was injected.
template <FixedString Name>
class Part {
public:
    explicit Part(FakeObject* owner) : owner(owner) {}
    void Init(std::shared_ptr<IAudio> audio) {
        this->audio = std::move(audio);
        // The flag is read at the moment of injection, so a late injection leaves this false. The
        // counter catches a repeated injection, which the flag alone could not show.
        injectedBeforeCreation = !owner->created;
        ++injections;
    }
    using Level = Di::Level<Part>;
    using Injection = Di::Method<&Part::Init>;

    FakeObject* owner;
    std::shared_ptr<IAudio> audio;
    bool injectedBeforeCreation = false;
    int injections = 0;
};

using Header = Part<"Header">;
using Button = Part<"Button">;

TEST(SceneObjectTests, EveryComponentOfACopyIsInjectedBeforeItsCreation) {
    auto popUpTemplate = std::make_shared<FakeTemplate>([](FakeObject& copy) {
        copy.Add<Header>(&copy);
        // The buttons sit on a child object and are two of the same type, so the test notices an
        // injection that stops at the root or at the first component of a type.
        FakeObject& buttons = copy.AddChild("Buttons");
        buttons.Add<Button>(&buttons);
        buttons.Add<Button>(&buttons);
    });
    auto canvas = std::make_shared<FakeObject>("Canvas");
    auto scene = Context::CreateRoot("Scene");
    scene->Container().Bind<IAudio>().To<Audio>().AsSingle();

    auto header = scene->Container().InstantiateComponent<Header>(*popUpTemplate, canvas.get());
    const auto& copy = popUpTemplate->copies.at(0);
    EXPECT_EQ(header->owner, copy.get());
    EXPECT_EQ(canvas->children.at(0), copy);
    // The leading null check turns a failed component lookup into a failed expectation instead of
    // a null dereference.
    auto injectedOnce = [](const auto& part) {
        return part && part->injectedBeforeCreation && part->audio && part->injections == 1;
    };
    EXPECT_TRUE(injectedOnce(header));
    for (const Injectable& button : copy->children.at(0)->components) {
        EXPECT_TRUE(injectedOnce(button.As<Button>()));
    }
    // Audio is bound in the container but is not a component of the copy. Only the copy's
    // components count here, so the binding does not help.
    EXPECT_THAT([&] { scene->Container().InstantiateComponent<Audio>(*popUpTemplate); },
                ::testing::ThrowsMessage<ContainerException>(
                    HasSubstr("A copy of the template has no component " + TypeName<Audio>())));
}

class Camera {
public:
    explicit Camera(std::string name) : name(std::move(name)) {}
    std::string name;
};

// Refers to a camera that need not be a component above the requester. CameraAbove turns to it
// only when it has found no Camera there.
class CameraLocator {
public:
    explicit CameraLocator(std::shared_ptr<Camera> camera) : camera(std::move(camera)) {}
    std::shared_ptr<Camera> camera;
};

class CameraView {
public:
    void Init(std::shared_ptr<Camera> camera) { this->camera = std::move(camera); }
    using Level = Di::Level<CameraView>;
    using Injection = Di::Method<&CameraView::Init>;
    std::shared_ptr<Camera> camera;
};

class CameraService {
public:
    using Dependencies = Di::Dependencies<Camera>;
    explicit CameraService(std::shared_ptr<Camera>) {}
};

// The camera above the requesting component, else the camera of a locator above it, else none.
std::shared_ptr<Camera> CameraAbove(const InjectContext& request) {
    // A request made for a component carries its scene object. CameraService, built through
    // Instantiate, has none, so this error reaches the caller.
    if (request.sceneObject == nullptr) {
        throw std::logic_error("A camera is given to components only");
    }
    // The cast is unchecked and holds only while the scene objects handed to the container are
    // FakeObject.
    const auto& object = static_cast<const FakeObject&>(*request.sceneObject);
    // A camera above wins over a locator, because locators are looked for only after this search
    // has failed. The cards get "world" from their parent although the canvas further up has a
    // locator for "ui".
    if (auto camera = object.FindInParents<Camera>()) {
        return camera;
    }
    auto locator = object.FindInParents<CameraLocator>();
    return locator ? locator->camera : nullptr;
}

TEST(SceneObjectTests, AContextualBindingAnswersEachComponentFromItsPlace) {
    auto canvas = std::make_shared<FakeObject>("Canvas");
    canvas->Add<CameraLocator>(std::make_shared<Camera>("ui"));
    auto menu = canvas->AddChild("Menu").Add<CameraView>();
    FakeObject& world = canvas->AddChild("World");
    world.Add<Camera>("world");
    auto cards = world.AddChild("Cards").Add<CameraView>();
    auto loose = std::make_shared<FakeObject>("Loose");
    auto unplaced = loose->Add<CameraView>();

    auto scene = Context::CreateRoot("Scene");
    // The answer depends on where the requester sits, so the method must run for each request. A
    // single would hand the first component's camera to the others.
    scene->Container().Bind<Camera>().FromMethod(&CameraAbove).AsTransient();
    scene->InjectOnStart(canvas);
    scene->InjectOnStart(loose);
    scene->Start();

    EXPECT_EQ(menu->camera->name, "ui");
    EXPECT_EQ(cards->camera->name, "world");
    // Nothing above this object holds a camera or a locator, so the method returns null, and the
    // start still goes through without an exception.
    EXPECT_EQ(unplaced->camera, nullptr);
    EXPECT_THAT([&] { scene->Container().Instantiate<CameraService>(); },
                ::testing::ThrowsMessage<std::logic_error>(HasSubstr("components only")));
}

using ISettings = Testing::Contract<"ISettings">;
class Settings : public ISettings {};

class AudioService : public IAudio, public IInitializable, public IDisposable {
public:
    AudioService(FakeObject* owner, std::shared_ptr<Journal> journal)
        : owner(owner), journal(std::move(journal)) {}
    void Init(std::shared_ptr<ISettings> settings) {
        // Each unwanted condition adds words to the entry. The bare "inject" the test expects
        // therefore proves that the settings were given and that the copy was not yet created.
        journal->Add(std::string("inject") + (settings ? "" : " without settings") +
                     (owner->created ? " after creation" : ""));
    }
    using Level = Di::Level<AudioService>;
    using Injection = Di::Method<&AudioService::Init>;
    void Initialize() override {
        // Here the suffix is the wanted outcome: the test expects "init after creation".
        journal->Add(std::string("init") + (owner->created ? " after creation" : ""));
    }
    void Dispose() override { journal->Add("dispose"); }

    FakeObject* owner;
    std::shared_ptr<Journal> journal;
};

// The installer an audio template carries: it binds the service on its own copy.
class AudioInstaller : public IInstaller {
public:
    // Keeps a reference to the copy that holds this installer in its list, so the installer must
    // not be used once the copy is gone.
    explicit AudioInstaller(FakeObject& copy) : copy_(copy) {}
    void InstallBindings(Container& container) override {
        // AudioService::Init takes these settings, so the bindings must be in place before the
        // copy's components are injected.
        container.Bind<ISettings>().To<Settings>().AsSingle();
        // Binds the component already sitting on the copy instead of making another. Taking the
        // front one relies on the template adding AudioService first.
        container.Bind<IAudio, IInitializable, IDisposable>().FromInstance(
            copy_.components.front().As<AudioService>());
    }

private:
    FakeObject& copy_;
};

TEST(SceneObjectTests, ASubContextFromATemplateInstallsWhatItsCopyCarries) {
    auto journal = std::make_shared<Journal>();
    auto audioTemplate = std::make_shared<FakeTemplate>([journal](FakeObject& copy) {
        copy.Add<AudioService>(&copy, journal);
        copy.installers.push_back(std::make_shared<AudioInstaller>(copy));
    });
    auto project = Context::CreateRoot("Project");
    // AsSingle keeps this to one copy: the requests through the scene and the project meet the
    // same service, so the template counts 1 copy.
    project->Container().Bind<IAudio>().FromSubContextTemplate(audioTemplate).AsSingle();
    project->Start();
    auto scene = project->CreateChild("Scene");

    auto audio = scene->Container().Resolve<IAudio>();
    EXPECT_EQ(audio, project->Container().Resolve<IAudio>());
    EXPECT_EQ(audioTemplate->copies.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<AudioService>(audio),
              audioTemplate->copies[0]->components[0].As<AudioService>());
    EXPECT_EQ(project->Container().TryResolve<ISettings>(), nullptr);

    // The local audio still holds the service, so the "dispose" entry comes from the context's end
    // and not from the object's destruction.
    project.reset();
    EXPECT_EQ(journal->Take(), (std::vector<std::string>{"inject", "init after creation", "dispose"}));
}

// An installer that is a component of its copy: injected through the parents before it binds, so that its
// binding may read what it was given.
class SettingsInstaller : public IInstaller {
public:
    explicit SettingsInstaller(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    void Init(std::shared_ptr<IAudio> audio) { audio_ = std::move(audio); }
    using Level = Di::Level<SettingsInstaller>;
    using Injection = Di::Method<&SettingsInstaller::Init>;
    void InstallBindings(Container& container) override {
        journal_->Add(audio_ ? "install with audio" : "install without audio");
        // Listing IDisposable ties the settings to the copy's context, which disposes them when it
        // ends. Recorded is the alias declared further down; a member function body may use it
        // before that point.
        container.Bind<ISettings, IDisposable>().To<Recorded>().AsSingle();
    }

    using Recorded = Testing::Recorded<"settings", ISettings>;

private:
    std::shared_ptr<Journal> journal_;
    std::shared_ptr<IAudio> audio_;
};

// A part of the copy that takes what the copy's own context binds.
class SettingsUser {
public:
    void Init(std::shared_ptr<ISettings> given) { settings = std::move(given); }
    using Level = Di::Level<SettingsUser>;
    using Injection = Di::Method<&SettingsUser::Init>;
    std::shared_ptr<ISettings> settings;
};

TEST(SceneObjectTests, ACopyWithInstallersGetsAContextOfItsOwnThatEndsWithItsHolder) {
    auto journal = std::make_shared<Journal>();
    auto project = Context::CreateRoot("Overlay");
    project->Container().Bind<Journal>().FromInstance(journal);
    project->Container().Bind<IAudio>().To<Audio>().AsSingle();
    project->Start();
    auto popUp = std::make_shared<FakeTemplate>([journal](FakeObject& copy) {
        auto installer = copy.Add<SettingsInstaller>(journal);
        // The same object goes in twice: as a component so that it is injected, and as an
        // installer so that its bindings are made.
        copy.installers.push_back(installer);
        copy.AddChild("Board").Add<SettingsUser>();
    });
    // Follows the shape the template builds, first child and then its first component, so a change
    // there must be repeated here.
    auto user = [](const OwnContextInstantiator::Copy& made) {
        return static_cast<FakeObject&>(*made.object).children[0]->components[0].As<SettingsUser>();
    };
    // Nothing in this test binds the instantiator, yet the container answers for it. The contexts
    // it makes get this project as their parent.
    const auto copies = project->Container().Resolve<OwnContextInstantiator>();

    OwnContextInstantiator::Copy first = copies->InstantiateTemplate(*popUp, nullptr, "A");
    OwnContextInstantiator::Copy second = copies->InstantiateTemplate(*popUp, nullptr, "B");
    ASSERT_NE(first.context, nullptr);
    ASSERT_NE(second.context, nullptr);
    EXPECT_TRUE(first.context->IsStarted());
    EXPECT_EQ(first.context->Parent(), project.get());
    EXPECT_EQ(first.context->Name(), "A");
    ASSERT_NE(user(first)->settings, nullptr);
    EXPECT_NE(user(first)->settings, user(second)->settings) << "each copy its own";
    EXPECT_EQ(project->Container().TryResolve<ISettings>(), nullptr);
    // Ends the first copy's context alone, so the journal shows two makes but one dispose. The
    // second copy's settings live on until the project ends.
    first.context->Dispose();
    EXPECT_EQ(journal->Take(),
              (std::vector<std::string>{"install with audio", "make settings", "install with audio",
                                        "make settings", "dispose settings"}));

    // Without installers, the copy is the parent's, as a plain copy is.
    auto plain = std::make_shared<FakeTemplate>([](FakeObject& copy) { copy.Add<Header>(&copy); });
    OwnContextInstantiator::Copy bare = copies->InstantiateTemplate(*plain, nullptr, "C");
    EXPECT_EQ(bare.context, nullptr);
    EXPECT_TRUE(static_cast<FakeObject&>(*bare.object).components[0].As<Header>()->injectedBeforeCreation);

    project->Dispose();
    // Take emptied the journal before, and the first context is not disposed a second time, so one
    // entry remains for the second copy.
    EXPECT_EQ(journal->Take(), (std::vector<std::string>{"dispose settings"}))
        << "the rest end with the parent";
    EXPECT_TRUE(second.context->IsDisposed());
}

using ITarget = Testing::Contract<"ITarget">;
class Target : public ITarget {};

TEST(SceneObjectTests, AScenesContextIsFoundByItsIdWhileItLives) {
    auto project = Context::CreateRoot("Project");
    auto game = project->CreateChild("Game scene");
    // The id is separate from the context's name: Find goes by "Game", not by "Game scene".
    game->RegisterAs("Game");
    auto target = std::make_shared<Target>();
    game->Container().Bind<ITarget>().WithId("coins").FromInstance(target);
    game->Start();

    auto registry = game->Container().Resolve<ContextRegistry>();
    // Compares addresses: the registry reached from the child is the project's own, so an id
    // registered by one scene is also seen by its siblings.
    ASSERT_EQ(registry.get(), &project->Registry());
    Context* found = registry->Find("Game");
    // An assertion and not an expectation, because the next line dereferences found.
    ASSERT_EQ(found, game.get());
    EXPECT_EQ(found->Container().Resolve<ITarget>("coins"), target);
    auto other = project->CreateChild("Other scene");
    // The id is taken while game lives. The refused attempt leaves no trace, since the same call
    // succeeds once game has ended.
    EXPECT_THROW(other->RegisterAs("Game"), ContainerException);

    // Disposal alone frees the id. The game variable still holds its context, but Find must
    // already return null and not a context that has ended.
    game->Dispose();
    EXPECT_EQ(registry->Find("Game"), nullptr);
    other->RegisterAs("Game");
    EXPECT_EQ(registry->Find("Game"), other.get());
}

}  // namespace
}  // namespace Tovak::Di
