#pragma once

#include <initializer_list>
#include <string>

#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/BingoCallNotification.pb.h"
#include "protocol/common/Card.pb.h"
#include "protocol/common/Round.pb.h"

namespace Tovak::BingoClient::Testing {

// A round with default rules.
Api::Round MakeRound(std::string roundId);
// A playable 5 x 5 card of the round at the visible index, numbered as LargeCard (1 to 24 around the
// free centre).
Api::Card MakeCard(std::string cardId, std::string roundId, int index);
// A ball push of the round (empty for "the current one").
Api::BallCallNotification MakeBall(int ball, std::initializer_list<int> last5, int bingoLeft,
                                   std::string roundId = "");
// A bingo-call push of the round with one call per player id.
Api::BingoCallNotification MakeBingoCalls(std::initializer_list<const char*> playerIds, int bingoLeft,
                                          std::string roundId = "");

}  // namespace Tovak::BingoClient::Testing
