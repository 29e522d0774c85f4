#pragma once

#include <QTimer>
#include <QWidget>

// The small picture that plays while a fill runs: subjects drop one by one
// into the cells of a timetable grid, over and over. Drawn in code; it moves
// whenever the event loop gets its turn.
class FillAnimation : public QWidget {
    Q_OBJECT
public:
    explicit FillAnimation(QWidget* parent = nullptr);

    void Play();
    void Stop();
    bool Playing() const { return timer_.isActive(); }

    QSize sizeHint() const override { return {220, 72}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawGrid(QPainter& p, const QRectF& grid) const;
    void drawFilledCells(QPainter& p, const QRectF& grid) const;
    void drawFallingCell(QPainter& p, const QRectF& grid) const;
    QRectF cellRect(const QRectF& grid, int index) const;

    QTimer timer_;
    int frame_ = 0;
};
