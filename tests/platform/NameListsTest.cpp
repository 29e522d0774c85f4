// Lists of names keep their width: a long name shows shortened in its
// entry and whole in the entry's tooltip; a name shown whole has none.
#include "platform/NameLists.h"
#include "support/ShownTip.h"

#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

// 200 characters with no blank to break at.
const QString kLongName = QStringLiteral("LaboratoryRoom").repeated(15).left(200);

// The tooltip a hover over `list`'s entry `row` brings, without its line breaks.
QString TipOver(QListWidget& list, int row)
{
    return HoverTip(*list.viewport(), list.visualItemRect(list.item(row)).center()).lines.join(QString());
}

} // namespace

TEST(NameLists, AListShortensALongNameToItsWidthAndShowsItWholeInTheTooltip)
{
    QListWidget list;
    list.addItems({QStringLiteral("Lab"), kLongName});
    NameLists::FitToWidth(list);
    list.resize(240, 120);
    list.show();
    const QSize hint = list.sizeHint();

    EXPECT_LE(list.visualItemRect(list.item(1)).width(), list.viewport()->width());
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
    EXPECT_EQ(list.sizeHint(), hint) << "the list asks for no more room for its names";
    EXPECT_EQ(TipOver(list, 0), QString());
    EXPECT_EQ(TipOver(list, 1), kLongName);
    EXPECT_EQ(list.item(1)->text(), kLongName) << "the entry keeps the whole name";
}

TEST(NameLists, ADropDownListIsAsWideWhateverItsNames)
{
    const std::unique_ptr<QComboBox> shortNames(NameLists::NewCombo(nullptr, 24));
    const std::unique_ptr<QComboBox> longNames(NameLists::NewCombo(nullptr, 24));
    shortNames->addItem(QStringLiteral("7B"));
    longNames->addItems({QStringLiteral("7B"), kLongName});
    EXPECT_EQ(longNames->sizeHint(), shortNames->sizeHint());
    EXPECT_EQ(longNames->minimumSizeHint(), shortNames->minimumSizeHint());
}
