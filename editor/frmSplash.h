#pragma once

#include <QDialog>

class QLabel;
class QTimer;

// The splash window: shown modally at start-up; Timer2 loads the main window
// behind it, Timer1 or a key press closes it. A click does nothing.
class frmSplash : public QDialog {
    Q_OBJECT
public:
    frmSplash();

    // Shows the splash modally until a timer or a key closes it.
    int exec() override;

    QLabel* Label1 = nullptr; // the version
    QTimer* Timer1 = nullptr; // closes the splash
    QTimer* Timer2 = nullptr; // loads the main window

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Load();
    void Timer1_Timer();
    void Timer2_Timer();
    QLabel* addLabel(const QString& name, const QString& text, int pixelSize, bool bold);
};
