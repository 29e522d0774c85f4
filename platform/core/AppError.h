#pragma once

#include <QString>

#include <exception>
#include <source_location>
#include <string>

// Every unexpected failure of the program: a number, a source and a
// description, plus where it was raised. Nothing catches it but the one
// top-level handler, which reports it and ends the program.
class AppError : public std::exception {
public:
    AppError(long number, QString source, QString description,
             std::source_location where = std::source_location::current());

    long Number() const noexcept { return number_; }
    const QString& Source() const noexcept { return source_; }
    const QString& Description() const noexcept { return description_; }
    const std::source_location& Where() const noexcept { return where_; }

    // Names the module and procedure in the system's own terms, for an error
    // raised by a helper on behalf of a procedure (a failed statement is
    // reported as clsSQLite.Execute, not as the helper that threw it).
    AppError&& At(QString module, QString procedure) &&;

    // The module (by default the file name without folder and extension) and
    // the procedure as "Class.Name" or "Module.Name".
    QString Module() const;
    QString Procedure() const;

    const char* what() const noexcept override { return what_.c_str(); }

private:
    long number_;
    QString source_;
    QString description_;
    std::source_location where_;
    QString module_;
    QString procedure_;
    std::string what_;
};
