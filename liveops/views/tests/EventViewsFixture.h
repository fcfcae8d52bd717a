#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/images/NullImageViewModel.h"
#include "framework/ui/ViewKit.h"
#include "liveops/contracts/testing/FakeLiveOpsServices.h"
#include "onboarding/contracts/testing/FakeFeaturesUnlockService.h"
#include "onboarding/contracts/testing/FakeOnboardingServices.h"
#include "platform/di/Context.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::Engine {
class Image;
class Texture;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views::Testing {

// Pictures by address: a drawn shape per known address, answered at once, or held until the test answers.
class EventPictures final : public Framework::NullImageViewModel {
public:
    Rx::Disposable RequestTexture2D(const std::string& uri,
                                    std::function<void(std::shared_ptr<Engine::Texture>)> callback) override;
    // Answers every held request, the known addresses with their picture and the others with none.
    void AnswerHeld();
    // The drawn picture of the item once `itemIconsLoaded`.
    std::shared_ptr<Engine::Sprite> GetItemIcon(Api::ItemId item) const override;

    bool itemIconsLoaded = true;
    // One drawn picture per item, so that a test can tell which one a view shows.
    mutable std::map<Api::ItemId, std::shared_ptr<Engine::Sprite>> itemIcons;

    bool hold = false;
    std::vector<std::string> requests;

private:
    std::vector<std::pair<std::string, std::function<void(std::shared_ptr<Engine::Texture>)>>> held_;
};

// One event built step by step: a basic `win_bingo` event (or staged, item collection ...) ending in two
// days from the manual clock's start.
struct Event {
    Api::TovakEvent event;

    Event(std::string id, Api::EventType type, int collected, int target,
          std::string end = "2024-01-03T12:00:00.000Z");
    Event& Stage(int number);
    Event& Title(std::string title);
    Event& Pay(Api::ItemId item, int amount);
    operator const Api::TovakEvent&() const { return event; }
};

// The screen box of a rectangle, scale included, y up (the fixture's canvas is the screen).
struct Box {
    float left, bottom, right, top;
    bool Holds(const Box& inner) const;
};
Box BoxOf(const Engine::SceneObject& object);

// The event views over a context with the event service, the application, the feature-unlock steps (the
// events feature seen), the guide's hands, the pictures and the loading screen faked; a 1080 x 1920 canvas.
struct EventViewsFixture {
    EventViewsFixture();
    ~EventViewsFixture();

    template <class View>
    View& Instantiate(const std::shared_ptr<Engine::SceneTemplate>& source,
                      Engine::SceneObject* parent = nullptr) {
        Start();
        return *container.InstantiateComponent<View>(*source,
                                                     Engine::HandleOf(parent ? *parent : canvas).get());
    }
    void Start();
    void Wait(double seconds);
    // Draws the frame and writes screenshots/liveops/<name>.png, audited.
    void Shoot(const std::string& name);
    // A stretch of the canvas drawn like the lobby or a room behind the views.
    Engine::RectTransform& Backdrop(const std::string& title);
    // Draws the frame with `behind` white and then black and counts, for each pill's box less its round ends
    // and a thin rim, the pixels that differ: what shows through the pill from behind it.
    std::vector<int> ShowingThrough(Engine::Image& behind, const std::vector<Box>& pills);

    Engine::Testing::SceneFixture f;
    Engine::Testing::HeadlessScreen screen{f.world};
    Engine::SceneObject& canvas;
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Overlay");
    Di::Container& container = context->Container();
    std::shared_ptr<FakeEventService> events = std::make_shared<FakeEventService>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<FakeFeaturesUnlockService> unlocks = std::make_shared<FakeFeaturesUnlockService>();
    std::shared_ptr<FakePostTutorialService> hands = std::make_shared<FakePostTutorialService>();
    std::shared_ptr<EventPictures> pictures = std::make_shared<EventPictures>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> loading =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();

private:
    bool started_ = false;
};

}  // namespace Tovak::Application::Views::Testing
