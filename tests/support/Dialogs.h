#pragma once
// Scripted answers for message boxes and file dialogs in widget tests.

#include "platform/FileDialogSeam.h"
#include "platform/MsgBox.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <deque>

namespace TestDialogs {

// Any box or dialog a test did not script fails that test.
inline void InstallUnscriptedHandlers()
{
    MsgBox::SetHandler([](const QString& prompt, int, const QString&) {
        ADD_FAILURE() << "unscripted message box: " << prompt.toStdString();
        return MsgBox::vbCancel;
    });
    FileDialogSeam::SetHandler([](const FileDialogSeam::Request& r) {
        ADD_FAILURE() << "unscripted file dialog: " << r.title.toStdString();
        return FileDialogSeam::Answer{};
    });
}

// Answers message boxes in order and records what they said; restores the
// failing handler when it goes out of scope.
class ScriptedBoxes {
public:
    explicit ScriptedBoxes(std::deque<int> answers = {}) : answers_(std::move(answers))
    {
        MsgBox::SetHandler([this](const QString& prompt, int buttons, const QString& title) {
            prompts << prompt;
            codes.push_back(buttons);
            titles << title;
            if (answers_.empty()) {
                ADD_FAILURE() << "no scripted answer for: " << prompt.toStdString();
                return MsgBox::vbCancel;
            }
            const int a = answers_.front();
            answers_.pop_front();
            return a;
        });
    }
    ~ScriptedBoxes() { InstallUnscriptedHandlers(); }
    ScriptedBoxes(const ScriptedBoxes&) = delete;
    ScriptedBoxes& operator=(const ScriptedBoxes&) = delete;

    void Answer(int a) { answers_.push_back(a); }

    QStringList prompts;
    std::vector<int> codes;
    QStringList titles;

private:
    std::deque<int> answers_;
};

// Answers file dialogs in order with the given paths ("" = Cancel).
class ScriptedFiles {
public:
    explicit ScriptedFiles(QStringList paths) : paths_(std::move(paths))
    {
        FileDialogSeam::SetHandler([this](const FileDialogSeam::Request& r) {
            requests.push_back(r);
            FileDialogSeam::Answer a;
            if (paths_.isEmpty()) {
                ADD_FAILURE() << "no scripted file for: " << r.title.toStdString();
                return a;
            }
            a.path = paths_.takeFirst();
            a.chosen = !a.path.isEmpty();
            a.filterIndex = r.filterIndex;
            return a;
        });
    }
    ~ScriptedFiles() { InstallUnscriptedHandlers(); }
    ScriptedFiles(const ScriptedFiles&) = delete;
    ScriptedFiles& operator=(const ScriptedFiles&) = delete;

    std::vector<FileDialogSeam::Request> requests;

private:
    QStringList paths_;
};

} // namespace TestDialogs
