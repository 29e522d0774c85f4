#pragma once

#include "resources/PrintDocument.h"
#include "store/PrintData.h"

#include <QDialog>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>

class PrintPageView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QToolButton;

// "Print Preview": previews the shown timetable or every timetable of the
// project, one to four columns per page, portrait or landscape, with the
// grid's column width and row height in twips, and prints them. Every change
// of a setting rebuilds the document (a typed width or height only inside
// its range, once typing in its box pauses; a layout or orientation with the
// width fitted to it, whatever that width); the paper guides only change the
// display.
class frmPrintPreview : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintPreview(QWidget* parent = nullptr);

    // Rebuilds the document from the settings; nothing while a list has no entry chosen.
    void DoPrintPreview();
    // Appends one timetable: its title line and its grid.
    void PrintTimetable(int32_t TimetableID);

    // Handlers, run by the controls and by tests.
    void cboLayout_Click();
    void cboOrientation_Click();
    void cboToPrint_Click();
    void chkShowGuides_Click();
    void txtColumnWidth_Change();
    void txtRowHeight_Change();
    void updownColumnWidth_UpClick();
    void updownColumnWidth_DownClick();
    void updownRowHeight_UpClick();
    void updownRowHeight_DownClick();
    void cmdPrint_Click();
    void cmdCancel_Click();

    const PrintDocument& Document() const { return document; }
    int Builds() const { return builds; } // documents built since the window opened
    bool RebuildPending() const { return rebuildTimer.isActive(); } // a size box changed, the rebuild waits

    // The orientation of the timetable laid out last (periods across the
    // top); kept from one opening of the window to the next.
    static inline bool TimeOnTop = false;

    // Asks where and how to print; the system print dialog unless a test
    // answers instead. False when the user cancels.
    using PrintDialog = std::function<bool(QPrinter& printer, QWidget* parent)>;
    static void SetPrintDialog(PrintDialog dialog);

    QComboBox* cboLayout = nullptr;
    QComboBox* cboToPrint = nullptr;
    QLineEdit* txtColumnWidth = nullptr;
    QWidget* updownColumnWidth = nullptr;
    QLineEdit* txtRowHeight = nullptr;
    QWidget* updownRowHeight = nullptr;
    QComboBox* cboOrientation = nullptr;
    QCheckBox* chkShowGuides = nullptr;
    QLabel* lblPrintTo = nullptr;
    QComboBox* cboPrintTo = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdCancel = nullptr;
    PrintPageView* vp = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildSettings();
    QWidget* buildButtonBar();
    QWidget* numberBox(QLineEdit*& box, QWidget*& updown, const QString& name);
    void connectHandlers();
    void Form_Load();
    void Form_Resize();
    void fitWidth();
    void printAllTimetables();
    void appendTimetable(PrintData::Sheet&& sheet);
    void sizeBoxChanged(QLineEdit* box, double upperBound);
    static void Step(QLineEdit* box, double by);

    PrintDocument document;
    QWidget* buttonBar = nullptr;
    QTimer rebuildTimer;
    bool fitting = false; // the layout sets the width box and builds itself
    int builds = 0;
};
