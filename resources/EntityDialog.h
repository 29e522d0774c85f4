#pragma once

#include "platform/NameEdit.h"
#include "store/EntityKind.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class QFormLayout;
class QPushButton;

// The family of the tutor, subject, room and class edit dialogs. The caller
// sets the kind's edit parameter (-1 for a new entity, else its id), runs
// the dialog and reads the parameter back: after OK on a new entity it holds
// the new id. Only an empty name is refused; names are kept as typed, and
// a name OK leaves unchanged is written back as stored, whatever its length.
class EntityDialog : public QDialog {
    Q_OBJECT
public:
    NameEdit* txtName = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    struct Texts {
        QString objectName;
        QString caption;
        QString emptyNameMessage;
    };
    EntityDialog(QWidget* parent, ModMain::EntityKind kind, int32_t& editID, const Texts& texts);

    // Shows the entity's name, or nothing when it is new or gone, then
    // selects it for overtyping. Subclasses run their own load instead.
    virtual void Form_Load();
    // Writes the entity; a new one's id goes into the edit parameter.
    virtual void save();

    bool isNew() const { return editID_ == -1; }
    void selectWholeName();

    QFormLayout* fields = nullptr; // the name and whatever a subclass adds below it
    ModMain::EntityKind kind_;
    int32_t& editID_;

private:
    void cmdOk_Click();

    QString emptyNameMessage_;
};
