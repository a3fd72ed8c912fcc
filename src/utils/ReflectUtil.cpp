#include "utils/ReflectUtil.h"

#include "debug/Debug.h"

#include <algorithm>
#include <map>

// Descriptions are only ever added, so a reference handed out stays good for the whole run.
const TypeDescription& ReflectUtil::describe(std::type_index type, TypeDescription (*build)()) {
    static std::map<std::type_index, TypeDescription> cache;
    const auto found = cache.find(type);
    if (found != cache.end()) {
        return found->second;
    }
    TypeDescription description = build();
    std::stable_partition(description.properties.begin(), description.properties.end(),
                          [](const TypeDescription::Property& property) { return property.accessor; });
    Debug::trace("REF", "describeType", description.className, description.properties.size());
    return cache.emplace(type, std::move(description)).first->second;
}
