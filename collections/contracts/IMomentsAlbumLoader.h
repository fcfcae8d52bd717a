#pragma once

#include <memory>
#include <string>

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// The one way the moments album comes on screen: it fetches the active album, loads its title art, opens
// the album pop-up, opens past albums inside it and tears it all down again.
class IMomentsAlbumLoader {
public:
    virtual ~IMomentsAlbumLoader() = default;
    // The title art loaded by the last LoadAlbumTitle; none without.
    virtual std::shared_ptr<Engine::SceneTemplate> AlbumTitle() const { return nullptr; }
    // Opens the album pop-up on the active album; the id is not consulted (callers pass an empty one).
    virtual void Open(const std::string& albumId) = 0;
    // Opens the album pop-up as Open does, when subscribed; yields once when that pop-up has closed, or
    // when it could not open (a loader that does not follow its pop-up yields at once), so that what
    // follows the album waits for it.
    virtual Rx::Observable<Rx::Unit> ShowAlbum() {
        Open("");
        return Rx::Observable<>::ReturnUnit();
    }
    // Opens a past album inside the album pop-up that Open opened.
    virtual void OpenPastAlbum(const std::string& albumId) { (void)albumId; }
    // Closes the album pop-up and releases the loaded art.
    virtual void Close() {}
    // Loads the art catalogue and the album's title art into AlbumTitle.
    virtual Rx::Observable<Rx::Unit> LoadAlbumTitle(const std::string& albumId) {
        (void)albumId;
        return Rx::Observable<>::ReturnUnit();
    }
};

}  // namespace Tovak::Application
