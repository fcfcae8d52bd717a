#pragma once

#include "bingo/BingoRoundState.h"
#include "bingo/BingoServiceDependencies.h"
#include "bingo/RoundBallCalls.h"
#include "bingo/RoundBingoCalls.h"
#include "bingo/RoundBoosters.h"
#include "bingo/RoundCardShop.h"
#include "bingo/RoundCellPrizes.h"
#include "bingo/RoundClientData.h"
#include "bingo/RoundDaubs.h"
#include "bingo/RoundFinish.h"
#include "bingo/RoundJoining.h"
#include "bingo/RoundLuckyDaub.h"
#include "bingo/RoundMiniGame.h"
#include "bingo/RoundStartTimes.h"
#include "bingo/RoundWins.h"

namespace Tovak::Framework {
class ServiceLifetime;
}  // namespace Tovak::Framework

namespace Tovak::BingoClient {

// The round service's parts over the round's one state, each handed only the services it uses and the
// parts it calls; built in this order, each after those it holds. The round service derives from it
// first, so that the parts exist before the view model over them. Main thread only.
struct RoundParts {
    RoundParts(BingoServiceDependencies dependencies, Framework::ServiceLifetime& owner);
    ~RoundParts();
    RoundParts(const RoundParts&) = delete;
    RoundParts& operator=(const RoundParts&) = delete;

    BingoServiceDependencies services_;
    BingoRoundState state_;
    RoundMiniGame miniGame_;
    RoundWins wins_;
    RoundCellPrizes cellPrizes_;
    RoundBoosters boosters_;
    RoundLuckyDaub luckyDaub_;
    RoundBingoCalls bingoCalls_;
    RoundClientData clientData_;
    RoundBallCalls balls_;
    RoundDaubs daubs_;
    RoundStartTimes startTimes_;
    RoundJoining joining_;
    RoundCardShop cardShop_;
    RoundFinish finish_;
};

}  // namespace Tovak::BingoClient
