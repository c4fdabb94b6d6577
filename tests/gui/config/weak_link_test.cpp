/*
 * Checks that weak links read null once their target is destroyed, however they were copied, moved
 * or dropped before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gui/config/record/weak_link.h"

namespace {

struct Target : LinkTarget {};

// Links are copied, reassigned, moved about in a list and dropped in any order, before and after their targets.
TEST(WeakLink, EveryLinkReadsNullOnceItsTargetIsGone) {
    auto first = std::make_unique<Target>();
    auto second = std::make_unique<Target>();
    WeakLink<Target> one = first.get();
    WeakLink<Target> other = one;
    std::vector<WeakLink<Target>> many(3, one);
    many.emplace_back(second.get());
    for (int copy = 0; copy < 20; ++copy) {
        // The even copies pass an element of the list itself, which may be moved while the list
        // grows.
        many.push_back(copy % 2 ? one : many[3]);
    }
    {
        const WeakLink<Target> brief = first.get();
        EXPECT_EQ(brief.get(), first.get());
    }
    // Erasing near the front shifts all later links down by one.
    many.erase(many.begin() + 1);
    other = second.get();
    EXPECT_EQ(other.get(), second.get());

    first.reset();
    EXPECT_EQ(one.get(), nullptr);
    const WeakLink<Target> copyOfGone = one;
    EXPECT_EQ(copyOfGone.get(), nullptr);
    size_t toSecond = 0;
    for (const WeakLink<Target>& link : many) {
        EXPECT_TRUE(link.get() == nullptr || link.get() == second.get());
        toSecond += link.get() == second.get() ? 1 : 0;
    }
    // One link from emplace_back and ten from the even copies.
    EXPECT_EQ(toSecond, 11U);

    // Drops 18 of 23 links before the second target ends, which must then reach the remaining ones
    // alone.
    many.resize(5);
    second.reset();
    EXPECT_EQ(other.get(), nullptr);
    for (const WeakLink<Target>& link : many) {
        EXPECT_EQ(link.get(), nullptr);
    }
    one = nullptr;
    EXPECT_EQ(one.get(), nullptr);
}

}  // namespace
