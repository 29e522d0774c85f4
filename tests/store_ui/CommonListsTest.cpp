/*
 * Tests the list helpers, which add entries carrying an integer item datum to a `QComboBox` or
 * `QListWidget` and then find or select them by exact text or by datum. It also tests the
 * `FlexGrid` column search, which skips the title row. The two `fill` overloads give both widget
 * kinds the same five entries. Those entries include a lower-case twin, a repeated text and a
 * repeated datum, so the tests can show that matching is case-sensitive and that the first match
 * wins.
 */
#include "store/ui/CommonLists.h"
#include "platform/FlexGrid.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Common;

namespace {

// The indexes come out as 0 Smith 12, 1 Jones 7, 2 smith 30, 3 Jones 99, 4 Brown 7.
void fill(QComboBox& c)
{
    AddItem(c, QStringLiteral("Smith"), 12);
    AddItem(c, QStringLiteral("Jones"), 7);
    AddItem(c, QStringLiteral("smith"), 30);
    AddItem(c, QStringLiteral("Jones"), 99); // a second entry with the same text
    AddItem(c, QStringLiteral("Brown"), 7); // a second entry with the same item data
}

// These are the same five entries in the same order. With `checkBoxes` set, each item also gets a
// check box.
void fill(QListWidget& c, bool checkBoxes = false)
{
    AddItem(c, QStringLiteral("Smith"), 12, checkBoxes);
    AddItem(c, QStringLiteral("Jones"), 7, checkBoxes);
    AddItem(c, QStringLiteral("smith"), 30, checkBoxes);
    AddItem(c, QStringLiteral("Jones"), 99, checkBoxes);
    AddItem(c, QStringLiteral("Brown"), 7, checkBoxes);
}

} // namespace

TEST(CommonLists, EntriesCarryTheirItemData)
{
    QComboBox combo;
    QListWidget list;
    // `AddItem` returns the new entry's index, and the largest 32-bit value survives as item data.
    EXPECT_EQ(AddItem(combo, QStringLiteral("a"), 2147483647), 0);
    EXPECT_EQ(AddItem(list, QStringLiteral("a"), -1), 0);
    EXPECT_EQ(AddItem(list, QStringLiteral("b"), 5, true), 1);
    EXPECT_EQ(ItemData(combo, 0), 2147483647);
    EXPECT_EQ(ItemData(list, 0), -1);
    EXPECT_EQ(ItemData(list, 1), 5);
    // Only an item added with `checkBoxes` has a check state; a plain item has no check-state data
    // at all.
    EXPECT_EQ(list.item(1)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(list.item(0)->data(Qt::CheckStateRole).isValid());
}

TEST(CommonLists, GetFlexGridListSearchesTheBodyRowsOnly)
{
    // Row 0 is the title row.
    FlexGrid g;
    g.SetCols(3);
    g.SetTextMatrix(0, 2, QStringLiteral("Tutor"));
    // Only the title row: nothing is searched, a title never matches.
    EXPECT_EQ(GetFlexGrid_List(g, 2, QStringLiteral("Tutor")), -1);
    g.SetRows(4);
    g.SetTextMatrix(1, 2, QStringLiteral("Adams"));
    g.SetTextMatrix(2, 2, QStringLiteral("Baker"));
    g.SetTextMatrix(3, 2, QStringLiteral("Baker"));
    // "Baker" sits in rows 2 and 3, and the first, row 2, is returned. The comparison is
    // case-sensitive, and column 1 holds no such text.
    EXPECT_EQ(GetFlexGrid_List(g, 2, QStringLiteral("Baker")), 2);
    EXPECT_EQ(GetFlexGrid_List(g, 2, QStringLiteral("baker")), -1);
    EXPECT_EQ(GetFlexGrid_List(g, 1, QStringLiteral("Baker")), -1);
    EXPECT_EQ(GetFlexGrid_List(g, 2, QStringLiteral("Tutor")), -1);
    // An empty text matches the first empty cell.
    EXPECT_EQ(GetFlexGrid_List(g, 1, QString()), 1);
}

TEST(CommonLists, GetComboItemDataListFindsTheFirstExactText)
{
    QComboBox combo;
    QListWidget list;
    // An empty widget gives -1 for any text, the empty string included.
    EXPECT_EQ(GetComboItemData_List(combo, QStringLiteral("Smith")), -1); // empty list
    EXPECT_EQ(GetComboItemData_List(list, QString()), -1);
    fill(combo);
    fill(list);
    // The comparison is exact and case-sensitive. For the repeated "Jones", the first entry's
    // datum 7 is returned, not 99, and a trailing space prevents a match.
    EXPECT_EQ(GetComboItemData_List(combo, QStringLiteral("Smith")), 12);
    EXPECT_EQ(GetComboItemData_List(combo, QStringLiteral("smith")), 30);
    EXPECT_EQ(GetComboItemData_List(combo, QStringLiteral("SMITH")), -1);
    EXPECT_EQ(GetComboItemData_List(combo, QStringLiteral("Jones")), 7);
    EXPECT_EQ(GetComboItemData_List(combo, QStringLiteral("Jones ")), -1);
    EXPECT_EQ(GetComboItemData_List(list, QStringLiteral("Jones")), 7);
    EXPECT_EQ(GetComboItemData_List(list, QStringLiteral("SMITH")), -1);
}

TEST(CommonLists, SelectComboByText)
{
    QComboBox combo;
    fill(combo);
    combo.setCurrentIndex(0);
    QSignalSpy changed(&combo, &QComboBox::currentIndexChanged);
    // The selection moves to the first entry with that exact text and emits exactly one change
    // signal.
    SelectCombo(combo, QStringLiteral("Jones"));
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(changed.count(), 1);
    // A case-only difference or an unknown text leaves the current entry as it was.
    SelectCombo(combo, QStringLiteral("JONES"));
    EXPECT_EQ(combo.currentIndex(), 1);
    SelectCombo(combo, QStringLiteral("Nobody"));
    EXPECT_EQ(combo.currentIndex(), 1);
    SelectCombo(combo, QStringLiteral("smith"));
    EXPECT_EQ(combo.currentIndex(), 2);
}

TEST(CommonLists, SelectComboByItemData)
{
    QComboBox combo;
    QListWidget list;
    fill(combo);
    fill(list);
    // Starting on the second "Jones" shows that the search for 7 restarts from the top and takes
    // index 1, not index 4.
    combo.setCurrentIndex(3);
    SelectCombo_ItemData(combo, 7);
    EXPECT_EQ(combo.currentIndex(), 1);
    SelectCombo_ItemData(combo, 1234); // no entry carries it
    EXPECT_EQ(combo.currentIndex(), 1);
    SelectCombo_ItemData(combo, 30);
    EXPECT_EQ(combo.currentIndex(), 2);

    list.setCurrentRow(0);
    // On a list widget, the match becomes the current row.
    SelectCombo_ItemData(list, 99);
    EXPECT_EQ(list.currentRow(), 3);
    SelectCombo_ItemData(list, 1234);
    EXPECT_EQ(list.currentRow(), 3);
}

TEST(CommonLists, GetComboTextByItemData)
{
    QComboBox combo;
    QListWidget list;
    EXPECT_EQ(GetComboText_ItemData(combo, 7), QString());
    EXPECT_EQ(GetComboText_ItemData(list, 7), QString());
    fill(combo);
    fill(list);
    EXPECT_EQ(GetComboText_ItemData(combo, 7), QStringLiteral("Jones"));
    EXPECT_EQ(GetComboText_ItemData(combo, 99), QStringLiteral("Jones"));
    EXPECT_EQ(GetComboText_ItemData(combo, 5), QString());
    EXPECT_EQ(GetComboText_ItemData(list, 30), QStringLiteral("smith"));
    EXPECT_EQ(GetComboText_ItemData(list, -1), QString());
}

TEST(CommonLists, SelectListBoxTicksTheFirstMatchInACheckList)
{
    QListWidget list;
    fill(list, true);
    list.item(0)->setCheckState(Qt::Checked);
    // In a check list, a match is ticked rather than selected.
    SelectListBox_ItemData(list, 7);
    EXPECT_EQ(list.item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(list.item(4)->checkState(), Qt::Unchecked); // only the first match
    EXPECT_EQ(list.item(0)->checkState(), Qt::Checked); // the others keep their state
    // The value may be the number's decimal text.
    SelectListBox_ItemData(list, QStringLiteral("30"));
    EXPECT_EQ(list.item(2)->checkState(), Qt::Checked);
    // Nothing matches: nothing changes.
    SelectListBox_ItemData(list, 1234);
    SelectListBox_ItemData(list, QStringLiteral("not a number"));
    SelectListBox_ItemData(list, QVariant());
    // The final states are entry 0 ticked by the setup, entry 1 ticked for 7, and entry 2 ticked
    // for "30".
    const Qt::CheckState expected[] = {Qt::Checked, Qt::Checked, Qt::Checked, Qt::Unchecked, Qt::Unchecked};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list.item(i)->checkState(), expected[i]) << i;
}

TEST(CommonLists, SelectListBoxSelectsInAPlainList)
{
    QListWidget multi;
    multi.setSelectionMode(QAbstractItemView::MultiSelection);
    fill(multi);
    multi.item(0)->setSelected(true);
    // `qlonglong` and `double` values match as well. In multi-selection mode the earlier selection
    // is kept.
    SelectListBox_ItemData(multi, qlonglong(99));
    EXPECT_TRUE(multi.item(3)->isSelected());
    EXPECT_TRUE(multi.item(0)->isSelected());
    EXPECT_FALSE(multi.item(1)->isSelected());
    SelectListBox_ItemData(multi, 7.0);
    EXPECT_TRUE(multi.item(1)->isSelected());
    // Only the first entry carrying 7 is selected, not the later "Brown".
    EXPECT_FALSE(multi.item(4)->isSelected());

    QListWidget single;
    fill(single);
    // The mode is set after filling. In single-selection mode the match becomes the current row as
    // well as selected.
    single.setSelectionMode(QAbstractItemView::SingleSelection);
    SelectListBox_ItemData(single, QStringLiteral("12"));
    EXPECT_EQ(single.currentRow(), 0);
    EXPECT_TRUE(single.item(0)->isSelected());
}
