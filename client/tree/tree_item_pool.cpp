#include "tree/tree_item_pool.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

namespace TreeItemPool {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false; // each node its own allocation, so misuse is still caught
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kBlock = 256 * 1024;

// One size of slot: nodes come in one size. Nodes are made and deleted on more than one
// thread (a tree read off the UI thread), hence the lock; it is not contended.
struct Pool
{
    std::mutex mutex;
    std::size_t slot = 0;
    void* free = nullptr; // freed slots, each holding the next
    char* next = nullptr; // the current block's unused part
    char* end = nullptr;
};

Pool& pool()
{
    static Pool* p = new Pool; // never destroyed: nodes may be deleted at exit
    return *p;
}

std::size_t rounded(std::size_t size)
{
    return (size + kAlign - 1) / kAlign * kAlign;
}

} // namespace

void* Take(std::size_t size)
{
    if (!kPooled)
        return ::operator new(size, std::align_val_t(kAlign));
    Pool& p = pool();
    const std::size_t slot = rounded(size);
    std::lock_guard<std::mutex> lock(p.mutex);
    if (p.slot == 0)
        p.slot = slot;
    if (slot != p.slot)
        return ::operator new(size, std::align_val_t(kAlign));
    if (p.free) {
        void* taken = p.free;
        p.free = *static_cast<void**>(taken);
        return taken;
    }
    if (p.next == nullptr || p.next + slot > p.end) {
        void* block = std::aligned_alloc(kAlign, kBlock);
        if (!block)
            return ::operator new(size, std::align_val_t(kAlign)); // reports the failure
        p.next = static_cast<char*>(block);
        p.end = p.next + kBlock;
    }
    void* taken = p.next;
    p.next += slot;
    return taken;
}

void Give(void* slot, std::size_t size) noexcept
{
    if (!slot)
        return;
    if (!kPooled) {
        ::operator delete(slot, std::align_val_t(kAlign));
        return;
    }
    Pool& p = pool();
    std::lock_guard<std::mutex> lock(p.mutex);
    if (rounded(size) != p.slot) {
        ::operator delete(slot, std::align_val_t(kAlign));
        return;
    }
    *static_cast<void**>(slot) = p.free;
    p.free = slot;
}

} // namespace TreeItemPool
