#pragma once

#include "resources/EntityDialog.h"

#include <vector>

class QListWidget;

// Adds or edits a tutor with his display name and the subjects he teaches;
// the edit parameter is ModMain::giTutorEditID. An empty display name takes
// the tutor's name when saved.
class frmTutor : public EntityDialog {
    Q_OBJECT
public:
    explicit frmTutor(QWidget* parent = nullptr);

    NameEdit* txtDisplayName = nullptr;
    QListWidget* lstSubjects = nullptr; // one check box per subject, its id as item data

protected:
    void Form_Load() override;
    void save() override;

private:
    void fillSubjects();
    void tickSubjectsTaught();
    std::vector<int32_t> tickedSubjects() const;
};
