// Main-thread time per frame of the composed slot room (the "Game_Slot" scene's content: the machine with
// its pots, win box, lines and controls, the bonus slot, and the bonus round's title shown with its shine
// sweeping), on the 1080 x 1920 frame, the game over the room model's fake: each cycle spins the machine,
// stops it after 20 frames and lets it land and show its win, the clock moved 1/64 s a frame. Headless
// without drawing (draw 0) and with drawing to the off-screen surface (draw 1). The counters give the frames'
// mean, median, 95th percentile and worst in milliseconds; the drawn run gives its ratios to the replay of
// its own frames and to its bare floor (platform/engine/benchmarks/ScreenFloors.h), SDL alone drawing as many
// copies over as many pixels as the drawn room's frames did on average.
//
//   build/bench/slots/orchard/views/slots_orchard_views_benchmarks --benchmark_filter=SlotRoomFrameTime

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "platform/core/benchmarks/Smoke.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/RenderTesting.h"
#include "protocol/api/MomentsAlbumResponse.pb.h"
#include "protocol/api/MomentsAlbumsResponse.pb.h"
#include "protocol/api/MomentsCardsHistoryResponse.pb.h"
#include "protocol/common/CRMPopup.pb.h"
#include "protocol/common/Collection.pb.h"
#include "protocol/common/Round.pb.h"
#include "protocol/common/SlotRoomBonusRoundState.pb.h"
#include "protocol/common/SlotRoomBonusRoundTopPlayer.pb.h"
#include "protocol/common/SlotRoomCollectionItem.pb.h"
#include "protocol/common/SlotRoomJackpotBalance.pb.h"
#include "protocol/common/SlotRoomPayRule.pb.h"
#include "protocol/common/SlotRoomPayline.pb.h"
#include "slots/contracts/testing/FakeSlotViewModel.h"
#include "slots/orchard/OrchardmaniaSlotGameService.h"
#include "slots/orchard/views/OrchardBonusTitleView.h"
#include "slots/orchard/views/OrchardBonusView.h"
#include "slots/orchard/views/OrchardmaniaScene.h"
#include "slots/orchard/views/tests/ComposedRoom.h"
#include "slots/room/benchmarks/SlotFrameTime.h"
#include "slots/room/views/SymbolView.h"

namespace Tovak::SlotClient {
namespace {

constexpr int CycleFrames = 512;
const int AllFrames = Tovak::Benchmarks::Runs(3 * CycleFrames, CycleFrames);
const Core::TimeSpan FrameStep = Core::TimeSpan::FromSeconds(1.0 / 64);

struct Room : Testing::ComposedRoom {
    explicit Room(bool draw) : ComposedRoom({2, 5, 8, 11, 14}, FrameStep) {
        bonus->_titleView->Show();
        if (!draw) {
            render.renderer.reset();
        }
    }
    // The frame's work: a spin started when the game is idle, its stop 20 frames into the cycle, the step.
    void Frame(int frame) {
        const int at = frame % CycleFrames;
        if (at == 0 && game->SlotGameState() == SlotGameState::Idle) {
            game->Spin(false);
        }
        if (at == 20) {
            game->StopSpin();
        }
        render.driver.Step(FrameStep);
    }

    Engine::Testing::RenderFixture& Render() { return render; }
};

void SlotRoomFrameTime(benchmark::State& state) {
    Benchmarks::MeasureFrameTimes(state, AllFrames, [](bool draw) { return std::make_unique<Room>(draw); });
}
BENCHMARK(SlotRoomFrameTime)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"draw"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tovak::SlotClient
