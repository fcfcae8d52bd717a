/*
 * Assembles the audio objects under one scene object and binds them in the container. The mixer
 * groups come first because the sources and the service are wired to them, and the service gets
 * its fields before it is bound as an instance.
 */
#include "framework/audio/AudioManagerMonoInstaller.h"

#include <memory>

#include "framework/audio/AudioService.h"
#include "framework/audio/AudioSourcePool.h"
#include "platform/di/Container.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace Tovak::Framework {

void AudioManagerMonoInstaller::InstallBindings(Di::Container& container) {
    Engine::SceneObject& root = Object();

    std::shared_ptr<Engine::AudioMixer> mixer = Engine::AudioMixer::Create("AudioMixer");
    auto sounds = mixer->AddGroup("Sounds");
    auto taps = mixer->AddGroup("Taps");
    auto voices = mixer->AddGroup("Voices");
    auto music = mixer->AddGroup("Music");
    // The names come from AudioService, which sets its levels through the same constants, so the
    // two sides cannot drift apart.
    mixer->ExposeVolume(std::string(AudioService::SoundMixerGroupName), sounds);
    mixer->ExposeVolume(std::string(AudioService::TapMixerGroupName), taps);
    mixer->ExposeVolume(std::string(AudioService::VoiceMixerGroupName), voices);
    mixer->ExposeVolume(std::string(AudioService::MusicMixerGroupName), music);

    auto& musicSource = root.CreateChild("MusicSource").AddComponent<Engine::AudioSource>();
    musicSource.SetOutputAudioMixerGroup(music);
    // AudioService::Play sets no end timer for a looping source, so the music keeps its clip.
    musicSource.SetLoop(true);
    auto& singleVoiceSource = root.CreateChild("SingleVoiceSource").AddComponent<Engine::AudioSource>();
    singleVoiceSource.SetOutputAudioMixerGroup(voices);

    auto& service = root.AddComponent<AudioService>();
    // AudioService::Initialize sets mixer levels and starts the music straight away, so these
    // fields have to be filled before it runs.
    service.mixer = mixer;
    service.musicSource = &musicSource;
    service.singleVoiceSource = &singleVoiceSource;
    service.mainSoundsGroup = sounds;
    service.tapSoundsGroup = taps;
    service.voiceSoundsGroup = voices;

    // Pooled copies start as bare sources; AudioService::TakeSource gives them their group,
    // volume, pitch and loop state at each use.
    auto sourceTemplate = Engine::SceneTemplate::Build(
        "AudioSource", [](Engine::SceneObject& source) { source.AddComponent<Engine::AudioSource>(); });
    Engine::SceneObject& sources = root.CreateChild("Sources");
    container.BindMemoryPool<AudioSourcePool>().WithInitialSize(PoolSize).FromComponentInNewTemplate(
        sourceTemplate, Engine::HandleOf(sources));
    container.BindInterfacesAndSelfTo<AudioService>().FromInstance(Engine::Shared(&service));
}

}  // namespace Tovak::Framework
