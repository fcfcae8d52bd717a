/*
 * Shows one leaderboard row and turns its button presses into two events for the owning list. Init
 * wires the buttons once; SetData and SetTexture then refill the same row for one friend after
 * another, so both reset what the previous friend left behind. _player holds the friend now shown
 * and supplies the id sent when a removal is confirmed.
 */
#include "social/views/leaderboard/FriendsLeaderboardItemView.h"

#include <utility>

#include "framework/ui/FittedName.h"
#include "platform/core/CompositeFormat.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application::Views {

void FriendsLeaderboardItemView::Init(std::shared_ptr<Framework::IAudioService> audioService) {
    _audioService = std::move(audioService);
    // The sprite is remembered only the first time; a later Init could otherwise take a loaded
    // face for the placeholder.
    if (_avatar && !_placeholder) {
        _placeholder = _avatar->Sprite();
    }
    auto& connections = *_connections;
    connections.clear();
    if (_button) {
        connections.push_back(_button->OnClick().Connect([this] {
            Tap();
            const bool open = _removeState && _removeState->ActiveSelf();
            if (!open) {
                // Raised before this row's panel opens, because the list answers by closing the
                // panel of every visible row, this one included. In the other order the panel
                // would shut again at once.
                RemoveFriendPanelActivating->Raise();
            }
            if (_removeState) {
                _removeState->SetActive(!open);
            }
            if (_scoreState) {
                _scoreState->SetActive(open);
            }
        }));
    }
    if (_removeButton) {
        connections.push_back(_removeButton->OnClick().Connect([this] {
            Tap();
            if (_removeState) {
                _removeState->SetActive(false);
            }
            if (_confirmRemovalState) {
                _confirmRemovalState->SetActive(true);
            }
            if (_scoreState) {
                _scoreState->SetActive(true);
            }
        }));
    }
    if (_confirmRemovalYesButton) {
        connections.push_back(_confirmRemovalYesButton->OnClick().Connect([this] {
            Tap();
            if (_confirmRemovalState) {
                _confirmRemovalState->SetActive(false);
            }
            // A local copy, so the reference given to the handlers does not point into _player,
            // which SetData overwrites.
            const std::string id = _player.player_id();
            RemoveFriendClicked->Raise(id);
        }));
    }
    if (_confirmRemovalNoButton) {
        connections.push_back(_confirmRemovalNoButton->OnClick().Connect([this] {
            Tap();
            if (_confirmRemovalState) {
                _confirmRemovalState->SetActive(false);
            }
        }));
    }
}

void FriendsLeaderboardItemView::OnDestroy() {
    _connections->clear();
    // Replacing the held request disposes it, so no sprite is delivered to a row being torn down.
    _avatarRequest->Set(Rx::Disposable());
    Framework::ADisposableView::OnDestroy();
}

void FriendsLeaderboardItemView::Tap() {
    if (_audioService != nullptr) {
        _audioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
}

void FriendsLeaderboardItemView::SetData(const Api::Friend& player, bool isPlayer) {
    _player = player;
    if (_name) {
        // Without a rect the name is fitted to a width of 0.
        const Engine::RectTransform* rect = _name->GetRectTransform();
        // FittedName escapes the name's markup and cuts it to its box.
        _name->SetText(isPlayer ? std::string("YOU")
                                : Framework::FittedName(*_name, player.display_name(),
                                                        rect != nullptr ? rect->Rect().width : 0));
    }
    if (_level) {
        _level->SetText(Core::Format("{0}", player.level()));
    }
    SetPosition(player.position());
    SetPlayer(isPlayer);
    // A panel left open would now apply to the new friend, since the Yes button sends the id in
    // _player.
    CloseRemoveFriendPanel();
    if (_confirmRemovalState) {
        _confirmRemovalState->SetActive(false);
    }
}

// Shows either one medal or the number. With three entries in _places, position 2 turns on
// _places[1] and position 7 writes "7"; 0 or less also goes to the number. An empty reference
// within the range shows neither.
void FriendsLeaderboardItemView::SetPosition(int position) {
    for (const auto& place : _places) {
        if (place) {
            place->SetActive(false);
        }
    }
    if (_commonPlace) {
        _commonPlace->Object().SetActive(false);
    }
    if (position >= 1 && position <= static_cast<int>(_places.size())) {
        if (const auto& place = _places[static_cast<std::size_t>(position - 1)]) {
            place->SetActive(true);
        }
    } else if (_commonPlace) {
        _commonPlace->SetText(Core::Format("{0}", position));
        _commonPlace->Object().SetActive(true);
    }
}

// Hiding the button on the player's own row also closes the way to the remove panel, which opens
// only from it.
void FriendsLeaderboardItemView::SetPlayer(bool isPlayer) {
    if (_button) {
        _button->Object().SetActive(!isPlayer);
    }
    if (_playerState) {
        _playerState->SetActive(isPlayer);
    }
}

void FriendsLeaderboardItemView::CloseRemoveFriendPanel() {
    if (_removeState) {
        _removeState->SetActive(false);
    }
    if (_confirmRemovalState) {
        _confirmRemovalState->SetActive(false);
    }
    if (_scoreState) {
        _scoreState->SetActive(true);
    }
}

void FriendsLeaderboardItemView::SetTexture(ImageLoader loader) {
    // The old request is cancelled before the placeholder is set, so a slow sprite of the previous
    // friend cannot land on the new one.
    _avatarRequest->Set(Rx::Disposable());
    if (_avatar && _placeholder) {
        // A reused row shows no earlier friend's face while its own loads.
        _avatar->SetSprite(_placeholder);
    }
    if (!loader) {
        return;
    }
    // The callback holds a Ref to the image rather than this row, and checks it on delivery: an
    // image that is gone is skipped, and a null sprite leaves the placeholder.
    Engine::Ref<Engine::Image> avatar = _avatar;
    _avatarRequest->Set(loader([avatar](std::shared_ptr<Engine::Sprite> sprite) {
        if (Engine::Image* image = avatar.Get(); image != nullptr && sprite != nullptr) {
            image->SetSprite(std::move(sprite));
        }
    }));
}

}  // namespace Tovak::Application::Views
