/*
 * Registers fallback implementations of the live-ops interfaces in a container, each through the
 * same conditional bind. The message headers are included because the interfaces only
 * forward-declare types they return by value, such as the optional TovakEvent, and these must be
 * complete where such results are built.
 */
#include "liveops/contracts/LiveOpsNulls.h"

#include "liveops/contracts/NullLiveOpsServices.h"
#include "liveops/contracts/popups/LiveOpsPopUpService.h"
#include "platform/di/BindUnlessBound.h"
#include "protocol/api/BingoHallCodeResponse.pb.h"
#include "protocol/api/BingoHallProgressResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/CellPrize.pb.h"
#include "protocol/common/EventCompletedNotification.pb.h"
#include "protocol/common/GoldenBallBumper.pb.h"
#include "protocol/common/GoldenBallMilestone.pb.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::Application {

void BindLiveOpsNulls(Di::Container& container) {
    Di::BindUnlessBound<NullBingoHallViewModel, IBingoHallViewModel>(container);
    Di::BindUnlessBound<NullEventService, IEventService>(container);
    Di::BindUnlessBound<NullGoldenBallDropViewModel, IGoldenBallDropViewModel>(container);
    Di::BindUnlessBound<NullGoldenBallDropRewardViewModel, IGoldenBallDropRewardViewModel>(container);
    Di::BindUnlessBound<NullPullTabPartyViewModel, IPullTabPartyViewModel>(container);
    // Unlike the bindings above, the pop-ups' default is not one of the Null classes.
    Di::BindUnlessBound<LiveOpsPopUpService, ILiveOpsPopUps>(container);
}

}  // namespace Tovak::Application
