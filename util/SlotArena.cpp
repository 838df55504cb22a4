#include "util/SlotArena.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Chunks double up to this many blocks: a small tree takes one block, a large
// one a few dozen chunks.
constexpr size_t kMostBlocksPerChunk = 32;

}

SlotArena::SlotArena(size_t slotSize) : slotSize_(std::max(slotSize, sizeof(void *))) {}

SlotArena::~SlotArena()
{
    for (void *chunk : chunks_)
        std::free(chunk);
}

void *SlotArena::take()
{
    if (given_) {
        void *slot = given_;
        given_ = *static_cast<void **>(slot);
        return slot;
    }
    if (size_t(end_ - next_) < slotSize_ && !openBlock())
        return nullptr;
    void *slot = next_;
    next_ += slotSize_;
    return slot;
}

void SlotArena::give(void *slot)
{
    *static_cast<void **>(slot) = given_;
    given_ = slot;
}

SlotArena &SlotArena::of(const void *slot)
{
    auto *block = reinterpret_cast<const BlockHeader *>(reinterpret_cast<uintptr_t>(slot) & ~uintptr_t(kBlockBytes - 1));
    return *block->arena;
}

bool SlotArena::openBlock()
{
    if (kFirstSlot + slotSize_ > kBlockBytes)
        return false;
    if (nextBlock_ == chunkEnd_) {
        const size_t blocks = nextChunkBlocks_;
        void *chunk = std::aligned_alloc(kBlockBytes, blocks * kBlockBytes);
        if (!chunk)
            return false;
        try {
            chunks_.push_back(chunk);
        } catch (...) {
            std::free(chunk);
            return false;
        }
        nextBlock_ = static_cast<char *>(chunk);
        chunkEnd_ = nextBlock_ + blocks * kBlockBytes;
        nextChunkBlocks_ = std::min(blocks * 2, kMostBlocksPerChunk);
    }
    reinterpret_cast<BlockHeader *>(nextBlock_)->arena = this;
    next_ = nextBlock_ + kFirstSlot;
    end_ = nextBlock_ + kBlockBytes;
    nextBlock_ += kBlockBytes;
    return true;
}
