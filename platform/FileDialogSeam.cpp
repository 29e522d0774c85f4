/*
 * Runs every open and save dialog through one function. When a test handler is set, it answers
 * instead. Otherwise a Qt file dialog is built from the Request, placed, and run modally, and its
 * result becomes an Answer with native separators and the chosen filter's index.
 */
#include "platform/FileDialogSeam.h"

#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QScreen>

namespace FileDialogSeam {
namespace {

Handler& handler()
{
    static Handler h;
    return h;
}

// Places the dialog on a 3 x 3 grid of its screen: 1 top left .. 9 bottom right.
void place(QFileDialog& dialog, int position)
{
    if (position < 1 || position > 9) return;
    const QScreen* screen = dialog.screen() ? dialog.screen() : QApplication::primaryScreen();
    if (!screen) return;
    // Sized first, so the placement uses the dialog's real size.
    dialog.adjustSize();
    const QRect area = screen->availableGeometry();
    const QSize size = dialog.size();
    const int col = (position - 1) % 3;
    const int row = (position - 1) / 3;
    // With the screen area at 0,0 sized 1920 x 1040 and a 600 x 400 dialog, position 6 gives col 2
    // and row 1: x = 2 * 1320 / 2 = 1320 (against the right edge) and y = 640 / 2 = 320 (centred).
    const int x = area.left() + col * (area.width() - size.width()) / 2;
    const int y = area.top() + row * (area.height() - size.height()) / 2;
    dialog.move(x, y);
}

} // namespace

Answer Run(const Request& request)
{
    if (handler()) return handler()(request);

    QWidget* const owner = request.owner ? request.owner : WindowPlacement::DialogOwner();
    QFileDialog dialog(owner, request.title, request.folder, request.filter);
    // Modal to the window it belongs to only: the help stays usable beside it.
    if (owner && owner->isVisible()) dialog.setWindowModality(Qt::WindowModal);
    // Qt's own dialog, so that it can be placed and behaves the same everywhere.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Only an open dialog can demand an existing file.
    const bool mustExist = !request.save && request.fileMustExist;
    dialog.setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (request.save && !request.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
    const QStringList filters = request.filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    if (request.filterIndex >= 0 && request.filterIndex < filters.size())
        dialog.selectNameFilter(filters[request.filterIndex]);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    place(dialog, request.position);

    Answer answer;
    // Cancel, or no file chosen, leaves chosen false and the path empty.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return answer;
    answer.chosen = true;
    answer.path = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    // The index is -1 when the chosen filter is not in the request's list.
    answer.filterIndex = int(filters.indexOf(dialog.selectedNameFilter()));
    return answer;
}

void SetHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace FileDialogSeam
