/*
 * Shows the tips file in the program's folder one line at a time. The constructor builds the panel
 * and the button row, then Form_Load ticks the start-up box, reads the stored tip number and loads
 * the file. LoadTips calls DoNextTip, which advances, saves the number and has DisplayCurrentTip
 * show it. Without a readable file the label shows a message and no number is stored.
 */
#include "resources/frmTip.h"

#include "platform/DialogFrame.h"
#include "platform/WindowPlacement.h"
#include "platform/core/AppPath.h"
#include "platform/core/Settings.h"

#include <QCheckBox>
#include <QFile>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

const QString kTipsFile = QStringLiteral("TipOfTheDay.txt");

// A stored tip number that is not a whole number, or below 1, starts over.
int32_t StoredTip()
{
    bool ok = false;
    // Trimmed first, so surrounding spaces still read as a number; a failed parse or a value below
    // 1 gives 0, which DoNextTip turns into tip 1.
    const int value = Settings::Get(Settings::Setting::CurrentTip).trimmed().toInt(&ok);
    return ok && value >= 1 ? value : 0;
}

// The small light bulb beside the heading.
QPixmap Bulb()
{
    // Drawn at run time on a transparent 32 by 40 pixmap: a round bulb with a small rounded base
    // below it.
    QPixmap pixmap(32, 40);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 120, 0), 1.5));
    p.setBrush(QColor(255, 225, 70));
    p.drawEllipse(QRectF(3, 2, 26, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(130, 130, 130));
    p.drawRoundedRect(QRectF(10, 27, 12, 10), 2, 2);
    return pixmap;
}

QString NotFoundText()
{
    // Shown in place of a tip; the two CR LF pairs leave a blank line after the question in the
    // word-wrapped label.
    return QStringLiteral("That the ") + kTipsFile + QStringLiteral(" file was not found? ") + QStringLiteral("\r\n")
        + QStringLiteral("\r\n") + QStringLiteral("Create a text file named ") + kTipsFile
        + QStringLiteral(" using NotePad with 1 tip per line. ")
        + QStringLiteral("Then place it in the same directory as the application. ");
}

} // namespace

frmTip::frmTip(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(QStringLiteral("Tip of the Day"));
    DialogFrame::CloseButtonOnly(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildTipPanel(), 1);
    layout->addWidget(buildButtonRow());
    // Sized before it is placed, so the centring works from the final size.
    setFixedSize(480, 270);
    WindowPlacement::CentreOnMainWindow(*this);
    Form_Load();
}

QWidget* frmTip::buildTipPanel()
{
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Base);

    Picture1 = new QLabel(panel);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(Bulb());
    Label1 = new QLabel(QStringLiteral("Did you know..."), panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont heading(QStringLiteral("Times New Roman"), 16);
    heading.setBold(true);
    Label1->setFont(heading);
    Line1 = new QFrame(panel);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    lblTipText = new QLabel(panel);
    lblTipText->setObjectName(QStringLiteral("lblTipText"));
    // Plain text, so a tip line is shown as written and never read as markup.
    lblTipText->setTextFormat(Qt::PlainText);
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* head = new QHBoxLayout;
    head->addWidget(Picture1);
    head->addWidget(Label1, 1);
    auto* layout = new QVBoxLayout(panel);
    layout->addLayout(head);
    layout->addWidget(Line1);
    layout->addWidget(lblTipText, 1);
    return panel;
}

QWidget* frmTip::buildButtonRow()
{
    auto* row = new QWidget(this);
    chkLoadTipsAtStartup = new QCheckBox(QStringLiteral("&Show Tips at Startup"), row);
    chkLoadTipsAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    cmdNextTip = new QPushButton(QStringLiteral("&Next Tip"), row);
    cmdNextTip->setObjectName(QStringLiteral("cmdNextTip"));
    cmdOK = new QPushButton(QStringLiteral("OK"), row);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);

    // toggled fires on programmatic changes too, which Form_Load relies on to store the setting.
    connect(chkLoadTipsAtStartup, &QCheckBox::toggled, this, [this] { chkLoadTipsAtStartup_Click(); });
    connect(cmdNextTip, &QPushButton::clicked, this, [this] { DoNextTip(); });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chkLoadTipsAtStartup);
    layout->addStretch(1);
    layout->addWidget(cmdNextTip);
    layout->addWidget(cmdOK);
    return row;
}

void frmTip::Form_Load()
{
    // The box is clear as built, so ticking it stores "1": every opening
    // switches the start-up display on again.
    chkLoadTipsAtStartup->setChecked(true);
    // Read before loading, because LoadTips steps on from this number at once.
    CurrentTip = StoredTip();
    // An empty path or an unreadable file leaves the list empty and shows the not-found text
    // instead.
    if (!LoadTips(AppPath::File(kTipsFile))) lblTipText->setText(NotFoundText());
}

void frmTip::chkLoadTipsAtStartup_Click()
{
    Settings::Save(Settings::Setting::ShowTipsAtStartup,
                   chkLoadTipsAtStartup->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

bool frmTip::LoadTips(const QString& sFile)
{
    // Cleared first, so a failed load leaves no tips from before and DisplayCurrentTip shows
    // nothing.
    Tips.clear();
    if (sFile.isEmpty()) return false;
    QFile file(sFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    QTextStream in(&file);
    while (!in.atEnd()) Tips << in.readLine();
    file.close();
    DoNextTip();
    return true;
}

void frmTip::DoNextTip()
{
    // Compared before adding, so that no stored number can overflow.
    CurrentTip = CurrentTip < 0 || CurrentTip >= Tips.size() ? 1 : CurrentTip + 1;
    // Saved on every step, so the next opening continues from here whether or not OK is pressed.
    Settings::Save(Settings::Setting::CurrentTip, QString::number(CurrentTip));
    DisplayCurrentTip();
}

void frmTip::DisplayCurrentTip()
{
    // CurrentTip counts from 1 and DoNextTip keeps it within the list's size, hence the minus one;
    // nothing is shown when the list is empty.
    if (!Tips.isEmpty()) lblTipText->setText(Tips.at(CurrentTip - 1));
}
