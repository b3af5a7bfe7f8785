/*
 * Looks up what a call names, be it a company, a work order, a user or an operation, and splits an
 * operation's parameter text into names.
 */
#include "backoffice/soap/Service.h"

#include <algorithm>

namespace demo {

Company &Request::company() const
{
    Company *found = findCompany(companies, values["Company"]);
    if (!found)
        throw Fault{"There is no company '" + values["Company"] + "'."};
    return *found;
}

void Request::requireWorkorderAndUser() const
{
    if (!find(company().workorders, pick("WorkorderID")))
        throw Fault{"There is no work order '" + values["WorkorderID"] + "'."};
    if (!find(company().users, pick("UserID")))
        throw Fault{"There is no user '" + values["UserID"] + "'."};
}

QList<Operation::Parameter> Operation::parameterList() const
{
    QList<Parameter> list;
    // "A B[]" gives A as a single text and B as a list, with the brackets removed.
    for (const QString &word : parameters.split(' '))
        list.append({word.section('[', 0, 0), word.endsWith("[]")});
    return list;
}

const Operation *Service::operation(const QString &name) const
{
    // The pointer leads into the operations list, so it holds only while that list is unchanged.
    const auto found = std::ranges::find(operations, name, &Operation::name);
    return found == operations.end() ? nullptr : &*found;
}

} // namespace demo
