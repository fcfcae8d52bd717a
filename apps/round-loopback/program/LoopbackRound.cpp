/*
 * Plays a bingo round by script against a back end in the same process, over fake or local outside
 * services. The constructor wires everything and starts the project; from then on the frame loop
 * calls Step in LateUpdate, which moves stage_ forward once the current stage's condition holds.
 * The script works on both sides: it calls balls and other players' bingos on the back end, buys
 * and taps as the player, and reads the client's BingoService to see what has arrived. Windowed
 * and headless runs share the stages and differ in their waits and in who taps.
 */
#include "apps/round-loopback/program/LoopbackRound.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/composition/ApplicationComposition.h"
#include "app/composition/ProjectContext.h"
#include "app/crash/FakeEngineOnlineServices.h"
#include "app/scenes/ApplicationScenes.h"
#include "app/unlockables/DefaultUnlockables.h"
#include "apps/round-loopback/RoundScreenComposition.h"
#include "apps/vandrel/ProjectEnd.h"
#include "backend/LocalBackend.h"
#include "backend/areas/RoomArea.h"
#include "backend/areas/StoreArea.h"
#include "bingo/BingoService.h"
#include "bingo/views/RoundScreenComposition.h"
#include "framework/Config.h"
#include "framework/assets/DefaultAssetCollections.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/ShowGameModel.h"
#include "platform/ads/FakeRewardedAdsSdk.h"
#include "platform/analytics/FakeAnalyticsSdk.h"
#include "platform/analytics/FakeDependencyCheck.h"
#include "platform/attribution/FakeAttributionSdk.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/IoActivity.h"
#include "platform/crash/FakeCrashReporter.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/graphics/GraphicsAssets.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/render/Screenshot.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/scenes/SceneRegistry.h"
#include "platform/engine/storage/DataPaths.h"
#include "platform/native/FakeAdvertisingId.h"
#include "platform/native/FakeKeystore.h"
#include "platform/native/FakeNativeShare.h"
#include "platform/native/FakePermissions.h"
#include "platform/native/FakeUrlOpener.h"
#include "platform/native/FakeVibrator.h"
#include "platform/notifications/FakeLocalNotifications.h"
#include "platform/purchasing/LocalPurchasingSdk.h"
#include "platform/push/FakePushMessaging.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/signin/FakeFacebookSdk.h"
#include "platform/signin/FakeGoogleSignInSdk.h"
#include "protocol/common.pb.h"

namespace Tovak::RoundLoopback {

namespace {

// The deleter does nothing, so the pointer never ends the object. Whatever is lent this way has to
// outlive the project that holds the copies; here these are members of the AppContext.
template <class T>
std::shared_ptr<T> Borrowed(T& object) {
    return std::shared_ptr<T>(&object, [](T*) {});
}

// Five balls from the card's top row and seven others. ChooseBalls fills balls_ up to this count
// and Stage::Balls ends at it.
constexpr int BallCount = 12;

// The back end, the client composed against it and the script that plays the round, in the order they end:
// the script first, then the project context, then the back end.
class LoopbackRound {
public:
    LoopbackRound(Apps::AppContext& app, LoopbackRoundOptions options)
        : app_(app), options_(std::move(options)), windowed_(app.windowed) {
        // The members are built before this body runs, so backend_ can already give its
        // environment. It is set before the project starts, on top of the defaults, so that
        // nothing from an earlier set-up remains.
        Framework::Config::ResetToDefaults();
        Framework::Config::SetTestEnvironment(backend_.Environment());
        Engine::RegisterGraphicsAssets(*types_);
        assets_ = std::make_unique<Engine::AssetSystem>(app.loop, types_);
        assets_->AddCatalog(catalog_);
        Application::DefaultUnlockables::AddTo(*catalog_);

        Application::ApplicationSceneOptions scenes;
        AddRoundLoopbackScenes(scenes, *catalog_);
        Application::RegisterApplicationScenes(registry_, scenes);
        Application::ApplicationComposition composition = Composition();
        composition.features = scenes.features;
        ConnectToBackend(composition, backend_);
        // Scheduled before the project starts, so that the round is there when the client joins.
        // Log-in, join and both purchases have to fit into these seconds of the loop's clock if
        // the cards are to be in at the start.
        backend_.Room().ScheduleRound(InSeconds(windowed_ ? 20 : 4));
        project_ = std::make_unique<Application::ProjectContext>(std::move(composition));
        project_->Start();
        frame_ = app.loop.AddPhaseHandler(Core::FramePhase::LateUpdate, [this] { Step(); });
    }

    // The order matters. The handler goes first, so that no Step runs on a half-ended round; the
    // purchases' subscriptions and the renderer, which draws app_.world, go before the project
    // does. The back end is a member and so outlives this whole body, which lets the project end
    // while its server is still there.
    ~LoopbackRound() {
        app_.loop.RemovePhaseHandler(Core::FramePhase::LateUpdate, frame_);
        purchases_.Dispose();
        renderer_.reset();
        Apps::EndProject(project_, app_.world);
        Framework::Config::ResetToDefaults();
    }
    // The frame handler captures this, so a copy would not be the object that the loop calls.
    LoopbackRound(const LoopbackRound&) = delete;
    LoopbackRound& operator=(const LoopbackRound&) = delete;

private:
    // Step goes through these in the order they are declared and never back. A stage may last many
    // frames, so whatever must happen once inside it needs a flag or a counter of its own.
    enum class Stage {
        LogIn,
        Join,
        Buy,
        Countdown,
        Balls,
        Bingo,
        OthersBingos,
        Finish,
        WinnerPopUp,
        WinnerPopUpShown,
        NextRound,
        BuyAgain,
        Done
    };

    // The app-wide composition on the program's world and loop, over the outside services' fakes.
    Application::ApplicationComposition Composition() {
        Application::ApplicationComposition composition;
        composition.world = &app_.world;
        composition.registry = &registry_;
        composition.application = &app_.application;
        composition.loop = &app_.loop;
        composition.clock = &app_.loop.Clock();
        composition.resources = Borrowed(app_.resources);
        composition.assetCollection = Framework::DefaultAssetCollections::Build(*catalog_);
        composition.preferences = Borrowed(app_.preferences);
        composition.dataPaths = std::make_shared<Engine::DataPaths>(*app_.paths);
        composition.keystore = std::make_shared<Native::FakeKeystore>();
        composition.vibrator = std::make_shared<Native::FakeVibrator>();
        Application::OutsideServices& outside = composition.outside;
        outside.device = Borrowed(app_.device);
        outside.urlOpener = std::make_shared<Native::FakeUrlOpener>();
        outside.advertisingId = std::make_shared<Native::FakeAdvertisingId>();
        outside.nativeShare = std::make_shared<Native::FakeNativeShare>();
        outside.permissions = std::make_shared<Native::FakePermissions>();
        // One object fills both roles, so crashes and errors end up in the same fake.
        auto crashReporter = std::make_shared<Crash::FakeCrashReporter>();
        outside.crashReporter = crashReporter;
        outside.errorReporter = crashReporter;
        outside.dependencyCheck = std::make_shared<Analytics::FakeDependencyCheck>();
        outside.analyticsSdk = std::make_shared<Analytics::FakeAnalyticsSdk>();
        outside.engineOnlineServices = std::make_shared<Application::FakeEngineOnlineServices>();
        outside.facebookSdk = std::make_shared<SignIn::FakeFacebookSdk>();
        outside.googleSignInSdk = std::make_shared<SignIn::FakeGoogleSignInSdk>();
        outside.attributionSdk = std::make_shared<Attribution::FakeAttributionSdk>();
        outside.pushMessaging = std::make_shared<Push::FakePushMessaging>();
        outside.localNotifications = std::make_shared<Notifications::FakeLocalNotifications>();
        outside.rewardedAds = std::make_shared<Ads::FakeRewardedAdsSdk>();
        // The local platform store sells the back end's catalogue, whose receipts the back end checks.
        auto purchasing = std::make_shared<Purchasing::LocalPurchasingSdk>(
            app_.world, app_.paths->PersistentDataPath() / "purchasing",
            backend_.Area<Backend::StoreArea>().LocalPrices(),
            windowed_ ? Purchasing::LocalPurchasingSdk::Sheet::Shown
                      : Purchasing::LocalPurchasingSdk::Sheet::BuyAtOnce);
        // The two sides have to be paired: the store takes its prices from the back end, and the
        // back end takes the key of this very store for the receipts. Another store object would
        // need its key set again.
        backend_.Area<Backend::StoreArea>().SetReceiptKey(purchasing->PublicKey());
        outside.purchasing = purchasing;
        composition.imageSettings.persistentDataPath = app_.paths->PersistentDataPath();
        return composition;
    }

    Core::DateTime Now() const { return app_.loop.Clock().UtcNow(); }
    // Counted from the loop's clock, not the system's. Times given to the back end thus agree with
    // those that Step compares, also when headless frames step the clock faster than real time.
    std::string InSeconds(double seconds) const {
        return (Now() + Core::TimeSpan::FromSeconds(seconds)).ToIsoString();
    }
    Core::TimeSpan BallPace() const { return Core::TimeSpan::FromSeconds(windowed_ ? 3 : 1); }
    // Sets the end of the wait and does not add to it: WaitFor(2) with one second left means two
    // seconds from now, not three.
    void WaitFor(double seconds) { next_ = Now() + Core::TimeSpan::FromSeconds(seconds); }
    bool Waiting() const { return Now() < next_; }

    // Null until a room scene is loaded and its container has the service. Stage::Join tests for
    // this; the later stages use the result directly and so count on the room staying loaded.
    std::shared_ptr<BingoClient::BingoService> Round() const {
        Di::Context* room = RoomContextOf(*project_);
        return room != nullptr ? room->Container().TryResolve<BingoClient::BingoService>() : nullptr;
    }
    std::shared_ptr<Framework::IApplicationService> Navigator() const {
        Di::Context* context = project_->Context();
        return context != nullptr ? context->Container().TryResolve<Framework::IApplicationService>()
                                  : nullptr;
    }
    Engine::Scene* RoomScene() const { return project_->Scenes().GetSceneByName("Game"); }

    // Headless, the frames run as fast as they are made: each waits for the loopback I/O it started, so that
    // the stepped clock does not run past the replies.
    void SettleIo() {
        // Real time, because the loop's clock stands still while this waits inside a frame. If a
        // reply takes longer than five seconds, the frame goes on without it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Open sockets and requests that the back end holds count as in flight without being about
        // to finish, so they are taken off: with one open socket, a count of 1 does not wait and a
        // count of 2 does. A pending post also ends the wait, since the loop has to run before it
        // is handled.
        while (Core::IoActivity::InFlight() > backend_.OpenSockets() + backend_.HeldRequests() &&
               app_.loop.Queue().Pending() == 0 && std::chrono::steady_clock::now() < deadline) {
            app_.loop.Queue().WaitForPost(std::chrono::milliseconds(100));
        }
    }

    // A press this frame and its release the next, as a person's tap.
    void Tap(std::optional<Engine::Vector3> point) {
        // An empty point, as when the cards panel is not there, makes no tap at all. Otherwise
        // release_ tells the next Step to let go at the same place.
        if (point) {
            app_.world.Input().PressPointer({point->x, point->y});
            release_ = point;
        }
    }

    void Shoot(const std::string& name) {
        if (options_.screenshots.empty()) {
            return;
        }
        // Made at the first shot and kept for the rest, so a run without a screenshot folder never
        // creates a target. The renderer refers to *target_, so the target has to live longer.
        if (!target_) {
            target_ = Engine::HeadlessTarget::Create(1080, 1920);
            renderer_ = std::make_unique<Engine::SceneRenderer>(app_.world, *target_, false);
            std::filesystem::create_directories(options_.screenshots);
        }
        renderer_->DrawFrame();
        const std::filesystem::path file = options_.screenshots / (name + ".png");
        if (Engine::Screenshot::Write(*target_, file)) {
            std::cout << "Wrote " << file.string() << "\n";
        }
    }

    // The balls: the first card's top row among others, so that a bingo is there to be called.
    void ChooseBalls() {
        // The row comes from the back end's first card, while the daubs and the bingo tap go to
        // the client's card 0. The script counts on these being the same card.
        const Api::Card first = backend_.Room().Cards().at(0);
        for (int cell = 0; cell < 5; ++cell) {
            balls_.push_back(first.cells(cell));
        }
        // Candidates are 7, 12, 17 and so on, leaving out those already in the row. With a top row
        // of 4, 17, 33, 50, 62 the fill is 7, 12, 22, 27, 32, 37, 42. Even if all five numbers of
        // the row were met on the way, the last candidate would be 62.
        for (int number = 7; static_cast<int>(balls_.size()) < BallCount; number += 5) {
            if (std::find(balls_.begin(), balls_.end(), number) == balls_.end()) {
                balls_.push_back(number);
            }
        }
        // Moves the first three fill numbers ahead of the row. The example becomes 7, 12, 22, 4,
        // 17, 33, 50, 62, 27, 32, 37, 42, so the row is complete with the eighth ball and four
        // more follow.
        std::rotate(balls_.begin(), balls_.begin() + 5, balls_.begin() + 8);
    }

    // Headless, the program daubs the ball on the first card where it is.
    void DaubHeadless(int ball) {
        if (windowed_) {
            return;
        }
        const auto card = Round()->Cards()[0];
        const auto& cells = card->Cells();
        // The offset in Cells() is the cell index that the view expects. A ball that is not on the
        // card leaves the end iterator and is not tapped.
        const auto cell = std::find(cells.begin(), cells.end(), ball);
        if (cell != cells.end()) {
            Tap(CellScreenPoint(*RoomScene(), 0, static_cast<int>(cell - cells.begin())));
        }
    }

    void Step() {
        if (!windowed_) {
            SettleIo();
        }
        // Comes before the wait: stages tap and then call WaitFor, and the pointer would otherwise
        // stay down for the whole wait. The return gives the release a frame of its own, so that
        // no new press falls into it.
        if (release_) {
            app_.world.Input().ReleasePointer({release_->x, release_->y});
            release_.reset();
            return;
        }
        if (Waiting()) {
            return;
        }
        switch (stage_) {
            case Stage::LogIn:
                if (auto navigator = Navigator();
                    navigator && navigator->State() == Framework::ApplicationState::Lobby) {
                    Framework::ShowGameModel room;
                    room.GameId = backend_.GameId();
                    room.GameName = "Loopback Hall";
                    room.GameType = Api::game_type_regular;
                    navigator->PlayGame(room);
                    std::cout << "Logged in; joining " << backend_.GameId() << "\n";
                    stage_ = Stage::Join;
                }
                break;
            case Stage::Join:
                // The service can exist before the join has been answered; a purchase needs the
                // round's id, so both are tested.
                if (auto round = Round(); round && round->RoundId()) {
                    Buy();
                    stage_ = Stage::Buy;
                }
                break;
            case Stage::Buy:
                // The count has to grow past cardsBefore_ before the next order, or every frame
                // until the cards arrive would buy again. With two cards to a package it goes 0,
                // 2, 4, which takes two purchases.
                if (Round()->Cards().Count() >= 4) {
                    ChooseBalls();
                    WaitFor(1);
                    stage_ = Stage::Countdown;
                } else if (Round()->Cards().Count() > cardsBefore_) {
                    Buy();
                }
                break;
            case Stage::Countdown:
                // This stage runs each frame until the start time, so the flag keeps it to one
                // shot.
                if (!shotCards_) {
                    Shoot("cards-bought");
                    shotCards_ = true;
                }
                if (Now() >= Round()->RoundStartTime()) {
                    std::cout << "The round starts: a ball every " << BallPace().TotalSeconds() << " s\n";
                    stage_ = Stage::Balls;
                }
                break;
            case Stage::Balls:
                // called_ counts the balls sent and BallCalls() those the client has applied.
                // Going on before they match would daub a ball that the client does not know yet.
                if (called_ > static_cast<int>(Round()->BallCalls().Count())) {
                    break;  // the last ball is on its way
                }
                // The daub belongs to the ball called one pace ago: with called_ at 3 it is
                // balls_[2]. This runs before the end test below, so the twelfth ball is daubed
                // too.
                if (called_ > 0) {
                    DaubHeadless(balls_[static_cast<std::size_t>(called_ - 1)]);
                }
                if (called_ == 8) {
                    Shoot("mid-round-daubs");
                }
                if (called_ == BallCount) {
                    // Leaves time for the last daub's release and its handling before the bingo
                    // button is pressed.
                    WaitFor(BallPace().TotalSeconds());
                    stage_ = Stage::Bingo;
                    break;
                }
                // The increment puts called_ one ahead of the client, which holds the test at the
                // top of this stage until the ball has arrived.
                backend_.Room().CallBall(balls_[static_cast<std::size_t>(called_++)]);
                next_ = Now() + BallPace();
                break;
            case Stage::Bingo:
                // Headless, one tap is made and the stage then stays until the card has a place.
                // In a window it moves on at once, whether or not the player has called, so that
                // the script cannot get stuck on the player.
                if (!windowed_ && !bingoTapped_) {
                    Tap(BingoButtonScreenPoint(*RoomScene(), 0));
                    bingoTapped_ = true;
                    WaitFor(1);
                } else if (Round()->Cards()[0]->CardPlace() > 0 || windowed_) {
                    Shoot("bingo");
                    WaitFor(windowed_ ? 5 : 1);
                    stage_ = Stage::OthersBingos;
                }
                break;
            case Stage::OthersBingos:
                if (others_ < 2) {
                    // The second name contains a colour tag, so the winners' views are also given
                    // a name with markup in it.
                    backend_.Room().CallOthersBingo(others_ == 0 ? "Bob" : "<color=red>Eve</color>");
                    ++others_;
                    WaitFor(windowed_ ? 2 : 1);
                } else {
                    Shoot("winners");
                    stage_ = Stage::Finish;
                }
                break;
            case Stage::Finish:
                // Places follow the order in which the script has the bingos called: the player,
                // Bob, Eve. The list is fixed and does not depend on what the player did in a
                // window.
                backend_.Room().FinishRound(
                    {{"Guest 1", 1, 1200}, {"Bob", 2, 600}, {"<color=red>Eve</color>", 3, 300}},
                    InSeconds(windowed_ ? 40 : 10));
                stage_ = Stage::WinnerPopUp;
                break;
            case Stage::WinnerPopUp:
                // The player's first place brings the winner pop-up; it is drawn once it has opened.
                if (BingoClient::RoundScreenComposition::FindOpenPopUp(*RoomScene(), "WinnerPopUp") !=
                    nullptr) {
                    std::cout << "The winner pop-up is open\n";
                    WaitFor(0.6);
                    stage_ = Stage::WinnerPopUpShown;
                    popUpShot_ = false;
                }
                break;
            case Stage::WinnerPopUpShown:
                // The flag is set even if Shoot has no folder to write to, so the stage then
                // watches for the pop-up to close in either case.
                if (!popUpShot_) {
                    Shoot("winner-popup");
                    popUpShot_ = true;
                } else if (BingoClient::RoundScreenComposition::FindOpenPopUp(*RoomScene(), "WinnerPopUp") ==
                           nullptr) {
                    // Closed on its own: the purchase panel for the next round is up.
                    stage_ = Stage::NextRound;
                }
                break;
            case Stage::NextRound:
                // The ids of both sides are compared, as the client may still hold the finished
                // round while the back end is already at the next.
                if (Round()->RoundId() == backend_.Room().RoundId()) {
                    std::cout << "The next round, " << backend_.Room().RoundId() << ", counts down\n";
                    WaitFor(2);
                    stage_ = Stage::BuyAgain;
                }
                break;
            case Stage::BuyAgain:
                if (!boughtAgain_) {
                    boughtAgain_ = true;
                    Buy();
                } else if (auto cards = Round()->Cards();
                           cards.Count() > 0 && cards[0]->RoundId() == backend_.Room().RoundId()) {
                    // The shot below is still taken in this frame. The wait delays Stage::Done,
                    // and with it the end of a headless run, by a second.
                    WaitFor(1);
                    Shoot("next-round");
                    stage_ = Stage::Done;
                }
                break;
            case Stage::Done:
                if (!windowed_) {
                    app_.loop.Quit();
                }
                break;
        }
    }

    void Buy() {
        // Noted before the order goes out, so that its cards cannot already be in the number that
        // Stage::Buy compares with.
        cardsBefore_ = Round()->Cards().Count();
        purchases_.Add(
            Round()->PurchaseCardPackage(0, false, false, false).Subscribe([](const Rx::Unit&) {}));
    }

    Apps::AppContext& app_;
    LoopbackRoundOptions options_;
    bool windowed_;
    // Members end in reverse order, so the back end, the catalogue and the registry are declared
    // before the project that uses them, and target_ before renderer_.
    Backend::LocalBackend backend_;
    std::shared_ptr<Engine::AssetTypeRegistry> types_ = std::make_shared<Engine::AssetTypeRegistry>();
    std::unique_ptr<Engine::AssetSystem> assets_;
    std::shared_ptr<Engine::AssetCatalog> catalog_ = std::make_shared<Engine::AssetCatalog>();
    Engine::SceneRegistry registry_;
    std::unique_ptr<Application::ProjectContext> project_;
    Core::EventHandlerId frame_{};
    std::unique_ptr<Engine::HeadlessTarget> target_;
    std::unique_ptr<Engine::SceneRenderer> renderer_;

    Stage stage_ = Stage::LogIn;
    Core::DateTime next_{};
    std::optional<Engine::Vector3> release_;
    Rx::CompositeDisposable purchases_;
    int cardsBefore_ = 0;
    bool shotCards_ = false;
    bool boughtAgain_ = false;
    std::vector<int> balls_;
    int called_ = 0;
    bool bingoTapped_ = false;
    int others_ = 0;
    bool popUpShot_ = false;
};

}  // namespace

std::shared_ptr<void> StartLoopbackRound(Apps::AppContext& app, const LoopbackRoundOptions& options) {
    // The shared pointer to void remembers how to delete a LoopbackRound, so its destructor runs
    // when the last holder lets go, although callers never see the type.
    return std::make_shared<LoopbackRound>(app, options);
}

}  // namespace Tovak::RoundLoopback
