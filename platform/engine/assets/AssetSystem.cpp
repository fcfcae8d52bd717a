/*
 * Turns requests for addresses into operations that finish on a later frame, and shares one load
 * among the requests for the same address and type. Load looks in loads_ first, then in the
 * catalogues, and Start queues the work in pending_ with the frame it is due. Tick runs the due
 * work and ends each operation, which can call back into the system. Callers hold leases on an
 * operation; Drop discards it when its last reference goes, and Forget takes it off loads_.
 */
#include "platform/engine/assets/AssetSystem.h"

#include <algorithm>
#include <exception>

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/assets/InvalidKeyException.h"
#include "platform/tasks/OperationCanceledException.h"

namespace Tovak::Engine {

namespace {

// The living systems in the order they were made. Current gives the newest, and falls back to the
// one before when that is destroyed.
std::vector<AssetSystem*>& Systems() {
    static std::vector<AssetSystem*> systems;
    return systems;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

AssetSystem::AssetSystem(Core::FrameLoop& loop, std::shared_ptr<const AssetTypeRegistry> types)
    : loop_(loop), types_(std::move(types)) {
    tickHandler_ = loop_.AddPhaseHandler(Core::FramePhase::Resumptions, [this] { Tick(); });
    Systems().push_back(this);
}

AssetSystem::~AssetSystem() {
    std::erase(Systems(), this);
    loop_.RemovePhaseHandler(Core::FramePhase::Resumptions, tickHandler_);
    // A callback may destroy the system while Tick is running; Tick holds a token of alive_ and
    // returns once it is killed.
    alive_.Kill();
    // What is still pending ends cancelled, so that nothing waits for it for ever.
    const std::vector<Pending> pending = std::move(pending_);
    pending_.clear();
    for (const Pending& entry : pending) {
        entry.operation->Fail(std::make_exception_ptr(Tasks::OperationCanceledException()));
    }
}

AssetSystem* AssetSystem::Current() {
    return Systems().empty() ? nullptr : Systems().back();
}

void AssetSystem::AddCatalog(std::shared_ptr<AssetCatalog> catalog) {
    if (catalog != nullptr) {
        catalogs_.push_back(std::move(catalog));
    }
}

OperationHandle AssetSystem::InitializeAsync() {
    if (initialization_ == nullptr) {
        initialization_ = MakeOperation("InitializeAsync");
        // The work gives a null result, as there is nothing to hand out; the operation succeeds on
        // the next frame at the earliest.
        Start(initialization_, 1, [] { return std::shared_ptr<void>(); });
    }
    // Each call makes its own lease on the one shared operation, so callers release independently.
    return OperationHandle(Detail::AssetLease::Make(initialization_, false));
}

bool AssetSystem::IsInitialized() const {
    return initialization_ != nullptr && initialization_->Status() == AsyncOperationStatus::Succeeded;
}

bool AssetSystem::Exists(std::string_view address) const {
    return std::any_of(catalogs_.begin(), catalogs_.end(),
                       [address](const auto& catalog) { return catalog->Contains(address); });
}

// Searches in the order the catalogues were added. An entry that cannot give the type is passed
// over, so a later catalogue with the same address still gets its chance. Without a type, the
// first entry at the address wins.
AssetSystem::Located AssetSystem::Locate(std::string_view address, Di::TypeId type) const {
    for (const std::shared_ptr<AssetCatalog>& catalog : catalogs_) {
        AssetCatalog::Entry* entry = catalog->Find(address);
        if (entry != nullptr && (type.IsNone() || entry->Gives(type, *types_))) {
            return Located{catalog, entry};
        }
    }
    return Located{};
}

std::shared_ptr<Detail::AssetOperation> AssetSystem::MakeOperation(std::string debugName,
                                                                   std::string_view address,
                                                                   Di::TypeId type) {
    return std::make_shared<Detail::AssetOperation>(std::move(debugName), std::string(address), type, *this,
                                                    alive_.Token());
}

// The failed operation enters neither loads_ nor pending_, so a later load of the address searches
// the catalogues afresh. The caller gets a handle that has already failed instead of an exception.
std::shared_ptr<Detail::AssetLease> AssetSystem::FailedAtOnce(std::string debugName, std::string_view address,
                                                              Di::TypeId type) {
    auto operation = MakeOperation(std::move(debugName), address, type);
    operation->Fail(std::make_exception_ptr(
        InvalidKeyException("No catalogue gives " +
                            (type.IsNone() ? std::string("an asset") : "an asset of type " + type.Name()) +
                            " at the address " + Quoted(address))));
    return Detail::AssetLease::Make(std::move(operation), false);
}

std::shared_ptr<Detail::AssetLease> AssetSystem::Load(std::string_view address, Di::TypeId type,
                                                      const Tasks::CancellationToken& token) {
    std::string debugName = "the load of " + Quoted(address) + " as " + type.Name();
    std::shared_ptr<Detail::AssetOperation> operation;
    if (const auto held = loads_.find(address); held != loads_.end()) {
        // One address can have several loads at once, one for each type asked for.
        const auto found = std::find_if(held->second.begin(), held->second.end(),
                                        [type](const auto& load) { return load->type == type; });
        if (found != held->second.end()) {
            operation = *found;
        }
    }
    if (operation == nullptr) {
        const Located located = Locate(address, type);
        if (located.entry == nullptr) {
            return FailedAtOnce(std::move(debugName), address, type);
        }
        operation = MakeOperation(std::move(debugName), address, type);
        // Listed before it has finished, so that a second request made while it is pending joins
        // it.
        loads_[std::string(address)].push_back(operation);
        // The frame count is read now, but the asset is made only when the load is due.
        Start(operation, located.entry->FrameCount(), [located, type, types = types_] {
            std::shared_ptr<void> asset = located.entry->Make(type, *types);
            // Reached only when Make has not thrown, so a failed load leaves the bytes still to
            // download.
            located.entry->MarkDownloaded();
            return asset;
        });
    }
    std::shared_ptr<Detail::AssetLease> lease = Detail::AssetLease::Make(std::move(operation), false);
    lease->CancelWith(token);
    return lease;
}

void AssetSystem::ReleaseAsset(const void* asset) {
    std::shared_ptr<Detail::AssetOperation> load;
    for (const auto& [address, loads] : loads_) {
        const auto found = std::find_if(loads.begin(), loads.end(), [asset](const auto& held) {
            // Pending loads have a null result, which a null argument would otherwise match.
            return asset != nullptr && held->result.get() == asset;
        });
        if (found != loads.end()) {
            load = *found;
            break;
        }
    }
    if (load == nullptr) {
        Core::Console::Warning("Releasing an asset that no load of the asset system holds");
        return;
    }
    // The locked leases are those with a handle still alive somewhere; references beyond that
    // number have lost every handle.
    std::vector<std::shared_ptr<Detail::AssetLease>> leases;
    for (const std::weak_ptr<Detail::AssetLease>& held : load->leases) {
        if (std::shared_ptr<Detail::AssetLease> lease = held.lock()) {
            leases.push_back(std::move(lease));
        }
    }
    // References whose handles are all gone go first, so that handles still held stay valid.
    if (load->referenceCount > static_cast<int>(leases.size())) {
        // With 3 references and 2 living leases, the count drops to 2 and both handles stay valid.
        if (--load->referenceCount == 0) {
            Drop(*load);
        }
        return;
    }
    // With at least one reference, the list cannot be empty here, because the branch above would
    // have taken that case.
    leases.front()->Release();
}

AssetHandle<std::int64_t> AssetSystem::GetDownloadSizeAsync(std::string_view address) {
    std::string debugName = "the download size of " + Quoted(address);
    const Located located = Locate(address);
    if (located.entry == nullptr) {
        return AssetHandle<std::int64_t>(FailedAtOnce(std::move(debugName), address, {}));
    }
    auto operation = MakeOperation(std::move(debugName), address);
    // Set before Succeed, since callbacks may read the result as soon as the operation ends. The
    // size is a snapshot and does not follow a later download.
    operation->result = std::make_shared<std::int64_t>(located.entry->RemainingDownload());
    operation->Succeed();
    return AssetHandle<std::int64_t>(Detail::AssetLease::Make(std::move(operation), false));
}

OperationHandle AssetSystem::DownloadDependenciesAsync(std::string_view address, bool autoReleaseHandle) {
    std::string debugName = "the download of " + Quoted(address);
    const Located located = Locate(address);
    if (located.entry == nullptr) {
        return OperationHandle(FailedAtOnce(std::move(debugName), address, {}));
    }
    auto operation = MakeOperation(std::move(debugName), address);
    // With nothing left to fetch, the operation ends within this call and never waits for a frame.
    if (located.entry->RemainingDownload() == 0) {
        operation->Succeed();
    } else {
        // Not listed in loads_: downloads are not shared, and no asset is made, only the entry
        // marked.
        Start(operation, located.entry->FrameCount(), [located] {
            located.entry->MarkDownloaded();
            return std::shared_ptr<void>();
        });
    }
    return OperationHandle(Detail::AssetLease::Make(std::move(operation), autoReleaseHandle));
}

void AssetSystem::Start(std::shared_ptr<Detail::AssetOperation> operation, int frames,
                        std::function<std::shared_ptr<void>()> work) {
    const std::int64_t now = loop_.FrameCount();
    // Due one frame on at the earliest. Started on frame 10 with 3 frames, it is due on 13, and
    // Tick reports a third on 11 and two thirds on 12.
    pending_.push_back(Pending{std::move(operation), now, now + std::max(frames, 1), std::move(work)});
}

void AssetSystem::Tick() {
    const std::int64_t now = loop_.FrameCount();
    // Split into two lists before any work runs, because callbacks can start or drop operations
    // and so change pending_.
    std::vector<Pending> due;
    std::vector<Pending> waiting;
    for (Pending& entry : pending_) {
        if (entry.due <= now) {
            due.push_back(std::move(entry));
        } else {
            entry.operation->SetProgress(static_cast<float>(now - entry.start) /
                                         static_cast<float>(entry.due - entry.start));
            waiting.push_back(std::move(entry));
        }
    }
    // Put back before the due work runs, so that operations started by callbacks are added to the
    // live list and not overwritten.
    pending_ = std::move(waiting);
    // A local token, as the members cannot be read any more if a callback destroys the system.
    const Core::LivenessToken alive = alive_.Token();
    for (const Pending& entry : due) {
        // A callback of an earlier load may have let go of this one, or ended the system.
        if (!alive) {
            return;
        }
        Detail::AssetOperation& operation = *entry.operation;
        // Drop can no longer find this operation in pending_, so the flag is what stops its work
        // from running.
        if (operation.dropped) {
            continue;
        }
        try {
            operation.result = entry.work();
        } catch (...) {
            // Taken off loads_ before Fail, so that a callback which asks for the address again
            // starts a new load instead of joining the failed one.
            Forget(operation);
            operation.Fail(std::current_exception());
            continue;
        }
        // A load that succeeds stays in loads_, and later requests share its asset until the last
        // reference is released.
        operation.Succeed();
    }
}

void AssetSystem::Forget(const Detail::AssetOperation& operation) {
    const auto held = loads_.find(operation.address);
    if (held == loads_.end()) {
        return;
    }
    // Matched by identity, not by type, so another load at the same address stays listed. An
    // operation that was never listed changes nothing.
    std::erase_if(held->second, [&operation](const auto& load) { return load.get() == &operation; });
    if (held->second.empty()) {
        loads_.erase(held);
    }
}

void AssetSystem::Drop(Detail::AssetOperation& operation) {
    // The initialisation outlives its handles, so IsInitialized stays true after they are
    // released.
    if (&operation == initialization_.get()) {
        return;
    }
    operation.dropped = true;
    // Lets go of the asset even while something still holds the operation itself.
    operation.result.reset();
    std::erase_if(pending_,
                  [&operation](const Pending& entry) { return entry.operation.get() == &operation; });
    Forget(operation);
}

}  // namespace Tovak::Engine
