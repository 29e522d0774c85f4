// Lists of names keep their width: a long name shows shortened in its
// entry and whole in the entry's tooltip; a name shown whole has none.
// Every one-line place (a list's entry, a drop-down's entry, a menu's
// entry) shows a name on one line, whatever another tool wrote in it.
#include "platform/FlexGrid.h"
#include "platform/FlexGridDelegate.h"
#include "platform/NameLists.h"
#include "platform/UserText.h"
#include "support/HostileNames.h"
#include "support/ShownTip.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// 200 characters with no blank to break at.
const QString kLongName = QStringLiteral("LaboratoryRoom").repeated(15).left(200);

// The tooltip a hover over `list`'s entry `row` brings, without its line breaks.
QString TipOver(QListWidget& list, int row)
{
    return HoverTip(*list.viewport(), list.visualItemRect(list.item(row)).center()).lines.join(QString());
}

// What a one-line place shows of a name: its entry's text, the entry's
// height beside an ordinary entry's, and the tip a rest on it brings.
struct SeenEntry {
    QString text;
    int height = 0;
    int ordinaryHeight = 0;
    ShownTip tip;
};

// The text the view's delegate lays out for the entry at `index`.
QString EntryText(const QAbstractItemView& view, const QModelIndex& index)
{
    const auto* delegate = qobject_cast<const QStyledItemDelegate*>(view.itemDelegate());
    EXPECT_NE(delegate, nullptr);
    return delegate ? delegate->displayText(index.data(), {}) : QString();
}

SeenEntry InAList(const QString& name)
{
    QListWidget list;
    NameLists::FitToWidth(list);
    list.addItems({QStringLiteral("Lab"), name});
    list.item(1)->setCheckState(Qt::Unchecked);
    list.resize(240, 160);
    list.show();
    EXPECT_EQ(list.findItems(name, Qt::MatchExactly).value(0), list.item(1)) << "found by its stored name";
    const QModelIndex index = list.model()->index(1, 0);
    return {EntryText(list, index), list.visualRect(index).height(),
            list.visualRect(list.model()->index(0, 0)).height(),
            HoverTip(*list.viewport(), list.visualRect(index).center())};
}

SeenEntry InADropDown(const QString& name)
{
    const std::unique_ptr<QComboBox> combo(NameLists::NewCombo(nullptr, 12));
    combo->addItems({QStringLiteral("Lab"), name});
    combo->show();
    EXPECT_EQ(combo->findText(name, Qt::MatchExactly), 1) << "found by its stored name";
    combo->setCurrentIndex(1);
    combo->showPopup();
    QAbstractItemView& view = *combo->view();
    const QModelIndex index = combo->model()->index(1, 0);
    SeenEntry seen{EntryText(view, index),
              view.visualRect(index).height(),
              view.visualRect(combo->model()->index(0, 0)).height(),
              {}};
    EXPECT_TRUE(combo->screen()->availableGeometry().contains(view.window()->frameGeometry()));
    combo->hidePopup();
    seen.tip = HoverTip(*combo, combo->rect().center());
    return seen;
}

// A menu entry's text as the menu draws it: "&&" is one "&", and a single
// "&" would mark an access key instead of showing.
QString DrawnMenuText(QString text)
{
    EXPECT_FALSE(QString(text).remove(QStringLiteral("&&")).contains(QLatin1Char('&'))) << "an access key";
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

SeenEntry InAMenu(const QString& name)
{
    QMenu menu;
    NameLists::TipsOfShortenedNames(menu);
    const QRect area = menu.screen()->availableGeometry();
    NameLists::SetMenuEntry(*menu.addAction(QString()), QStringLiteral("Lab"), {}, menu.fontMetrics(), 300);
    QAction* entry = menu.addAction(QString());
    NameLists::SetMenuEntry(*entry, name, QStringLiteral(" - Selected"), menu.fontMetrics(), 300);
    menu.popup(area.topLeft());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_LE(menu.width(), area.width());
    const QRect shown = menu.actionGeometry(entry);
    SeenEntry seen{DrawnMenuText(entry->text()), shown.height(), menu.actionGeometry(menu.actions()[0]).height(),
              HoverTip(menu, shown.center())};
    EXPECT_TRUE(seen.text.endsWith(QStringLiteral(" - Selected")));
    seen.text.chop(11);
    return seen;
}

// A list grid, as the resource lists, Open Timetable and the capacity
// report show names: the text its delegate draws and measures.
SeenEntry InAGridList(const QString& name)
{
    FlexGrid grid;
    grid.SetOneLineCells(true);
    grid.SetRows(3);
    grid.SetTextMatrix(1, 0, QStringLiteral("Lab"));
    grid.SetTextMatrix(2, 0, name);
    grid.resize(240, 160);
    grid.show();
    EXPECT_EQ(grid.TextMatrix(2, 0), name) << "the cell keeps the stored name";
    const QModelIndex index = grid.model()->index(2, 0);
    QStyleOptionViewItem option;
    option.rect = grid.visualRect(index);
    option.fontMetrics = grid.fontMetrics();
    static_cast<const FlexGridDelegate*>(grid.itemDelegate())->initStyleOption(&option, index);
    const bool cut = grid.fontMetrics().horizontalAdvance(option.text) + 2 * UserText::EntryTextMargin(grid)
        > option.rect.width();
    return {cut ? option.text.left(200) + QChar(0x2026) : option.text, option.rect.height(),
            grid.visualRect(grid.model()->index(1, 0)).height(), HoverTip(*grid.viewport(), option.rect.center())};
}

struct Place {
    const char* kind;
    std::function<SeenEntry(const QString&)> show;
};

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

// Each kind of one-line place with each hostile name: one line as high as
// an ordinary entry, tabs and line breaks shown as blanks, a shown name
// made of the name's own characters from its start, found by its stored
// name, and a tip as typed whenever the entry does not show it as typed.
TEST(NameLists, EveryOneLinePlaceShowsAnyNameOnOneLineWithItsTipAsTyped)
{
    const std::vector<Place> places{
        {"a list", InAList}, {"a drop-down", InADropDown}, {"a menu", InAMenu}, {"a grid list", InAGridList}};
    for (const Place& place : places) {
        for (const HostileName& hostile : HostileNames()) {
            SCOPED_TRACE(std::string(place.kind) + " with " + hostile.what);
            const QString& name = hostile.name;
            const SeenEntry seen = place.show(name);
            EXPECT_EQ(seen.height, seen.ordinaryHeight);
            EXPECT_EQ(UserText::Lines(seen.text).size(), 1);
            EXPECT_FALSE(seen.text.contains(QLatin1Char('\t')));
            const QString oneLine = UserText::OneLine(name);
            const QString kept = seen.text.endsWith(QChar(0x2026)) ? seen.text.chopped(1) : seen.text;
            // Up to where the middle was left out, if it was.
            EXPECT_TRUE(oneLine.startsWith(kept.section(UserText::Ellipsis, 0, 0).left(50)))
                << seen.text.left(80).toStdString();
            if (name.size() < 100) {
                EXPECT_TRUE(oneLine.startsWith(kept)) << seen.text.toStdString();
            }
            // A long name kept whole (a short one with a long run of blanks)
            // is still shortened where the entry draws it.
            if (seen.text == name && name.size() < 100) {
                EXPECT_FALSE(seen.tip.shown) << "a name shown as typed needs no tip";
                continue;
            }
            ASSERT_TRUE(seen.tip.shown);
            const QString typed = UserText::WithoutBlanksAtLineEnds(name);
            if (name.size() < 100) {
                EXPECT_EQ(seen.tip.lines, UserText::Lines(name));
            } else if (typed.size() < 100) {
                // Its blanks wrap over the tip's lines, as typed.
                EXPECT_EQ(UserText::WithoutBlanksAtLineEnds(seen.tip.lines.first()), typed);
                for (const QString& line : seen.tip.lines.mid(1))
                    EXPECT_TRUE(line == UserText::Ellipsis || UserText::WithoutBlanksAtLineEnds(line).isEmpty());
            } else {
                EXPECT_TRUE(seen.tip.lines.contains(QStringLiteral("…")));
            }
        }
    }
}

// A path in a one-line label, as the status bar shows the project's: the
// window keeps its width, the label keeps the path, and its tip shows it
// whole; a path shown whole needs none.
TEST(NameLists, ALabelKeepsItsWindowsWidthAndShowsALongPathInItsTip)
{
    const QString path = QStringLiteral("/home/office/") + QStringLiteral("Timetables_").repeated(40)
        + QStringLiteral("/School.prdx");
    QWidget window;
    QLabel* label = NameLists::NewLabel(&window, Qt::ElideMiddle);
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(label);
    label->setText(QStringLiteral("/home/a.prdx"));
    const int width = window.sizeHint().width();
    label->setText(path);
    EXPECT_EQ(window.sizeHint().width(), width);
    window.resize(300, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(label->text(), path);
    EXPECT_EQ(HoverTip(*label, label->rect().center()).lines.join(QString()), path);
    label->setText(QStringLiteral("/home/a.prdx"));
    EXPECT_FALSE(HoverTip(*label, label->rect().center()).shown);
}
