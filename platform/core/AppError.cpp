/*
 * Builds the error's message once, at construction, and works out the module and procedure it
 * reports. Those names come from At when it was called, else from the source location captured
 * where the error was constructed.
 */
#include "platform/core/AppError.h"

#include <QFileInfo>

// what_ is built from number_, source_ and description_ after they are moved in, which works
// because they are declared before it. For example 5, "Db" and "locked" give "5 (Db): locked".
AppError::AppError(long number, QString source, QString description, std::source_location where)
    : number_(number), source_(std::move(source)), description_(std::move(description)), where_(where),
      what_(QStringLiteral("%1 (%2): %3").arg(number_).arg(source_, description_).toStdString())
{
}

// Rvalue-qualified so it chains onto a temporary in a throw expression and hands the same object
// on to be thrown.
AppError&& AppError::At(QString module, QString procedure) &&
{
    module_ = std::move(module);
    procedure_ = std::move(procedure);
    return std::move(*this);
}

QString AppError::Module() const
{
    if (!module_.isEmpty()) return module_;
    return QFileInfo(QString::fromUtf8(where_.file_name())).completeBaseName();
}

QString AppError::Procedure() const
{
    // Names given to At take precedence over the captured location.
    if (!procedure_.isEmpty()) return module_ + QLatin1Char('.') + procedure_;
    // function_name() is a full signature; keep "Class.Name" only.
    QString name = QString::fromUtf8(where_.function_name());
    // For example "void Foo::bar(int)" is cut at the parenthesis to "void Foo::bar", then after
    // the last space to "Foo::bar", and finally becomes "Foo.bar".
    const qsizetype paren = name.indexOf(QLatin1Char('('));
    if (paren >= 0) name.truncate(paren);
    const qsizetype space = name.lastIndexOf(QLatin1Char(' '));
    if (space >= 0) name = name.mid(space + 1);
    name.remove(QStringLiteral("{anonymous}::"));
    name.remove(QStringLiteral("(anonymous namespace)::"));
    name.replace(QStringLiteral("::"), QStringLiteral("."));
    return name;
}
