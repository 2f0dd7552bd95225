#include <cstdlib>
#include <new>

#include "bench.h"
#include "engine/engine.h"
#include "tween/bindings.h"
#include "tween/tweener.h"
#include "tween/tweens.h"

namespace {
thread_local std::size_t allocations = 0;
}

// The program's allocator is replaced so that allocations can be counted.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}
// Every other form goes through the two above, so that no block is taken from one allocator and
// handed back to another (the sanitizers' allocator stands behind any form left out).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    operator delete(memory);
}
void operator delete[](void* memory) noexcept {
    operator delete(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    operator delete(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    operator delete(memory);
}

namespace vantry::bench {
namespace {

double AllocationsPerFrame(Engine& engine) {
    constexpr int kFrames = 600;
    constexpr float kFrame = 1.0f / 60;
    engine.RunFrame(kFrame);  // tweens set themselves up in their first frame
    const std::size_t before = allocations;
    for (int frame = 0; frame < kFrames; ++frame) engine.RunFrame(kFrame);
    return static_cast<double>(allocations - before) / kFrames;
}

/// What a frame allocates with 300 animations running, beyond what it does with none.
void TweenAllocations() {
    using namespace Kestrune::Glidework;
    constexpr int kObjects = 100;
    constexpr float kLong = 60;

    Engine engine;
    const double idle = AllocationsPerFrame(engine);
    for (int i = 0; i < kObjects; ++i) {
        SceneObject& object = SceneObject::Create("moving");
        SubscribeToLocalScale(Tweener::Play(Vec3(1), Vec3(2), Easing::OutBack(kLong)), object).AddTo(object);
        Tweens::Move(object, Vec2(1), kLong);
        Sequence(object).Append(Tweens::Rotate(object, 360, 1)).Wait(1).Looped(Tween::kForever);
    }
    Report("tween_allocs_per_frame", AllocationsPerFrame(engine) - idle);
}

const Benchmark tween("tween", TweenAllocations);

}  // namespace
}  // namespace vantry::bench
