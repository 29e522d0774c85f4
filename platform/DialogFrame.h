#pragma once

#include <functional>

class QDialog;
class QDialogButtonBox;
class QPushButton;
class QWidget;

namespace DialogFrame {

// A dialog's title bar carries a close button only: window managers would
// otherwise add minimise and maximise buttons a dialog has no use for.
void CloseButtonOnly(QWidget& dialog);

struct OkCancel {
    QDialogButtonBox* box;
    QPushButton* ok; // the default button, "cmdOk"
    QPushButton* cancel; // rejects the dialog, "cmdCancel"
};

// The OK and Cancel row of a dialog whose OK decides for itself whether it closes.
OkCancel AddOkCancel(QDialog& dialog, std::function<void()> onOk);

} // namespace DialogFrame
