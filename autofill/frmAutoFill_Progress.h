#pragma once

#include "autofill/AutoFillEngine.h"

#include <QDialog>
#include <QElapsedTimer>

class FillAnimation;
class MainWindow;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The modal window that runs one Auto Fill. Half a second after it opens it
// fills the timetable the AutoFill_ globals describe, moving its progress
// bar, has the main window show the filled timetable, and then says it has
// finished, with the count of lessons left without a tutor or a room when
// there are any. Closing it before then cancels nothing already under way: the
// fill runs to its end unseen and the timetable is shown all the same.
class frmAutoFill_Progress : public QDialog {
    Q_OBJECT
public:
    explicit frmAutoFill_Progress(MainWindow& main, QWidget* parent = nullptr);

    // How long the fill may run before it lets the window handle its events
    // (tests set 0 to have every chance taken).
    static void SetYieldInterval(int milliseconds);

    QTimer* tmrStart = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    FillAnimation* Animation1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* Picture1 = nullptr;
    // Under "Finished.": what the fill could not give, shown only then.
    QLabel* shortfallLabel = nullptr;

    void done(int result) override;

private:
    QWidget* buildStatusPanel();
    QWidget* buildButtonRow();
    void PlayAnimation();
    void tmrStart_Timer();
    void cmdCancel_Click();
    AutoFill::Shortfall DoAutoFill();
    void breathe();
    void showProgress(int value, int maximum);
    void showFinished(const AutoFill::Shortfall& shortfall);
    void showShortfall(const AutoFill::Shortfall& shortfall);

    MainWindow& main_;
    QElapsedTimer sinceYield_;
    bool unloaded_ = false;
};
