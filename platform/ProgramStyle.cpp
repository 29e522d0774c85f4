#include "platform/ProgramStyle.h"

#include <QApplication>
#include <QProxyStyle>

namespace ProgramStyle {
namespace {

// Every drop-down opens one way: as a list under its field, rows as high
// as a list's. Qt 6.4's Fusion (the style on Linux without a desktop theme)
// answers SH_ComboBox_Popup with true, which opens a drop-down that cannot
// be typed in as a menu over its field, with taller rows, and measures
// every entry's whole text as it opens: a megabyte name as well.
class ListDropDowns : public QProxyStyle {
public:
    // The style the platform chose (or -style named) in all else.
    ListDropDowns() : QProxyStyle(QApplication::style()->name()) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

void Apply()
{
    QApplication::setStyle(new ListDropDowns); // the application owns it
}

} // namespace ProgramStyle
