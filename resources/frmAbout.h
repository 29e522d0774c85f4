#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// The program's name, maker, description and version, with the maker's web
// address ("Config", "MakerURL") that a click on it or on the logo opens.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // "v" with the major and minor number of a version such as "3.3.1".
    static QString VersionText(const QString& version);
    // The program's own version as the About box and the splash show it.
    static QString ProgramVersion();
    static QString MakerAddress();

    // There is no registry here to name a system information tool, so this
    // only says that it is unavailable.
    void StartSysInfo();

    QLabel* lblProductName = nullptr;
    QLabel* lblCompanyProduct = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Picture4 = nullptr;
    QLabel* Picture2 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildTexts();
    QWidget* buildButtons();
    QLabel* addLabel(const QString& name, const QString& text);
};
