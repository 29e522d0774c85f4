// Dialogs, questions and help open centred on the main window; help beside
// a dialog, clear of its buttons.
#include "platform/WindowPlacement.h"
#include "platform/MsgBox.h"
#include "support/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

class Placement : public ::testing::Test {
protected:
    void SetUp() override
    {
        main.resize(700, 500);
        main.move(40, 30);
        WindowPlacement::SetMainWindow(&main);
    }
    void TearDown() override { WindowPlacement::SetMainWindow(nullptr); }

    static QPoint centreOf(const QWidget& w) { return w.frameGeometry().center(); }

    QWidget main;
};

// Within a pixel or two: halves round.
void expectNear(const QPoint& a, const QPoint& b)
{
    EXPECT_LE((a - b).manhattanLength(), 2) << a.x() << "," << a.y() << " vs " << b.x() << "," << b.y();
}

} // namespace

TEST_F(Placement, AWindowIsCentredOnTheShownMainWindowElseOnTheScreen)
{
    QDialog dialog;
    dialog.resize(300, 200);
    WindowPlacement::CentreOnMainWindow(dialog);
    expectNear(centreOf(dialog), dialog.screen()->availableGeometry().center()); // main window not shown yet

    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    WindowPlacement::CentreOnMainWindow(dialog);
    expectNear(centreOf(dialog), centreOf(main));

    {
        QWidget gone;
        WindowPlacement::SetMainWindow(&gone);
    }
    EXPECT_EQ(WindowPlacement::ShownMainWindow(), nullptr); // a closed main window is forgotten
}

TEST_F(Placement, AQuestionBelongsToTheMainWindowOrToTheDialogThatAsks)
{
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    MsgBox::SetHandler({}); // the real box, answered below
    const auto parentOfNextBox = [] {
        QWidget* parent = nullptr;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            parent = box->parentWidget();
            box->accept();
        });
        MsgBox::Show(QStringLiteral("Question?"), MsgBox::vbOKOnly);
        return parent;
    };
    EXPECT_EQ(parentOfNextBox(), &main);

    QDialog asking(&main);
    QWidget* fromDialog = nullptr;
    QTimer::singleShot(0, [&] {
        fromDialog = parentOfNextBox();
        asking.accept();
    });
    asking.exec();
    EXPECT_EQ(fromDialog, &asking);
    TestDialogs::InstallUnscriptedHandlers();
}

TEST_F(Placement, AQuestionWithoutAShownOwnerIsCentredOnTheScreen)
{
    MsgBox::SetHandler({}); // the real box, answered below
    QPoint centre, screenCentre;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        centre = box->frameGeometry().center();
        screenCentre = box->screen()->availableGeometry().center();
        qobject_cast<QDialog*>(box)->accept();
    });
    MsgBox::Show(QStringLiteral("Unable to open project file. Would you like to create a new project?"),
                 MsgBox::vbYesNo);
    TestDialogs::InstallUnscriptedHandlers();
    expectNear(centre, screenCentre);
}

namespace {

// A dialog with a button among its controls and a row of buttons along its bottom.
struct ButtonedDialog {
    QDialog dialog;
    QPushButton* custom = new QPushButton(QStringLiteral("Custom..."), &dialog);
    std::vector<QPushButton*> row;

    explicit ButtonedDialog(const QRect& frame)
    {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(custom);
        layout->addStretch(1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        for (const char* text : {"&Back", "&Next", "&Cancel"}) {
            row.push_back(new QPushButton(QLatin1String(text), &dialog));
            buttons->addWidget(row.back());
        }
        layout->addLayout(buttons);
        dialog.setGeometry(frame);
        dialog.show();
    }
    QRect Global(const QWidget* w) const { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }
};

} // namespace

// A help window goes beside a dialog, on the side with room; where no side
// has room it may cover the dialog, but not the buttons along its bottom.
TEST(PlacementBesideADialog, BesideWhereThereIsRoomAndNeverOverTheButtonRow)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int narrowest = 300;
    ASSERT_GE(area.width(), 2 * narrowest + 100) << "a screen too small to try";
    enum class Where { Right, Left, AboveButtons, BelowButtons };
    struct Case {
        const char* name;
        QRect dialog;
        Where where;
    };
    const int wide = area.width() - narrowest;
    const Case cases[] = {
        {"room on the right", {area.left() + 20, area.top() + 40, 200, 240}, Where::Right},
        {"room on the left", {area.right() - 220, area.top() + 40, 200, 240}, Where::Left},
        {"no room, buttons low", {area.left() + narrowest / 2, area.bottom() - 300, wide, 280}, Where::AboveButtons},
        {"no room, buttons high", {area.left() + narrowest / 2, area.top() + 10, wide, 150}, Where::BelowButtons},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonedDialog d(c.dialog);
        QWidget help;
        help.resize(area.width(), 640); // wider than any room beside the dialog
        help.show();
        WindowPlacement::BesideDialog(help, d.dialog, narrowest);
        const QRect frame = help.frameGeometry();
        const QRect dialog = d.dialog.frameGeometry();
        EXPECT_TRUE(area.contains(frame));
        EXPECT_GE(help.width(), narrowest);
        for (const QPushButton* b : d.row) EXPECT_FALSE(frame.intersects(d.Global(b)));
        switch (c.where) {
        case Where::Right:
            EXPECT_GT(frame.left(), dialog.right());
            EXPECT_EQ(frame.right(), area.right()) << "as wide as the room";
            break;
        case Where::Left:
            EXPECT_LT(frame.right(), dialog.left());
            EXPECT_EQ(frame.left(), area.left());
            break;
        case Where::AboveButtons:
            EXPECT_TRUE(frame.intersects(dialog));
            EXPECT_LT(frame.bottom(), d.Global(d.row.front()).top());
            EXPECT_TRUE(frame.intersects(d.Global(d.custom))) << "only the bottom row is kept clear";
            break;
        case Where::BelowButtons: EXPECT_GT(frame.top(), d.Global(d.row.front()).bottom()); break;
        }
    }
}

// A window larger than the screen's free room, or standing partly off it,
// is brought onto it whole, frame and all; one that fits stays as it is.
TEST(PlacementOnTheScreen, AWindowIsShrunkAndMovedOntoTheScreen)
{
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        QSize size;
        QPoint at;
        bool changes;
    } cases[] = {
        {{3000, 2500}, {0, 0}, true}, // larger than the screen
        {{300, 200}, free.bottomRight() - QPoint(100, 50), true}, // off the bottom right
        {{300, 200}, {-100, -50}, true}, // off the top left
        {{300, 200}, {100, 80}, false},
    };
    for (const auto& c : cases) {
        QWidget window;
        window.resize(c.size);
        window.move(c.at);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QRect before = window.frameGeometry();
        WindowPlacement::KeepOnScreen(window);
        const QRect area = window.screen()->availableGeometry();
        EXPECT_TRUE(area.contains(window.frameGeometry())) << c.size.width() << " at " << c.at.x();
        EXPECT_EQ(window.frameGeometry() != before, c.changes) << c.size.width() << " at " << c.at.x();
        EXPECT_LE(window.width(), WindowPlacement::RoomOnScreen(window).width());
    }
}
