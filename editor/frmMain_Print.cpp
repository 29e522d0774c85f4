// File, Print Preview.
#include "editor/frmMain.h"

#include "platform/MsgBox.h"
#include "platform/Shell.h"
#include "resources/frmPrintPreview.h"
#include "store/ModMain.h"

void frmMain::mnuFilePrintPreview_Click()
{
    if (ModMain::TimetableID == 0) {
        MsgBox::Show(QStringLiteral("No timetable selected to print. Please select a timetable to continue "
                                    "(press the View Table button on the toolbar)."),
                     MsgBox::vbCritical | MsgBox::vbOKOnly);
        return;
    }
    // Busy while the preview builds its pages; it clears the pointer itself once they are shown.
    const Shell::HourglassGuard busy;
    frmPrintPreview preview(this);
    preview.exec();
}
