#include "backend/RoundDriver.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <utility>

#include "backend/RoundScript.h"
#include "platform/core/FrameLoop.h"

namespace Tovak::Backend {

namespace {

constexpr int kBalls = 75;

}  // namespace

RoundDriver::RoundDriver(RoomArea& room, Core::FrameLoop& loop) : RoundDriver(room, loop, Options{}) {}

RoundDriver::RoundDriver(RoomArea& room, Core::FrameLoop& loop, Options options)
    : ownScript_(std::make_unique<RoomRoundScript>(room)),
      room_(*ownScript_),
      loop_(loop),
      options_(std::move(options)) {
    Attach();
}

RoundDriver::RoundDriver(RoundScript& room, Core::FrameLoop& loop, Options options)
    : room_(room), loop_(loop), options_(std::move(options)) {
    Attach();
}

void RoundDriver::Attach() {
    options_.ballsPerRound = std::clamp(options_.ballsPerRound, 1, kBalls);
    // The clients' frames have run when the driver looks: a ball called here reaches them next frame.
    tick_ = loop_.AddPhaseHandler(Core::FramePhase::LateUpdate, [this] { Tick(); });
}

RoundDriver::~RoundDriver() {
    loop_.RemovePhaseHandler(Core::FramePhase::LateUpdate, tick_);
}

void RoundDriver::BeginRound(Core::DateTime start) {
    start_ = start;
    called_ = 0;
    // Each round's order is drawn from the seed and the round's number alone.
    std::mt19937_64 random(options_.seed + static_cast<std::uint64_t>(roundsFinished_));
    order_.resize(kBalls);
    std::iota(order_.begin(), order_.end(), 1);
    std::shuffle(order_.begin(), order_.end(), random);
    order_.resize(static_cast<std::size_t>(options_.ballsPerRound));
    room_.ScheduleRound(start.ToIsoString());
}

void RoundDriver::Tick() {
    const Core::DateTime now = loop_.Clock().UtcNow();
    if (options_.givesWay && options_.givesWay()) {
        givingWay_ = true;
        return;
    }
    if (std::exchange(givingWay_, false)) {
        // The room is back: the round the other left with balls ends now; otherwise the one it scheduled.
        if (room_.HasBalls()) {
            FinishRound(now);
            return;
        }
        started_ = false;
    }
    if (!started_) {
        started_ = true;
        const std::optional<Core::DateTime> scheduled = Core::DateTime::TryParseIso(room_.RoundStartIso());
        // A round still running ends at this start (a host's studio joined mid-round): the break after a
        // round's end follows it, as after any.
        const Core::TimeSpan wait = room_.HasBalls() ? options_.breakAfterRound : options_.countdown;
        BeginRound(scheduled && *scheduled > now ? *scheduled : now + wait);
    }
    const auto dueAt = [&](int ball) {
        return start_ + Core::TimeSpan::FromTicks(options_.ballEvery.Ticks() * ball);
    };
    // The round is over once a ball has been called and its bingos are all won, or its balls have run out.
    const auto over = [&] {
        return called_ > 0 && (room_.BingosLeft() <= 0 || called_ == options_.ballsPerRound);
    };
    while (!over() && now >= dueAt(called_ + 1)) {
        room_.CallBall(order_[static_cast<std::size_t>(called_++)]);
        const auto& after = options_.othersBingoAfterBall;
        for (std::size_t index = 0; index < after.size() && !options_.othersNames.empty(); ++index) {
            if (after[index] == called_ && room_.BingosLeft() > 0) {
                room_.CallOthersBingo(options_.othersNames[index % options_.othersNames.size()],
                                      12 + static_cast<int>(index * 7 % 88));
            }
        }
    }
    // A ball's wait after the last ball, or after the bingo that left none.
    if (over() && now >= dueAt(called_ + 1)) {
        FinishRound(now);
    }
}

void RoundDriver::FinishRound(Core::DateTime now) {
    const Core::DateTime next = now + options_.breakAfterRound;
    room_.FinishRound(options_.prizes, next.ToIsoString());
    ++roundsFinished_;
    if (options_.betweenRounds) {
        options_.betweenRounds(next);
    }
    BeginRound(next);
}

}  // namespace Tovak::Backend
