/*
 * Tests an arena that hands out memory slots of one size, finds the arena from a slot's address
 * alone and reuses slots given back.
 */
#include "util/SlotArena.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

namespace {

constexpr size_t kSlot = 136;

}

// Two arenas filled in turn over many blocks and chunks: every slot is its
// own memory and leads back to the arena that gave it.
TEST(SlotArena, EverySlotLeadsBackToItsArena)
{
    SlotArena first(kSlot), second(kSlot);
    std::vector<unsigned char *> slots[2];
    // Enough slots to fill about 20 blocks in each arena.
    const size_t perArena = 20 * SlotArena::kBlockBytes / kSlot;
    for (size_t i = 0; i < perArena; ++i) {
        for (int a = 0; a < 2; ++a) {
            auto *slot = static_cast<unsigned char *>((a ? second : first).take());
            ASSERT_NE(slot, nullptr);
            // The byte differs between slots taken one after another: i = 3 in the second arena
            // gives 7. An overlap would thus spoil the first or last byte checked below.
            std::memset(slot, int(i * 2 + a) & 0xff, kSlot);
            slots[a].push_back(slot);
        }
    }
    std::set<unsigned char *> distinct;
    for (int a = 0; a < 2; ++a) {
        for (size_t i = 0; i < slots[a].size(); ++i) {
            unsigned char *slot = slots[a][i];
            EXPECT_EQ(&SlotArena::of(slot), a ? &second : &first);
            EXPECT_EQ(slot[0], (i * 2 + a) & 0xff);
            EXPECT_EQ(slot[kSlot - 1], (i * 2 + a) & 0xff) << "no slot overlaps the next";
            distinct.insert(slot);
        }
    }
    // A slot handed out twice would make the set smaller.
    EXPECT_EQ(distinct.size(), 2 * perArena);
}

TEST(SlotArena, SlotsGivenBackAreTakenAgainFirst)
{
    SlotArena arena(kSlot);
    void *a = arena.take();
    void *b = arena.take();
    void *c = arena.take();
    arena.give(a);
    arena.give(c);
    // The slot given back last comes out first. After both are reused, the next one must be new,
    // as b was never returned.
    EXPECT_EQ(arena.take(), c);
    EXPECT_EQ(arena.take(), a);
    void *fresh = arena.take();
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
    EXPECT_NE(fresh, c);
}
