#pragma once

#include <QDialog>

#include <cstdint>
#include <vector>

class FlexGrid;
class MainWindow;
class QBoxLayout;
class QLabel;
class QPushButton;

namespace ModMain {
struct CatalogEntry;
} // namespace ModMain

// Open Timetable: every timetable of the project ("Created") and every
// class, tutor and room without one ("Not Created"). Open shows a created
// timetable in the main window, or offers to create one for the owner
// through the Create Timetable wizard. The shown timetable's row is current
// when the dialog opens.
class frmTableOpen : public QDialog {
    Q_OBJECT
public:
    explicit frmTableOpen(MainWindow& main);

    void RefreshList();
    void cmdOk_Click();

    QLabel* lblSelect = nullptr;
    FlexGrid* g = nullptr;
    QPushButton* Command1 = nullptr; // refills the list
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void buildGrid();
    void buildButtonRow(QBoxLayout& into);
    void fillRows(const std::vector<ModMain::CatalogEntry>& entries);
    // The grid row of the timetable the main window shows, or -1.
    static int shownRow(const std::vector<ModMain::CatalogEntry>& entries);
    void fillRow(int r, const QString& name, const QString& type, const QString& status, int32_t id);
    void selectStartRow(int selectRow);
    // Offers to create a timetable for the owner of row r; the wizard runs on Yes.
    void offerToCreate(int r);

    MainWindow& main;
};
