/*
 * Steps the sources once per frame from a frame loop handler, then reports the audible voices to
 * the backend. Moving and collecting are separate passes, so the report includes what Finished
 * handlers changed. The loop is held by reference and must outlive the system, whose destructor
 * removes the handler that captured it.
 */
#include "platform/engine/audio/AudioSystem.h"

#include <algorithm>
#include <utility>

#include "platform/core/FrameLoop.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/IAudioBackend.h"
#include "platform/engine/audio/SilentAudioBackend.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Engine {

AudioSystem::AudioSystem(Core::FrameLoop& loop)
    : loop_(loop),
      backend_(std::make_unique<SilentAudioBackend>()),
      stepHandler_(loop.AddPhaseHandler(Core::FramePhase::Update, [this] { Step(); })) {}

AudioSystem::~AudioSystem() {
    loop_.RemovePhaseHandler(Core::FramePhase::Update, stepHandler_);
}

void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    backend_ = backend != nullptr ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

void AudioSystem::Add(AudioSource& source) {
    sources_.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
    std::erase(sources_, &source);
}

void AudioSystem::Step() {
    const double dt = loop_.UnscaledDeltaTime();
    const std::int64_t frame = loop_.FrameCount();
    // An end may stop, play, enable or destroy sources: the walk goes over the list as it stood, skipping
    // those that left it.
    const std::vector<Ref<AudioSource>> walk(sources_.begin(), sources_.end());
    for (const Ref<AudioSource>& entry : walk) {
        AudioSource* source = entry.Get();
        if (source != nullptr && *source->system_ == this) {
            source->Advance(dt, frame);
        }
    }
    std::vector<AudioVoice> voices;
    // Goes over the live list, not the copy, so a source enabled by a handler above is included in
    // this frame.
    for (const AudioSource* source : sources_) {
        source->CollectVoices(voices);
    }
    // Called even with no voices, as an empty list is what silences the backend.
    backend_->Mirror(voices);
}

}  // namespace Tovak::Engine
