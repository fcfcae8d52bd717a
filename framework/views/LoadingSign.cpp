/*
 * Builds the loading sign from plain scene objects. Add and AddCentred differ only in how they
 * place the panel; both hand it to Dress, which adds the ring, dot and caption and starts one
 * animator controller shared by all signs.
 */
#include "framework/views/LoadingSign.h"

#include <memory>
#include <utility>

#include "framework/ui/ViewKit.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Framework::LoadingSign {

namespace {

namespace Kit = ViewKit;

// One controller for every sign: its ring turns a full circle a second, for ever.
std::shared_ptr<const Engine::AnimatorController> TurningRing() {
    // Built at the first sign and kept for the program's life; later signs take the same pointer.
    static const std::shared_ptr<const Engine::AnimatorController> controller = [] {
        auto clip = std::make_shared<Engine::AnimationClip>("Turn");
        clip->SetWrapMode(Engine::WrapMode::Loop);
        // The curve finds the ring by its name, so this text and the name given in Dress must
        // change together. The angle runs from 0 to -360 in one second; both are the same
        // position, so the loop shows no jump.
        clip->SetCurve("IMG_Spinner", "localEulerAngles.z", Engine::AnimationCurve::Linear(0, 0, 1, -360));
        auto made = std::make_shared<Engine::AnimatorController>("LoadingSign");
        made->AddLayer("Base Layer").AddState("Loop", std::move(clip));
        return made;
    }();
    return controller;
}

// The sign's parts on its placed panel.
Engine::SceneObject& Dress(Engine::RectTransform& panel) {
    Kit::AddImage(panel, "UI/Panel", Kit::Palette::Panel);
    // The ring turns about its centre, 50 below the panel's top edge.
    Engine::RectTransform& spinner = Kit::PlaceFromTop(panel.Object(), "IMG_Spinner", {0, 50 + 75}, {150, 150});
    // With the pivot in its middle, the ring's centre lies at 125 and the ring covers 50 to 200.
    spinner.SetPivot({0.5f, 0.5f});
    Kit::AddImage(spinner, "UI/Ring", Kit::Palette::Gold, Engine::ImageType::Simple);
    // A child of the ring, so the turning carries it round without a curve of its own.
    Engine::RectTransform& dot = Kit::PlaceFromTop(spinner.Object(), "IMG_Dot", {0, -8}, {40, 40});
    Kit::AddImage(dot, "UI/Circle", Engine::Color::White(), Engine::ImageType::Simple);
    Kit::AddLabel(Kit::PlaceFromTop(panel.Object(), "TMP_Caption", {0, 240}, {520, 80}), Caption, 48,
                  Engine::Color::White());
    panel.Object().AddComponent<Engine::Animator>().SetController(TurningRing());
    return panel.Object();
}

}  // namespace

Engine::SceneObject& Add(Engine::SceneObject& parent, std::string name, Engine::Vector2 at) {
    return Dress(Kit::PlaceFromTop(parent, std::move(name), at, {Width, Height}));
}

Engine::SceneObject& AddCentred(Engine::SceneObject& parent, std::string name) {
    return Dress(Kit::Centred(parent, std::move(name), {Width, Height}));
}

}  // namespace Tovak::Framework::LoadingSign
