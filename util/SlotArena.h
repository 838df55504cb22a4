// SlotArena: fixed-size slots for objects that come by the hundred thousand
// and go together (the nodes of a document tree), without a heap block and
// its header for each. Slots are carved from blocks aligned to their own
// size, so that a slot finds its arena from its address alone; a slot given
// back is taken again first. The arena frees its blocks when it goes: whoever
// took slots destroys what they hold before that.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class SlotArena {
public:
    static constexpr size_t kBlockBytes = 32 * 1024;

    // slotSize: at least a pointer's size, a multiple of the objects' alignment
    // (at most 16).
    explicit SlotArena(size_t slotSize);
    SlotArena(const SlotArena &) = delete;
    SlotArena &operator=(const SlotArena &) = delete;
    ~SlotArena();

    // Null when no memory is left.
    void *take();
    void give(void *slot);
    // The arena of a slot it handed out.
    static SlotArena &of(const void *slot);

private:
    struct BlockHeader {
        SlotArena *arena;
    };
    static constexpr size_t kFirstSlot = 16;
    bool openBlock();

    size_t slotSize_;
    // Slots given back, linked through their first word.
    void *given_ = nullptr;
    // The rest of the current block.
    char *next_ = nullptr;
    char *end_ = nullptr;
    // The blocks of the newest chunk not yet opened.
    char *nextBlock_ = nullptr;
    char *chunkEnd_ = nullptr;
    size_t nextChunkBlocks_ = 1;
    std::vector<void *> chunks_;
};
