/*
 * Builds the two services from the operation lists of the separate areas and supplies the handlers
 * that those areas share. The shared handlers are closures made while the lists are built, and
 * they reach the company's tables only when a request arrives.
 */
#include "backoffice/operations/Operations.h"

namespace demo {

const Service &fieldService()
{
    // Built on the first call, because the lists use string constants of other files that may not
    // be ready during static initialisation.
    static const Service service{
        .name = "ServTarnwell",
        .path = "/Orvanet/tws_ws/ServTarnwell.asmx",
        .targetNamespace = "http://backoffice.example/field/",
        .operations = signInOperations() + workorderOperations() + punchListOperations() + expenseOperations()
                      + reportReadingOperations() + reportWritingOperations(),
    };
    return service;
}

const Service &accountingService()
{
    static const Service service{
        .name = "tws_acctrx",
        .path = "/tws_acctrx.asmx",
        .targetNamespace = "http://backoffice.example/accounting/",
        .operations = accountingOperations(),
    };
    return service;
}

Handler rowsOf(Table Company::*table, const QString &parameters)
{
    return [=](const Request &request) { return where(request.company().*table, request.pick(parameters)); };
}

Handler commitOf(Table Company::*table, const QString &owner, const QString &idField, const QString &statusField)
{
    return [=](const Request &request) {
        for (const QString &id : request["Ids"].split(',')) {
            // Draft is part of the key, so a row already committed, or in another status, is left
            // alone; the answer is "Updated" either way.
            const Record key{{owner, request[owner]}, {idField, id}, {statusField, "Draft"}};
            if (Record *row = find(request.company().*table, key))
                row->insert(statusField, "Committed");
        }
        return QString("Updated");
    };
}

bool isLocalId(const QString &id)
{
    return id.startsWith("LID");
}

} // namespace demo
