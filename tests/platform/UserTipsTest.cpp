// A user's text in a tooltip reads as typed, whatever it holds, and the tip
// lies on the screen, whatever its length.
#include "platform/FlexGrid.h"
#include "platform/NameLists.h"
#include "platform/UserTips.h"
#include "support/ShownTip.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QListWidget>
#include <QScreen>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QString kMarkup = QStringLiteral("<h1>BIG</h1><table><tr><td>cell</td></tr></table> for the upper school & co");
// Ten thousand letters and no blank to break at.
const QString kEndless = QStringLiteral("Abcdefghij").repeated(1000);

QRect FreeRoom()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Shows `name` in a widget too narrow for it and hovers over it.
using Hover = std::function<ShownTip(const QString& name)>;

ShownTip OverNameList(const QString& name)
{
    QListWidget list;
    list.addItem(name);
    NameLists::FitToWidth(list);
    list.resize(200, 100);
    list.show();
    return HoverTip(*list.viewport(), list.visualItemRect(list.item(0)).center());
}

ShownTip OverDropDown(const QString& name)
{
    const std::unique_ptr<QComboBox> combo(NameLists::NewCombo(nullptr, 12));
    combo->addItem(name);
    combo->show();
    return HoverTip(*combo, combo->rect().center());
}

ShownTip OverGridCell(const QString& name)
{
    FlexGrid g;
    g.SetRows(2);
    g.SetCols(2);
    g.SetColWidth(1, 1000);
    g.SetTextMatrix(1, 1, name);
    g.resize(300, 200);
    g.show();
    return HoverTip(*g.viewport(), g.visualRect(g.model()->index(1, 1)).center());
}

} // namespace

TEST(UserTips, ANameReadsAsTypedAndItsTipLiesOnTheScreen)
{
    const std::pair<const char*, Hover> places[] = {
        {"list of names", OverNameList},
        {"drop-down list", OverDropDown},
        {"grid cell", OverGridCell},
    };
    for (const auto& [place, hover] : places) {
        SCOPED_TRACE(place);
        const ShownTip markup = hover(kMarkup);
        ASSERT_TRUE(markup.shown);
        EXPECT_EQ(markup.lines.join(QLatin1Char(' ')).toStdString(), kMarkup.toStdString());
        EXPECT_TRUE(FreeRoom().contains(markup.frame));

        const ShownTip endless = hover(kEndless);
        ASSERT_TRUE(endless.shown);
        EXPECT_TRUE(FreeRoom().contains(endless.frame)) << endless.frame.height() << " px tall";
        const qsizetype middle = endless.lines.indexOf(QStringLiteral("…"));
        ASSERT_GT(middle, 0) << "the middle left out";
        const QString start = endless.lines.mid(0, middle).join(QString());
        const QString end = endless.lines.mid(middle + 1).join(QString());
        EXPECT_EQ(start, kEndless.left(start.size()));
        EXPECT_EQ(end, kEndless.right(end.size()));
        EXPECT_GT(start.size() + end.size(), 1000);
    }
}

// The text's own lines and blanks stay as they are; each line it is broken
// into fits the room; only what does not fit half the screen's height is
// left out.
TEST(UserTips, LinesKeepTheTextAsTypedWithinTheRoom)
{
    const QFont font;
    const QFontMetrics metrics(font);
    const QRect screen(0, 0, 800, 600);
    struct Case {
        const char* what;
        QString text;
        QStringList lines; // empty: checked by width and height only
    };
    const Case cases[] = {
        {"markup", QStringLiteral("<b>Bold</b> &amp; Co's"), {QStringLiteral("<b>Bold</b> &amp; Co's")}},
        {"blanks kept", QStringLiteral("  Ms  Baker "), {QStringLiteral("  Ms  Baker ")}},
        {"line breaks from another program", QStringLiteral("Ms Baker\r\nGeography\rHall\n\nRoom 2"),
         {QStringLiteral("Ms Baker"), QStringLiteral("Geography"), QStringLiteral("Hall"), QString(),
          QStringLiteral("Room 2")}},
        {"a tab", QStringLiteral("Art\tDesign"), {QStringLiteral("Art\tDesign")}},
        {"many words", QStringLiteral("word ").repeated(400).trimmed(), {}},
        {"ten thousand letters", kEndless, {}},
        {"thousands of lines", QStringLiteral("Line\n").repeated(5000), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList lines = TipLines(UserTips::Text(c.text, font, screen));
        if (!c.lines.isEmpty()) {
            EXPECT_EQ(lines, c.lines);
            continue;
        }
        for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), screen.width() / 2) << line.toStdString();
        EXPECT_LE(lines.size() * metrics.lineSpacing(), screen.height() / 2);
        EXPECT_GT(lines.size() * metrics.lineSpacing(), screen.height() / 3) << "the room is used";
        EXPECT_EQ(lines.first(), c.text.left(lines.first().size()));
    }
    EXPECT_EQ(UserTips::Text(QString(), font, screen), QString()) << "no tip for no text";
}
