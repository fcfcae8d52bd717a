/*
 * Builds an event button's objects in code from a table of measures, so that the lobby's and the
 * top bar's buttons differ in numbers and not in code. Build hangs the disc, the balance pill and
 * the countdown pill on the root and returns references to the pieces that the event's view
 * drives; they hold only as long as the root's objects do. Holder makes just an empty sized
 * template, and neither function keeps state.
 */
#include "liveops/contracts/views/EventButtonTemplate.h"

#include "framework/ui/ViewKit.h"
#include "liveops/contracts/views/EventIconTimerView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::EventButtonTemplate {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;

std::shared_ptr<Engine::SceneTemplate> Holder(const std::string& name, const Measures& measures) {
    auto holder = Engine::SceneTemplate::Create<RectTransform>(name);
    Engine::SceneObject& root = holder->Root();
    root.TransformAs<RectTransform>().SetSizeDelta({measures.size.x, measures.size.y});
    // The place that loads the holder stacks it at its preferred height.
    root.AddComponent<Engine::LayoutElement>().SetPreferredHeight(measures.size.y);
    return holder;
}

Parts Build(Engine::SceneObject& root, const Measures& measures, const Look& look) {
    root.TransformAs<RectTransform>().SetSizeDelta({measures.size.x, measures.size.y});
    RectTransform& disc =
        Kit::PlaceFromTop(root, look.disc, {measures.discX, 0}, {measures.disc, measures.disc});
    Engine::Image& face = Kit::AddImage(disc, "UI/Circle", look.face, Engine::ImageType::Simple);
    auto& tap = disc.Object().AddComponent<Engine::Button>();
    // The circle is the graphic that the button works on, so it has to be made before the button
    // is wired.
    tap.SetTargetGraphic(&face);

    // In the lobby the disc ends at 128, the balance runs from 134 to 176 and the countdown from
    // 182 to 236 of 240. In the top bar the disc spans -50 to -8 across and the balance -6 to 50.
    RectTransform& balance =
        Kit::PlaceFromTop(root, "Balance", {measures.balanceX, measures.balanceTop}, measures.balance);
    Kit::AddImage(balance, "UI/Pill", Kit::Palette::Panel);
    Engine::Label& amount = Kit::AddLabel(Kit::Inset(balance.Object(), look.amount, measures.balanceInset),
                                          "0", measures.balanceText, look.amountColor);
    // The pill is one line high, so a long balance must not break into a second line.
    amount.SetWordWrapping(false);

    RectTransform& timer = Kit::PlaceFromTop(root, "Timer", {0, measures.timerTop}, measures.timer);
    Kit::AddImage(timer, "UI/Pill", Color(0, 0, 0, 0.55f));
    Engine::Label& left = Kit::AddLabel(Kit::Inset(timer.Object(), "TMP_Timer", measures.timerInset), "",
                                        measures.timerText, Color::White());
    left.SetWordWrapping(false);
    auto& countdown = timer.Object().AddComponent<EventIconTimerView>();
    // The countdown skips its text while this reference is empty, so without it the timer would
    // run and end but show nothing.
    countdown._timerText = &left;
    return {disc, tap, balance, amount, countdown};
}

}  // namespace Tovak::Application::EventButtonTemplate
