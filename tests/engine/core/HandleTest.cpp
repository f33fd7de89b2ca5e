/*
 * Checks that a reference to something deleted finds nothing instead of dangling, for eng::Handle
 * to an Object and for eng::SlotKey in a SlotMap. Freed slots are taken again by later entries, so
 * an equal index alone must not make an old reference valid.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/SlotMap.h"

namespace {

struct Thing : eng::Object {
    int Value = 0;
};

TEST(Handle, GoesNullWhenItsObjectIsDeleted) {
    auto thing = std::make_unique<Thing>();
    eng::Handle<Thing> handle = thing.get();
    ASSERT_EQ(handle.Get(), thing.get());
    thing.reset();
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_FALSE(handle);
}

TEST(Handle, StaysNullWhenTheSlotIsReused) {
    auto first = std::make_unique<Thing>();
    eng::Handle<Thing> stale = first.get();
    first.reset();
    // The next object takes the freed slot with a new generation.
    auto second = std::make_unique<Thing>();
    EXPECT_EQ(second->GetObjectId().Index, stale.Id().Index);
    EXPECT_EQ(stale.Get(), nullptr);
    EXPECT_EQ(eng::Handle<Thing>(second.get()).Get(), second.get());
}

TEST(Handle, DefaultAndNullHandlesFindNothing) {
    eng::Handle<Thing> none;
    EXPECT_TRUE(none.IsNull());
    EXPECT_EQ(none.Get(), nullptr);
    EXPECT_EQ(eng::Handle<Thing>(nullptr).Get(), nullptr);
}

TEST(SlotMap, RemovedKeysGoStaleAndSlotsAreReused) {
    eng::SlotMap<int> map;
    eng::SlotKey a = map.Insert(1);
    eng::SlotKey b = map.Insert(2);
    EXPECT_TRUE(map.Remove(a));
    // The second removal with the same key returns false and leaves the map as it was.
    EXPECT_FALSE(map.Remove(a));
    // The new entry gets a's index, yet a finds null while c finds 3; b was not removed and keeps
    // its 2.
    eng::SlotKey c = map.Insert(3);
    EXPECT_EQ(c.Index, a.Index);
    EXPECT_EQ(map.Get(a), nullptr);
    EXPECT_EQ(*map.Get(c), 3);
    EXPECT_EQ(*map.Get(b), 2);
    EXPECT_EQ(map.Size(), 2u);
}

} // namespace
