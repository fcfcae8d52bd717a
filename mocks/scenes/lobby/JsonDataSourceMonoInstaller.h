#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/IInstaller.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/rx/Observable.h"

namespace Tovak::Mock {

// Text assets handed to test code by key.
class IJsonDataSource {
public:
    virtual ~IJsonDataSource() = default;
    // The full text of each key's asset, by key; unknown keys are left out. Delivers once, at once.
    virtual Rx::Observable<std::map<std::string, std::string>> GetJsonData(const std::vector<std::string>& keys) = 0;
};

// One key and its text asset, as the scene sets them.
struct JsonDataAsset {
    std::string Key;
    std::shared_ptr<Engine::TextAsset> JsonAsset;
};

// The scene's data source: while the container installs it maps every asset of the scene's list by key (a
// later entry replaces an earlier one of the same key) and binds itself as IJsonDataSource.
class JsonDataSourceMonoInstaller final : public Di::IInstaller,
                                          public IJsonDataSource,
                                          public std::enable_shared_from_this<JsonDataSourceMonoInstaller> {
public:
    explicit JsonDataSourceMonoInstaller(std::vector<JsonDataAsset> jsonTextData)
        : _jsonTextData(std::move(jsonTextData)) {}

    void InstallBindings(Di::Container& container) override;
    Rx::Observable<std::map<std::string, std::string>> GetJsonData(const std::vector<std::string>& keys) override;

private:
    std::vector<JsonDataAsset> _jsonTextData;
    std::map<std::string, std::shared_ptr<Engine::TextAsset>> _jsonDataMap;
};

}  // namespace Tovak::Mock
