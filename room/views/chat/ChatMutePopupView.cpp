/*
 * Builds the two mute confirmations from the generic pop-up and runs the moderator's silent
 * action. BuildMutePopUp restyles a fresh generic template, swaps its view for this one and, for
 * the moderator, adds the silent button; AddTemplates registers both forms by address. SetData
 * then ties the caller's action to that button in the form that has it.
 */
#include "room/views/chat/ChatMutePopupView.h"

#include <string>

#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application::Views {
namespace {

namespace Kit = Framework::ViewKit;

constexpr float PanelHeight = 760;

// x counts from the middle of the panel's foot.
Engine::Button& Button(Engine::SceneObject& panel, std::string name, const std::string& text, float x, float width,
                       Engine::Color color) {
    auto& rect = panel.CreateChild<Engine::RectTransform>(std::move(name));
    rect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rect.SetAnchoredPosition({x, 120});
    rect.SetSizeDelta({width, 140});
    Engine::Image& back = Kit::AddImage(rect, "UI/Button", color);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&back);
    Engine::RectTransform& label = Kit::Inset(rect.Object(), "TMP_Text", 16);
    Kit::AddLabel(label, text, 50, Engine::Color::White());
    return button;
}

// The generic pop-up laid out as the mute question: no icon, the question below the title, "MUTE" to
// confirm and, for the moderator, "SILENT" beside it.
std::shared_ptr<Engine::SceneTemplate> BuildMutePopUp(const char* name, bool silentButton) {
    std::shared_ptr<Engine::SceneTemplate> popUp = Framework::BuildGenericPopUpTemplate();
    Engine::SceneObject& root = popUp->Root();
    root.SetName(name);
    // The paths looked up here and below belong to the generic template, so a part renamed there
    // has to be renamed here as well.
    Engine::SceneObject& panel = *root.Find("Panel");
    auto& panelRect = panel.TransformAs<Engine::RectTransform>();
    panelRect.SetSizeDelta({panelRect.SizeDelta().x, PanelHeight});
    root.Find("Panel/IMG_Icon")->SetActive(false);
    auto& texts = *root.GetComponent<Framework::PopUpTextView>();
    texts._titleText->SetText(silentButton ? "MUTE IN THIS ROOM" : "MUTE PLAYER");
    texts._titleText->SetFontSize(56);
    auto& description = texts._descriptionText->Object().TransformAs<Engine::RectTransform>();
    description.SetAnchoredPosition({0, -330});
    description.SetSizeDelta({780, 260});
    texts._descriptionText->SetFontSize(48);
    texts._confirmButtonText->SetText("MUTE");

    // The new view copies the layout's parts in its constructor, so the old one may go only after
    // that. Removing it at once leaves the root with this view in its place.
    auto& layout = *root.GetComponent<Framework::GenericPopUpView>();
    auto& view = root.AddComponent<ChatMutePopupView>(layout);
    Engine::DestroyImmediate(layout);
    if (silentButton) {
        // Confirm and silent sit 400 apart and are 380 wide, which leaves 20 between them.
        auto& confirm = root.Find("Panel/BTN_Confirm")->TransformAs<Engine::RectTransform>();
        confirm.SetAnchoredPosition({-200, 120});
        confirm.SetSizeDelta({380, 140});
        view._silentMute = &Button(panel, "BTN_SilentMute", "SILENT", 200, 380, Kit::Palette::Purple);
    }
    return popUp;
}

}  // namespace

// A repeated call drops the earlier action first, so one click never runs two. The personal form
// has no silent button and ignores the action; an empty action still closes the pop-up.
void ChatMutePopupView::SetData(std::function<void()> silentMute) {
    _muteDisposable->Dispose();
    *_muteDisposable = Rx::Disposable();
    Engine::Button* button = _silentMute.Get();
    if (button == nullptr) {
        return;
    }
    *_muteDisposable = button->OnClickAsObservable().Subscribe([this, silentMute = std::move(silentMute)](Rx::Unit) {
        if (silentMute) {
            silentMute();
        }
        Close();
    });
}

void ChatMutePopupView::OnDestroy() {
    _muteDisposable->Dispose();
    // The qualifier names the base, which shares this class's name; without it the call would come
    // back here.
    Application::ChatMutePopupView::OnDestroy();
}

std::shared_ptr<Engine::SceneTemplate> ChatMutePopupView::BuildTemplate(bool moderator) {
    return moderator ? BuildMutePopUp("ZuvChatMutePopUp", true) : BuildMutePopUp("PersonalChatMutePopUp", false);
}

void ChatMutePopupView::AddTemplates(Engine::AssetCatalog& catalog) {
    catalog.Add<Engine::SceneTemplate>(ZuvTemplateAddress, [] { return BuildTemplate(true); });
    catalog.Add<Engine::SceneTemplate>(PersonalTemplateAddress, [] { return BuildTemplate(false); });
}

}  // namespace Tovak::Application::Views
