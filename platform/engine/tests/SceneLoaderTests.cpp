/*
 * Drives the scene loader through whole frames and checks which scenes exist, which dependency
 * injection context each one gets and in what order things start and end. Loads and unloads are
 * requested first and carried out when the frame loop is stepped, so the tests hold an operation,
 * step, and then look at its status. Services, components and recorders write to one shared
 * journal, and comparing its lines with an exact list is how order is checked. A project context
 * stands above the scenes' contexts and gives them the journal and the asset system.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Console.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/di/ContextRegistry.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/assets/InvalidKeyException.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/scenes/SceneRegistry.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/tasks/Task.h"

namespace Tovak::Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::Journal;

// Reads the main loop's own counter, so a line carries the frame in which it was written. The
// frame a test steps first reads 1.
std::string FrameText() {
    return std::to_string(Core::FrameLoop::Main().FrameCount());
}

// A service of a scene's context that says when it starts and ends.
class SceneService : public Di::IInitializable, public Core::IDisposable {
public:
    using Dependencies = Di::Dependencies<Journal>;
    // The name is not a dependency: it comes from the binding's arguments, while the container
    // resolves the journal.
    SceneService(std::string name, std::shared_ptr<Journal> journal)
        : name_(std::move(name)), journal_(std::move(journal)) {}
    void Initialize() override { journal_->Add("initialize " + name_); }
    void Dispose() override { journal_->Add("dispose " + name_); }

private:
    std::string name_;
    std::shared_ptr<Journal> journal_;
};

// Binds a SceneService named after the scene.
void InstallSceneService(Di::Container& container, Scene& scene) {
    // Binding by interfaces is what lets the context find the service to initialise and dispose
    // it, as nothing in the scenes asks for it by type.
    container.BindInterfacesTo<SceneService>().AsSingle().WithArguments(scene.Name());
}

class ILobby {
public:
    virtual ~ILobby() = default;
};

// Loads the lobby's banner when it starts; lets it go when it ends.
class LobbyService : public ILobby, public Di::IInitializable, public Core::IDisposable {
public:
    using Interfaces = Di::Interfaces<ILobby>;
    using Dependencies = Di::Dependencies<Journal, AssetSystem>;
    LobbyService(std::shared_ptr<Journal> journal, std::shared_ptr<AssetSystem> assets)
        : journal_(std::move(journal)), assets_(std::move(assets)) {}

    void Initialize() override {
        journal_->Add("initialize lobby");
        // The handle is kept in a member so that Dispose can release it. The callback captures
        // this, so it relies on the service still being there when the banner arrives.
        banner_ = assets_->LoadAssetAsync<TextAsset>("Lobby/Banner");
        banner_.Completed([this](const AssetHandle<TextAsset>& done) {
            journal_->Add("banner \"" + done.Result()->Text() + "\" at frame " + FrameText());
        });
    }
    void Dispose() override {
        journal_->Add("dispose lobby");
        // The hud shares ownership of this service, so the object can outlive its context.
        // Releasing here, and not in a destructor, ties the banner to the context's end.
        banner_.Release();
    }

private:
    std::shared_ptr<Journal> journal_;
    std::shared_ptr<AssetSystem> assets_;
    AssetHandle<TextAsset> banner_;
};

// A component that gets its dependencies through Init rather than a constructor. The hooks below
// use the journal without a check, so injection has to come before OnCreate.
class HudView : public Component {
public:
    void Init(std::shared_ptr<ILobby> lobby, std::shared_ptr<Journal> journal) {
        // The parameters hide the members of the same name, so this-> is needed; after the move,
        // the journal parameter is empty and the member must be used.
        this->lobby = std::move(lobby);
        this->journal = std::move(journal);
        this->journal->Add("inject hud");
    }
    using Level = Di::Level<HudView>;
    using Injection = Di::Method<&HudView::Init>;

    std::shared_ptr<ILobby> lobby;
    std::shared_ptr<Journal> journal;

protected:
    void OnCreate() override { journal->Add("create hud"); }
    void OnStart() override { journal->Add("start hud"); }
    void OnDestroy() override { journal->Add("destroy hud"); }
};

// The lobby's installer, made from the loaded scene: it binds the hud placed in it too.
class LobbyInstaller final : public Di::IInstaller {
public:
    explicit LobbyInstaller(Scene& scene) : scene_(scene) {}
    void InstallBindings(Di::Container& container) override {
        container.BindInterfacesTo<LobbyService>().AsSingle();
        // Binds the component already placed in the scene instead of making a second one. The root
        // "Hud" is dereferenced unchecked, so the scene's build function must have created it
        // before the installer runs.
        container.Bind<HudView>().FromMethod(ComponentOn<HudView>(*scene_.FindRoot("Hud"))).AsSingle();
    }

private:
    Scene& scene_;
};

// A world with the scene "Main", a started project context with the journal and the asset system, and a
// loader whose scenes are children of the project's context by default.
struct LoaderFixture : Testing::SceneFixture {
    std::shared_ptr<AssetCatalog> catalog = std::make_shared<AssetCatalog>();
    std::shared_ptr<AssetSystem> assets =
        std::make_shared<AssetSystem>(driver.Loop(), std::make_shared<AssetTypeRegistry>());
    std::unique_ptr<Di::Context> project = Di::Context::CreateRoot("Project");
    SceneRegistry registry;
    // Takes the world, the registry and the project's context, so it has to be declared after
    // them; it is then also destroyed before them.
    SceneLoader loader{world, registry, project.get()};

    LoaderFixture() {
        assets->AddCatalog(catalog);
        // The bindings are in place before the context starts, and the instances are shared with
        // the fixture, so the tests read the same journal the services write to.
        project->Container().Bind<Journal>().FromInstance(journal);
        project->Container().Bind<AssetSystem>().FromInstance(assets);
        project->Start();
    }

    // A scene with one root that records its steps, and a SceneService.
    void AddRecordedScene(const std::string& name) {
        // The lambda captures the fixture and runs at each load of the scene, not here. The object
        // is called "LogInRoot" while its journal lines begin with "LogIn".
        registry.Add(SceneDefinition{
            name, "", [this, name](Scene& scene) { Record(scene.CreateObject(name + "Root"), name); },
            &InstallSceneService});
    }

    // The journal without the recorders' starts and per-frame steps.
    std::vector<std::string> Changes() {
        // Taking the lines also empties the journal, so a call whose result is ignored clears what
        // came before the part under test.
        std::vector<std::string> lines = journal->Take();
        // "boot:Start" goes by its ending, and so does any line ending in "Update". A service's
        // "initialize LogIn" matches neither and stays.
        std::erase_if(lines, [](const std::string& line) {
            return line.ends_with(":Start") || line.ends_with("Update");
        });
        return lines;
    }

    // Lists the world's scenes in its own order, with the survivors' scene among them once it
    // exists; the loader's list leaves that one out.
    std::vector<std::string> SceneNames() const {
        std::vector<std::string> names;
        for (Scene* scene : world.Scenes()) {
            names.push_back(scene->Name());
        }
        return names;
    }
};

// Follows one scene from request to unload. The banner is set to take three frames, so it arrives
// well after the scene itself counts as loaded.
TEST(SceneLoaderTests, AnAdditiveSceneStartsItsContextAndItsAssetArrivesOnTheCataloguesFrame) {
    LoaderFixture f;
    f.catalog->Add<TextAsset>("Lobby/Banner", std::make_shared<TextAsset>("Banner", "Welcome")).Frames(3);
    f.registry.Add(SceneDefinition{"Lobby", "",
                                   [](Scene& scene) { scene.CreateObject("Hud").AddComponent<HudView>(); },
                                   SceneInstaller<LobbyInstaller>()});

    const auto load = f.loader.LoadSceneAsync("Lobby", LoadSceneMode::Additive);
    // The request alone changes nothing: until a frame runs, there is no progress and no scene to
    // find.
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(load->Progress(), 0.0f);
    EXPECT_EQ(f.world.FindScene("Lobby"), nullptr);
    f.Frame();
    ASSERT_EQ(load->Status(), AsyncOperationStatus::Succeeded);
    Scene* lobby = load->GetScene();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(f.SceneNames(), (std::vector<std::string>{"Main", "Lobby"}));
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(&f.world.ActiveScene(), &f.scene);

    // The scene's context is a child of the project's, registered under the scene's name.
    Di::Context* context = f.loader.ContextOf(*lobby);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->Parent(), f.project.get());
    EXPECT_EQ(f.project->Registry().Find("Lobby"), context);
    const std::shared_ptr<HudView> hud = context->Container().Resolve<HudView>();
    // The same pointer from both sides shows that the container handed out the scene's own hud and
    // did not build another.
    EXPECT_EQ(hud.get(), lobby->FindRoot("Hud")->GetComponent<HudView>());
    EXPECT_EQ(hud->lobby, context->Container().Resolve<ILobby>());

    // Injected, created, then the services initialise; the banner's load started in frame 1 and takes 3.
    f.driver.StepFrames(3);
    // The "|" was written by the fixture's Frame; frames stepped through the driver add none.
    // Three more steps bring frames 2, 3 and 4, and the banner comes in the last.
    EXPECT_EQ(f.journal->Take(),
              (std::vector<std::string>{"|", "inject hud", "create hud", "initialize lobby", "start hud",
                                        "banner \"Welcome\" at frame 4"}));

    const auto unload = f.loader.UnloadSceneAsync(*lobby);
    f.Frame();
    EXPECT_EQ(unload->Status(), AsyncOperationStatus::Succeeded);
    // The context ends before the scene's objects, so a service can still reach them while it is
    // disposed.
    EXPECT_EQ(f.journal->Take(), (std::vector<std::string>{"|", "dispose lobby", "destroy hud"}));
    // The operation stops giving out the scene once it is unloaded; the raw pointer taken from it
    // earlier must not be used any more.
    EXPECT_EQ(load->GetScene(), nullptr);
    EXPECT_EQ(f.SceneNames(), (std::vector<std::string>{"Main"}));
    EXPECT_EQ(f.project->Registry().Find("Lobby"), nullptr);
    // The shared pointer held by the test keeps the component's memory, so it can still be asked
    // whether it was destroyed.
    EXPECT_TRUE(hud->IsDestroyed());
}

class ISession {
public:
    virtual ~ISession() = default;
};
class Session : public ISession {};

// Needs an ISession, which only the session context binds, so it can be built in a child of that
// context and not directly under the project.
class GameService {
public:
    using Dependencies = Di::Dependencies<ISession>;
    explicit GameService(std::shared_ptr<ISession> session) : session(std::move(session)) {}
    std::shared_ptr<ISession> session;
};

TEST(SceneLoaderTests, ASingleLoadUnloadsEveryOtherSceneButTheSurvivors) {
    LoaderFixture f;
    f.AddRecordedScene("LogIn");
    f.AddRecordedScene("Overlay");
    f.registry.Add(SceneDefinition{"Game", "", {}, [](Di::Container& container, Scene& scene) {
                                       InstallSceneService(container, scene);
                                       // Without NonLazy the service would be built on first use,
                                       // and a missing session would not make the load fail.
                                       container.Bind<GameService>().AsSingle().NonLazy();
                                   }});
    std::unique_ptr<Di::Context> session = f.project->CreateChild("Session");
    session->Container().Bind<ISession>().To<Session>().AsSingle();
    session->Start();

    f.Record(f.scene.CreateObject("Boot"), "boot");
    SceneObject& audio = f.scene.CreateObject("Audio");
    f.Record(audio.CreateChild("Music"), "music");
    // Called on a child, yet it takes the whole tree along: the check below finds the parent Audio
    // in the survivors' scene.
    audio.Find("Music")->DontDestroyOnLoad();
    ASSERT_NE(f.world.SurvivorScene(), nullptr);
    EXPECT_EQ(audio.Scene(), f.world.SurvivorScene());
    // One frame lets the recorders start, and the lines so far are thrown away, so the next list
    // holds only what the load causes.
    f.driver.Step();
    f.Changes();

    const auto logIn = f.loader.LoadSceneAsync("LogIn");
    f.driver.Step();
    // The default mode is a single load. The old scene's objects are gone before the new scene's
    // are created, and its service starts last.
    EXPECT_EQ(f.Changes(), (std::vector<std::string>{"boot:Disable", "boot:Destroy", "LogIn:Create",
                                                     "LogIn:Enable", "initialize LogIn"}));
    EXPECT_EQ(f.SceneNames(), (std::vector<std::string>{"DontDestroyOnLoad", "LogIn"}));
    EXPECT_EQ(&f.world.ActiveScene(), logIn->GetScene());
    EXPECT_EQ(f.loader.LoadedScenes(), std::vector<Scene*>{logIn->GetScene()});

    // The game's context is a child of the session's, as the load asks; without it the load fails and
    // leaves nothing behind.
    Core::ConsoleCapture console;
    // Three loads are queued for the same frame. The first has no session above it and fails,
    // which must not hold up the two after it.
    const auto orphan = f.loader.LoadSceneAsync("Game", LoadSceneMode::Additive);
    f.loader.LoadSceneAsync("Overlay", LoadSceneMode::Additive);
    const auto game = f.loader.LoadSceneAsync("Game", LoadSceneMode::Additive, session.get());
    f.driver.Step();
    EXPECT_EQ(orphan->Status(), AsyncOperationStatus::Failed);
    EXPECT_THAT([&] { std::rethrow_exception(orphan->Exception()); },
                ::testing::Throws<Di::ContainerException>());
    ASSERT_EQ(game->Status(), AsyncOperationStatus::Succeeded);
    Di::Context* gameContext = f.loader.ContextOf(*game->GetScene());
    EXPECT_EQ(gameContext->Parent(), session.get());
    EXPECT_NE(gameContext->Container().Resolve<GameService>()->session, nullptr);
    EXPECT_EQ(f.SceneNames(), (std::vector<std::string>{"DontDestroyOnLoad", "LogIn", "Overlay", "Game"}));
    // The leading "dispose Game" belongs to the failed load: its service had been built when
    // GameService could not be, so it is disposed without ever being initialised. The later
    // "initialize Game" is the load under the session.
    EXPECT_EQ(f.Changes(), (std::vector<std::string>{"dispose Game", "Overlay:Create", "Overlay:Enable",
                                                     "initialize Overlay", "initialize Game"}));

    // Another single load ends them all, newest first, each context before its objects.
    f.loader.LoadSceneAsync("LogIn");
    f.driver.Step();
    // LogIn is ended and made anew although it was already loaded. Game has no objects, so it
    // leaves only its service's line.
    EXPECT_EQ(f.Changes(),
              (std::vector<std::string>{"dispose Game", "dispose Overlay", "Overlay:Disable",
                                        "Overlay:Destroy", "dispose LogIn", "LogIn:Disable", "LogIn:Destroy",
                                        "LogIn:Create", "LogIn:Enable", "initialize LogIn"}));
    EXPECT_EQ(f.SceneNames(), (std::vector<std::string>{"DontDestroyOnLoad", "LogIn"}));
    // The new scene has the same name, but the first operation does not take it for its own.
    EXPECT_EQ(logIn->GetScene(), nullptr);
    // The survivors never stopped.
    EXPECT_TRUE(audio.Find("Music")->GetComponent<Testing::Recorder>()->IsActiveAndEnabled());

    auto popUp = SceneTemplate::Build("PopUp", [](SceneObject&) {});
    // A template's objects are in no running scene, so there is nothing for them to survive.
    EXPECT_THROW(popUp->Root().DontDestroyOnLoad(), std::logic_error);
    EXPECT_FALSE(f.loader.SetActiveScene(*f.world.SurvivorScene()));
}

TEST(SceneLoaderTests, TheBuildListAndTheAddressableScenesNameWhatCanLoad) {
    LoaderFixture f;
    EXPECT_EQ(f.registry.Add(SceneDefinition{"Start", "", {}, {}}), 0);
    f.AddRecordedScene("Lobby");
    // Add returns the build index, counted from 0 in the order of adding.
    EXPECT_EQ(f.registry.Add(SceneDefinition{"HostGameMode", "Scenes/Host/HostGameMode.scene", {}, {}}), 2);
    EXPECT_THROW(f.registry.Add(SceneDefinition{"Lobby", "", {}, {}}), std::invalid_argument);
    // Three paths remain, so the refused second "Lobby" left no entry behind.
    EXPECT_EQ(f.registry.ScenePaths(), (std::vector<std::string>{"Scenes/Start.scene", "Scenes/Lobby.scene",
                                                                 "Scenes/Host/HostGameMode.scene"}));
    EXPECT_EQ(f.registry.BuildIndexOf("Lobby"), 1);
    f.registry.AddAddressable("Lobby_v4", SceneDefinition{"Lobby_v4", "", {}, &InstallSceneService});

    const auto byIndex = f.loader.LoadSceneAsync(1, LoadSceneMode::Additive);
    const auto addressable = f.loader.LoadAddressableSceneAsync("Lobby_v4", LoadSceneMode::Additive);
    f.driver.Step();
    EXPECT_EQ(byIndex->GetScene()->Name(), "Lobby");
    ASSERT_EQ(addressable->GetScene()->Name(), "Lobby_v4");
    f.loader.UnloadSceneAsync(*addressable->GetScene());
    f.driver.Step();
    // Lobby_v4 was given no recorded root, so its service's two lines are its only trace.
    EXPECT_EQ(f.Changes(), (std::vector<std::string>{"Lobby:Create", "Lobby:Enable", "initialize Lobby",
                                                     "initialize Lobby_v4", "dispose Lobby_v4"}));
    EXPECT_EQ(f.loader.GetSceneByName("Lobby_v4"), nullptr);

    // What names nothing fails at once, or (an unload) when it runs; the loaded scenes stay.
    Core::ConsoleCapture console;
    // Indices 0 to 2 are taken, so 3 is the first one past the end: the addressable scene has no
    // place in the build list. The default mode here is single, which makes these loads a threat
    // to the scenes already there.
    const std::vector<std::pair<std::shared_ptr<SceneOperation>, std::string>> unknown = {
        {f.loader.LoadSceneAsync("Nowhere"), "The scene \"Nowhere\" is not in the build list"},
        {f.loader.LoadSceneAsync(3), "No scene has the build index 3"},
        {f.loader.LoadSceneAsync(-1), "No scene has the build index -1"},
        {f.loader.LoadAddressableSceneAsync("Lobby_v9"), "No addressable scene has the address \"Lobby_v9\""},
    };
    const auto unload = f.loader.UnloadSceneAsync("Lobby_v4");
    for (const auto& [operation, message] : unknown) {
        // Checked before any step, so these have failed at the call itself, unlike the unload
        // below.
        ASSERT_EQ(operation->Status(), AsyncOperationStatus::Failed) << message;
        EXPECT_THAT([&] { std::rethrow_exception(operation->Exception()); },
                    ::testing::ThrowsMessage<std::exception>(HasSubstr(message)));
    }
    EXPECT_FALSE(unload->IsDone());
    f.driver.Step();
    EXPECT_EQ(unload->Status(), AsyncOperationStatus::Failed);
    // Main and Lobby are still there, so a single load that fails unloads nothing.
    EXPECT_EQ(f.SceneNames(), (std::vector<std::string>{"Main", "Lobby"}));
}

// The state machine's way: each step awaits the one before.
Tasks::Task<> LeaveLogIn(SceneLoader& loader, Journal& journal) {
    // The loader and the journal are held by reference across the waits, so both must outlive the
    // task. Each awaited step takes one frame: LogIn in 1, Overlay in 2, the unload in 3 and Lobby
    // in 4.
    co_await loader.LoadSceneAsync("LogIn")->Wait();
    journal.Add("log-in loaded at frame " + FrameText());
    co_await loader.LoadSceneAsync("Overlay", LoadSceneMode::Additive)->Wait();
    co_await loader.UnloadSceneAsync("LogIn")->Wait();
    journal.Add("log-in left at frame " + FrameText());
    const auto lobby = loader.LoadSceneAsync("Lobby", LoadSceneMode::Additive);
    co_await lobby->Wait();
    // An additive load does not make its scene active, so this has to be asked for, and only after
    // the wait, when the scene exists.
    loader.SetActiveScene(*lobby->GetScene());
    // Waiting on a failed operation throws its exception here, which ends the task as faulted.
    co_await loader.LoadSceneAsync("Nowhere")->Wait();
}

TEST(SceneLoaderTests, LoadsAndUnloadsAreAwaitedOneAfterTheOther) {
    LoaderFixture f;
    for (const char* name : {"LogIn", "Overlay", "Lobby"}) {
        f.AddRecordedScene(name);
    }
    Core::ConsoleCapture console;
    Tasks::Task<> flow = LeaveLogIn(f.loader, *f.journal);
    // Four frames are enough for all the steps, as the last load fails at once, within the fourth.
    f.driver.StepFrames(4);
    ASSERT_TRUE(flow.IsFaulted());
    EXPECT_THAT([&] { flow.Result(); },
                ::testing::ThrowsMessage<std::invalid_argument>(HasSubstr("Nowhere")));
    const std::vector<std::string> lines = f.journal->Take();
    // The journal also holds the recorders' lines, so only the two frame notes are looked for
    // among them.
    EXPECT_THAT(lines, ::testing::IsSupersetOf({"log-in loaded at frame 1", "log-in left at frame 3"}));
    EXPECT_EQ(f.SceneNames(), (std::vector<std::string>{"Overlay", "Lobby"}));
    EXPECT_EQ(f.loader.ActiveScene()->Name(), "Lobby");

    // Unloading the active scene hands the part to the first one left.
    f.loader.UnloadSceneAsync("Lobby");
    f.driver.Step();
    EXPECT_EQ(f.loader.ActiveScene()->Name(), "Overlay");
    EXPECT_TRUE(f.loader.SetActiveScene("Overlay"));
    // The name is still registered, but the scene was just unloaded, and only a loaded scene can
    // be made active.
    EXPECT_FALSE(f.loader.SetActiveScene("Lobby"));
}

}  // namespace
}  // namespace Tovak::Engine
