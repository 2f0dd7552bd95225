#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace vantry {

namespace pool_detail {

// Under the address checker, a place that holds no proxy is fenced off, so that a proxy used after it was let go is
// caught as it would be on the heap.

#if defined(__SANITIZE_ADDRESS__)
inline void Fence(void* address, std::size_t size) {
    ASAN_POISON_MEMORY_REGION(address, size);
}
inline void Open(void* address, std::size_t size) {
    ASAN_UNPOISON_MEMORY_REGION(address, size);
}
#else
inline void Fence(void* /*address*/, std::size_t /*size*/) {}
inline void Open(void* /*address*/, std::size_t /*size*/) {}
#endif

}  // namespace pool_detail

/// Makes proxies of one kind in chunks, so that those made one after another lie side by side in memory, and a walk
/// over them reads it in order rather than leaping between the scene's allocations. The place of a proxy that is let go
/// is taken by the next one made. The pool must outlive its proxies.
template <class Proxy>
class ProxyPool {
public:
    /// Gives the proxy's place back to its pool.
    struct Release {
        ProxyPool* pool = nullptr;
        void operator()(Proxy* proxy) const { pool->Free(proxy); }
    };
    using Owned = std::unique_ptr<Proxy, Release>;

    ProxyPool() = default;
    ProxyPool(const ProxyPool&) = delete;
    ProxyPool& operator=(const ProxyPool&) = delete;

    template <class... Arguments>
    Owned Make(Arguments&&... arguments) {
        void* place = nullptr;
        if (!free_.empty()) {
            place = free_.back();
            free_.pop_back();
        } else {
            if (used_ == kChunk) {
                chunks_.push_back(std::make_unique<Place[]>(kChunk));
                pool_detail::Fence(chunks_.back().get(), sizeof(Place) * kChunk);
                used_ = 0;
            }
            place = &chunks_.back()[used_++];
        }
        pool_detail::Open(place, sizeof(Place));
        return Owned(new (place) Proxy(std::forward<Arguments>(arguments)...), Release{this});
    }

    ~ProxyPool() {
        // Chunks go back to the heap whole, and the heap's checker must not find them poisoned.
        for (const auto& chunk : chunks_) pool_detail::Open(chunk.get(), sizeof(Place) * kChunk);
    }

private:
    static constexpr std::size_t kChunk = 64;
    /// A place starts a cache line, so that a proxy that fits in one or two reads no more than that.
    static constexpr std::size_t kLine = 64;

    struct alignas(alignof(Proxy) > kLine ? alignof(Proxy) : kLine) Place {
        std::byte bytes[sizeof(Proxy)];
    };

    void Free(Proxy* proxy) {
        proxy->~Proxy();
        pool_detail::Fence(proxy, sizeof(Place));
        free_.push_back(proxy);
    }

    std::vector<std::unique_ptr<Place[]>> chunks_;
    std::size_t used_ = kChunk;
    std::vector<void*> free_;
};

}  // namespace vantry
