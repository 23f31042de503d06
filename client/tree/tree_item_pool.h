#pragma once

#include <cstddef>

// Cache-line aligned slots for tree nodes. The C library's aligned allocation splits a larger
// block for every node, which cost a quarter of building a tree of 64,000 nodes; the pool
// carves its slots out of large aligned blocks and keeps freed ones for the next tree.
namespace TreeItemPool {

constexpr std::size_t kAlign = 64;

void* Take(std::size_t size);
void Give(void* slot, std::size_t size) noexcept;

} // namespace TreeItemPool
