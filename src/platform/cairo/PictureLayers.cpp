#include "platform/cairo/PictureLayers.h"

#include <functional>

namespace platform {

std::size_t PictureLayers::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::uint64_t>{}(key.fingerprint);
    for (double v : key.transform) {
        hash = hash * 1000003 ^ std::hash<double>{}(v);
    }
    return hash * 1000003 ^
           (static_cast<std::size_t>(key.width) << 20 ^ static_cast<std::size_t>(key.height));
}

std::size_t PictureLayers::bytesOf(const Key& key) {
    return static_cast<std::size_t>(key.width) * static_cast<std::size_t>(key.height) * 4;
}

cairo_surface_t* PictureLayers::find(const Key& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) {
        return nullptr;
    }
    order_.splice(order_.begin(), order_, found->second);
    return found->second->layer.get();
}

cairo_surface_t* PictureLayers::keep(const Key& key, cairo_surface_t* layer) {
    while (!order_.empty() && bytes_ + bytesOf(key) > budget_) {
        bytes_ -= bytesOf(order_.back().key);
        index_.erase(order_.back().key);
        order_.pop_back();
    }
    order_.push_front(Entry{key, std::unique_ptr<cairo_surface_t, DestroySurface>(layer)});
    index_[key] = order_.begin();
    bytes_ += bytesOf(key);
    return layer;
}

} // namespace platform
