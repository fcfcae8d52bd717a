/*
 * Checks how the dependency container works with scene objects: components get their dependencies
 * through Init, and bindings can answer with components found on, added to or copied into the
 * scene. The small classes declare what they need with Level and Injection, and keep flags or
 * journal entries that tell in which order injection, creation, initialization, start and disposal
 * took place. Most tests follow one order: bind, start the context, resolve or instantiate, then
 * step the driver when a start or a destruction has to take effect.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/di/Instantiator.h"
#include "platform/di/MemoryPool.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneObjectHandle.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/SceneFixture.h"

namespace Tovak::Engine {
namespace {

using ::testing::HasSubstr;
using Testing::Journal;
using Testing::SceneFixture;

class IAudio {
public:
    virtual ~IAudio() = default;
};
class Audio : public IAudio {};

// Remembers what it had been given when its steps ran.
class View : public Component {
public:
    // Counts its calls and notes whether the component had been created yet, so a test can tell
    // both a late and a repeated injection.
    void Init(std::shared_ptr<IAudio> given) {
        audio = std::move(given);
        injectedBeforeCreation = !IsCreated();
        ++injections;
    }
    using Level = Di::Level<View>;
    using Injection = Di::Method<&View::Init>;

    std::shared_ptr<IAudio> audio;
    bool injectedBeforeCreation = false;
    int injections = 0;
    bool audioAtCreation = false;
    bool audioAtStart = false;

protected:
    // OnCreate and OnStart only record whether the audio was there, which shows on which side of
    // each step the injection fell.
    void OnCreate() override { audioAtCreation = audio != nullptr; }
    void OnStart() override { audioAtStart = audio != nullptr; }
};

// The virtual destructor also makes the type polymorphic, which the dynamic_cast from IPopUp to
// PopUpView needs.
class IPopUp {
public:
    virtual ~IPopUp() = default;
};
class ICloser {
public:
    virtual ~ICloser() = default;
};

class PopUpView : public View, public IPopUp {
public:
    // Hides View::Init but does not replace it: Level names View as the base, so the container
    // runs both, and a pop-up gets its audio as well as its closer. Optional lets the closer stay
    // null when nothing is bound to it.
    void Init(Di::Optional<ICloser> given) { closer = std::move(given); }
    using Level = Di::Level<PopUpView, View>;
    using Injection = Di::Method<&PopUpView::Init>;

    std::shared_ptr<ICloser> closer;
    // Listed in References so that a copy's header points at the copy's own child and not at the
    // template's.
    Ref<View> header;
    using References = Engine::References<&PopUpView::header>;
};

std::shared_ptr<SceneTemplate> PopUpTemplate() {
    return SceneTemplate::Build("PopUp", [](SceneObject& root) {
        auto& popUp = root.AddComponent<PopUpView>();
        popUp.header = &root.CreateChild("Header").AddComponent<View>();
    });
}

struct ContextFixture : SceneFixture {
    // Must be declared before the container reference, which is taken from it: members are
    // initialized in the order they are declared.
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Scene");
    Di::Container& container = context->Container();
};

TEST(InjectionTests, ACopyMadeThroughTheContainerIsInjectedBeforeItsCreation) {
    ContextFixture f;
    f.container.Bind<IAudio>().To<Audio>().AsSingle();
    f.context->Start();
    auto popUpTemplate = PopUpTemplate();
    SceneObject& canvas = f.scene.CreateObject("Canvas");

    const std::shared_ptr<Di::ISceneObject> handle = f.container.InstantiateTemplate(*popUpTemplate, &canvas);
    SceneObject* copy = SceneObject::From(handle.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), &canvas);
    // Visits two views, the pop-up on the root and the plain one on the header, so children are
    // covered as well as the root.
    for (View* view : copy->GetComponentsInChildren<View>()) {
        EXPECT_TRUE(view->injectedBeforeCreation && view->audioAtCreation && view->injections == 1)
            << view->Object().Name();
    }
    auto& popUp = *copy->GetComponent<PopUpView>();
    EXPECT_EQ(popUp.header.Get(), copy->Find("Header")->GetComponent<View>());
    EXPECT_EQ(popUp.closer, nullptr);
    // Creation has already happened inside the instantiation, but the start waits for the driver's
    // next step.
    EXPECT_FALSE(popUp.audioAtStart);
    f.driver.Step();
    EXPECT_TRUE(popUp.audioAtStart);

    // Through the instantiator that views are given, and by the component's class.
    const auto instantiator = f.container.Resolve<Di::Instantiator>();
    const std::shared_ptr<PopUpView> second =
        instantiator->InstantiateComponent<PopUpView>(*popUpTemplate, handle.get());
    EXPECT_EQ(second->Object().Parent(), copy);
    EXPECT_TRUE(second->injectedBeforeCreation);
    // The root's PopUpView is a View too, yet the answer is the header's: the component is looked
    // up by its exact class.
    EXPECT_EQ(f.container.InstantiateComponent<View>(*popUpTemplate)->Object().Name(), "Header");
    // The canvas and the copy just made without a parent. The first copy lies under the canvas and
    // the second under the first, so neither is a root.
    EXPECT_EQ(f.scene.RootCount(), 2u);

    copy->Destroy();
    // The handle outlives the object and reports its end at once. The list of components is
    // checked only after a step, and a dead handle used as a parent throws.
    EXPECT_TRUE(handle->IsDestroyed());
    f.driver.Step();
    EXPECT_TRUE(handle->Components().empty());
    EXPECT_THAT([&] { f.container.InstantiateTemplate(*popUpTemplate, handle.get()); },
                ::testing::ThrowsMessage<MissingReferenceException>(HasSubstr("has been destroyed")));
}

// A service on a scene object, and one added to an object when first needed.
class AudioService : public Component, public IAudio, public Di::IInitializable, public Core::IDisposable {
public:
    // The journal has to be injected before Initialize or Dispose runs, since both write to it.
    void Init(std::shared_ptr<Journal> given) {
        journal = std::move(given);
        journal->Add("inject on " + Object().Name());
    }
    using Level = Di::Level<AudioService>;
    using Injection = Di::Method<&AudioService::Init>;
    void Initialize() override { journal->Add("initialize"); }
    void Dispose() override { journal->Add("dispose"); }
    std::shared_ptr<Journal> journal;
};
class LoadingScreen : public View {};

TEST(InjectionTests, BindingsAnswerWithComponentsOfNewCopiesAndOfSceneObjects) {
    ContextFixture f;
    auto journal = std::make_shared<Journal>();

    SceneObject& audioObject = f.scene.CreateObject("Audio");
    audioObject.AddComponent<AudioService>();
    SceneObject& overlay = f.scene.CreateObject("Overlay");
    SceneObject& canvas = f.scene.CreateObject("Canvas");
    f.container.Bind<Journal>().FromInstance(journal);
    // One component answers for three interfaces. Being bound as initializable and disposable is
    // what makes the context call Initialize when it starts and Dispose when it ends.
    f.container.Bind<IAudio, Di::IInitializable, Core::IDisposable>()
        .FromMethod(ComponentOn<AudioService>(audioObject))
        .AsSingle();
    // Nothing is added to the overlay here; the method runs when the loading screen is first
    // resolved, and AsSingle keeps that one component for later requests.
    f.container.Bind<LoadingScreen>().FromMethod(NewComponentOn<LoadingScreen>(overlay)).AsSingle();
    f.container.Bind<IPopUp>()
        .To<PopUpView>()
        .FromComponentInNewTemplate(PopUpTemplate(), HandleOf(canvas))
        .AsSingle();
    // Looks on the canvas object itself, which never gets a pop-up: the copy made by the binding
    // above becomes its child. The binding is accepted, and the error comes only when it is
    // resolved.
    f.container.Bind<IPopUp>().WithId("in the scene").FromMethod(ComponentOn<PopUpView>(canvas));
    // This component was added by hand and not made by the container, so it has to be queued for
    // injection before the context starts.
    f.context->InjectOnStart(HandleOf(audioObject));
    f.context->Start();
    // The injection comes before Initialize. Take also empties the journal, so the check at the
    // end sees only what was added after this one.
    EXPECT_EQ(journal->Take(), (std::vector<std::string>{"inject on Audio", "initialize"}));

    const auto audio = f.container.Resolve<IAudio>();
    EXPECT_EQ(audio.get(), static_cast<IAudio*>(audioObject.GetComponent<AudioService>()));
    const auto loading = f.container.Resolve<LoadingScreen>();
    EXPECT_EQ(overlay.GetComponent<LoadingScreen>(), loading.get());
    EXPECT_TRUE(loading->injectedBeforeCreation);
    EXPECT_EQ(loading->audio, audio);
    const auto popUp = f.container.Resolve<IPopUp>();
    // Two requests must give the same pop-up, and the canvas must have one child, so the template
    // was copied once.
    EXPECT_EQ(popUp, f.container.Resolve<IPopUp>());
    ASSERT_EQ(canvas.ChildCount(), 1u);
    EXPECT_EQ(dynamic_cast<PopUpView*>(popUp.get()), canvas.Child(0).GetComponent<PopUpView>());
    EXPECT_EQ(dynamic_cast<PopUpView*>(popUp.get())->audio, audio);
    EXPECT_THAT([&] { f.container.Resolve<IPopUp>("in the scene"); },
                ::testing::ThrowsMessage<Di::ContainerException>(HasSubstr("\"Canvas\" has no component")));

    // An added component is injected from the container before its steps, from its own place.
    View& added = AddInjectedComponent<View>(overlay, f.container);
    EXPECT_TRUE(added.injectedBeforeCreation && added.audioAtCreation);

    f.context->Dispose();
    EXPECT_EQ(journal->Take(), (std::vector<std::string>{"dispose"}));
}

TEST(InjectionTests, ALoadedScenesObjectsAreInjectedBeforeTheirStart) {
    for (const bool holdCreation : {false, true}) {
        ContextFixture f;
        f.container.Bind<IAudio>().To<Audio>().AsSingle();
        View* view = nullptr;
        {
            // The optional lets one body serve both rounds. The hold ends with the block, after
            // the context's start has injected the view; without it the view is created as soon as
            // it is added, while its audio is still null.
            std::optional<Scene::CreationHold> hold;
            if (holdCreation) {
                hold.emplace(f.scene);
            }
            view = &f.scene.CreateObject("Lobby").CreateChild("Hud").AddComponent<View>();
            InjectOnStart(*f.context, f.scene);
            f.context->Start();
        }
        EXPECT_EQ(view->injections, 1);
        // Held back, the scene's objects are created only after the injection.
        EXPECT_EQ(view->audioAtCreation, holdCreation);
        f.driver.Step();
        EXPECT_TRUE(view->audioAtStart);
    }
}

class CameraLocator : public Component {
public:
    Ref<Camera> camera;
    using Level = Di::Level<CameraLocator>;
    using References = Engine::References<&CameraLocator::camera>;
};

class CameraView : public Component {
public:
    void Init(std::shared_ptr<Camera> given) { camera = std::move(given); }
    using Level = Di::Level<CameraView>;
    using Injection = Di::Method<&CameraView::Init>;
    std::shared_ptr<Camera> camera;
};

// A plain class that asks for a camera. No scene object stands behind its request, so the binding
// has to refuse it.
class CameraUser {
public:
    using Dependencies = Di::Dependencies<Camera>;
    explicit CameraUser(std::shared_ptr<Camera>) {}
};

// The camera of the requesting component: the nearest among its object and parents (inactive ones too), else
// the camera of the nearest locator among them, else none; anything but a component may not ask.
std::shared_ptr<Camera> CameraOfRequester(const Di::InjectContext& request) {
    SceneObject* requester = RequesterObject(request);
    if (requester == nullptr) {
        throw std::logic_error("A camera is given to components only");
    }
    // A camera anywhere up the chain wins over a locator, even over a nearer one, because locators
    // are asked only when no camera was found.
    if (Camera* camera = requester->GetComponentInParent<Camera>(true)) {
        return Shared(camera);
    }
    CameraLocator* locator = requester->GetComponentInParent<CameraLocator>(true);
    return locator != nullptr ? Shared(locator->camera.Get()) : nullptr;
}

TEST(InjectionTests, TheCameraBindingAnswersEachComponentFromItsPlace) {
    ContextFixture f;
    SceneObject& uiCamera = f.scene.CreateObject("UI camera");
    Camera& ui = uiCamera.AddComponent<Camera>();
    SceneObject& canvas = f.scene.CreateObject("Canvas");
    // The canvas has no camera of its own and only points at the UI camera, which is a separate
    // root; the menu can reach it through the locator alone.
    canvas.AddComponent<CameraLocator>().camera = &ui;
    CameraView& menu = canvas.CreateChild("Menu").AddComponent<CameraView>();
    SceneObject& world = canvas.CreateChild("World");
    // The world is inactive, so the cards find its camera only because the search includes
    // inactive objects; otherwise they would get the UI camera from the canvas's locator.
    world.SetActive(false);
    Camera& worldCamera = world.AddComponent<Camera>();
    CameraView& cards = world.CreateChild("Cards").AddComponent<CameraView>();
    CameraView& loose = f.scene.CreateObject("Loose").AddComponent<CameraView>();
    auto cardTemplate =
        SceneTemplate::Build("Card", [](SceneObject& root) { root.AddComponent<CameraView>(); });

    // Has to be transient: the answer depends on who asks, and a single one would give the first
    // requester's camera to the others.
    f.container.Bind<Camera>().FromMethod(&CameraOfRequester).AsTransient();
    InjectOnStart(*f.context, f.scene);
    f.context->Start();

    EXPECT_EQ(menu.camera.get(), &ui);
    EXPECT_EQ(cards.camera.get(), &worldCamera);
    // This object is a root with neither a camera nor a locator, so the binding answers null, and
    // the injection goes through all the same.
    EXPECT_EQ(loose.camera, nullptr);
    // A copy is answered from the place it is copied to.
    EXPECT_EQ(f.container.InstantiateComponent<CameraView>(*cardTemplate, &world)->camera.get(),
              &worldCamera);
    EXPECT_EQ(f.container.InstantiateComponent<CameraView>(*cardTemplate, &canvas)->camera.get(), &ui);
    EXPECT_THAT([&] { f.container.Instantiate<CameraUser>(); },
                ::testing::ThrowsMessage<std::logic_error>(HasSubstr("components only")));
}

class ISettings {
public:
    virtual ~ISettings() = default;
};
class Settings : public ISettings {};

class AudioManager : public Component, public IAudio, public Di::IInitializable, public Core::IDisposable {
public:
    void Init(std::shared_ptr<ISettings> given, std::shared_ptr<Journal> journal) {
        settings = std::move(given);
        log = std::move(journal);
        // The suffix turns the order into text: a plain "inject" means that the component had not
        // been created yet.
        log->Add(std::string("inject") + (IsCreated() ? " after creation" : ""));
    }
    using Level = Di::Level<AudioManager>;
    using Injection = Di::Method<&AudioManager::Init>;
    void Initialize() override {
        log->Add(std::string("initialize") + (IsCreated() ? " after creation" : ""));
    }
    void Dispose() override { log->Add("dispose"); }

    std::shared_ptr<ISettings> settings;
    std::shared_ptr<Journal> log;
};

// The installer an audio template carries: it binds the manager on its own copy.
class AudioManagerInstaller : public Component, public Di::IInstaller {
public:
    // Object() is the copy that carries this installer, so each copy of the template binds the
    // manager that sits beside it.
    void InstallBindings(Di::Container& container) override {
        container.Bind<ISettings>().To<Settings>().AsSingle();
        container.Bind<IAudio, Di::IInitializable, Core::IDisposable>()
            .FromMethod(ComponentOn<AudioManager>(Object()))
            .AsSingle();
    }
};

TEST(InjectionTests, ASubContextIsMadeFromATemplateThatCarriesItsInstaller) {
    ContextFixture f;
    auto journal = std::make_shared<Journal>();
    auto audioTemplate = SceneTemplate::Build("AudioManager", [](SceneObject& root) {
        root.AddComponent<AudioManager>();
        root.AddComponent<AudioManagerInstaller>();
    });
    f.container.Bind<Journal>().FromInstance(journal);
    // The outer container knows only IAudio; resolving it copies the template and lets the copy's
    // installer fill a context below this one.
    f.container.Bind<IAudio>().FromSubContextTemplate(audioTemplate).AsSingle();
    f.context->Start();

    const auto audio = f.container.Resolve<IAudio>();
    SceneObject* copy = f.scene.FindRoot("AudioManager");
    ASSERT_NE(copy, nullptr);
    auto* manager = copy->GetComponent<AudioManager>();
    EXPECT_EQ(audio.get(), static_cast<IAudio*>(manager));
    EXPECT_NE(manager->settings, nullptr);
    // The settings were bound inside the sub-context and stay there: the manager has them, while
    // the outer container finds none.
    EXPECT_EQ(f.container.TryResolve<ISettings>(), nullptr);
    f.context->Dispose();
    // The manager is injected before its creation and initialized after it. Disposing of the outer
    // context reaches the sub-context too, which gives the last entry.
    EXPECT_EQ(journal->Take(), (std::vector<std::string>{"inject", "initialize after creation", "dispose"}));
}

class Ball : public Component {
public:
    // The signature Ball() has no parameters, so Spawn is called without arguments.
    class Pool : public Di::MemoryPool<Ball()> {};
};

TEST(InjectionTests, APoolHandsOutCopiesOfATemplateAndDropsDestroyedOnes) {
    ContextFixture f;
    SceneObject& tray = f.scene.CreateObject("Tray");
    auto ballTemplate = SceneTemplate::Build("Ball", [](SceneObject& root) { root.AddComponent<Ball>(); });
    // With an initial size of 2, both balls already lie inactive under the tray once the context
    // has started and the pool is resolved.
    f.container.BindMemoryPool<Ball::Pool>().WithInitialSize(2).FromComponentInNewTemplate(ballTemplate,
                                                                                           HandleOf(tray));
    f.context->Start();
    const auto pool = f.container.Resolve<Ball::Pool>();
    ASSERT_EQ(tray.ChildCount(), 2u);
    EXPECT_FALSE(tray.Child(0).ActiveSelf());

    const std::shared_ptr<Ball> ball = pool->Spawn();
    EXPECT_TRUE(ball->Object().ActiveSelf());
    pool->Despawn(ball);
    EXPECT_FALSE(ball->Object().ActiveSelf());
    // Destroys both pooled copies behind the pool's back; the step then takes them out of the
    // tray.
    tray.Child(0).Destroy();
    tray.Child(1).Destroy();
    f.driver.Step();
    // The pool must pass over the two dead balls and copy the template again under the same
    // parent, which leaves the tray with one child.
    EXPECT_EQ(pool->Spawn()->Object().Parent(), &tray);
    EXPECT_EQ(tray.ChildCount(), 1u);
}

}  // namespace
}  // namespace Tovak::Engine
