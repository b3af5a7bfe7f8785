#pragma once

#include "backoffice/Company.h"

#include <functional>
#include <variant>

namespace demo {

// Thrown to refuse a call.
struct Fault
{
    QString text;
    QString code = "Client";
};

// Lists of names are separated by blanks, here and below.
struct RecordType
{
    const char *name;
    const char *fields;
    const char *integers = "";

    QStringList fieldNames() const { return QString(fields).split(' '); }
    bool isInteger(const QString &field) const { return QString(integers).split(' ').contains(field); }
};

// A call as its handler sees it.
struct Request
{
    Companies &companies;
    Record values; // by parameter name; a list is joined by ","

    QString operator[](const QString &parameter) const { return values.value(parameter); }
    Record pick(const QString &parameters) const { return demo::pick(values, parameters); }

    // The one that the parameter "Company" names.
    Company &company() const;

    // Refuses the call unless the company has the work order and the user that it names.
    void requireWorkorderAndUser() const;
};

using Handler = std::function<Reply(const Request &)>;

struct Operation
{
    QString name;
    QString parameters;       // a name that ends in "[]" is a list of texts
    const RecordType *result; // null when the reply is a text
    Handler handler;
    int optional = 0; // the last so many parameters may be left out together

    struct Parameter
    {
        QString name;
        bool isList;
    };
    QList<Parameter> parameterList() const;
};

struct Service
{
    QString name;
    QString path;
    QString targetNamespace;
    QList<Operation> operations;

    const Operation *operation(const QString &name) const;
    QString action(const Operation &operation) const { return targetNamespace + operation.name; }
};

} // namespace demo
