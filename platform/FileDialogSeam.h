#pragma once

#include <QString>

#include <functional>

class QWidget;

// The one road to the open and save dialogs, so that tests can choose files
// in a script.
namespace FileDialogSeam {

struct Request {
    bool save = false;
    QString title;
    QString folder; // where the dialog starts
    QString fileName; // the name it proposes
    QString filter; // Qt form: "Projects (*.prdx *.PRDX);;All (*)"
    int filterIndex = 0; // 0-based index of the filter shown first
    QString defaultSuffix; // added to a saved name without one
    int position = 0; // save dialog: 1..9 on a 3 x 3 grid of the screen; 0 centred on its owner
    QWidget* owner = nullptr; // none: the asking dialog, else the main window (WindowPlacement::DialogOwner)
    bool fileMustExist = true; // open dialog: only existing files
    bool overwritePrompt = true; // save dialog: ask before choosing an existing file
};

struct Answer {
    bool chosen = false;
    QString path;
    int filterIndex = 0;
};

Answer Run(const Request& request);

// Tests: answers every dialog instead of showing it; empty restores the real ones.
using Handler = std::function<Answer(const Request&)>;
void SetHandler(Handler handler);

} // namespace FileDialogSeam
