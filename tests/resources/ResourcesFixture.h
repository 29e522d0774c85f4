#pragma once
// A fresh project for the tests of the resource dialogs and their store.

#include "fixture/School.h"
#include "fixture/TestProject.h"
#include "store/ModMain.h"
#include "store/Resources.h"

#include <QStringList>

#include <gtest/gtest.h>

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() { ModMain::ResetGlobals(); }
    ~ResourcesTest() override { ModMain::ResetGlobals(); }

    static int32_t Count(const QString& sql, const QVariantList& values = {})
    {
        return ModMain::SQLite().Execute(sql, values).Long(QStringLiteral("n"));
    }
    static QStringList Names(ModMain::EntityKind kind)
    {
        QStringList names;
        for (const auto& e : ModMain::ListEntities(kind)) names << e.name;
        return names;
    }
    static QString NameOf(ModMain::EntityKind kind, int32_t id)
    {
        const auto names = ModMain::ReadEntity(kind, id);
        return names ? names->name : QStringLiteral("<gone>");
    }
    // Makes the next statement of the kind on the table fail, as a full
    // disk or a locked file would.
    static void FailOn(const QString& event, const QString& table)
    {
        ModMain::SQLite().Execute(
            QStringLiteral("CREATE TRIGGER fail_%2 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(event, table));
    }

    // Names that must reach the file exactly as typed.
    inline static const QStringList kAwkwardNames = {
        QStringLiteral("Ann O'Brien & Co"),          QStringLiteral("\"Quoted\" Hall"),
        QStringLiteral("Zoë Łukasiewicz"),           QStringLiteral("数学"),
        QStringLiteral("x'); DROP TABLE Tutor; --"), QStringLiteral("  ")};

    TestProject project;
    SchoolBuilder school;
};
