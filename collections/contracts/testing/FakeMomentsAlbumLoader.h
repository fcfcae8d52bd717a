#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/IMomentsAlbumLoader.h"
#include "platform/rx/Subject.h"

namespace Tovak::Application {

// Records the albums opened ("Open()" for the current one; "ShowAlbum()") and closed, and the title loads;
// a load completes at once with `title` as the album's title art. A ShowAlbum yields when the test closes
// the album with `albumClosed`.
class FakeMomentsAlbumLoader final : public IMomentsAlbumLoader {
public:
    void Open(const std::string& albumId) override { calls.push_back("Open(" + albumId + ")"); }
    Rx::Observable<Rx::Unit> ShowAlbum() override {
        calls.emplace_back("ShowAlbum()");
        return albumClosed.Take(1);
    }
    void OpenPastAlbum(const std::string& albumId) override {
        calls.push_back("OpenPastAlbum(" + albumId + ")");
    }
    void Close() override { calls.emplace_back("Close()"); }
    std::shared_ptr<Engine::SceneTemplate> AlbumTitle() const override { return loaded; }
    Rx::Observable<Rx::Unit> LoadAlbumTitle(const std::string& albumId) override {
        calls.push_back("LoadAlbumTitle(" + albumId + ")");
        loaded = title;
        return Rx::Observable<>::ReturnUnit();
    }

    std::vector<std::string> calls;
    Rx::Subject<Rx::Unit> albumClosed;
    std::shared_ptr<Engine::SceneTemplate> title;
    std::shared_ptr<Engine::SceneTemplate> loaded;
};

}  // namespace Tovak::Application
