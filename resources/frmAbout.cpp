/*
 * Builds the About dialog: a painted timetable grid on the left; the product name, maker,
 * description and version in a column on the right; the maker's logo and web address below them;
 * and an OK and System Info button row. The constructor gets the text column from buildTexts and
 * the button row from buildButtons, and these fill the label and button members as they build. The
 * address label and the logo are watched by the dialog's own event filter, so a left click on
 * either opens the address text. That address is read from the settings and falls back to a
 * built-in default.
 */
#include "resources/frmAbout.h"

#include "platform/DialogFrame.h"
#include "platform/MsgBox.h"
#include "platform/Shell.h"
#include "platform/core/Settings.h"

#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVersionNumber>

namespace {

// The maker's mark: a rounded square with a K.
QPixmap Logo()
{
    QPixmap pixmap(64, 64);
    // The transparent fill lets the background show at the corners that the rounded square does
    // not cover.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 80, 150));
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    p.setPen(Qt::white);
    QFont font(QStringLiteral("Arial"), 28);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 0, 64, 64), Qt::AlignCenter, QStringLiteral("K"));
    return pixmap;
}

// The picture beside the texts: a small timetable grid.
QPixmap TimetablePicture()
{
    QPixmap pixmap(96, 72);
    // No fill is needed here because the gradient below paints the whole pixmap.
    QPainter p(&pixmap);
    QLinearGradient sky(0, 0, 0, 72);
    sky.setColorAt(0, QColor(224, 236, 250));
    sky.setColorAt(1, QColor(250, 244, 224));
    p.fillRect(pixmap.rect(), sky);
    p.setPen(QColor(90, 110, 140));
    // The lines fall at x = 8, 24, 40, 56, 72, 88, which makes five columns 16 pixels wide.
    for (int x = 8; x <= 88; x += 16) p.drawLine(x, 8, x, 64);
    // The lines fall at y = 8, 22, 36, 50, 64, which makes four rows 14 pixels high.
    for (int y = 8; y <= 64; y += 14) p.drawLine(8, y, 88, y);
    // Each block sits one pixel inside a cell. This one fills the cell from x 24 to 40 and y 22 to
    // 36, so the grid lines stay visible.
    p.fillRect(QRect(25, 23, 15, 13), QColor(120, 170, 220));
    p.fillRect(QRect(57, 37, 15, 13), QColor(230, 170, 90));
    return pixmap;
}

QFont BoldArial(int size)
{
    QFont font(QStringLiteral("Arial"), size);
    font.setBold(true);
    return font;
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    DialogFrame::CloseButtonOnly(*this);
    // The label has empty text, so it shows only the pixmap.
    Picture2 = addLabel(QStringLiteral("Picture2"), QString());
    Picture2->setPixmap(TimetablePicture());
    Picture2->setAlignment(Qt::AlignTop);
    auto* top = new QHBoxLayout;
    top->addWidget(Picture2);
    top->addWidget(buildTexts(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(buildButtons());
    // The dialog takes the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize); // a notice, not a window to work in
    // This must run after buildTexts, which creates lblDescription. The minimum width is the
    // description's one-line width, so word wrap never breaks it narrower.
    lblDescription->setMinimumWidth(lblDescription->fontMetrics().horizontalAdvance(lblDescription->text()));
}

QLabel* frmAbout::addLabel(const QString& name, const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(name);
    // Plain text keeps the address from the settings from being read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QWidget* frmAbout::buildTexts()
{
    auto* panel = new QWidget(this);
    lblProductName = addLabel(QStringLiteral("lblProductName"), QStringLiteral("Periodix"));
    lblProductName->setFont(BoldArial(18));
    lblCompanyProduct = addLabel(QStringLiteral("lblCompanyProduct"), QStringLiteral("Korvane"));
    lblCompanyProduct->setFont(BoldArial(11));
    lblDescription = addLabel(QStringLiteral("lblDescription"),
                              QStringLiteral("The timetable system for Schools and Colleges."));
    lblDescription->setWordWrap(true);
    Label1 = addLabel(QStringLiteral("Label1"), ProgramVersion());
    Label2 = addLabel(QStringLiteral("Label2"), MakerAddress());
    // The style only makes the label look like a link. Clicks are handled by eventFilter, not by
    // the label.
    Label2->setStyleSheet(QStringLiteral("color: #0645ad; text-decoration: underline;"));
    Picture4 = addLabel(QStringLiteral("Picture4"), QString());
    Picture4->setPixmap(Logo());
    for (QLabel* link : {Label2, Picture4}) {
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : {lblProductName, lblCompanyProduct, lblDescription, Label1}) layout->addWidget(w);
    // The stretch pushes the logo and address row to the bottom of the panel.
    layout->addStretch(1);
    auto* maker = new QHBoxLayout;
    maker->addWidget(Picture4);
    maker->addWidget(Label2, 1);
    layout->addLayout(maker);
    return panel;
}

QWidget* frmAbout::buildButtons()
{
    auto* row = new QWidget(this);
    cmdOK = new QPushButton(QStringLiteral("OK"), row);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), row);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // When System Info has focus, Enter still presses OK.
    cmdSysInfo->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(); });
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(cmdOK);
    layout->addWidget(cmdSysInfo);
    return row;
}

QString frmAbout::VersionText(const QString& version)
{
    const QVersionNumber number = QVersionNumber::fromString(version);
    // Segments missing from the version read as 0. For example, "3.3.1" gives "v3.3", "3" gives
    // "v3.0", and text with no leading number gives "v0.0".
    return QStringLiteral("v%1.%2").arg(number.majorVersion()).arg(number.minorVersion());
}

QString frmAbout::ProgramVersion()
{
    return VersionText(QStringLiteral(PERIODIX_VERSION));
}

// A site move needs no new program.
QString frmAbout::MakerAddress()
{
    // Reads Config/MakerURL and returns the default address when the setting is not there.
    return Settings::GetSetting(Settings::AppKey, QStringLiteral("Config"), QStringLiteral("MakerURL"),
                                QStringLiteral("https://www.korvane.com"));
}

void frmAbout::StartSysInfo()
{
    MsgBox::Show(QStringLiteral("System Information Is Unavailable At This Time"), MsgBox::vbOKOnly);
}

// Whether the browser opened the address is not looked at.
bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    const bool link = watched == Label2 || watched == Picture4;
    if (link && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The logo has no text of its own, so both the logo and the label open the label's text.
        Shell::OpenUrl(Label2->text());
        // Returning true consumes the release. Every other event goes to the base handling below.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
