#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

namespace platform {

// Pictures drawn once into layers of their own and kept, so one that shows again unchanged is put
// back with a single copy instead of being drawn anew. A layer is known by the picture's
// fingerprint and its transform relative to the layer's corner; the least recently used go first
// once the kept pixels pass the budget.
class PictureLayers {
public:
    struct Key {
        std::uint64_t fingerprint;
        std::array<double, 6> transform; // onto the layer's pixels: xx, yx, xy, yy, x0, y0
        int width, height;

        bool operator==(const Key&) const = default;
    };

    explicit PictureLayers(std::size_t budgetBytes) : budget_(budgetBytes) {}

    // The layer kept for the key, now the most recently used, or null.
    cairo_surface_t* find(const Key& key);
    // Keeps a layer drawn for the key, and returns it.
    cairo_surface_t* keep(const Key& key, cairo_surface_t* layer);
    std::size_t bytes() const { return bytes_; }

private:
    struct DestroySurface {
        void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    };
    struct Entry {
        Key key;
        std::unique_ptr<cairo_surface_t, DestroySurface> layer;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    using Order = std::list<Entry>; // most recently used first

    static std::size_t bytesOf(const Key& key);

    std::size_t budget_;
    std::size_t bytes_ = 0;
    Order order_;
    std::unordered_map<Key, Order::iterator, KeyHash> index_;
};

} // namespace platform
