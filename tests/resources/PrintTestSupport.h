#pragma once
// Helpers shared by the print tests: the pages of a PDF file, the ink of a
// drawing, and a school to lay out.

#include "fixture/School.h"
#include "store/ModMain.h"
#include "support/HostileNames.h"

#include <QFile>
#include <QImage>
#include <QRect>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QTime>

#include <cstdint>
#include <utility>
#include <vector>

// Pages of a PDF file as its page objects count them ("/Type /Page", not "/Pages").
inline int PdfPageCount(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(f.readAll()).count(page));
}

// The paper of each page of a PDF file, in points, as its media boxes give it.
inline std::vector<QSizeF> PdfPageSizes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
    std::vector<QSizeF> sizes;
    for (auto m = box.globalMatch(QString::fromLatin1(f.readAll())); m.hasNext();) {
        const auto found = m.next();
        sizes.emplace_back(found.captured(1).toDouble(), found.captured(2).toDouble());
    }
    return sizes;
}

// Ink of a drawing on white: pixels inside `area` darker than `insideBelow`
// (grey level), and pixels outside it with any ink at all. Rows are read as
// scan lines: a page is a million pixels, and pixel() costs a call each.
struct Ink {
    int inside = 0;
    int outside = 0;
};

inline Ink CountInk(const QImage& drawn, const QRect& area, int insideBelow)
{
    const QImage image = drawn.convertToFormat(QImage::Format_RGB32);
    const QRect inside = area.intersected(image.rect());
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const bool across = y >= inside.top() && y <= inside.bottom();
        const int from = across ? inside.left() : image.width();
        const int to = across ? inside.right() + 1 : image.width();
        for (int x = 0; x < from; ++x) ink.outside += qGray(row[x]) < 255;
        for (int x = from; x < to; ++x) ink.inside += qGray(row[x]) < insideBelow;
        for (int x = to; x < image.width(); ++x) ink.outside += qGray(row[x]) < 255;
    }
    return ink;
}

// A school that tries the print layout: a week of 5 days by 8 periods and
// five timetables, some with periods across the top and some down the side,
// owners with long names and every cell three lines of long names. The
// first timetable, a class's with the days across the top, is the shown one.
inline std::vector<int32_t> BuildPrintedSchool(SchoolBuilder& school)
{
    school.AddWeek(5, 8);
    const int32_t chandrasekhar = school.AddTutor(QStringLiteral("Dr Venkataraman Chandrasekhar"));
    const int32_t brown = school.AddTutor(QStringLiteral("Ms Brown-Whitfield"));
    const int32_t pe = school.AddSubject(QStringLiteral("Physical Education"));
    const int32_t maths = school.AddSubject(QStringLiteral("Mathematics"));
    const int32_t gym = school.AddRoom(QStringLiteral("Gymnasium North"));
    const int32_t r101 = school.AddRoom(QStringLiteral("Room 101"));
    const int32_t c7b = school.AddClass(QStringLiteral("7B"));
    const int32_t art = school.AddClass(QStringLiteral("Art & Design Technology Extended"));
    struct Printed {
        int32_t id;
        bool timeOnTop;
    };
    const Printed printed[] = {
        {school.AddClassTimetable(c7b), false},          {school.AddClassTimetable(art), true},
        {school.AddTutorTimetable(chandrasekhar), true}, {school.AddRoomTimetable(gym), false},
        {school.AddTutorTimetable(brown), false},
    };
    std::vector<int32_t> ids;
    for (const Printed& p : printed) {
        ModMain::SQLite().Execute(QStringLiteral("UPDATE Timetable SET TimeOnTop = ? WHERE ID = ?"),
                                  {p.timeOnTop ? QStringLiteral("True") : QStringLiteral("False"), p.id});
        for (int day = 1; day <= 5; ++day)
            for (int period = 1; period <= 8; ++period) {
                const bool odd = (day + period) % 2;
                school.Assign(p.id, day, period,
                              {.tutors = {odd ? chandrasekhar : brown},
                               .subjects = {odd ? pe : maths},
                               .rooms = {odd ? gym : r101},
                               .classes = {odd ? art : c7b}});
            }
        ids.push_back(p.id);
    }
    return ids;
}

// A school of hostile names: a week of 5 days by 14 periods from 7:30, so
// that three or four page columns make cells narrower than "…"; a class's
// timetable with the periods down the side (the shown one), a tutor's with
// them across the top, and a class named by the 1 MB word. Cells hold a
// tutor, a subject, a room and a class, the names taken in turn; the 1 MB
// word is in one cell only, so checking every cell stays quick. Names of
// more than 10,000 letters (a megabyte of words, long runs of joined emoji,
// Chinese or marked letters) are tried in a box of each size by PrintText's
// own test: here the 10,000 letters stand for them.
inline std::vector<int32_t> BuildHostileSchool(SchoolBuilder& school)
{
    school.AddWeek(5, 14, QTime(7, 30), 40);
    std::vector<QString> names;
    QString huge;
    for (const auto& [what, name] : HostileNames()) {
        if (name.size() > 100000 && huge.isEmpty()) huge = name; // the 1 MB word
        if (name.size() <= 10000) names.push_back(name);
    }
    std::vector<int32_t> tutors, subjects, rooms, classes;
    for (const QString& name : names) {
        tutors.push_back(school.AddTutor(name));
        subjects.push_back(school.AddSubject(name));
        rooms.push_back(school.AddRoom(name));
        classes.push_back(school.AddClass(name));
    }
    const int32_t hugeClass = school.AddClass(huge);
    const int32_t hugeTutor = school.AddTutor(huge);
    const std::vector<std::pair<int32_t, bool>> timetables = {
        {school.AddClassTimetable(classes.front()), false},
        {school.AddTutorTimetable(tutors[1]), true},
        {school.AddClassTimetable(hugeClass), true},
    };
    std::vector<int32_t> ids;
    const size_t n = names.size();
    for (const auto& [id, onTop] : timetables) {
        ModMain::SQLite().Execute(QStringLiteral("UPDATE Timetable SET TimeOnTop = ? WHERE ID = ?"),
                                  {onTop ? QStringLiteral("True") : QStringLiteral("False"), id});
        for (int day = 1; day <= 5; ++day)
            for (int period = 1; period <= 14; period += 2) {
                const size_t k = size_t(day * 3 + period);
                school.Assign(id, day, period,
                              {.tutors = {tutors[k % n]},
                               .subjects = {subjects[(k + 1) % n]},
                               .rooms = {rooms[(k + 2) % n]},
                               .classes = {classes[(k + 3) % n]}});
            }
        ids.push_back(id);
    }
    school.Assign(ids.front(), 2, 2, {.tutors = {hugeTutor}, .subjects = {subjects[0]}, .rooms = {rooms[0]}});
    return ids;
}
