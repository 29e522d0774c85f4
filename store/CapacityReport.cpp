/*
 * Lists each tutor other than id 1 with its number of TutorSlot rows, for a load report.
 */
#include "store/CapacityReport.h"

#include "store/ModMain.h"

namespace ModMain {

std::vector<TutorLoad> TutorCapacity()
{
    // The LEFT JOIN keeps tutors without slots, counted 0; ordering by id after name fixes
    // same-named tutors' order.
    auto rs = SQLite().Execute(QStringLiteral("SELECT Tutor.name AS name, COUNT(TutorSlot.id) AS tot FROM Tutor "
                                              "LEFT JOIN TutorSlot ON TutorSlot.TutorID = Tutor.id "
                                              "WHERE Tutor.id<>1 GROUP BY Tutor.id ORDER BY Tutor.name, Tutor.id"));
    std::vector<TutorLoad> loads;
    loads.reserve(size_t(rs.RecordCount()));
    for (; !rs.Eof(); rs.MoveNext()) loads.push_back({rs.Text(QStringLiteral("name")), rs.Long(QStringLiteral("tot"))});
    return loads;
}

} // namespace ModMain
