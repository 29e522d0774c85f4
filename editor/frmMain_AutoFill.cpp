// The Auto Fill commands.
#include "autofill/AutoFillWizard.h"
#include "autofill/frmDefineFillMethods.h"
#include "editor/frmMain.h"

void frmMain::mnuToolsAutoFill_Click()
{
    AutoFillWizard::AutoFill(*this);
}

void frmMain::mnuToolsDefineFillMethods_Click()
{
    // This call is modal and returns only after the fill-methods dialog closes.
    frmDefineFillMethods dialog(this);
    dialog.exec();
}
