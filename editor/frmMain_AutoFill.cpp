// The Auto Fill commands.
#include "editor/frmMain.h"

void frmMain::mnuToolsAutoFill_Click() {}
void frmMain::mnuToolsDefineFillMethods_Click() {}
