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

namespace {

// Every line of a tip of `unit` repeated holds whole repeats of it: the
// text was broken and cut only between characters.
bool BrokenBetweenCharacters(const QStringList& lines, const QString& unit)
{
    for (const QString& line : lines)
        if (line != QStringLiteral("…") && line != unit.repeated(line.size() / unit.size())) return false;
    return true;
}

struct Hostile {
    const char* what;
    QString name;
    QString unit; // one character the name repeats: each line holds it whole
};

// The tip of a long name shows its start and its end, "…" between.
void ExpectStartAndEnd(const QStringList& lines, const QString& name)
{
    const qsizetype middle = lines.indexOf(QStringLiteral("…"));
    ASSERT_GT(middle, 0) << "the middle left out";
    const QString start = lines.mid(0, middle).join(QString());
    const QString end = lines.mid(middle + 1).join(QString());
    EXPECT_TRUE(name.startsWith(start));
    EXPECT_TRUE(name.endsWith(end));
    EXPECT_GT(start.size() + end.size(), 200);
}

const QString kFamily = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
const QString kJoinedEmoji = kFamily + QStringLiteral("\U0001F1E9\U0001F1EA"); // a family and a flag

const Hostile kHostileNames[] = {
    {"markup", QStringLiteral("<h1>BIG</h1> &amp;lt;"), {}},
    {"a tab", QStringLiteral("Art\tDesign"), {}},
    {"right-to-left letters", QStringLiteral("\u05DE\u05D5\u05E8\u05D4 \u05DB\u05D4\u05DF"), {}},
    {"emoji and joined emoji", QStringLiteral("\U0001F600 ") + kJoinedEmoji, {}},
    {"combining marks", QStringLiteral("Zo\u0308e\u0301 Ba\u0300ker"), {}},
    {"ten thousand letters", kEndless, {}},
    {"a megabyte", QStringLiteral("Abcdefghij").repeated(1 << 17), {}},
    {"many joined emoji", kFamily.repeated(8400), kFamily},
    {"many combining marks", QStringLiteral("e\u0301\u0323").repeated(20000), QStringLiteral("e\u0301\u0323")},
    {"Chinese", QStringLiteral("漢").repeated(15000), QStringLiteral("漢")},
    {"trailing blanks", QStringLiteral("Ms Baker") + QString(2000, QLatin1Char(' ')), {}},
    {"trailing tabs", QStringLiteral("Ms Baker") + QString(300, QLatin1Char('\t')), {}},
};

} // namespace

// However hostile the name, its tip reads as typed, lies within half the
// screen each way (blanks and fallback fonts' taller lines included), and
// keeps a long name's start and end whole.
TEST(UserTips, HostileNamesKeepTheirTipWithinHalfTheScreen)
{
    QWidget over;
    over.resize(100, 50);
    over.show();
    const QRect room = FreeRoom();
    for (const Hostile& h : kHostileNames) {
        SCOPED_TRACE(h.what);
        UserTips::Show(over.mapToGlobal(QPoint(5, 5)), h.name, &over);
        const ShownTip tip = CurrentTip();
        ASSERT_TRUE(tip.shown);
        EXPECT_LE(tip.frame.height(), room.height() / 2);
        EXPECT_LE(tip.frame.width(), room.width() / 2 + UserTips::kFrameAround) << "the frame around lines of half the screen";
        if (h.name.startsWith(QStringLiteral("Ms Baker"))) {
            EXPECT_EQ(tip.lines.first().trimmed(), QStringLiteral("Ms Baker"));
        } else if (h.name.size() < 1000) {
            EXPECT_EQ(tip.lines.join(QLatin1Char(' ')), h.name);
        } else {
            ExpectStartAndEnd(tip.lines, h.name);
            if (!h.unit.isEmpty()) {
                EXPECT_TRUE(BrokenBetweenCharacters(tip.lines, h.unit));
            }
        }
    }
    QToolTip::hideText();
}
