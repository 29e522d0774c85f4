// A user's text in a tooltip reads as typed, whatever it holds, and the tip
// lies on the screen, whatever its length.
#include "platform/UserTips.h"
#include "platform/FlexGrid.h"
#include "platform/NameLists.h"
#include "support/HostileNames.h"
#include "support/ShownTip.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QListWidget>
#include <QScreen>
#include <QStringView>
#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

#include <algorithm>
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

// Reads a tip's lines back as pieces of the text it shows: each taken
// whole at the text's start (or, read backwards, at its end), with nothing
// but blanks and line breaks, where the tip broke its lines, between two
// pieces; each piece starts and ends between characters of the text, so a
// flag, a joined emoji or a letter with its marks is never split.
class Pieces {
public:
    explicit Pieces(const QString& text) : text_(text), characters_(QTextBoundaryFinder::Grapheme, text) {}

    // Reads `line` next from the start; false where it is not there.
    bool FromStart(const QString& line)
    {
        while (!QStringView(text_).mid(start_).startsWith(line) && start_ < end_ && text_[start_].isSpace()) ++start_;
        if (!QStringView(text_).mid(start_).startsWith(line) || !Between(start_) || !Between(start_ + line.size()))
            return false;
        start_ += line.size();
        return true;
    }
    // Reads `line` next from the end, backwards; false where it is not there.
    bool FromEnd(const QString& line)
    {
        while (!QStringView(text_).left(end_).endsWith(line) && end_ > start_ && text_[end_ - 1].isSpace()) --end_;
        if (!QStringView(text_).left(end_).endsWith(line) || !Between(end_ - line.size()) || !Between(end_))
            return false;
        end_ -= line.size();
        return true;
    }
    // The text not read yet, from either end.
    QStringView Rest() const { return QStringView(text_).mid(start_, std::max<qsizetype>(0, end_ - start_)); }
    qsizetype Read() const { return start_ + text_.size() - end_; }

private:
    bool Between(qsizetype at)
    {
        if (at < 0 || at > text_.size()) return false;
        characters_.setPosition(at);
        return characters_.isAtBoundary();
    }

    const QString& text_;
    QTextBoundaryFinder characters_;
    qsizetype start_ = 0;
    qsizetype end_ = text_.size();
};

// The tip reads as the name is typed: its lines are the name's, broken
// only between characters; a long name shows its start and its end, "…"
// between, and a name shown whole leaves out only blanks at its end that
// the room has no width for.
void ExpectReadAsTyped(const QStringList& lines, const QString& name)
{
    const bool longName = name.size() >= 1000;
    const qsizetype middle = lines.indexOf(QStringLiteral("…"));
    if (longName) {
        ASSERT_GT(middle, 0) << "the middle left out";
    }
    Pieces pieces(name);
    const qsizetype head = middle < 0 ? lines.size() : middle;
    for (qsizetype n = 0; n < head; ++n)
        ASSERT_TRUE(pieces.FromStart(lines[n])) << "line " << n << ": " << lines[n].left(100).toStdString();
    if (middle < 0) {
        EXPECT_TRUE(pieces.Rest().trimmed().isEmpty())
            << "left out: " << pieces.Rest().left(100).toString().toStdString();
        return;
    }
    for (qsizetype n = lines.size() - 1; n > middle; --n)
        ASSERT_TRUE(pieces.FromEnd(lines[n])) << "line " << n << ": " << lines[n].left(100).toStdString();
    if (longName) {
        EXPECT_GT(pieces.Read(), 200) << "a long name's start and end shown";
    }
}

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
    for (const auto& [what, name] : HostileNames()) {
        SCOPED_TRACE(what);
        UserTips::Show(over.mapToGlobal(QPoint(5, 5)), name, &over);
        const ShownTip tip = CurrentTip();
        ASSERT_TRUE(tip.shown);
        EXPECT_LE(tip.frame.height(), room.height() / 2);
        EXPECT_LE(tip.frame.width(), room.width() / 2 + UserTips::kFrameAround)
            << "the frame around lines of half the screen";
        ExpectReadAsTyped(tip.lines, name);
    }
    QToolTip::hideText();
}
