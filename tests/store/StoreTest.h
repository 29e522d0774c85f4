#pragma once

#include "fixture/School.h"
#include "fixture/TestProject.h"
#include "store/ModMain.h"

#include <gtest/gtest.h>

// A fresh project with the program's globals at their start values.
class StoreTest : public ::testing::Test {
protected:
    StoreTest() { ModMain::ResetGlobals(); }

    static int32_t countRows(const QString& sql, const QVariantList& values = {})
    {
        const auto rs = ModMain::SQLite().Execute(sql, values);
        return rs.Eof() ? 0 : rs.Long(QStringLiteral("n"));
    }

    TestProject project;
    SchoolBuilder school;
};
