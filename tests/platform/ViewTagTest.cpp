/*
 * Builds a small widget tree and checks that a tag set through ViewTag or a view's own setter is
 * read the same by both and found from the root.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewTag.h"

TEST(ViewTagTest, FindsTheFirstViewWithTheTagWhateverItsClass) {
    QWidget page;
    auto* box = new QWidget(&page);
    auto* button = new QPushButton(box);
    ViewTag::set(button, 117);
    auto* field = new TextField(box);
    ViewTag::set(field, 104);
    auto* later = new Label(&page);
    later->setTag(104);

    EXPECT_EQ(field->tag(), 104);
    EXPECT_EQ(ViewTag::of(later), 104);
    EXPECT_EQ(ViewTag::find(&page, 117), button);
    // Depth first: the field inside the box comes before the later label.
    EXPECT_EQ(ViewTag::find<TextField>(&page, 104), field);
    // Tag 117 is there, but on a QPushButton, so the typed search finds nothing.
    EXPECT_EQ(ViewTag::find<Label>(&page, 117), nullptr);
    EXPECT_EQ(ViewTag::find(&page, 999), nullptr);
    ViewTag::set(&page, 5);
    EXPECT_EQ(ViewTag::find(&page, 5), &page);
}
