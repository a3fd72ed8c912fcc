/*
 * Caches drawn pictures as image surfaces within a byte budget. layerFor returns a kept layer, or
 * makes one if the key has been seen before and room can be found; otherwise it records the
 * sighting and returns null. A clock that advances on each lookup stamps both layers and
 * sightings, and makeRoom compares those stamps to decide what may be dropped. The list holds the
 * layers by recency, the index finds them by key, and both must change together.
 */
#include "platform/cairo/PictureLayers.h"

#include <algorithm>
#include <cstring>

namespace platform {

std::size_t PictureLayers::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::uint64_t>{}(key.fingerprint);
    for (double v : key.transform) {
        hash = hash * 1000003 ^ std::hash<double>{}(v);
    }
    // The shift keeps swapped sizes apart, such as 100 x 50 and 50 x 100.
    return hash * 1000003 ^
           (static_cast<std::size_t>(key.width) << 20 ^ static_cast<std::size_t>(key.height));
}

// A 1920 x 1080 frame gives 4147200 bytes; 3840 x 2160 would give 16588800 and is held to
// MAX_BYTES. Negative sizes count as 0.
std::size_t PictureLayers::budgetFor(int width, int height) {
    const std::size_t halfAFrame =
        static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) * 4 / 2;
    return std::min(halfAFrame, MAX_BYTES);
}

std::size_t PictureLayers::bytesOf(const Key& key) {
    return static_cast<std::size_t>(key.width) * static_cast<std::size_t>(key.height) * 4;
}

cairo_surface_t* PictureLayers::layerFor(const Key& key, const std::function<void(cairo_surface_t*)>& draw) {
    if (cairo_surface_t* layer = kept(key)) {
        return layer;
    }
    const std::uint64_t lastDrawn = forget(key);
    // kept has already advanced the clock, so a real sighting is at least 1 and 0 can stand for
    // none.
    if (lastDrawn == 0 || !makeRoom(bytesOf(key), lastDrawn)) {
        remember(key, clock_);
        return nullptr;
    }
    std::size_t bytes = 0;
    Pixels pixels = clearPixels(bytesOf(key), bytes);
    if (!pixels) {
        return nullptr;
    }
    std::unique_ptr<cairo_surface_t, DestroySurface> layer(
        cairo_image_surface_create_for_data(pixels.get(), CAIRO_FORMAT_ARGB32, key.width, key.height,
                                            cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, key.width)));
    draw(layer.get());
    cairo_surface_flush(layer.get());
    // bytes is the buffer's real size, which may exceed the key's when a dropped layer's memory is
    // reused. That memory was counted before the drop, so the total still stays within the budget.
    order_.push_front(Entry{key, std::move(pixels), bytes, std::move(layer), clock_});
    index_[key] = order_.begin();
    bytes_ += bytes;
    return order_.front().layer.get();
}

cairo_surface_t* PictureLayers::kept(const Key& key) {
    ++clock_;
    const auto found = index_.find(key);
    if (found == index_.end()) {
        return nullptr;
    }
    order_.splice(order_.begin(), order_, found->second);
    order_.front().lastUse = clock_;
    return order_.front().layer.get();
}

PictureLayers::Pixels PictureLayers::clearPixels(std::size_t bytes, std::size_t& got) {
    Pixels pixels;
    if (spare_ && spareBytes_ >= bytes) {
        // The old layer's pixels must go, since draw expects a clear surface.
        std::memset(spare_.get(), 0, spareBytes_);
        got = spareBytes_;
        pixels = std::move(spare_);
    } else {
        got = bytes;
        pixels.reset(static_cast<unsigned char*>(std::calloc(bytes, 1)));
    }
    spare_.reset();
    spareBytes_ = 0;
    return pixels;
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
    // A trial run comes first, so a refusal drops nothing. With budget 100, layers of 60 (oldest,
    // last used at 7) and 40, and 50 wanted, dropping the 60 is enough; a picture last drawn at 5
    // is refused because 7 is later.
    std::size_t left = bytes_;
    for (auto entry = order_.rbegin(); left + bytes > budget_; ++entry) {
        if (entry->lastUse > since) {
            return false;
        }
        left -= entry->bytes;
    }
    while (bytes_ + bytes > budget_) {
        dropLeastRecentlyUsed();
    }
    return true;
}

void PictureLayers::dropUnusedSince(std::uint64_t moment) {
    // The back has the oldest use, so the first newer layer ends the loop.
    while (!order_.empty() && order_.back().lastUse <= moment) {
        dropLeastRecentlyUsed();
    }
    spare_.reset();
    spareBytes_ = 0;
}

// A dropped layer's picture counts as drawn at its last use, so it comes back on its next draw.
void PictureLayers::dropLeastRecentlyUsed() {
    Entry& last = order_.back();
    remember(last.key, last.lastUse);
    bytes_ -= last.bytes;
    index_.erase(last.key);
    // The surface borrows the pixels, so it goes before they are handed on or freed.
    last.layer.reset();
    if (last.bytes > spareBytes_) {
        spare_ = std::move(last.pixels);
        spareBytes_ = last.bytes;
    }
    order_.pop_back();
}

} // namespace platform
