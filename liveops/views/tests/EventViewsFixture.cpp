/*
 * Gives the event view tests a headless canvas whose services are fakes the test can steer and
 * inspect. The fixture's constructor builds the canvas and binds the fakes into the container;
 * `Start` then starts the context once, and the destructor disposes it only if that happened.
 * Picture requests are answered on the spot or kept until the test releases them, so both a loaded
 * and a still loading view can be drawn. `Event` builds the protocol messages to feed in, while
 * the box and pixel helpers measure what the views put on the screen.
 */
#include "liveops/views/tests/EventViewsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/assets/DefaultAssetCollections.h"
#include "framework/contracts/FeaturesUnlockSteps.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Application::Views::Testing {
namespace {

namespace Kit = Framework::ViewKit;

// The drawn pictures the known addresses stand for.
std::shared_ptr<Engine::Texture> PictureOf(const std::string& uri) {
    const std::map<std::string, const char*> known = {
        {"/event-art/bingo.png", "Icons/Coin"},
        {"/event-art/cards.png", "Icons/Ticket"},
        {"/event-art/quest.png", "Icons/Heart"},
        {"/event-art/popup.png", "Icons/Smile"},
    };
    // An unknown address and a name with no drawn sprite both end in null, so the requester's
    // callback still runs, with no texture.
    const auto found = known.find(uri);
    if (found == known.end()) {
        return nullptr;
    }
    auto sprite = Engine::DrawnSprites::Find(found->second);
    return sprite != nullptr ? sprite->Texture() : nullptr;
}

}  // namespace

Rx::Disposable EventPictures::RequestTexture2D(
    const std::string& uri, std::function<void(std::shared_ptr<Engine::Texture>)> callback) {
    // Recorded before the hold check, so `requests` lists held requests too, and a repeated
    // address once per request.
    requests.push_back(uri);
    if (hold) {
        // The returned handle has no tie to this entry: disposing it does not withdraw the
        // callback.
        held_.emplace_back(uri, std::move(callback));
        return Rx::Disposable();
    }
    callback(PictureOf(uri));
    return Rx::Disposable();
}

void EventPictures::AnswerHeld() {
    // The list is taken out before any callback runs. A callback that requests another picture
    // while `hold` is set then appends to the emptied `held_`, not to the vector being walked, and
    // waits for the next `AnswerHeld`.
    auto held = std::move(held_);
    held_.clear();
    for (auto& [uri, callback] : held) {
        callback(PictureOf(uri));
    }
}

std::shared_ptr<Engine::Sprite> EventPictures::GetItemIcon(Api::ItemId item) const {
    if (!itemIconsLoaded) {
        return nullptr;
    }
    // The lookup inserts a null entry for a new item, which is drawn below; later calls return the
    // same sprite, so tests can compare pointers. A sprite the test put in the map beforehand is
    // kept.
    std::shared_ptr<Engine::Sprite>& icon = itemIcons[item];
    if (icon == nullptr) {
        icon = Framework::DefaultAssetCollections::DrawItemIcon(item);
    }
    return icon;
}

Event::Event(std::string id, Api::EventType type, int collected, int target, std::string end) {
    event.set_event_id(std::move(id));
    event.set_event_type(type);
    event.set_end_time(std::move(end));
    // Read back from the message because `id` was moved from above.
    event.set_event_name(event.event_id());
    Api::BasicEventData task;
    task.set_task(Api::win_bingo);
    task.set_collected_count(collected);
    task.set_target_count(target);
    // The task lives in one of two places: inside the staged data, starting at stage 1, for a
    // staged event, and in the basic data for every other type.
    if (type == Api::staged_event) {
        *event.mutable_staged_data()->mutable_event_data() = task;
        event.mutable_staged_data()->set_stage_number(1);
    } else {
        *event.mutable_basic_event_data() = task;
    }
}

// Creates the staged data if the event has none, after which `Pay` adds its rewards there,
// whatever the event's type.
Event& Event::Stage(int number) {
    event.mutable_staged_data()->set_stage_number(number);
    return *this;
}

Event& Event::Title(std::string title) {
    event.set_title(std::move(title));
    return *this;
}

// Appends a reward to the task; paying the same item twice leaves two entries, not a sum.
Event& Event::Pay(Api::ItemId item, int amount) {
    Api::BasicEventData* task = event.has_staged_data() ? event.mutable_staged_data()->mutable_event_data()
                                                        : event.mutable_basic_event_data();
    Api::RewardItem& reward = *task->add_payout();
    reward.set_item_id(item);
    reward.set_amount(amount);
    return *this;
}

EventViewsFixture::EventViewsFixture()
    : canvas(f.scene.CreateObject<Engine::RectTransform>("Canvas").Object()) {
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::CanvasScaler>();
    unlocks->steps[Framework::FeaturesUnlockSteps::EventsShow] = FeatureUnlockStepStates::Seen;
    application->state = Framework::ApplicationState::Lobby;
    // The cast shares ownership with the fixture's pointer: what a test changes on `events` is
    // what the bound service shows. The same holds for the bindings below.
    container.Bind<IEventService>().FromInstance(std::static_pointer_cast<IEventService>(events));
    container.Bind<Framework::IApplicationService>().FromInstance(
        std::static_pointer_cast<Framework::IApplicationService>(application));
    container.Bind<IFeaturesUnlockService>().FromInstance(
        std::static_pointer_cast<IFeaturesUnlockService>(unlocks));
    container.Bind<IPostTutorialService>().FromInstance(
        std::static_pointer_cast<IPostTutorialService>(hands));
    container.Bind<Framework::IImageViewModel>().FromInstance(
        std::static_pointer_cast<Framework::IImageViewModel>(pictures));
    container.Bind<Framework::ITransparentLoadingScreenViewModel>().FromInstance(
        std::static_pointer_cast<Framework::ITransparentLoadingScreenViewModel>(loading));
    container.Bind<Framework::IAudioService>().FromInstance(
        std::static_pointer_cast<Framework::IAudioService>(audio));
}

EventViewsFixture::~EventViewsFixture() {
    // Runs before any member is destroyed, so the scene and the fakes are still there while the
    // context is disposed.
    if (started_) {
        context->Dispose();
    }
}

void EventViewsFixture::Start() {
    if (!started_) {
        // Set before the context starts, so a nested call returns at once; `Instantiate` calls
        // this for every view.
        started_ = true;
        context->Start();
    }
}

void EventViewsFixture::Wait(double seconds) {
    f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds));
}

void EventViewsFixture::Shoot(const std::string& name) {
    EXPECT_TRUE(screen.Shoot(Engine::Testing::ScreenshotFolder("liveops") / (name + ".png")));
}

bool Box::Holds(const Box& inner) const {
    // Absorbs float rounding at shared edges: with a right edge at 100, an inner one at 100.005 is
    // held and one at 100.02 is not.
    constexpr float slack = 0.01f;
    return inner.left >= left - slack && inner.right <= right + slack && inner.bottom >= bottom - slack &&
           inner.top <= top + slack;
}

Box BoxOf(const Engine::SceneObject& object) {
    const auto corners = object.TransformAs<Engine::RectTransform>().WorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right, which describes the whole box only
    // for an upright rectangle.
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

// An opaque pixel comes out the same over white and over black, so a difference means the backdrop
// reaches it. `behind` is left black afterwards.
std::vector<int> EventViewsFixture::ShowingThrough(Engine::Image& behind, const std::vector<Box>& pills) {
    const auto draw = [this] { return screen.Pixels(); };
    behind.SetColor(Engine::Color::White());
    const std::vector<std::uint8_t> overWhite = draw();
    behind.SetColor(Engine::Color::Black());
    const std::vector<std::uint8_t> overBlack = draw();
    const int width = screen.Target().Box().width;
    const int height = screen.Target().Box().height;
    EXPECT_EQ(overWhite.size(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    EXPECT_EQ(overBlack.size(), overWhite.size());
    std::vector<int> counts;
    for (const Box& pill : pills) {
        // Half the height is the radius of the round ends. A pill from x 100 to 300 and 40 tall
        // skips 20 at each side and scans columns 120 to 279.
        const float ends = (pill.top - pill.bottom) / 2;
        int differing = 0;
        // Boxes count y upwards and pixel rows downwards, hence the flip. On a 1920 high screen a
        // pill from y 960 to 1000 covers rows 920 to 959; less the rim of 3, rows 923 to 956 are
        // scanned.
        for (int y = std::max(0, static_cast<int>(static_cast<float>(height) - pill.top) + 3);
             y < std::min(height, static_cast<int>(static_cast<float>(height) - pill.bottom) - 3); ++y) {
            for (int x = std::max(0, static_cast<int>(pill.left + ends));
                 x < std::min(width, static_cast<int>(pill.right - ends)); ++x) {
                const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                        static_cast<std::size_t>(x)) *
                                       4;
                // Compares three of the pixel's four bytes. The bounds matter because the size
                // expectations above do not stop the function when they fail.
                if (at + 3 <= overWhite.size() && at + 3 <= overBlack.size() &&
                    !std::equal(overWhite.begin() + static_cast<std::ptrdiff_t>(at),
                                overWhite.begin() + static_cast<std::ptrdiff_t>(at) + 3,
                                overBlack.begin() + static_cast<std::ptrdiff_t>(at))) {
                    ++differing;
                }
            }
        }
        // One entry per pill in the order given, 0 also for one that is off the screen or too
        // small to scan.
        counts.push_back(differing);
    }
    return counts;
}

Engine::RectTransform& EventViewsFixture::Backdrop(const std::string& title) {
    auto& back = canvas.CreateChild<Engine::RectTransform>("Backdrop");
    // Anchors at opposite corners with no size delta make it fill the canvas at any size.
    back.SetAnchors({0, 0}, {1, 1});
    back.SetSizeDelta({0, 0});
    back.Object().AddComponent<Engine::Image>().SetColor(Kit::Palette::Background);
    Engine::RectTransform& heading = Kit::PlaceFromTop(back.Object(), "TMP_Title", {0, 60}, {1000, 90});
    Kit::AddLabel(heading, title, 54, Kit::Palette::Gold);
    return back;
}

}  // namespace Tovak::Application::Views::Testing
