#pragma once

#include "platform/NameEdit.h"
#include "store/EntityKind.h"

#include <QObject>
#include <QString>

#include <cstdint>

class FlexGrid;
class QRect;
class QWidget;

// One of the four list panels beside the timetable grid (tutors, subjects,
// rooms, classes): a framed panel with the kind's caption, its name box and
// its list grid. It fills the list from the project and ticks and marks it
// for a cell; what a press on the list does is left to whoever listens to
// its signals.
class ResourcePanel : public QObject {
    Q_OBJECT
public:
    // Builds the panel in the list area at its designed place (twips). The
    // panel object is owned by its frame, which the list area owns.
    ResourcePanel(ModMain::EntityKind kind, const QString& plural, const QString& nameLabelName,
                  const QString& nameLabelText, const QRect& placeTwips, QWidget* listArea);

    ModMain::EntityKind Kind() const { return kind_; }
    QWidget* Panel() const { return panel_; }
    FlexGrid* List() const { return list_; }
    NameEdit* NameBox() const { return nameBox_; }
    // The panel's right edge as designed, in pixels of the list area.
    int DesignRight() const { return designRight_; }

    // Every entity of the kind, unticked and "Avail".
    void Refill();
    // Ticks and marks for a cell: its slot (0: none) at a project period and day.
    void RefreshSelection(int32_t slotID, int32_t projectPeriodID, int32_t projectDayID);
    // Scrolls the first ticked row into view; the view stays where it is when none is ticked.
    void ShowTicked();
    // Pixels the name column lacks to show every name whole; below 0 when it has room to spare.
    int NameColumnShortfall() const;
    // The entity a list row stands for.
    int32_t EntityAt(int row) const;

signals:
    // Every press of a mouse button on a body cell of the list, as the grid
    // reports it: the list's current cell is already the pressed one.
    void Pressed(int button, int shift, double x, double y);
    // A left press on the tick box of a row: the user asks to tick it when it
    // is unticked, to untick it when it is ticked. The box itself is unchanged.
    void TickPressed(int row);
    // A right press on a row.
    void RightPressed(int row);

private:
    void buildPanel(const QString& plural, const QString& nameLabelName, const QString& nameLabelText,
                    const QRect& placeTwips, QWidget* listArea);
    QWidget* buildTitle(const QString& plural, const QString& nameLabelName, const QString& nameLabelText);
    void forwardPresses();
    void makePressedCellCurrent(double xTwips, double yTwips);

    ModMain::EntityKind kind_;
    QWidget* panel_ = nullptr;
    FlexGrid* list_ = nullptr;
    NameEdit* nameBox_ = nullptr;
    int designRight_ = 0;
};
