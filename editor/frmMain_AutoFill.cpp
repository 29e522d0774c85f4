// The Auto Fill commands.
#include "autofill/frmDefineFillMethods.h"
#include "editor/frmMain.h"

void frmMain::mnuToolsAutoFill_Click() {}

void frmMain::mnuToolsDefineFillMethods_Click()
{
    frmDefineFillMethods dialog(this);
    dialog.exec();
}
