#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/TestDriver.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/audio/SilentAudioBackend.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Engine::Testing {

// A clip of silence at 1000 frames per second, so that lengths are whole milliseconds.
std::shared_ptr<AudioClip> ClipOf(double seconds, std::string name = "Clip", int channels = 1);

// The value of the test tone (440 Hz at half scale) at a frame.
double Tone(std::size_t frame, int rate);

enum class WavEncoding { Pcm8, Pcm16, Float32 };

// A WAV file of the test tone, the same on every channel.
std::vector<std::uint8_t> ToneWav(WavEncoding encoding, int channels, int rate, std::size_t frames);

void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

// A world on a manual clock with one scene, playing through the silent backend unless told otherwise.
struct AudioFixture {
    Core::TestDriver driver;
    World world{driver.Loop()};
    Scene& scene = world.CreateScene("Main");

    AudioSource& Source(std::shared_ptr<AudioClip> clip, std::string name = "Source") {
        auto& source = scene.CreateObject(std::move(name)).AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }
    // What the silent backend was told to play in the last frame.
    const std::vector<AudioVoice>& Heard() const {
        return dynamic_cast<SilentAudioBackend&>(world.Audio().Backend()).Voices();
    }
    void Frames(int count, double seconds) { driver.StepFrames(count, Core::TimeSpan::FromSeconds(seconds)); }
};

}  // namespace Tovak::Engine::Testing
