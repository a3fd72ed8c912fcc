#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

// Pictures drawn into layers of their own and kept, so one that shows again unchanged is put back
// with a single copy instead of being drawn anew. A layer is known by the picture's fingerprint and
// its transform relative to the layer's corner. A picture gets a layer only on its second draw, so
// one drawn once never takes budget; past the budget the least recently used go first, but never
// for a picture whose last draw is older than their last use: a set of pictures shown by turns that
// overflows the budget keeps what fits instead of dropping each layer before it is put back.
class PictureLayers {
public:
    struct Key {
        std::uint64_t fingerprint;
        std::array<double, 6> transform; // onto the layer's pixels: xx, yx, xy, yy, x0, y0
        int width, height;

        bool operator==(const Key&) const = default;
    };

    explicit PictureLayers(std::size_t budgetBytes) : budget_(budgetBytes) {}
    // Half a frame of output pixels, up to a cap: the title's blink, the most any screen shows by
    // turns, about fits at the smaller sizes; at the largest, what does not fit is drawn directly.
    static std::size_t budgetFor(int width, int height);

    // The layer for the key: the kept one, now the most recently used, or a new one (ARGB32 of the
    // key's size, clear) drawn by draw and kept; null when the picture is better drawn directly (its
    // first draw, or no room for it).
    cairo_surface_t* layerFor(const Key& key, const std::function<void(cairo_surface_t*)>& draw);
    // The kept layer for the key, now the most recently used; null when none, and the draw that
    // follows is not counted as one.
    cairo_surface_t* kept(const Key& key);
    std::size_t bytes() const { return bytes_; }
    // A moment between draws, for dropUnusedSince.
    std::uint64_t now() const { return clock_; }
    // Drops the layers not put back since the moment; each comes back as a layer on its next draw.
    void dropUnusedSince(std::uint64_t moment);

private:
    struct DestroySurface {
        void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    };
    struct FreePixels {
        void operator()(unsigned char* pixels) const { std::free(pixels); }
    };
    using Pixels = std::unique_ptr<unsigned char, FreePixels>;
    struct Entry {
        Key key;
        Pixels pixels; // the layer's, which it only borrows
        std::size_t bytes;
        std::unique_ptr<cairo_surface_t, DestroySurface> layer;
        std::uint64_t lastUse;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    // A picture drawn without a layer, and when.
    struct Sighting {
        Key key;
        std::uint64_t when;
    };
    using Order = std::list<Entry>; // most recently used first

    static constexpr std::size_t MAX_BYTES = 12 * 1024 * 1024;
    // Pictures remembered as drawn without a layer; enough for a screen's pictures shown by turns.
    static constexpr std::size_t SIGHTINGS = 64;

    static std::size_t bytesOf(const Key& key);
    // Clear pixels for a new layer: a layer's just dropped to make room when they are enough, so
    // a layer made each frame (a pendulum's next angle) reuses memory instead of fresh pages.
    Pixels clearPixels(std::size_t bytes, std::size_t& got);
    // The last draw of the key without a layer, no longer remembered; 0 when none.
    std::uint64_t forget(const Key& key);
    void remember(const Key& key, std::uint64_t when);
    // Drops the least recently used until bytes fit beside them, unless one was used after since.
    bool makeRoom(std::size_t bytes, std::uint64_t since);
    void dropLeastRecentlyUsed();

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t clock_ = 0;
    Order order_;
    std::unordered_map<Key, Order::iterator, KeyHash> index_;
    std::vector<Sighting> sightings_; // oldest first
    Pixels spare_;                    // of the largest layer dropped by the current makeRoom
    std::size_t spareBytes_ = 0;
};

} // namespace platform
