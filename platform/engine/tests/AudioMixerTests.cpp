/*
 * Checks how a mixer turns levels in decibels into the gain a group plays at. A group multiplies
 * its own gain by those of its parents up to the master, and a level can come from SetVolume or
 * from an exposed parameter, which wins while it is set. Most tests start from the same tree of
 * groups, whose levels begin at 0 dB, a gain of 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include "platform/core/Console.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioMixerGroup.h"

namespace Tovak::Engine {
namespace {

// The game's mixer: sound, voice and music under master, tap under sound, with the four exposed levels.
struct GameMixer {
    // Has to stay first, as the groups below are made from it while the members are initialised;
    // in the same way sound comes before tap, its child.
    std::shared_ptr<AudioMixer> mixer = AudioMixer::Create("Main");
    std::shared_ptr<AudioMixerGroup> sound = mixer->AddGroup("Sound");
    std::shared_ptr<AudioMixerGroup> tap = mixer->AddGroup("Tap", sound);
    std::shared_ptr<AudioMixerGroup> voice = mixer->AddGroup("Voice");
    std::shared_ptr<AudioMixerGroup> music = mixer->AddGroup("Music");

    GameMixer() {
        mixer->ExposeVolume("soundVolume", sound);
        mixer->ExposeVolume("tapVolume", tap);
        mixer->ExposeVolume("voiceVolume", voice);
        mixer->ExposeVolume("musicVolume", music);
    }
};

TEST(AudioMixerTest, DecibelsBecomeGainsAndMinus80IsSilence) {
    struct Case {
        float decibels;
        float gain;
    };
    // Gain is 10^(dB / 20), so -13 gives 10^-0.65 = 0.22387. At -80 the formula would still give
    // 0.0001, but from there down the result is cut to 0, and NaN counts as silence too.
    const Case cases[] = {
        {0, 1},          {-6.0206f, 0.5f}, {-13, 0.22387f},
        {-15, 0.17783f}, {20, 10},         {-79.9f, 1.0116e-4f},
        {-80, 0},        {-120, 0},        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        // The tolerance scales with the gain and is 0 for silence, which must therefore be exactly
        // 0.
        EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, c.gain * 1e-3f) << c.decibels;
    }
}

TEST(AudioMixerTest, AGroupsGainIsTheProductUpItsChain) {
    GameMixer game;
    game.mixer->Master()->SetVolume(-6.0206f);
    EXPECT_TRUE(game.mixer->SetFloat("soundVolume", -6.0206f));
    EXPECT_TRUE(game.mixer->SetFloat("tapVolume", -13));

    // Master, sound and tap multiply to about 0.056. Voice hangs directly under the master and so
    // only gets its 0.5.
    EXPECT_NEAR(game.tap->EffectiveGain(), 0.5f * 0.5f * 0.22387f, 1e-4f);
    EXPECT_NEAR(game.sound->EffectiveGain(), 0.25f, 1e-4f);
    EXPECT_NEAR(game.voice->EffectiveGain(), 0.5f, 1e-4f);
    EXPECT_EQ(game.tap->Parent(), game.sound.get());
    EXPECT_EQ(game.mixer->Master()->Parent(), nullptr);

    // A silent parent silences everything under it, whatever their own levels.
    game.mixer->SetFloat("soundVolume", -80);
    EXPECT_EQ(game.tap->EffectiveGain(), 0);
    EXPECT_EQ(game.sound->EffectiveGain(), 0);
    EXPECT_GT(game.voice->EffectiveGain(), 0);
}

TEST(AudioMixerTest, AnExposedParameterOverridesItsGroupUntilCleared) {
    GameMixer game;
    game.music->SetVolume(-3);
    EXPECT_EQ(game.mixer->GetFloat("musicVolume"), -3);

    game.mixer->SetFloat("musicVolume", -15);
    // A level set during the override does not show, but it is kept: clearing the parameter brings
    // back -4, not the earlier -3.
    game.music->SetVolume(-4);
    EXPECT_EQ(game.mixer->GetFloat("musicVolume"), -15);
    EXPECT_EQ(game.music->Volume(), -15);

    EXPECT_TRUE(game.mixer->ClearFloat("musicVolume"));
    EXPECT_EQ(game.mixer->GetFloat("musicVolume"), -4);
}

TEST(AudioMixerTest, UnknownParametersAndNaNAreRefused) {
    GameMixer game;
    Core::ConsoleCapture console;
    // "Music" is the name of a group, not of a parameter; the two sets of names are separate.
    EXPECT_FALSE(game.mixer->SetFloat("Music", 0));
    EXPECT_FALSE(game.mixer->SetFloat("musicVolume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(console.Count(Core::ConsoleLevel::Warning), 2u);
    // The refused NaN has left the level at its starting 0 dB.
    EXPECT_EQ(game.mixer->GetFloat("musicVolume"), 0);
    EXPECT_EQ(game.mixer->GetFloat("Music"), std::nullopt);
    EXPECT_FALSE(game.mixer->ClearFloat("Music"));
}

TEST(AudioMixerTest, GroupsAndParametersBelongToOneMixer) {
    GameMixer game;
    auto other = AudioMixer::Create("Other");
    // The first two calls mix groups of two mixers; the next two repeat a group name and a
    // parameter name already in use in the game's mixer.
    EXPECT_THROW(other->AddGroup("Child", game.sound), std::invalid_argument);
    EXPECT_THROW(other->ExposeVolume("soundVolume", game.sound), std::invalid_argument);
    EXPECT_THROW(game.mixer->AddGroup("Voice"), std::invalid_argument);
    EXPECT_THROW(game.mixer->ExposeVolume("voiceVolume", game.music), std::invalid_argument);
    // The search reaches nested groups, and the master is found under its own name.
    EXPECT_EQ(game.mixer->FindGroup("Tap"), game.tap);
    EXPECT_EQ(game.mixer->FindGroup("Master"), game.mixer->Master());
    EXPECT_EQ(game.mixer->FindGroup("None"), nullptr);
}

TEST(AudioMixerTest, AGroupRoutesOnAfterItsMixerIsGone) {
    std::shared_ptr<AudioMixerGroup> tap;
    {
        // Only tap is held past this scope. Its own level is 0 dB, so the 0.5 below must come from
        // sound, which shows that a group keeps its parents and their parameter levels alive but
        // not the mixer.
        GameMixer game;
        game.mixer->SetFloat("soundVolume", -6.0206f);
        tap = game.tap;
    }
    EXPECT_EQ(tap->Mixer(), nullptr);
    EXPECT_NEAR(tap->EffectiveGain(), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace Tovak::Engine
