/*
 * Checks two dialog helpers: one trims the title bar to a close button alone while the dialog
 * keeps its type and owner, and the other adds named OK and Cancel buttons where OK only runs the
 * caller's handler and Cancel rejects.
 */
#include "platform/DialogFrame.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(DialogFrame, TitleBarOffersOnlyClose)
{
    QWidget owner;
    // Given an owner so the test can show that rewriting the window flags does not detach the
    // dialog from it.
    QDialog dialog(&owner);
    DialogFrame::CloseButtonOnly(dialog);
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_EQ(dialog.windowType(), Qt::Dialog);
    EXPECT_EQ(dialog.parentWidget(), &owner) << "the dialog still belongs to its owner";
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
}

TEST(DialogFrame, OkRunsItsHandlerWithoutClosingAndCancelRejects)
{
    QDialog dialog;
    int oks = 0;
    const auto buttons = DialogFrame::AddOkCancel(dialog, [&] { ++oks; });
    ASSERT_EQ(buttons.ok->parentWidget(), buttons.box);
    EXPECT_EQ(buttons.ok->objectName(), QStringLiteral("cmdOk"));
    EXPECT_EQ(buttons.cancel->objectName(), QStringLiteral("cmdCancel"));
    EXPECT_TRUE(buttons.ok->isDefault());
    EXPECT_EQ(buttons.ok->text(), QStringLiteral("OK"));
    EXPECT_EQ(buttons.cancel->text(), QStringLiteral("Cancel"));

    // open() shows the dialog without a blocking event loop, so the clicks below run straight on.
    dialog.open();
    buttons.ok->click();
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(dialog.isVisible()) << "OK decides for itself whether the dialog closes";
    buttons.cancel->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(oks, 1);
}
