#include "apps/vandrel-play/PlayTour.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/composition/ProjectContext.h"
#include "app/contracts/ILogInViewModel.h"
#include "apps/vandrel-play/LobbyPlayProbe.h"
#include "apps/vandrel-play/PlayerInput.h"
#include "apps/vandrel-play/RoomScreenPoints.h"
#include "apps/vandrel-play/UiScreenPoints.h"
#include "backend/LocalBackend.h"
#include "backend/areas/GiftArea.h"
#include "backend/areas/RoomArea.h"
#include "bingo/BingoService.h"
#include "bingo/contracts/ICardViewModel.h"
#include "bingo/views/RoundScreenComposition.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/ShowGameModel.h"
#include "framework/popups/GenericPopUpView.h"
#include "framework/popups/PopUpTextView.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "lobby/views/LobbyScreen.h"
#include "lobby/views/hud/TopHudView.h"
#include "lobby/views/loading/HostLoadingScreenView.h"
#include "lobby/views/login/LogInView.h"
#include "lobby/views/menu/MenuView.h"
#include "lobby/views/popups/LobbyTokenPopUpView.h"
#include "lobby/views/rooms/LobbyRoomPicker.h"
#include "lobby/views/rooms/ShowRoomView.h"
#include "platform/core/Event.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/IoActivity.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/render/Screenshot.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/ui/AText.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "platform/rx/CompositeDisposable.h"
#include "protocol/common.pb.h"
#include "room/contracts/IChatViewModel.h"
#include "room/views/chat/AChatView.h"
#include "room/views/gifts/GiftAnimationView.h"
#include "room/views/gifts/ThumbsUpButtonView.h"

namespace Tovak::Play {

namespace {

using Framework::ApplicationState;

constexpr int BallCount = 12;
constexpr double StopLimitSeconds = 90;
constexpr const char* WrongCode = "4321";
constexpr const char* ChatLine = "Good luck, everyone!";

namespace Views = Application::Views;

class PlayTour {
public:
    PlayTour(Apps::AppContext& app, Backend::LocalBackend& backend, Application::ProjectContext& project,
             PlayTourOptions options, std::shared_ptr<PlayTourResult> result)
        : app_(app),
          backend_(backend),
          project_(project),
          options_(std::move(options)),
          result_(std::move(result)),
          hands_(app.world.Input()) {
        std::filesystem::create_directories(options_.folder);
        frame_ = app.loop.AddPhaseHandler(Core::FramePhase::LateUpdate, [this] { Step(); });
        stopStart_ = Now();
    }

    ~PlayTour() {
        app_.loop.RemovePhaseHandler(Core::FramePhase::LateUpdate, frame_);
        connections_.clear();
        purchases_.Dispose();
        claimed_.reset();
        renderer_.reset();
    }
    PlayTour(const PlayTour&) = delete;
    PlayTour& operator=(const PlayTour&) = delete;

private:
    enum class Stage {
        LogInScreen,
        NewPlayer,
        Loading,
        Lobby,
        RoomCodeWrong,
        WrongCode,
        RoomCode,
        HostLoading,
        RoomLoading,
        Purchase,
        Chat,
        Gifts,
        Daubs,
        Bingo,
        Winners,
        BackToLobby,
        LobbyAgain,
        Done
    };

    // Where the coded room's entry is: its card centred, tapped, the code typed, submitted.
    enum class Entry { Centre, Centring, Tap, PopUp, Typing, Typed };

    Core::DateTime Now() const { return app_.loop.Clock().UtcNow(); }
    std::string InSeconds(double seconds) const {
        return (Now() + Core::TimeSpan::FromSeconds(seconds)).ToIsoString();
    }
    void WaitFor(double seconds) { next_ = Now() + Core::TimeSpan::FromSeconds(seconds); }
    // False the first time, which starts a wait of that long; true at the next call, after it: a stop's
    // picture once what it shows has settled.
    bool After(double seconds) {
        settling_ = !settling_;
        if (settling_) {
            WaitFor(seconds);
        }
        return !settling_;
    }

    Di::Context* SceneContext(const char* name) const { return SceneContextOf(project_, name); }
    std::shared_ptr<Framework::IApplicationService> Navigator() const {
        Di::Context* context = project_.Context();
        return context != nullptr ? context->Container().TryResolve<Framework::IApplicationService>()
                                  : nullptr;
    }
    bool InState(ApplicationState state) const {
        auto navigator = Navigator();
        return navigator != nullptr && navigator->State() == state;
    }
    std::shared_ptr<BingoClient::BingoService> Round() const {
        Di::Context* room = RoomContextOf(project_);
        return room != nullptr ? room->Container().TryResolve<BingoClient::BingoService>() : nullptr;
    }
    Engine::Scene* RoomScene() const { return project_.Scenes().GetSceneByName("Game"); }

    // Each frame waits for the loopback I/O it started, so that the stepped clock does not run past the
    // replies.
    void SettleIo() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (Core::IoActivity::InFlight() > backend_.OpenSockets() + backend_.HeldRequests() &&
               app_.loop.Queue().Pending() == 0 && std::chrono::steady_clock::now() < deadline) {
            app_.loop.Queue().WaitForPost(std::chrono::milliseconds(100));
        }
    }

    // A tap where a view is on the screen; false when it is not shown.
    bool TapOn(std::optional<Engine::Vector2> point) {
        if (point) {
            hands_.Tap(*point);
        }
        return point.has_value();
    }
    bool TapOn(std::optional<Engine::Vector3> point) {
        return point ? TapOn(std::optional<Engine::Vector2>(Engine::Vector2{point->x, point->y})) : false;
    }

    // Writes the stop's picture and moves on to the next stage.
    void Reached(Stage next) {
        WritePicture(TourStops[static_cast<int>(stage_)]);
        stage_ = next;
        stopStart_ = Now();
        settling_ = false;
    }

    // Draws the frame into the folder as NAME.png and tells the user.
    void WritePicture(const std::string& stop) {
        if (!target_) {
            target_ = Engine::HeadlessTarget::Create(1080, 1920);
            renderer_ = std::make_unique<Engine::SceneRenderer>(app_.world, *target_, false);
        }
        renderer_->DrawFrame();
        const std::filesystem::path file = options_.folder / (std::string(stop) + ".png");
        if (Engine::Screenshot::Write(*target_, file)) {
            Apps::TellUser("Stop " + std::string(stop) + ": wrote " + file.string() + "\n");
        } else {
            Apps::TellUser("Stop " + std::string(stop) + ": the picture could not be written\n");
        }
    }

    // Connects once to the scene's view model when the scene has loaded.
    template <class T>
    std::shared_ptr<T> SceneService(const char* scene) const {
        Di::Context* context = SceneContext(scene);
        return context != nullptr ? context->Container().TryResolve<T>() : nullptr;
    }

    // The log-in screen's NEW PLAYER button, when the log-in scene shows the screen.
    Engine::Button* NewPlayerButton() const {
        Engine::Scene* scene = app_.world.FindScene("LogIn");
        if (scene == nullptr) {
            return nullptr;
        }
        for (Engine::SceneObject* root : scene->Roots()) {
            if (auto* view = root->GetComponentInChildren<Application::Views::LogInView>(true)) {
                return view->_newPlayerButton.Get();
            }
        }
        return nullptr;
    }

    // The coded room's card in the lobby's carousel nearest the screen's centre (the carousel shows some
    // rooms twice).
    Views::ShowRoomView* CodedRoomCard() const {
        Engine::Scene* lobby = project_.Scenes().GetSceneByName("Lobby");
        Views::LobbyRoomPicker* picker =
            lobby != nullptr ? Views::LobbyScreen::FindRoomPicker(*lobby) : nullptr;
        if (picker == nullptr) {
            return nullptr;
        }
        Views::ShowRoomView* nearest = nullptr;
        float distance = 0;
        for (Views::ShowRoomView* card : picker->Cards()) {
            const auto at = card->RoomId() == backend_.CodedGameId() ? UiScreenPoint(*card) : std::nullopt;
            if (at && (nearest == nullptr || std::abs(at->x - 540.0f) < distance)) {
                nearest = card;
                distance = std::abs(at->x - 540.0f);
            }
        }
        return nearest;
    }

    // The room-code pop-up while it is open.
    Views::LobbyTokenPopUpView* RoomCodePopUp() const {
        for (auto* popUp : app_.world.FindObjectsOfType<Views::LobbyTokenPopUpView>()) {
            if (!popUp->IsClosed()) {
                return popUp;
            }
        }
        return nullptr;
    }

    // The open generic pop-up titled so.
    Framework::GenericPopUpView* OpenPopUpTitled(const std::string& title) const {
        for (auto* popUp : app_.world.FindObjectsOfType<Framework::GenericPopUpView>()) {
            Framework::PopUpTextView* text = popUp->Text.Get();
            if (!popUp->IsClosed() && text != nullptr && text->_titleText &&
                text->_titleText->Text() == title) {
                return popUp;
            }
        }
        return nullptr;
    }

    // As a player enters the coded room: swipes its card to the centre, taps it, taps the pop-up's field
    // and types the code. True once the code is in the field.
    bool EnterRoomCode(const std::string& code) {
        switch (entry_) {
            case Entry::Centre:
                if (Views::ShowRoomView* card = CodedRoomCard()) {
                    if (card->IsSelected()) {
                        entry_ = Entry::Tap;
                    } else if (const auto at = UiScreenPoint(*card)) {
                        // A swipe across the carousel, as far as the card is from the centre, from a point on
                        // the screen.
                        const float from = std::min(at->x, 1000.0f);
                        hands_.Swipe({from, at->y}, {from - (at->x - 540.0f), at->y}, 8);
                        entry_ = Entry::Centring;
                        WaitFor(1.5);
                    }
                }
                break;
            case Entry::Centring:
                entry_ = Entry::Centre;
                break;
            case Entry::Tap:
                if (Views::ShowRoomView* card = CodedRoomCard();
                    card != nullptr && card->_button && TapOn(UiScreenPoint(*card->_button))) {
                    entry_ = Entry::PopUp;
                }
                break;
            case Entry::PopUp:
                if (Views::LobbyTokenPopUpView* popUp = RoomCodePopUp();
                    popUp != nullptr && popUp->_inputCode && TapOn(UiScreenPoint(*popUp->_inputCode))) {
                    hands_.Type(code);
                    entry_ = Entry::Typing;
                }
                break;
            case Entry::Typing:
                if (Views::LobbyTokenPopUpView* popUp = RoomCodePopUp();
                    popUp != nullptr && popUp->_inputCode && popUp->_inputCode->Text() == code) {
                    entry_ = Entry::Typed;
                    WaitFor(0.3);
                }
                break;
            case Entry::Typed:
                return true;
        }
        return false;
    }

    // Taps the open room-code pop-up's submit button.
    bool SubmitRoomCode() {
        Views::LobbyTokenPopUpView* popUp = RoomCodePopUp();
        if (popUp != nullptr && popUp->_submitButton && TapOn(UiScreenPoint(*popUp->_submitButton))) {
            entry_ = Entry::Centre;
            return true;
        }
        return false;
    }

    void Step() {
        SettleIo();
        if (hands_.ApplyNext()) {
            return;
        }
        if (stage_ != Stage::Done && Now() - stopStart_ > Core::TimeSpan::FromSeconds(StopLimitSeconds)) {
            result_->stoppedAt = TourStops[static_cast<int>(stage_)];
            Apps::TellUser("The tour stopped at " + result_->stoppedAt + "\n");
            WritePicture(result_->stoppedAt + "-not-reached");
            app_.loop.Quit();
            stage_ = Stage::Done;
            return;
        }
        if (Now() < next_) {
            return;
        }
        switch (stage_) {
            case Stage::LogInScreen:
                // The log-in service asks the screen for its methods.
                if (logIn_ == nullptr) {
                    logIn_ = SceneService<Application::ILogInViewModel>("LogIn");
                    if (logIn_ != nullptr) {
                        connections_.push_back(
                            logIn_->SelectLogInMethod().Connect([this] { methods_ = true; }));
                    }
                }
                if (methods_) {
                    WaitFor(0.5);
                    Reached(Stage::NewPlayer);
                }
                break;
            case Stage::NewPlayer:
                // A tap on the log-in screen's NEW PLAYER; its view model when the scene has no screen.
                if (Engine::Button* newPlayer = NewPlayerButton();
                    newPlayer == nullptr || !TapOn(UiScreenPoint(*newPlayer))) {
                    logIn_->LogInAsGuest("");
                }
                connections_.clear();
                logIn_.reset();
                Reached(Stage::Loading);
                break;
            case Stage::Loading:
                if (InState(ApplicationState::Loading) || InState(ApplicationState::Lobby)) {
                    Reached(Stage::Lobby);
                }
                break;
            case Stage::Lobby:
                // Drawn 0.5 s after play is allowed, once the carousel has centred its card.
                if (WatchLobby() && After(0.5)) {
                    Reached(Stage::RoomCodeWrong);
                }
                break;
            case Stage::RoomCodeWrong:
                if (EnterRoomCode(WrongCode)) {
                    Reached(Stage::WrongCode);
                }
                break;
            case Stage::WrongCode:
                // The wrong code submitted: the lobby refuses it.
                if (!submitted_) {
                    submitted_ = SubmitRoomCode();
                } else if (OpenPopUpTitled("WRONG CODE") != nullptr && After(0.8)) {
                    submitted_ = false;
                    Reached(Stage::RoomCode);
                }
                break;
            case Stage::RoomCode:
                // The refusal closed by its button, then the right code.
                if (Framework::GenericPopUpView* refusal = OpenPopUpTitled("WRONG CODE")) {
                    if (refusal->_confirmButton && TapOn(UiScreenPoint(*refusal->_confirmButton))) {
                        WaitFor(0.5);
                    } else if (refusal->_closeButton && TapOn(UiScreenPoint(*refusal->_closeButton))) {
                        WaitFor(0.5);
                    }
                } else if ((entry_ != Entry::Centre || WatchLobby()) &&
                           EnterRoomCode(backend_.CodedRoomCode())) {
                    Reached(Stage::HostLoading);
                }
                break;
            case Stage::HostLoading:
                if (!submitted_) {
                    // The round the room announces: its count-down holds the purchase, the chat and the
                    // gifts.
                    backend_.Room().ScheduleRound(InSeconds(30));
                    submitted_ = SubmitRoomCode();
                    WaitFor(0.4);
                } else if (!InState(ApplicationState::Lobby) || RoomCodePopUp() == nullptr) {
                    Reached(Stage::RoomLoading);
                }
                break;
            case Stage::RoomLoading:
                if (InState(ApplicationState::Game) && RoomScene() != nullptr) {
                    Reached(Stage::Purchase);
                }
                break;
            case Stage::Purchase:
                // Once the room has loaded (its loading screen gone), Play is tapped as a player does: a new
                // player's first two taps go to the bet's unlock hint, the next buys the package on offer,
                // and a purchase that failed brings the panel back for another tap.
                if (auto round = Round(); round && round->RoundId() && !HostLoadingShown()) {
                    if (round->Cards().Count() > 0 && EveryCardShown()) {
                        WaitFor(1);
                        Reached(Stage::Chat);
                    } else if (TapOn(PlayButtonScreenPoint(*RoomScene()))) {
                        WaitFor(1);
                    }
                }
                break;
            case Stage::Chat:
                PlayChat();
                break;
            case Stage::Gifts:
                SendGifts();
                break;
            case Stage::Daubs:
                PlayBalls();
                break;
            case Stage::Bingo:
                if (!bingoTapped_) {
                    if (!EveryCardShown()) {
                        break;
                    }
                    claimed_ = Round()->Cards()[0];
                    bingoTapped_ = TapOn(BingoButtonScreenPoint(*RoomScene(), 0));
                    WaitFor(1);
                } else if (claimed_->CardPlace() > 0 || (options_.faults && PlayerBingoCounted())) {
                    backend_.Room().CallOthersBingo("Bob");
                    backend_.Room().CallOthersBingo("<color=red>Eve</color>");
                    WaitFor(1);
                    Reached(Stage::Winners);
                }
                break;
            case Stage::Winners:
                if (!finished_) {
                    backend_.Room().FinishRound(
                        {{"Guest 1", 1, 1200}, {"Bob", 2, 600}, {"<color=red>Eve</color>", 3, 300}},
                        InSeconds(40));
                    finished_ = true;
                } else if (BingoClient::RoundScreenComposition::FindOpenPopUp(*RoomScene(), "WinnerPopUp") !=
                               nullptr &&
                           claimed_->CardPlace() == 1 && After(0.6)) {
                    Reached(Stage::BackToLobby);
                }
                break;
            case Stage::BackToLobby:
                // The side menu opened by the top bar's menu button; the stop once it shows its way back.
                if (BackToLobbyButton() != nullptr) {
                    if (After(0.5)) {
                        Reached(Stage::LobbyAgain);
                    }
                } else if (auto* hud = app_.world.FindObjectOfType<Views::TopHudView>();
                           hud != nullptr && hud->_menuButton && TapOn(UiScreenPoint(*hud->_menuButton))) {
                    WaitFor(0.8);
                }
                break;
            case Stage::LobbyAgain:
                // BACK TO LOBBY tapped; the stop in the lobby, drawn as the first one.
                if (!leaving_) {
                    if (Engine::Button* back = BackToLobbyButton();
                        back != nullptr && TapOn(UiScreenPoint(*back))) {
                        purchases_.Dispose();
                        leaving_ = true;
                    }
                } else if (InState(ApplicationState::Lobby) && WatchLobby() && After(0.5)) {
                    Reached(Stage::Done);
                    result_->finished = true;
                    Apps::TellUser("The tour reached every stop\n");
                }
                break;
            case Stage::Done:
                app_.loop.Quit();
                break;
        }
    }

    bool WatchLobby() const { return LobbyAllowsPlay(project_); }

    // The side menu's BACK TO LOBBY while the menu shows it.
    Engine::Button* BackToLobbyButton() const {
        auto* menu = app_.world.FindObjectOfType<Views::MenuView>();
        return menu != nullptr && menu->_backToLobbyButton && UiScreenPoint(*menu->_backToLobbyButton)
                   ? menu->_backToLobbyButton.Get()
                   : nullptr;
    }

    // The host loading screen still covers the room.
    bool HostLoadingShown() const {
        for (auto* view : app_.world.FindObjectsOfType<Views::HostLoadingScreenView>(false)) {
            if (view->_loadingScreen && view->_loadingScreen->ActiveInHierarchy()) {
                return true;
            }
        }
        return false;
    }

    // The server counted the player's bingo (its reply may still be on its way).
    bool PlayerBingoCounted() const {
        const std::vector<Backend::RoundBingo> bingos = backend_.Room().RoundBingos();
        return std::any_of(bingos.begin(), bingos.end(),
                           [](const Backend::RoundBingo& one) { return one.player; });
    }

    // Every card the server was paid for is shown.
    bool EveryCardShown() const {
        auto round = Round();
        return round != nullptr && round->Cards().Count() == 2 * backend_.Room().PurchasesPaid();
    }

    // A line typed into the room's chat and sent with the return key; the stop once the room echoes it.
    void PlayChat() {
        auto* panel = app_.world.FindObjectOfType<Views::ChatView>();
        if (panel == nullptr || !panel->_messageText) {
            return;
        }
        if (!chatSent_) {
            if (TapOn(UiScreenPoint(*panel->_messageText))) {
                hands_.Type(ChatLine);
                hands_.PressKey(Engine::Key::Return);
                chatSent_ = true;
            }
            return;
        }
        auto chat = SceneService<Application::IChatViewModel>("Game");
        if (chat != nullptr && chat->ChatMessages().Count() > 0 &&
            chat->ChatMessages().Items().back()->message() == ChatLine) {
            ChooseBalls();
            WaitFor(0.5);
            Reached(Stage::Gifts);
        }
    }

    // The balls: the first card's top row among others, so that a bingo is there to be called.
    void ChooseBalls() {
        const Api::Card first = backend_.Room().Cards().at(0);
        for (int cell = 0; cell < 5; ++cell) {
            balls_.push_back(first.cells(cell));
        }
        for (int number = 7; static_cast<int>(balls_.size()) < BallCount; number += 5) {
            if (std::find(balls_.begin(), balls_.end(), number) == balls_.end()) {
                balls_.push_back(number);
            }
        }
        std::rotate(balls_.begin(), balls_.begin() + 5, balls_.begin() + 8);
    }

    // A ball a second once the round has started, each daubed by a tap on the first card where it is.
    void PlayBalls() {
        auto round = Round();
        if (Now() < round->RoundStartTime() || called_ > static_cast<int>(round->BallCalls().Count())) {
            return;  // the count-down, or the last ball on its way
        }
        if (called_ > 0) {
            const int ball = balls_[static_cast<std::size_t>(called_ - 1)];
            const auto& cells = round->Cards()[0]->Cells();
            if (const auto cell = std::find(cells.begin(), cells.end(), ball); cell != cells.end()) {
                TapOn(CellScreenPoint(*RoomScene(), 0, static_cast<int>(cell - cells.begin())));
            }
        }
        if (called_ == BallCount) {
            WaitFor(1);
            Reached(Stage::Bingo);
            return;
        }
        backend_.Room().CallBall(balls_[static_cast<std::size_t>(called_++)]);
        WaitFor(1);
    }

    // The player's thumbs-up through its button's action (replaced by a tap once the gift buttons' unlock
    // step is handed in): it plays from the room's push and the coins drop by its price; then others' gifts,
    // which play in turn.
    void SendGifts() {
        Di::Context* room = RoomContextOf(project_);
        auto inventory =
            room != nullptr ? room->Container().TryResolve<Framework::IInventoryViewModel>() : nullptr;
        auto* thumbs = app_.world.FindObjectOfType<Application::Views::ThumbsUpButtonView>(true);
        if (inventory == nullptr || thumbs == nullptr) {
            return;
        }
        if (!giftsFunded_) {
            backend_.Area<Backend::GiftArea>().GiveCoins(100);
            purchases_.Add(inventory->UpdateInventory(false).Subscribe());
            giftsFunded_ = true;
        } else if (!giftSent_ && inventory->Coins().Value() == 100) {
            thumbs->SendGift();
            giftSent_ = true;
        } else if (giftSent_ && !othersSent_ && inventory->Coins().Value() == 90 &&
                   app_.world.FindObjectOfType<Application::Views::GiftAnimationView>() != nullptr) {
            backend_.Area<Backend::GiftArea>().SendOthersGifts();
            othersSent_ = true;
            WaitFor(4);
        } else if (othersSent_) {
            Reached(Stage::Daubs);
        }
    }

    Apps::AppContext& app_;
    Backend::LocalBackend& backend_;
    Application::ProjectContext& project_;
    PlayTourOptions options_;
    std::shared_ptr<PlayTourResult> result_;
    PlayerInput hands_;
    Core::EventHandlerId frame_{};
    std::unique_ptr<Engine::HeadlessTarget> target_;
    std::unique_ptr<Engine::SceneRenderer> renderer_;

    Stage stage_ = Stage::LogInScreen;
    Core::DateTime stopStart_{};
    Core::DateTime next_{};
    bool settling_ = false;
    std::shared_ptr<Application::ILogInViewModel> logIn_;
    std::vector<Core::EventConnection> connections_;
    bool methods_ = false;
    Entry entry_ = Entry::Centre;
    bool submitted_ = false;
    Rx::CompositeDisposable purchases_;
    bool chatSent_ = false;
    std::vector<int> balls_;
    int called_ = 0;
    bool bingoTapped_ = false;
    bool giftsFunded_ = false;
    bool giftSent_ = false;
    bool othersSent_ = false;
    // The card whose bingo was called: its place shows once the claim's reply or the round's winners give
    // it.
    std::shared_ptr<BingoClient::ICardViewModel> claimed_;
    bool finished_ = false;
    bool leaving_ = false;
};

}  // namespace

std::shared_ptr<void> StartPlayTour(Apps::AppContext& app, Backend::LocalBackend& backend,
                                    Application::ProjectContext& project, PlayTourOptions options,
                                    std::shared_ptr<PlayTourResult> result) {
    return std::make_shared<PlayTour>(app, backend, project, std::move(options), std::move(result));
}

}  // namespace Tovak::Play
