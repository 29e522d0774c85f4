#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>

class QListWidget;
class QPushButton;

// "Fill Methods": lists the fill methods by name and adds, edits and
// removes them; one method is edited in frmAutoFillMethod.
class frmDefineFillMethods : public QDialog {
    Q_OBJECT
public:
    explicit frmDefineFillMethods(QWidget* parent = nullptr);

    // Refills the list and selects the method SelectID (-1: none); when
    // nothing is selected then, the first entry is.
    void RefreshList(int32_t SelectID);

    QListWidget* lstItems = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    QWidget* buildButtons();
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdRemove_Click();
    // The selected method's id; after "No method has been selected..." none.
    std::optional<int32_t> selectedMethod();
    void runMethodDialog();
};
