#include "room/views/gifts/GiftCharityInfoView.h"

#include "framework/logging/Log.h"
#include "platform/engine/events/PointerEventData.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

void GiftCharityInfoView::OnStart() {
    ADisposableView::OnStart();
    for (const Engine::Ref<Engine::Button>* button : {&_closeButton, &_backButton}) {
        if (Engine::Button* target = button->Get()) {
            _connections->push_back(target->OnClick().Connect([this] { Object().SetActive(false); }));
        }
    }
}

void GiftCharityInfoView::OnDestroy() {
    _connections->clear();
    ADisposableView::OnDestroy();
}

void GiftCharityInfoLinkView::OnPointerClick(Engine::PointerEventData& eventData) {
    if (Engine::Label* text = _descriptionText.Get()) {
        if (std::optional<std::string> link = text->FindLinkAtScreenPoint(eventData.position, _camera)) {
            OpenLink(*link);
        }
    }
}

bool GiftCharityInfoLinkView::OpenLink(const std::string& link) const {
    // The panel's text may come from outside: only a web address over TLS leaves the game.
    if (link.rfind("https://", 0) != 0) {
        Framework::Log::Warn("A charity link that is not an https address was not opened: \"" + link + "\"");
        return false;
    }
    return _urlOpener != nullptr && _urlOpener->OpenUrl(link);
}

}  // namespace Tovak::Application::Views
