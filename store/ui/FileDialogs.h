#pragma once

#include <QString>

#include <cstdint>

class QWidget;

// The open and save dialogs, taking plain texts and flags and handing back
// the chosen file through the callers' variables.
namespace Common {

// Dialog flags, as the callers pass them in and read them back.
constexpr int32_t OFN_READONLY = 1;
constexpr int32_t OFN_OVERWRITEPROMPT = 2;
constexpr int32_t OFN_HIDEREADONLY = 4;
constexpr int32_t OFN_ENABLEHOOK = 32;
constexpr int32_t OFN_ENABLETEMPLATE = 64;
constexpr int32_t OFN_ALLOWMULTISELECT = 512;
constexpr int32_t OFN_FILEMUSTEXIST = 4096;
constexpr int32_t OFN_EXPLORER = 524288;

// `s` up to, not including, its first NUL character.
QString StrZToStr(const QString& s);

// The iCur-th pair (from 1) of a NUL-separated filter text: description,
// NUL, pattern; "" when there is no such pair.
QString FilterLookup(const QString& sFilters, int32_t iCur);

// Filters are written "description|pattern|description|pattern"; a ":" also
// separates. Patterns match either case ("*.PRDX" finds "x.prdx") and "*.*"
// matches every file. FilterIndex counts from 1. Owner nullptr: the active
// window. Only one file is ever chosen, whatever MultiSelect says.
// After a choice: true, FileName = the path, FileTitle = its name without
// the folder, filter = the chosen pair (FilterLookup), FilterIndex = the
// filter last selected, Flags = the dialog's flags, and ReadOnly true when
// they hold OFN_READONLY. On cancel: false, FileName, FileTitle and filter
// empty, Flags 0.
bool DlgGetOpenFileName(QString& FileName, QString& FileTitle, bool FileMustExist, bool MultiSelect, bool& ReadOnly,
                        bool HideReadOnly, QString& filter, int32_t& FilterIndex, const QString& InitDir,
                        const QString& DlgTitle, const QString& DefaultExt, QWidget* Owner, int32_t& Flags);

// As the open dialog; `Flags` is only written. DlgPos places the dialog on a
// 3 x 3 grid of the screen (1 top left .. 9 bottom right; any other code top
// left); by default centred at the top.
bool DlgGetSaveFileName(QString& FileName, QString& FileTitle, bool OverWritePrompt, QString& filter,
                        int32_t& FilterIndex, const QString& InitDir, const QString& DlgTitle,
                        const QString& DefaultExt, QWidget* Owner, int32_t& Flags, int32_t DlgPos = 2);

} // namespace Common
