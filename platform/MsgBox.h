#pragma once

#include <QString>

#include <functional>

// Message boxes with the run time's button and icon codes. Every box of the
// program goes through Show, so that tests can answer them in a script.
namespace MsgBox {

// Buttons.
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
// Icons.
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
// Answers.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

// The application's title, on every box that names none of its own.
QString AppTitle();

// Shows `prompt` as plain text and returns the answer.
int Show(const QString& prompt, int buttons = vbOKOnly, const QString& title = QString());

// Tests: answers every box instead of showing it. The handler gets the
// prompt, the buttons-and-icon code and the title. An empty handler
// restores the real boxes.
using Handler = std::function<int(const QString& prompt, int buttons, const QString& title)>;
void SetHandler(Handler handler);

} // namespace MsgBox
