/*
 * Builds the template of a centred row of host icons, each a picture with a name and a caption
 * under it. It makes one complete icon, wires its picture and labels into the icon's view, and
 * puts that view in the holder's list as the first entry.
 */
#include "collections/views/CollectionsHostIconTemplates.h"

#include "collections/views/CollectionsHostIcons.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"

namespace Tovak::Application::Views::CollectionsHostIconTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;

// Three icons with gaps of 24 take 768 of the holder's 1000; four would need 1032 and stick out at
// both sides.
constexpr float IconWidth = 240;
constexpr float IconHeight = 320;

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildHolder() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("CollectionsHostIconHolder");
    Engine::SceneObject& root = made->Root();
    root.TransformAs<RectTransform>().SetSizeDelta({1000, IconHeight});
    auto& layout = root.AddComponent<Engine::HorizontalLayoutGroup>();
    layout.SetSpacing(24);
    layout.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // The group must not resize its children: the parts inside an icon are placed for exactly 240
    // by 320.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    auto& holder = root.AddComponent<CollectionsHostIconHolder>();

    auto& icon = root.CreateChild<RectTransform>("HostIcon");
    icon.SetSizeDelta({IconWidth, IconHeight});
    Kit::AddImage(icon, "UI/Panel", Kit::Palette::Panel).SetRaycastTarget(false);
    auto& view = icon.Object().AddComponent<CollectionHostIconView>();
    // Picture 24 to 194, name 200 to 256 and caption 258 to 306 fill the 320 with 14 to spare.
    RectTransform& picture = Kit::PlaceFromTop(icon.Object(), "IMG_Icon", {0, 24}, {170, 170});
    Engine::Image& image = Kit::AddImage(picture, "UI/Circle", Color::White(), Engine::ImageType::Simple);
    // Keeps a picture that is not square from being stretched to the 170 by 170 box.
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    view._icon = &image;
    // The font size comes from the view's own constant, so template and view cannot drift apart.
    Engine::Label& name =
        Kit::AddLabel(Kit::PlaceFromTop(icon.Object(), "TMP_Name", {0, 200}, {IconWidth - 20, 56}), "",
                      CollectionHostIconView::NameFontSize, Color::White());
    name.SetWordWrapping(false);
    view._textName = &name;
    RectTransform& caption = Kit::PlaceFromTop(icon.Object(), "TMP_Caption", {0, 258}, {IconWidth - 30, 48});
    Engine::Label& captionText = Kit::AddLabel(caption, "", 34, Kit::Palette::Gold);
    captionText.SetWordWrapping(false);
    view._textCaption = &captionText;
    holder._views.emplace_back(&view);
    return made;
}

}  // namespace Tovak::Application::Views::CollectionsHostIconTemplates
