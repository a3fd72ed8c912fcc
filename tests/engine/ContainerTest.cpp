/*
 * Checks that a list taken from childrenNow() keeps its contents while the box goes on changing,
 * and that the box edits its children in their own storage when no such list is held.
 */
#include "engine/Container.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Container;
using engine::DisplayObject;

std::shared_ptr<DisplayObject> named(const char* name) {
    auto object = std::make_shared<DisplayObject>();
    object->name = name;
    return object;
}

TEST(ContainerChildrenNow, StayAsTheyWereWhileTheChildrenChange) {
    Container box;
    EXPECT_EQ(box.childrenNow(), nullptr) << "no children";
    auto a = named("a"), b = named("b");
    box.addChild(a);
    box.addChild(b);
    // Held across the three edits below, so the box may not alter this list and has to leave it as
    // [a, b].
    const auto before = box.childrenNow();
    EXPECT_EQ(box.childrenNow(), before) << "unchanged children are not copied";
    box.removeChild(a.get());
    box.addChild(named("c"));
    // Index 0 goes in front: the box runs [a, b], [b], [b, c], then [d, b, c].
    box.addChildAt(named("d"), 0);
    ASSERT_EQ(before->size(), 2u);
    EXPECT_EQ((*before)[0], a);
    EXPECT_EQ((*before)[1], b);
    ASSERT_EQ(box.numChildren(), 3u);
    EXPECT_EQ(box.childAt(0)->name, "d");
    EXPECT_EQ(box.childAt(1)->name, "b");
    EXPECT_EQ(box.childAt(2)->name, "c");
    EXPECT_EQ(a->parent(), nullptr);
}

TEST(ContainerChildrenNow, ChangesWithoutAWalkHoldingThemChangeInPlace) {
    Container box;
    box.addChild(named("a"));
    // The count goes 1, 0, 1, so no growth can move the storage.
    const Container::Ptr* first = box.children().data();
    box.removeChild(box.childAt(0));
    box.addChild(named("b"));
    EXPECT_EQ(box.children().data(), first) << "nothing else holds them, so they are not copied";
    box.removeChild(nullptr);
    EXPECT_EQ(box.numChildren(), 1u) << "taking off what is not there changes nothing";
}

} // namespace
