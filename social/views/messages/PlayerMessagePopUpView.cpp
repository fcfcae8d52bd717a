/*
 * Fills a message pop-up from its data and fits the panel around what is shown. SetData is the
 * entry: it stores the message, sets the texts, switches between the usual and the emergency
 * buttons, then calls SetContent for the picture and FitPanel for the heights. The picture arrives
 * later through a callback, which sizes it and runs FitPanel again. Widgets and services may be
 * missing, so they are tested before use. Button connections and the picture request capture this
 * view, and are released when it is destroyed.
 */
#include "social/views/messages/PlayerMessagePopUpView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/Config.h"
#include "framework/logging/Log.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views {

// Either service may be absent: without the image service the picture stays hidden, and without
// the URL opener a hotline button only closes the pop-up.
template <class Contract>
void APlayerMessagePopUp<Contract>::Init(Di::Optional<Framework::IImageViewModel> imageService,
                                         Di::Optional<Native::IUrlOpener> urlOpener) {
    _imageService = std::move(imageService);
    _urlOpener = std::move(urlOpener);
}

template <class Contract>
void APlayerMessagePopUp<Contract>::OnStart() {
    // The contract's own start runs before the buttons here are connected.
    Contract::OnStart();
    if (_nationalHotlineButton) {
        _hotlines->push_back(_nationalHotlineButton->OnClick().Connect(
            [this] { OpenHotline(Framework::Config::NationalSafeLineLink); }));
    }
    if (_localHotlineButton) {
        _hotlines->push_back(_localHotlineButton->OnClick().Connect(
            [this] { OpenHotline(Framework::Config::LocalSafeLineLink); }));
    }
    // Kept in the same list as the hotline connections, so OnDestroy disconnects it with them.
    if (_closeButtonX) {
        _hotlines->push_back(_closeButtonX->OnClick().Connect([this] { this->Close(); }));
    }
}

// Closes whatever happens with the link, so a tap on a hotline button never leaves the pop-up
// standing.
template <class Contract>
void APlayerMessagePopUp<Contract>::OpenHotline(const std::string& link) {
    if (link.empty()) {
        Framework::Log::Warn("PlayerMessagePopUpView: this build sets no crisis hotline link");
    } else if (_urlOpener != nullptr) {
        _urlOpener->OpenUrl(link);
    }
    this->Close();
}

template <class Contract>
void APlayerMessagePopUp<Contract>::SetData(const Api::PlayerMessageData& message) {
    *message_ = message;
    if (_title) {
        _title->SetText(message.title());
    }
    if (_description) {
        _description->SetText(message.message());
    }
    if (this->_confirmButton) {
        this->_confirmButton->Object().SetActive(message.show_contact_us());
    }
    SetCloseButtonUI(message);
    const bool emergency = message.type() == Api::player_message_emergency;
    // An emergency shows these and hides the default group; any other type does the reverse.
    // Missing widgets enter the list as null and are skipped.
    for (Engine::SceneObject* shown :
         {_nationalHotlineButton ? &_nationalHotlineButton->Object() : nullptr,
          _localHotlineButton ? &_localHotlineButton->Object() : nullptr,
          _closeButtonX ? &_closeButtonX->Object() : nullptr, _emergencyButtons.Get()}) {
        if (shown != nullptr) {
            shown->SetActive(emergency);
        }
    }
    if (_defaultButtons) {
        _defaultButtons->SetActive(!emergency);
    }
    // Content goes first, because FitPanel counts the picture only while it is active.
    SetContent(message);
    FitPanel();
}

// The default shows the usual close button for every message, emergencies included; a derived view
// can override it to decide by the message.
template <class Contract>
void APlayerMessagePopUp<Contract>::SetCloseButtonUI(const Api::PlayerMessageData&) {
    SetCloseButtonUIActive(true);
}

template <class Contract>
void APlayerMessagePopUp<Contract>::SetCloseButtonUIActive(bool active) {
    if (_closeButtonUI) {
        _closeButtonUI->SetActive(active);
    }
}

// Two holds and one release leave the count at 1 and the loader showing. A release at 0 stays at
// 0, so an extra one can't cancel a later hold.
template <class Contract>
void APlayerMessagePopUp<Contract>::SetLoaderActive(bool active) {
    if (!_loader) {
        return;
    }
    _loaderRetained = std::max(0, _loaderRetained + (active ? 1 : -1));
    _loader->SetActive(_loaderRetained > 0);
}

template <class Contract>
void APlayerMessagePopUp<Contract>::SetContent(const Api::PlayerMessageData& message) {
    // Gives back a hold that OnDisable may have left when it disposed of a running request; with
    // no hold this changes nothing.
    SetLoaderActive(false);
    if (!_image) {
        return;
    }
    _image->Object().SetActive(false);
    if (message.image_url().empty() || _imageService == nullptr) {
        return;
    }
    // Held before the request, so that even a callback that ran at once would find a hold to
    // release.
    SetLoaderActive(true);
    _imageLoading->Dispose();
    *_imageLoading =
        _imageService->RequestSprite(message.image_url(), [this](std::shared_ptr<Engine::Sprite> picture) {
            // Released before the null test, so a failed load also clears the loader.
            SetLoaderActive(false);
            if (picture == nullptr || !_image) {
                return;
            }
            // The height follows the width; a picture taller than the room kept for it is narrowed instead.
            auto& rect = _image->Object().TransformAs<Engine::RectTransform>();
            const Engine::Rect area = picture->TextureRect();
            // An empty texture area would divide by zero; the rect then keeps its present size.
            if (area.width > 0 && area.height > 0) {
                // The first width is remembered because narrowing changes the rect. With a width
                // of 780 and a limit of 380, a square picture becomes 380 x 380, and the next one
                // still starts from 780.
                float width = _pictureWidth > 0 ? _pictureWidth : rect.SizeDelta().x;
                _pictureWidth = width;
                float height = width * area.height / area.width;
                if (_pictureMaxHeight > 0 && height > _pictureMaxHeight) {
                    height = _pictureMaxHeight;
                    width = height * area.width / area.height;
                }
                rect.SetSizeDelta({width, height});
            }
            _image->SetSprite(std::move(picture));
            // Must come before FitPanel, which leaves an inactive picture out of the body's
            // height.
            _image->Object().SetActive(true);
            FitPanel();
        });
}

// With the body 170 below the panel's top, a text 200 high, no picture and a gap of 40, the body
// ends at 370. The contact-us group goes to 410 and ends at 530, and the panel becomes 530 + 60 =
// 590 high.
template <class Contract>
void APlayerMessagePopUp<Contract>::FitPanel() {
    if (!_panel || !_body || !_description) {
        return;
    }
    auto& text = _description->Object().TransformAs<Engine::RectTransform>();
    // Rounded up so that a fraction of a unit can't cut off the last line.
    text.SetSizeDelta({text.SizeDelta().x, std::ceil(_description->PreferredHeight())});
    float bodyHeight = text.SizeDelta().y;
    if (_image && _image->Object().ActiveSelf()) {
        const auto* stack = _body->GetComponent<Engine::VerticalLayoutGroup>();
        bodyHeight += _image->Object().TransformAs<Engine::RectTransform>().SizeDelta().y +
                      (stack != nullptr ? stack->Spacing() : 0);
    }
    auto& body = _body->TransformAs<Engine::RectTransform>();
    body.SetSizeDelta({body.SizeDelta().x, bodyHeight});
    // Each group shown stands under the one before it, the panel's top as the origin.
    float bottom = -body.AnchoredPosition().y + bodyHeight;
    // The default group stays active when only its button is hidden, so the button is tested too;
    // otherwise an empty group would take up room.
    const bool contactUs = this->_confirmButton && this->_confirmButton->Object().ActiveSelf();
    // The order of this list is the order from top to bottom.
    for (Engine::SceneObject* group :
         {_defaultButtons && _defaultButtons->ActiveSelf() && contactUs ? _defaultButtons.Get() : nullptr,
          _emergencyButtons && _emergencyButtons->ActiveSelf() ? _emergencyButtons.Get() : nullptr,
          _closeButtonX && _closeButtonX->Object().ActiveSelf() ? &_closeButtonX->Object() : nullptr}) {
        if (group == nullptr) {
            continue;
        }
        auto& rect = group->TransformAs<Engine::RectTransform>();
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, -(bottom + _panelGap)});
        bottom += _panelGap + rect.SizeDelta().y;
    }
    auto& panel = _panel->TransformAs<Engine::RectTransform>();
    // One and a half gaps are left under the last block, 60 with a gap of 40.
    panel.SetSizeDelta({panel.SizeDelta().x, std::max(_panelMinHeight, bottom + _panelGap * 1.5f)});
}

// Drops a pending picture, so it can't arrive on a pop-up that is no longer showing.
template <class Contract>
void APlayerMessagePopUp<Contract>::OnDisable() {
    _imageLoading->Dispose();
    Contract::OnDisable();
}

template <class Contract>
void APlayerMessagePopUp<Contract>::OnDestroy() {
    for (Core::EventConnection& connection : *_hotlines) {
        connection.Disconnect();
    }
    _imageLoading->Dispose();
    Contract::OnDestroy();
}

// The bodies live in this file and the header declares these two instances extern, so a new
// contract needs a line in both places.
template class APlayerMessagePopUp<Application::PlayerMessagePopUpView>;
template class APlayerMessagePopUp<Application::HostCameoPopUpView>;

}  // namespace Tovak::Application::Views
