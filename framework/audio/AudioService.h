#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/AMonoService.h"
#include "framework/audio/AudioSettingsClientData.h"
#include "framework/audio/AudioSourcePool.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IAudioViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "platform/core/DateTime.h"
#include "platform/di/Declarations.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/storage/PreferencesStore.h"

namespace Tovak::Engine {
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// The one place of sound, on its own scene object (AudioManagerMonoInstaller builds it). Four exposed mixer
// levels follow the player's switches and the application's pause; effects and voices play on pooled
// sources routed to the mixer's groups, music and single voice lines on sources of their own. Clips load
// from the built-in resources "Audio/Sounds/<item>", "Audio/Voices/<item>" (ball call-outs "Audio/Voices/B7")
// and "Audio/Music/<item>" (streamed from its file as it plays): the folder follows the operation. A
// missing clip is a warning and plays nothing. Main thread only.
class AudioService : public AMonoService, public IAudioService, public IAudioViewModel {
public:
    using Interfaces = Di::Interfaces<IAudioService, IAudioViewModel>;

    static constexpr std::string_view AudioSettingsClientDataKey = "audio-settings";
    static constexpr std::string_view AudioPath = "Audio";
    static constexpr std::string_view SoundsPath = "Sounds";
    static constexpr std::string_view VoicesPath = "Voices";
    static constexpr std::string_view MusicPath = "Music";
    static constexpr std::string_view VoiceMixerGroupName = "voiceVolume";
    static constexpr std::string_view MusicMixerGroupName = "musicVolume";
    static constexpr std::string_view SoundMixerGroupName = "soundVolume";
    static constexpr std::string_view TapMixerGroupName = "tapVolume";
    static constexpr float MaxVoiceVolume = 0;
    static constexpr float MaxMusicVolume = -15;
    static constexpr float MaxSoundVolume = 0;
    static constexpr float MaxTapVolume = -13;
    static constexpr float OffVolume = -80;

    // The legacy integer preferences are optional: without them a first launch starts all on.
    void Init(std::shared_ptr<IKeyValueStorage> storage, std::shared_ptr<AudioSourcePool> pool,
              std::shared_ptr<Engine::Resources> resources,
              Di::Optional<Engine::PreferencesStore> preferences);
    using Level = Di::Level<AudioService>;
    using Injection = Di::Method<&AudioService::Init>;

    // What the scene gives the service (AudioManagerMonoInstaller sets them).
    std::shared_ptr<Engine::AudioMixer> mixer;
    Engine::Ref<Engine::AudioSource> musicSource;
    Engine::Ref<Engine::AudioSource> singleVoiceSource;
    std::shared_ptr<Engine::AudioMixerGroup> mainSoundsGroup;
    std::shared_ptr<Engine::AudioMixerGroup> tapSoundsGroup;
    std::shared_ptr<Engine::AudioMixerGroup> voiceSoundsGroup;

    AudioService() = default;
    ~AudioService() override;

    void Initialize() override;
    void Dispose() override;

    void SetBroadcastActive(bool active) override { isBroadcastActive_ = active; }
    void EnableVoice(bool enable) override;
    void EnableMusic(bool enable) override;
    void EnableSound(bool enable) override;
    void PlaySound(AudioItem item) override { PlaySound(item, 0, 1); }
    void PlaySound(AudioItem item, float delay) override { PlaySound(item, delay, 1); }
    void PlaySound(AudioItem item, float delay, float volume) override;
    void PlaySound(std::shared_ptr<Engine::AudioClip> clip, float delay, float volume) override;
    Rx::Observable<Rx::Unit> PlaySoundAsObservable(std::shared_ptr<Engine::AudioClip> clip, float delay,
                                                   float volume, float pitch, bool loop) override;
    void PlayBackgroundMusic(AudioItem item) override;
    void StopBackgroundMusic() override;
    void PlayVoice(AudioItem item) override;
    void PlaySingleVoice(std::optional<AudioItem> item) override;
    void PlayVoiceSequence(std::vector<AudioItem> items) override;
    void PlayBallNumber(int ballNumber) override;
    void LockSounds(bool enable) override { areSoundsLocked_ = enable; }
    void LockMusicAndVoice(bool locked) override;

    bool IsVoiceEnabled() const override { return settings_.IsVoiceOn && !isPaused_; }
    bool IsMusicEnabled() const override { return settings_.IsMusicOn && !isPaused_; }
    bool IsSoundEnabled() const override { return settings_.IsSoundOn && !isPaused_; }
    Core::Event<std::optional<AudioItem>>& SingleVoiceTriggered() override { return *singleVoiceTriggered_; }
    Core::Event<bool>& OnSoundSettingsChanged() override { return *soundSettingsChanged_; }
    Core::Event<bool>& VoiceSettingsChanged() override { return *voiceSettingsChanged_; }
    Core::Event<>& VoiceStopped() override { return *voiceStopped_; }

    // "B" for 1 to 15, "I", "N", "G", then "O" for 61 to 75; a number outside 1 to 75 is an error line and
    // still gets a letter: below 16 "B", above 60 "O".
    static std::string GetLetterFromBallNumber(int ballNumber);

private:
    using Callback = std::function<void()>;

    AudioSettingsClientData TryLoadOldSettings() const;
    void StoreSettings();
    // The levels alone; the Apply operations raise the settings events too.
    void SetMixerLevels();
    void SetSoundLevels();
    void SetVoiceLevel();
    void SetMusicLevel();
    void ApplySound();
    void ApplyVoice();
    void ApplyMusic();
    void ApplyAll();
    void SetPaused(bool paused);

    static std::string PathOf(std::string_view folder, std::string_view name);
    std::shared_ptr<Engine::AudioClip> LoadClip(const std::string& path, std::string_view operation,
                                                bool streamed = false) const;
    std::shared_ptr<Engine::AudioClip> PrepareAudio(AudioItem item, std::string_view folder);
    std::shared_ptr<Engine::AudioSource> TakeSource(const std::shared_ptr<Engine::AudioMixerGroup>& group,
                                                    float volume);
    void GiveBack(const std::shared_ptr<Engine::AudioSource>& source);
    void Play(Engine::AudioSource& source, const std::shared_ptr<Engine::AudioClip>& clip, double delay,
              Callback callback);
    void PlayPooled(const std::shared_ptr<Engine::AudioClip>& clip,
                    const std::shared_ptr<Engine::AudioMixerGroup>& group, double delay, float volume);
    void PlayVoiceSequenceFrom(std::shared_ptr<std::vector<AudioItem>> items, std::size_t index);
    void PlayBallName(int ballNumber);
    void CheckPendingBall();
    void TriggerEndVoiceInSeconds(AudioItem item, double seconds);

    // Runs the action after the seconds on the unscaled clock (at once for none), unless the service ends
    // first.
    void After(double seconds, Callback action);
    void CancelTimers();

    std::shared_ptr<IKeyValueStorage> storage_;
    std::shared_ptr<AudioSourcePool> pool_;
    std::shared_ptr<Engine::Resources> resources_;
    std::shared_ptr<Engine::PreferencesStore> preferences_;

    AudioSettingsClientData settings_;
    bool isPaused_ = false;
    bool isBroadcastActive_ = false;
    bool areSoundsLocked_ = false;
    bool isMusicAndVoiceLocked_ = false;
    bool isMusicEnabledBeforeLock_ = false;
    bool isVoiceEnabledBeforeLock_ = false;
    Core::DateTime lastBallCallTime_ = Core::DateTime::MinValue();
    int lastBallCall_ = -1;
    std::map<AudioItem, std::shared_ptr<Engine::AudioClip>> audioItems_;
    std::map<int, std::shared_ptr<Engine::AudioClip>> ballsItems_;
    std::vector<AudioItem> voicesPlayedNow_;

    std::map<std::uint64_t, Rx::Disposable> timers_;
    std::uint64_t nextTimer_ = 0;

    Engine::NotCopied<Core::Event<std::optional<AudioItem>>> singleVoiceTriggered_;
    Engine::NotCopied<Core::Event<bool>> soundSettingsChanged_;
    Engine::NotCopied<Core::Event<bool>> voiceSettingsChanged_;
    Engine::NotCopied<Core::Event<>> voiceStopped_;
};

}  // namespace Tovak::Framework
