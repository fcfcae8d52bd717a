/*
 * Turns enumeration names into numbers through one process-wide cache of name maps, keyed by a
 * type string. Find takes the lock, builds the map of a type from the caller's name list on a
 * miss, and then searches the finished map outside the lock. SchemaNames supplies such a list from
 * a protobuf descriptor.
 */
#include "framework/utils/OriginalEnumValueHelper.h"

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include <google/protobuf/descriptor.h>

namespace Tovak::Framework {

namespace {

using NameMap = std::unordered_map<std::string, long long>;

struct Cache {
    std::mutex mutex;
    // The transparent std::less<> lets a string_view be looked up without making a std::string. A
    // stored map is const, so a copy of its shared_ptr can be read after the lock is released.
    std::map<std::string, std::shared_ptr<const NameMap>, std::less<>> maps;
    std::size_t builds = 0;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

std::string Detail::SchemaValueName(const google::protobuf::EnumDescriptor* descriptor, int value) {
    const google::protobuf::EnumValueDescriptor* found = descriptor->FindValueByNumber(value);
    // A number the schema doesn't list comes back as decimal text, such as "7".
    return found != nullptr ? found->name() : std::to_string(value);
}

OriginalEnumValueHelper::Names OriginalEnumValueHelper::SchemaNames(
    const google::protobuf::EnumDescriptor* descriptor) {
    Names names;
    for (int i = 0; i < descriptor->value_count(); ++i) {
        const google::protobuf::EnumValueDescriptor* value = descriptor->value(i);
        names.emplace_back(value->name(), value->number());
    }
    return names;
}

std::optional<long long> OriginalEnumValueHelper::Find(std::string_view type, std::string_view name,
                                                       const std::function<Names()>& build) {
    std::shared_ptr<const NameMap> map;
    {
        Cache& cache = TheCache();
        // Held while build runs, so build must not call Find itself: the mutex is not recursive.
        std::lock_guard lock(cache.mutex);
        const auto found = cache.maps.find(type);
        if (found != cache.maps.end()) {
            map = found->second;
        } else {
            auto built = std::make_shared<NameMap>();
            for (auto& [key, value] : build()) {
                if (!built->emplace(key, value).second) {
                    // Leaves before the count and the cache change, so the next look-up of this
                    // type builds, and throws, again.
                    throw std::logic_error("Two values of an enumeration share the name " + key);
                }
            }
            ++cache.builds;
            map = built;
            cache.maps.emplace(std::string(type), map);
        }
    }
    const auto found = map->find(std::string(name));
    if (found == map->end()) {
        return std::nullopt;
    }
    return found->second;
}

std::size_t OriginalEnumValueHelper::MapBuildCount() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    return cache.builds;
}

}  // namespace Tovak::Framework
