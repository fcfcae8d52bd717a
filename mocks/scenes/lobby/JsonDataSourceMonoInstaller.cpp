/*
 * Indexes the scene's text assets by key at install time and answers lookups from that index, so a
 * lookup made before InstallBindings finds nothing.
 */
#include "mocks/scenes/lobby/JsonDataSourceMonoInstaller.h"

#include "platform/di/Container.h"

namespace Tovak::Mock {

void JsonDataSourceMonoInstaller::InstallBindings(Di::Container& container) {
    for (const JsonDataAsset& asset : _jsonTextData) {
        _jsonDataMap[asset.Key] = asset.JsonAsset;
    }
    // shared_from_this needs a shared_ptr that already owns the installer; without one it throws
    // std::bad_weak_ptr.
    container.Bind<IJsonDataSource>().FromInstance(std::shared_ptr<IJsonDataSource>(shared_from_this()));
}

Rx::Observable<std::map<std::string, std::string>> JsonDataSourceMonoInstaller::GetJsonData(
    const std::vector<std::string>& keys) {
    std::map<std::string, std::string> data;
    for (const std::string& key : keys) {
        // A key whose asset is null is left out, just like an unknown key.
        if (const auto found = _jsonDataMap.find(key); found != _jsonDataMap.end() && found->second != nullptr) {
            data[key] = found->second->Text();
        }
    }
    return Rx::Observable<>::Return(std::move(data));
}

}  // namespace Tovak::Mock
