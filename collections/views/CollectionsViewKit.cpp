#include "collections/views/CollectionsViewKit.h"

#include <utility>

#include "framework/ui/ViewKit.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views::CollectionsViewKit {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;

constexpr Color Dim = Color(0.05f, 0.02f, 0.12f, 0.8f);
constexpr Color Ink = Color::FromBytes(0x4A, 0x25, 0x00);

}  // namespace

RectTransform& Stretched(Engine::SceneObject& parent, std::string name) {
    auto& rect = parent.CreateChild<RectTransform>(std::move(name));
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

Engine::Image& Disc(Engine::SceneObject& parent, std::string name, float size, Color color) {
    RectTransform& rect = Kit::Centred(parent, std::move(name), {size, size});
    Engine::Image& image = Kit::AddImage(rect, "UI/Circle", color, Engine::ImageType::Simple);
    image.SetRaycastTarget(false);
    return image;
}

Engine::SceneObject& Frame(Engine::SceneObject& root, float width, float height, float offsetY) {
    auto& rootRect = root.TransformAs<RectTransform>();
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    Stretched(root, "Backdrop").Object().AddComponent<Engine::Image>().SetColor(Dim);
    RectTransform& rim = Kit::Centred(root, "Rim", {width + 16, height + 16});
    rim.SetAnchoredPosition({0, offsetY});
    Kit::AddImage(rim, "UI/Panel", Kit::Palette::Gold);
    RectTransform& panel = Kit::Centred(rim.Object(), "Panel", {width, height});
    Kit::AddImage(panel, "UI/Panel", Kit::Palette::Panel);
    return panel.Object();
}

Engine::Label& Band(Engine::SceneObject& panel, float width, const char* text, float inset) {
    RectTransform& band = Kit::PlaceFromTop(panel, "Band", {0, -56}, {width - 2 * inset, 124});
    Kit::AddImage(band, "UI/Button", Kit::Palette::Gold).SetRaycastTarget(false);
    Engine::Label& title = Kit::AddLabel(Kit::Inset(band.Object(), "TMP_Title", 40), text, 58, Ink);
    title.SetWordWrapping(false);
    return title;
}

Engine::Button& CloseButton(Engine::SceneObject& panel, float width) {
    RectTransform& close = Kit::PlaceFromTop(panel, "BTN_Close", {width / 2 - 24, -44}, {96, 96});
    Engine::Image& disc = Kit::AddImage(close, "UI/Circle", Kit::Palette::Pink, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(close.Object(), "Icon", {52, 52}), "Icons/Close", Color::White(),
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    auto& button = close.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&disc);
    return button;
}

}  // namespace Tovak::Application::Views::CollectionsViewKit
