/*
 * Plays sounds, taps, voices and music through mixer groups whose levels follow the player's
 * switches. Init has to supply the storage, pool and resources before Initialize restores the
 * settings, hooks the frame loop and starts the music. Most effects and voices borrow a pooled
 * source through TakeSource and give it back when a timer says the clip has ended. Those timers
 * are mostly made by After and kept in timers_, so they can be cancelled with the service. A
 * changed switch goes to settings_, then to the mixer, then to storage.
 */
#include "framework/audio/AudioService.h"

#include <algorithm>
#include <utility>

#include "framework/audio/AudioSourcePool.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/logging/Log.h"
#include "framework/utils/DelegateExtensions.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/TimeZone.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/rx/FrameScheduler.h"

namespace Tovak::Framework {

namespace {

// One second, expressed in ticks.
constexpr Core::TimeSpan BallCallGap = Core::TimeSpan::FromTicks(Core::TimeSpan::TicksPerSecond);

// Taps go to a mixer group of their own, which has its own maximum level.
bool IsTap(AudioItem item) {
    return item == AudioItem::ButtonTap || item == AudioItem::CardPurchase ||
           item == AudioItem::CrossButtonTap;
}

// The clip cached under the key, else the one load gives, cached when there is one.
template <class Key, class Load>
std::shared_ptr<Engine::AudioClip> CachedOrLoaded(std::map<Key, std::shared_ptr<Engine::AudioClip>>& cache,
                                                  const Key& key, Load load) {
    if (auto cached = cache.find(key); cached != cache.end()) {
        return cached->second;
    }
    std::shared_ptr<Engine::AudioClip> clip = load();
    // A failed load is not remembered, so the next request for the key tries again.
    if (clip != nullptr) {
        cache.emplace(key, clip);
    }
    return clip;
}

}  // namespace

void AudioService::Init(std::shared_ptr<IKeyValueStorage> storage, std::shared_ptr<AudioSourcePool> pool,
                        std::shared_ptr<Engine::Resources> resources,
                        Di::Optional<Engine::PreferencesStore> preferences) {
    storage_ = std::move(storage);
    pool_ = std::move(pool);
    resources_ = std::move(resources);
    preferences_ = std::move(preferences);
}

void AudioService::Initialize() {
    AMonoService::Initialize();
    // The earliest possible time makes the first ball call count as long overdue, so it is spoken
    // at once.
    lastBallCallTime_ = Core::DateTime::MinValue();
    voicesPlayedNow_.clear();

    if (std::optional<AudioSettingsClientData> stored =
            storage_->Load<AudioSettingsClientData>(AudioSettingsClientDataKey)) {
        settings_ = *stored;
    } else {
        // With no stored record, the switches come from the old preferences and are stored right
        // away, so the next start finds a record and does not read the old ones.
        settings_ = TryLoadOldSettings();
        StoreSettings();
    }

    areSoundsLocked_ = false;
    audioItems_.clear();
    ballsItems_.clear();
    // Sets the levels without sending events; ApplyAll below sends them once the subscriptions are
    // in place.
    SetMixerLevels();

    Core::FrameLoop& loop = Object().World()->Loop();
    // The three subscriptions capture this, so they are tied to DisposeWithService and end with
    // the service.
    Rx::Observable<>::EveryUpdate()
        .Subscribe([this](std::int64_t) { CheckPendingBall(); })
        .AddTo(*DisposeWithService);
    Rx::Observable<>::FromEvent(loop.Paused())
        .Subscribe([this](Rx::Unit) { SetPaused(true); })
        .AddTo(*DisposeWithService);
    Rx::Observable<>::FromEvent(loop.Resumed())
        .Subscribe([this](Rx::Unit) { SetPaused(false); })
        .AddTo(*DisposeWithService);

    ApplyAll();
    // The music starts even when it is switched off, with its group held at OffVolume. Switching
    // it on later therefore only has to raise the level.
    PlayBackgroundMusic(AudioItem::Background_1);
}

// Pending timers capture this, so they are cancelled here as well, in case Dispose was not called.
// After a Dispose the map is already empty.
AudioService::~AudioService() {
    CancelTimers();
}

void AudioService::Dispose() {
    CancelTimers();
    AMonoService::Dispose();
}

void AudioService::CancelTimers() {
    // The map is moved out first so that nothing done during a disposal can alter the map being
    // walked. The clear gives the moved-from map a known state.
    std::map<std::uint64_t, Rx::Disposable> timers = std::move(timers_);
    timers_.clear();
    for (auto& [id, timer] : timers) {
        timer.Dispose();
    }
}

AudioSettingsClientData AudioService::TryLoadOldSettings() const {
    auto on = [this](std::string_view key) {
        // A missing preference, or no preference store at all, counts as switched on.
        return preferences_ == nullptr || preferences_->GetInt(key, 1) > 0;
    };
    return AudioSettingsClientData{on("SoundEnabled"), on("MusicEnabled"), on("VoiceEnabled")};
}

void AudioService::StoreSettings() {
    // While music and voice are locked their switches stay stored as the player had them, so that a run
    // that ends during the lock does not come back with them off.
    AudioSettingsClientData record = settings_;
    // Only the copy is changed. If voice was on before the lock, settings_ says off and keeps the
    // group silent while the record says on.
    if (isMusicAndVoiceLocked_) {
        record.IsMusicOn = isMusicEnabledBeforeLock_;
        record.IsVoiceOn = isVoiceEnabledBeforeLock_;
    }
    storage_->StoreText(AudioSettingsClientDataKey, nlohmann::ordered_json(record).dump());
}

void AudioService::SetMixerLevels() {
    SetSoundLevels();
    SetVoiceLevel();
    SetMusicLevel();
}

void AudioService::SetSoundLevels() {
    // One switch drives two groups, each with its own maximum.
    mixer->SetFloat(SoundMixerGroupName, IsSoundEnabled() ? MaxSoundVolume : OffVolume);
    mixer->SetFloat(TapMixerGroupName, IsSoundEnabled() ? MaxTapVolume : OffVolume);
}

void AudioService::SetVoiceLevel() {
    mixer->SetFloat(VoiceMixerGroupName, IsVoiceEnabled() ? MaxVoiceVolume : OffVolume);
}

void AudioService::SetMusicLevel() {
    mixer->SetFloat(MusicMixerGroupName, IsMusicEnabled() ? MaxMusicVolume : OffVolume);
}

void AudioService::ApplySound() {
    SetSoundLevels();
    InvokeSafe(*soundSettingsChanged_, IsSoundEnabled());
}

void AudioService::ApplyVoice() {
    SetVoiceLevel();
    InvokeSafe(*voiceSettingsChanged_, IsVoiceEnabled());
}

// Unlike the sound and voice switches, the music switch has no event to send.
void AudioService::ApplyMusic() {
    SetMusicLevel();
}

void AudioService::ApplyAll() {
    ApplySound();
    ApplyVoice();
    ApplyMusic();
}

// Neither settings_ nor the stored record changes here, so a resume finds the player's switches as
// they were. Listeners to the sound and voice events are called on a pause and a resume too.
void AudioService::SetPaused(bool paused) {
    isPaused_ = paused;
    ApplyAll();
}

void AudioService::EnableVoice(bool enable) {
    settings_.IsVoiceOn = enable;
    ApplyVoice();
    StoreSettings();
}

void AudioService::EnableMusic(bool enable) {
    settings_.IsMusicOn = enable;
    ApplyMusic();
    StoreSettings();
}

void AudioService::EnableSound(bool enable) {
    settings_.IsSoundOn = enable;
    ApplySound();
    StoreSettings();
}

void AudioService::LockMusicAndVoice(bool locked) {
    // A second lock in a row has to be ignored, or it would remember the switches already turned
    // off as the player's choice.
    if (locked == isMusicAndVoiceLocked_) {
        return;
    }
    if (locked) {
        // The remembered switches and the flag have to be set before the two Enable calls, because
        // each of those ends in StoreSettings, which reads them.
        isMusicEnabledBeforeLock_ = settings_.IsMusicOn;
        isVoiceEnabledBeforeLock_ = settings_.IsVoiceOn;
        isMusicAndVoiceLocked_ = true;
        EnableMusic(false);
        EnableVoice(false);
    } else {
        // The flag is cleared first so that StoreSettings writes the live switches again instead
        // of the remembered ones.
        isMusicAndVoiceLocked_ = false;
        EnableMusic(isMusicEnabledBeforeLock_);
        EnableVoice(isVoiceEnabledBeforeLock_);
    }
}

std::string AudioService::PathOf(std::string_view folder, std::string_view name) {
    return std::string(AudioPath) + "/" + std::string(folder) + "/" + std::string(name);
}

std::shared_ptr<Engine::AudioClip> AudioService::LoadClip(const std::string& path, std::string_view operation,
                                                          bool streamed) const {
    // Music is read from its file as it plays; a clip added in code under the name is taken as it is.
    std::shared_ptr<Engine::AudioClip> clip;
    if (streamed) {
        clip = resources_->Load<Engine::StreamedAudioClip>(path);
    }
    // Null is a normal answer after the warning; callers then play nothing.
    if (clip == nullptr) {
        clip = resources_->Load<Engine::AudioClip>(path);
    }
    if (clip == nullptr) {
        Log::Warn("AudioView." + std::string(operation) + "() - Unable to load clip from " + path);
    }
    return clip;
}

std::shared_ptr<Engine::AudioClip> AudioService::PrepareAudio(AudioItem item, std::string_view folder) {
    // The cache key is the item without its folder, and PlayVoiceSequenceFrom shares the cache. An
    // item therefore has to be requested from one folder only, since the first clip loaded for it
    // serves all later calls.
    return CachedOrLoaded(audioItems_, item, [&] {
        return LoadClip(PathOf(folder, ToString(item)), "PlayAudio", folder == MusicPath);
    });
}

std::shared_ptr<Engine::AudioSource> AudioService::TakeSource(
    const std::shared_ptr<Engine::AudioMixerGroup>& group, float volume) {
    std::shared_ptr<Engine::AudioSource> source = pool_->Spawn();
    // A pooled source may still carry the settings of its last use, so each of these is set again.
    // Play relies on the pitch of 1 when it takes the clip's length as the playing time.
    source->SetOutputAudioMixerGroup(group);
    source->SetVolume(volume);
    source->SetPitch(1);
    source->SetLoop(false);
    return source;
}

void AudioService::GiveBack(const std::shared_ptr<Engine::AudioSource>& source) {
    pool_->Despawn(source);
}

void AudioService::Play(Engine::AudioSource& source, const std::shared_ptr<Engine::AudioClip>& clip,
                        double delay, Callback callback) {
    // Asking again for music that is already playing does not restart it. The callback is not run
    // in this case, nor for a looping source.
    if (source.Clip() == clip && source.IsPlaying()) {
        return;
    }
    source.SetClip(clip);
    source.PlayDelayed(delay);
    if (source.Loop()) {
        return;
    }
    // A clip of 2 seconds with a delay of 0.5 is cleared after 2.5 seconds. The clip goes before
    // the callback runs, so PlayPooled gives back an empty source, and the Ref covers a source
    // destroyed in the meantime.
    After(clip->Length() + std::max(delay, 0.0),
          [target = Engine::Ref<Engine::AudioSource>(source), callback = std::move(callback)] {
              if (Engine::AudioSource* playing = target.Get()) {
                  playing->SetClip(nullptr);
              }
              if (callback) {
                  callback();
              }
          });
}

void AudioService::PlayPooled(const std::shared_ptr<Engine::AudioClip>& clip,
                              const std::shared_ptr<Engine::AudioMixerGroup>& group, double delay,
                              float volume) {
    std::shared_ptr<Engine::AudioSource> source = TakeSource(group, volume);
    // The callback shares ownership of the source, which keeps it alive until it is given back.
    Play(*source, clip, delay, [this, source] { GiveBack(source); });
}

void AudioService::PlaySound(AudioItem item, float delay, float volume) {
    // The lock is checked before the clip is prepared, so a locked sound costs no load and is not
    // played later.
    if (areSoundsLocked_) {
        return;
    }
    std::shared_ptr<Engine::AudioClip> clip = PrepareAudio(item, SoundsPath);
    if (clip == nullptr) {
        return;
    }
    PlayPooled(clip, IsTap(item) ? tapSoundsGroup : mainSoundsGroup, delay, volume);
}

void AudioService::PlaySound(std::shared_ptr<Engine::AudioClip> clip, float delay, float volume) {
    if (areSoundsLocked_ || clip == nullptr) {
        return;
    }
    // A clip passed in directly has no item to test with IsTap, so it uses the main sounds group.
    PlayPooled(clip, mainSoundsGroup, delay, volume);
}

// The sound starts with the call, but the end timer and the return of the source depend on a
// subscription, so the caller has to subscribe. Cancelling gives the source back early, which is
// how a looping sound ends. A null clip finishes at once.
Rx::Observable<Rx::Unit> AudioService::PlaySoundAsObservable(std::shared_ptr<Engine::AudioClip> clip,
                                                             float delay, float volume, float pitch,
                                                             bool loop) {
    if (clip == nullptr) {
        return Rx::Observable<>::ReturnUnit();
    }
    std::shared_ptr<Engine::AudioSource> source = TakeSource(mainSoundsGroup, volume);
    source->SetLoop(loop);
    source->SetClip(clip);
    source->SetPitch(pitch);
    source->PlayDelayed(delay);

    // A source that stands still (pitch 0) never ends, like a looping one.
    Rx::Observable<Rx::Unit> ended = Rx::Observable<>::Never<Rx::Unit>();
    if (!loop && source->Pitch() > 0) {
        // The pitch shortens the clip but not the delay: 3 seconds at pitch 2 with a delay of 0.5
        // end after 3 / 2 + 0.5 = 2 seconds.
        const double seconds = clip->Length() / source->Pitch() + std::max(delay, 0.0f);
        ended = Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(seconds), Core::TimeKind::Unscaled)
                    .Select([](std::int64_t) { return Rx::Unit{}; });
    }
    // However many subscriptions end, the source goes back once.
    auto pending = std::make_shared<std::shared_ptr<Engine::AudioSource>>(std::move(source));
    return ended.DoOnCancelOrTerminate([self = Engine::Ref<AudioService>(*this), pending] {
        std::shared_ptr<Engine::AudioSource> taken = std::exchange(*pending, nullptr);
        // A subscription can outlive the service or the scene, so both the service and the source
        // are checked before the pool is used.
        if (taken == nullptr || self.Get() == nullptr || taken->IsDestroyed()) {
            return;
        }
        taken->SetLoop(false);
        taken->SetPitch(1);
        self->GiveBack(taken);
    });
}

void AudioService::PlayBackgroundMusic(AudioItem item) {
    Engine::AudioSource* source = musicSource.Get();
    if (source == nullptr) {
        return;
    }
    // The loop flag has to be set before Play, which would otherwise start an end timer and clear
    // the music after one pass.
    source->SetLoop(true);
    std::shared_ptr<Engine::AudioClip> clip = PrepareAudio(item, MusicPath);
    if (clip == nullptr) {
        return;
    }
    Play(*source, clip, 0, nullptr);
}

void AudioService::StopBackgroundMusic() {
    if (Engine::AudioSource* source = musicSource.Get()) {
        // Without a clip, a later request for the same music is not mistaken for one already
        // playing.
        source->SetClip(nullptr);
        source->Stop();
    }
}

void AudioService::PlayVoice(AudioItem item) {
    std::shared_ptr<Engine::AudioClip> clip = PrepareAudio(item, VoicesPath);
    if (clip == nullptr) {
        return;
    }
    // Each call takes a source of its own, so these voices can overlap, unlike those of
    // PlaySingleVoice.
    PlayPooled(clip, voiceSoundsGroup, 0, 1);
}

void AudioService::PlaySingleVoice(std::optional<AudioItem> item) {
    Log::Debug("AudioView.PlayAudio() " + std::string(item ? ToString(*item) : ""));
    Engine::AudioSource* source = singleVoiceSource.Get();
    if (source == nullptr) {
        return;
    }
    if (!item) {
        // Stopping leaves the timer from TriggerEndVoiceInSeconds running, so voiceStopped_ still
        // comes at the time the clip would have ended.
        if (source->Clip() != nullptr) {
            source->Stop();
        }
        return;
    }
    // Clearing the old clip first means a failed load leaves no earlier voice on the source. The
    // clip is loaded anew at each call, without the cache.
    source->SetClip(nullptr);
    std::shared_ptr<Engine::AudioClip> clip = LoadClip(PathOf(VoicesPath, ToString(*item)), "PlayAudio");
    if (clip == nullptr) {
        return;
    }
    TriggerEndVoiceInSeconds(*item, clip->Length());
    source->SetClip(clip);
    source->Play();
    InvokeSafe(*singleVoiceTriggered_, item);
}

void AudioService::TriggerEndVoiceInSeconds(AudioItem item, double seconds) {
    // A repeated item keeps its first timer; the repeat does not extend it.
    if (std::find(voicesPlayedNow_.begin(), voicesPlayedNow_.end(), item) != voicesPlayedNow_.end()) {
        return;
    }
    // The item is listed before After is called, since After runs its action at once for a clip of
    // no length. With a voice of 2 seconds started at 0 and another of 3 seconds started at 1, the
    // list empties and voiceStopped_ fires at 4.
    voicesPlayedNow_.push_back(item);
    After(seconds, [this, item] {
        voicesPlayedNow_.erase(std::find(voicesPlayedNow_.begin(), voicesPlayedNow_.end(), item));
        if (voicesPlayedNow_.empty()) {
            InvokeSafe(*voiceStopped_);
        }
    });
}

void AudioService::PlayVoiceSequence(std::vector<AudioItem> items) {
    // The broadcast flag is read only at the start, so a sequence already running plays on to its
    // end.
    if (isBroadcastActive_) {
        return;
    }
    PlayVoiceSequenceFrom(std::make_shared<std::vector<AudioItem>>(std::move(items)), 0);
}

void AudioService::PlayVoiceSequenceFrom(std::shared_ptr<std::vector<AudioItem>> items, std::size_t index) {
    if (index >= items->size()) {
        return;
    }
    const AudioItem item = (*items)[index];
    std::shared_ptr<Engine::AudioClip> clip = CachedOrLoaded(
        audioItems_, item, [&] { return LoadClip(PathOf(VoicesPath, ToString(item)), "PlayVoice"); });
    // A clip that cannot be loaded ends the sequence, and the items after it are not played.
    if (clip == nullptr) {
        return;
    }
    std::shared_ptr<Engine::AudioSource> source = TakeSource(voiceSoundsGroup, 1);
    source->SetClip(clip);
    source->Play();
    // Each step waits for its own clip, gives its source back and then takes one for the next. The
    // list is shared between the steps instead of being copied.
    After(clip->Length(), [this, source, items = std::move(items), index] {
        GiveBack(source);
        PlayVoiceSequenceFrom(items, index + 1);
    });
}

void AudioService::PlayBallNumber(int ballNumber) {
    if (isBroadcastActive_) {
        return;
    }
    const Core::DateTime now = Core::LocalNow(Object().World()->Loop().Clock());
    const Core::TimeSpan since = now - lastBallCallTime_;
    // A wall clock put back (by the player or a daylight-saving change) counts as time passed.
    if (since < BallCallGap && since >= Core::TimeSpan::Zero()) {
        // Only the latest number waits. If 5, 12 and 20 are called at 0, 0.4 and 0.7 seconds, 5 is
        // spoken at once, 20 after the gap, and 12 not at all.
        lastBallCall_ = ballNumber;
        return;
    }
    lastBallCallTime_ = now;
    PlayBallName(ballNumber);
}

void AudioService::CheckPendingBall() {
    // -1 means that no number is waiting.
    if (lastBallCall_ == -1) {
        return;
    }
    const Core::DateTime now = Core::LocalNow(Object().World()->Loop().Clock());
    const Core::TimeSpan since = now - lastBallCallTime_;
    // The gap itself still counts as waiting here, while PlayBallNumber already accepts it. A
    // number let through is therefore not put back as pending, where the reset below would lose
    // it.
    if (since <= BallCallGap && since >= Core::TimeSpan::Zero()) {
        return;
    }
    PlayBallNumber(lastBallCall_);
    lastBallCallTime_ = now;
    lastBallCall_ = -1;
}

void AudioService::PlayBallName(int ballNumber) {
    std::shared_ptr<Engine::AudioClip> clip = CachedOrLoaded(ballsItems_, ballNumber, [&] {
        // The clip's name is the letter followed by the number, so 17 loads "I17".
        return LoadClip(PathOf(VoicesPath, GetLetterFromBallNumber(ballNumber) + std::to_string(ballNumber)),
                        "PlayBallName");
    });
    if (clip == nullptr) {
        return;
    }
    PlayPooled(clip, voiceSoundsGroup, 0, 1);
}

std::string AudioService::GetLetterFromBallNumber(int ballNumber) {
    // An out-of-range number is logged but still gets a letter: 0 gives B and 80 gives O.
    if (ballNumber < 1 || ballNumber > 75) {
        Log::Error("Ball number was " + std::to_string(ballNumber) +
                   ", Allowed ball numbers is from 1 to 75");
    }
    if (ballNumber < 16) {
        return "B";
    }
    if (ballNumber < 31) {
        return "I";
    }
    if (ballNumber < 46) {
        return "N";
    }
    if (ballNumber < 61) {
        return "G";
    }
    return "O";
}

void AudioService::After(double seconds, Callback action) {
    // The action runs before After returns in this case, so callers need their state ready before
    // the call.
    if (seconds <= 0) {
        action();
        return;
    }
    const std::uint64_t id = nextTimer_++;
    Rx::Disposable timer =
        Rx::FrameScheduler::Schedule(Core::TimeKind::Unscaled, Core::TimeSpan::FromSeconds(seconds),
                                     [this, id, action = std::move(action)] {
                                         // The entry is removed before the action runs, because
                                         // the action may add timers of its own, as a voice
                                         // sequence does.
                                         timers_.erase(id);
                                         action();
                                     });
    timers_.emplace(id, std::move(timer));
}

}  // namespace Tovak::Framework
