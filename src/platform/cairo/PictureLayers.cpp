#include "platform/cairo/PictureLayers.h"

#include <algorithm>

namespace platform {

std::size_t PictureLayers::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::uint64_t>{}(key.fingerprint);
    for (double v : key.transform) {
        hash = hash * 1000003 ^ std::hash<double>{}(v);
    }
    return hash * 1000003 ^
           (static_cast<std::size_t>(key.width) << 20 ^ static_cast<std::size_t>(key.height));
}

std::size_t PictureLayers::budgetFor(int width, int height) {
    const std::size_t halfAFrame =
        static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) * 4 / 2;
    return std::min(halfAFrame, MAX_BYTES);
}

std::size_t PictureLayers::bytesOf(const Key& key) {
    return static_cast<std::size_t>(key.width) * static_cast<std::size_t>(key.height) * 4;
}

cairo_surface_t* PictureLayers::layerFor(const Key& key, const std::function<cairo_surface_t*()>& draw) {
    ++clock_;
    if (const auto found = index_.find(key); found != index_.end()) {
        order_.splice(order_.begin(), order_, found->second);
        order_.front().lastUse = clock_;
        return order_.front().layer.get();
    }
    const std::uint64_t lastDrawn = forget(key);
    if (lastDrawn == 0 || !makeRoom(bytesOf(key), lastDrawn)) {
        remember(key, clock_);
        return nullptr;
    }
    order_.push_front(Entry{key, std::unique_ptr<cairo_surface_t, DestroySurface>(draw()), clock_});
    index_[key] = order_.begin();
    bytes_ += bytesOf(key);
    return order_.front().layer.get();
}

std::uint64_t PictureLayers::forget(const Key& key) {
    const auto found = std::find_if(sightings_.begin(), sightings_.end(),
                                    [&key](const Sighting& s) { return s.key == key; });
    if (found == sightings_.end()) {
        return 0;
    }
    const std::uint64_t when = found->when;
    sightings_.erase(found);
    return when;
}

void PictureLayers::remember(const Key& key, std::uint64_t when) {
    if (sightings_.size() == SIGHTINGS) {
        sightings_.erase(sightings_.begin());
    }
    sightings_.push_back(Sighting{key, when});
}

bool PictureLayers::makeRoom(std::size_t bytes, std::uint64_t since) {
    if (bytes > budget_) {
        return false;
    }
    std::size_t left = bytes_;
    for (auto entry = order_.rbegin(); left + bytes > budget_; ++entry) {
        if (entry->lastUse > since) {
            return false;
        }
        left -= bytesOf(entry->key);
    }
    while (bytes_ + bytes > budget_) {
        dropLeastRecentlyUsed();
    }
    return true;
}

void PictureLayers::dropUnusedSince(std::uint64_t moment) {
    while (!order_.empty() && order_.back().lastUse <= moment) {
        dropLeastRecentlyUsed();
    }
}

// A dropped layer's picture counts as drawn at its last use, so it comes back on its next draw.
void PictureLayers::dropLeastRecentlyUsed() {
    const Entry& last = order_.back();
    remember(last.key, last.lastUse);
    bytes_ -= bytesOf(last.key);
    index_.erase(last.key);
    order_.pop_back();
}

} // namespace platform
