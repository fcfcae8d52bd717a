#pragma once

namespace Tovak::Backend {

class BackendRoutes;

// One area of the local back end (log-in and loading, the room and its round, a feature's endpoints): it
// registers its routes and keeps its canned, seeded data. An area is made with the back end's shared state
// (BackendState) and lives as long as the back end; its route handlers run on the server's thread under the
// state's lock, and its script members, called by tests, take the lock themselves.
class BackendArea {
public:
    virtual ~BackendArea() = default;
    // Called once, before the servers take requests.
    virtual void Install(BackendRoutes& routes) = 0;
};

}  // namespace Tovak::Backend
