/*
 * Gives tests of the league views a dependency container filled with fakes, pictures that finish
 * loading on demand and a builder for leaderboard responses. Construction writes the league week
 * into the global config and records the bindings, while the context itself starts lazily, at the
 * first Instantiate or RowPool call, so a test can still bind more before that. Picture requests
 * made through the container end up in LeaguePictures, which keeps the handles so that a test can
 * finish loads and read release counts later.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "framework/Config.h"
#include "framework/images/NullImageViewModel.h"
#include "onboarding/contracts/testing/FakeFeaturesUnlockService.h"
#include "platform/di/Context.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/rx/Subject.h"
#include "protocol/api/LeaderboardResponse.pb.h"
#include "protocol/common/LeaderboardInfo.pb.h"
#include "room/contracts/testing/FakeLeaderboardService.h"
#include "room/views/leagues/LeaderboardPlaceItemView.h"
#include "room/views/leagues/LeagueTemplates.h"
#include "room/views/tests/RoomViewsFixture.h"

namespace Tovak::Application::Testing {

// A player's picture that loads when the test says so, counting its releases.
class LeaguePicture final : public Framework::IImageHandle {
public:
    explicit LeaguePicture(std::string uri) : uri_(std::move(uri)) {}
    const std::string& Uri() const override { return uri_; }
    // A sprite is the only sign of a finished load, so this stays false until Finish has found
    // one.
    bool IsLoaded() const override { return sprite != nullptr; }
    bool IgnoreCache() const override { return false; }
    void SetIgnoreCache(bool) override {}
    std::shared_ptr<Engine::Sprite> Sprite() override { return sprite; }
    std::shared_ptr<Engine::Texture> Texture() const override { return sprite ? sprite->Texture() : nullptr; }
    // Starts nothing: a subscriber waits on the shared subject until the test calls Finish.
    Rx::Observable<Rx::Unit> Load() override { return loaded; }
    // Only counts. The sprite stays, so a loaded picture still reports itself loaded after its
    // release.
    void Release() override { ++releases; }
    void Finish() {
        // The sprite is set before the signal goes out, because a subscriber may ask for Sprite()
        // or IsLoaded() while it is being notified.
        sprite = Engine::DrawnSprites::Find("Icons/Smile");
        loaded.EmitAndComplete(Rx::Unit{});
    }

    std::shared_ptr<Engine::Sprite> sprite;
    Rx::Subject<Rx::Unit> loaded;
    int releases = 0;

private:
    std::string uri_;
};

class LeaguePictures final : public Framework::NullImageViewModel {
public:
    // Makes a new handle per request, even for a uri asked for before, so the list follows the
    // order of requests. Sharing ownership with the list keeps a release count readable after the
    // requester has let go of its handle.
    std::shared_ptr<Framework::IImageHandle> RequestImageByHandle(const std::string& uri) override {
        return handles.emplace_back(std::make_shared<LeaguePicture>(uri));
    }
    // Passes over loaded handles, so it can be called again after further requests.
    void FinishAll() {
        for (const auto& handle : handles) {
            if (!handle->IsLoaded()) {
                handle->Finish();
            }
        }
    }
    std::vector<std::shared_ptr<LeaguePicture>> handles;
};

// A league's board built step by step.
struct Board {
    Api::Leaderboard board;

    Board(Api::LeaderboardLeagueType league, int start, int target) {
        board.set_league(league);
        board.set_start_score(start);
        board.set_target_score(target);
        // The same end that SetWeek gives a running week. A board keeps it even when
        // SetWeek(false) has moved the config's end into the past.
        board.set_end_date("2024-01-03T12:00:00.000Z");
        Api::RewardItem& reward = *board.add_league_reward();
        reward.set_item_id(Api::Coins);
        reward.set_amount(5000);
    }
    // Appends in call order without sorting or checking for duplicate places, so the caller
    // decides the order the response carries.
    Board& Add(int place, int score, const std::string& name, bool player = false) {
        Api::LeaderboardItem& item = *board.add_items();
        item.set_place(place);
        item.set_score(score);
        item.set_name(name);
        item.set_is_current_user(player);
        item.set_profile_image("https://pictures/" + name + ".png");
        if (place <= 3) {
            Api::RewardItem& reward = *item.add_place_reward();
            reward.set_item_id(Api::Coins);
            // Places 1, 2 and 3 get 3000, 2000 and 1000 coins: for place 2, 3000 - 1000 * (2 - 1)
            // = 2000. Place 4 would come to 0, and the condition above leaves it without a reward
            // entry.
            reward.set_amount(3000 - 1000 * (place - 1));
        }
        return *this;
    }
    // Copies the board into a fresh message, so a later Add does not alter a response already
    // handed out.
    std::shared_ptr<Api::LeaderboardResponse> Response() const {
        auto response = std::make_shared<Api::LeaderboardResponse>();
        *response->mutable_leaderboard() = board;
        return response;
    }
};

// The league views over a context with the overlay's two row pools (30 and 2), the league service, the
// pictures, the feature-unlock steps and the player faked; the league week runs (it ends 2024-01-03 12:00,
// a little over two days after the manual clock's start) with a rewarding phase of 30 minutes.
struct LeagueViewsFixture : RoomViewsFixture {
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Overlay");
    // Refers into the context, so it must stay declared after it: members are initialised in
    // declaration order.
    Di::Container& container = context->Container();
    std::shared_ptr<FakeLeaderboardService> service = std::make_shared<FakeLeaderboardService>();
    std::shared_ptr<LeaguePictures> pictures = std::make_shared<LeaguePictures>();
    std::shared_ptr<FakeFeaturesUnlockService> unlocks = std::make_shared<FakeFeaturesUnlockService>();
    std::shared_ptr<FakePlayerViewModel> player = std::make_shared<FakePlayerViewModel>();
    Engine::SceneObject& pools = f.scene.CreateObject("LeaderboardPools");

    explicit LeagueViewsFixture(bool weekRunning = true) {
        // The config is global, so it is cleared of earlier values first; resetting after SetWeek
        // would wipe the week.
        Framework::Config::ResetToDefaults();
        SetWeek(weekRunning);
        // The cast shares ownership with the member, so what a test sets on the fake is set on the
        // very object that was bound.
        container.Bind<ILeaderboardService>().FromInstance(std::static_pointer_cast<ILeaderboardService>(service));
        container.Bind<Framework::IImageViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IImageViewModel>(pictures));
        container.Bind<IFeaturesUnlockService>().FromInstance(
            std::static_pointer_cast<IFeaturesUnlockService>(unlocks));
        container.Bind<IPlayerViewModel>().FromInstance(std::static_pointer_cast<IPlayerViewModel>(player));
        container.BindMemoryPool<Views::LeaderboardPlaceItemView::Pool>().WithInitialSize(30).FromComponentInNewTemplate(
            Views::LeagueTemplates::BuildPlaceRow(), Engine::HandleOf(pools));
        container.BindMemoryPool<Views::LeaderboardEmptyPlaceItemView::Pool>()
            .WithInitialSize(2)
            .FromComponentInNewTemplate(Views::LeagueTemplates::BuildSpacerRow(), Engine::HandleOf(pools));
    }
    // The body runs before members and the base are destroyed, so a started context is disposed
    // while the scene, the pools and the fakes still exist. The last reset keeps this week out of
    // later tests.
    ~LeagueViewsFixture() {
        if (started_) {
            context->Dispose();
        }
        Framework::Config::ResetToDefaults();
    }

    // The week runs until 2024-01-03 12:00, or ended a minute before the clock's start.
    void SetWeek(bool running) {
        Api::LeaderboardInfo info;
        // An ended week is one minute past at the clock's start, with 30 minutes of rewarding, so
        // about 29 minutes of that phase remain.
        info.set_end_date(running ? "2024-01-03T12:00:00.000Z" : "2023-12-31T23:59:00.000Z");
        info.set_rewarding_duration(30);
        info.set_level_unlock(10);
        info.set_enabled(true);
        Framework::Config::FillLeaderboardInformation(&info);
    }

    // The context starts at the first copy made, after whatever bindings a test adds.
    void Start() {
        if (!started_) {
            // Set before the context starts, so a nested call made during the start returns at
            // once.
            started_ = true;
            context->Start();
        }
    }
    template <class View>
    View& Instantiate(const std::shared_ptr<Engine::SceneTemplate>& source) {
        // The new copy goes under the canvas, and the reference is good only as long as that scene
        // object lives.
        Start();
        return *container.InstantiateComponent<View>(*source, Engine::HandleOf(canvas).get());
    }
    // Starts the context as well, so a test's own bindings must be in place before it asks for the
    // pool.
    std::shared_ptr<Views::LeaderboardPlaceItemView::Pool> RowPool() {
        Start();
        return container.Resolve<Views::LeaderboardPlaceItemView::Pool>();
    }
    void Wait(double seconds) { f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }

private:
    // Never cleared once set; the destructor reads it to know whether there is a context to
    // dispose.
    bool started_ = false;
};

}  // namespace Tovak::Application::Testing
