/*
 * Plays a celebration for each multiplier win the service raises. OnStart subscribes to the win
 * signal, a win starts a timer, and the timer's end calls Celebrate, which switches the graphics
 * and then plays the sound and the voice. A late voice waits on a second timer of its own. The
 * connections and both timers are held in members so that OnDestroy can cancel what is still
 * pending.
 */
#include "bingo/views/purchase/MultiplierViewRewardAnimationView.h"

#include <optional>

#include "framework/contracts/AudioItem.h"
#include "framework/contracts/IAudioService.h"
#include "platform/rx/Observable.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::BingoClient {

namespace {

using Framework::AudioItem;

struct WinSounds {
    AudioItem sound;
    AudioItem voice;
    // True holds the voice back by LateVoiceDelay after the sound; false plays both together.
    bool lateVoice;
};

// Gives nothing for a type not listed, which leaves that win silent. The types above legendary
// share its sound and differ by voice: monumental plays LegendaryWinSound 1 s after the win is
// raised and VOMonumentalWin at 1 + 1.6 = 2.6 s.
std::optional<WinSounds> SoundsFor(int winType) {
    switch (winType) {
        case Api::multiplier_win_type_big:
            return WinSounds{AudioItem::BigWinSound, AudioItem::VOBigWin, false};
        case Api::multiplier_win_type_mega:
            return WinSounds{AudioItem::MegaWinSound, AudioItem::VOMegaWin, false};
        case Api::multiplier_win_type_epic:
            return WinSounds{AudioItem::EpicWinSound, AudioItem::VOEpicWin, false};
        case Api::multiplier_win_type_legendary:
            return WinSounds{AudioItem::LegendaryWinSound, AudioItem::VOLegendaryWin, false};
        case Api::multiplier_win_type_ludicrous:
            return WinSounds{AudioItem::LegendaryWinSound, AudioItem::VOLudicrousWin, false};
        case Api::multiplier_win_type_monumental:
            return WinSounds{AudioItem::LegendaryWinSound, AudioItem::VOMonumentalWin, true};
        case Api::multiplier_win_type_ultimate:
            return WinSounds{AudioItem::LegendaryWinSound, AudioItem::VOUltimateWin, true};
        default:
            return std::nullopt;
    }
}

}  // namespace

void MultiplierViewRewardAnimationView::OnStart() {
    ADisposableView::OnStart();
    connections_->push_back(
        multiplierCardsService_->MultiplierWinTriggered().Connect([this](Api::MultiplierWinType winType) {
            // The timer can outlast the view, so its callback holds a Ref and tests it instead of
            // using this.
            Engine::Ref<MultiplierViewRewardAnimationView> self(this);
            const int type = winType;
            *celebration_ = Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(CelebrationDelay))
                                .Subscribe([self, type](std::int64_t) {
                                    if (self) {
                                        self->Celebrate(type);
                                    }
                                });
        }));
}

void MultiplierViewRewardAnimationView::Celebrate(int winType) {
    for (const Framework::MultiplierBigWinTypeGraphicsData& data : _multiplierBigWinTypeData) {
        for (const Engine::Ref<Engine::SceneObject>& ref : data.Graphics) {
            if (Engine::SceneObject* graphic = ref.Get()) {
                // Switching off first gives a graphic that is already showing a real off and on
                // change; without it a second win of the same type would not restart it.
                graphic->SetActive(false);
                graphic->SetActive(data.WinType == winType);
            }
        }
    }
    const std::optional<WinSounds> sounds = SoundsFor(winType);
    // The graphics are already switched by now, so a missing audio service or a type without
    // sounds costs only the audio.
    if (!sounds || !AudioService) {
        return;
    }
    AudioService->PlaySound(sounds->sound);
    if (!sounds->lateVoice) {
        AudioService->PlayVoice(sounds->voice);
        return;
    }
    Engine::Ref<MultiplierViewRewardAnimationView> self(this);
    const AudioItem voice = sounds->voice;
    *voice_ = Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(LateVoiceDelay))
                  .Subscribe([self, voice](std::int64_t) {
                      if (self && self->AudioService) {
                          self->AudioService->PlayVoice(voice);
                      }
                  });
}

void MultiplierViewRewardAnimationView::OnDestroy() {
    // Disconnecting comes first, so no new win can start a timer after the pending ones are
    // disposed.
    connections_->clear();
    celebration_->Dispose();
    voice_->Dispose();
    ADisposableView::OnDestroy();
}

}  // namespace Tovak::BingoClient
