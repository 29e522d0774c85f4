// Dialogs, questions and help open centred on the main window.
#include "platform/WindowPlacement.h"
#include "platform/MsgBox.h"
#include "support/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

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
