#pragma once

#include "store/EntityKind.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <optional>

class QHBoxLayout;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;

// Lists, adds, renames and deletes the project's tutors, subjects, rooms and
// classes, one tab each. A new dialog is made for every opening; the
// launcher picks the tab with SelectTab before running it.
class frmManage : public QDialog {
    Q_OBJECT
public:
    // Tabs, in the order shown.
    static constexpr int TutorsTab = 0, SubjectsTab = 1, RoomsTab = 2, ClassesTab = 3;

    explicit frmManage(QWidget* parent = nullptr);

    void SelectTab(int Index);
    // Refills one tab's list and selects the entry whose id is ID, or the
    // first entry when none has it.
    void RefreshList(int tab, int32_t ID);

    void cmdAdd_Click(int tab);
    void cmdEdit_Click(int tab);
    void cmdDelete_Click(int tab);

    QTabWidget* tsMain = nullptr;
    // Per tab: its panel, its list, and its Add, Edit, Delete and Close buttons.
    std::array<QWidget*, 4> Frame1{};
    std::array<QListWidget*, 4> lists{};
    std::array<QPushButton*, 4> cmdAdd{};
    std::array<QPushButton*, 4> cmdEdit{};
    std::array<QPushButton*, 4> cmdDelete{};
    std::array<QPushButton*, 4> cmdCancel{};

private:
    QWidget* buildPanel(int tab);
    QHBoxLayout* buildButtons(int tab, QWidget* panel);
    void Form_Load();
    void tsMain_Click();
    // The selected entry's id, or none.
    std::optional<int32_t> selectedID(int tab) const;
    void runEditDialog(int tab);

    int mintCurFrame = 0;
};
