#pragma once

#include "backoffice/operations/RecordTypes.h"

namespace demo {

const Service &fieldService();
const Service &accountingService();

// The operations by area. A parameter is named after the field that it fills or selects by.
QList<Operation> signInOperations();
QList<Operation> workorderOperations();
QList<Operation> punchListOperations();
QList<Operation> expenseOperations();
QList<Operation> accountingOperations();
QList<Operation> reportReadingOperations();
QList<Operation> reportWritingOperations();

// The result type of an operation that answers with a text.
inline constexpr const RecordType *textReply = nullptr;

// What a write answers when the record that it names does not exist.
inline constexpr char notSaved[] = "0";

// Answers with the rows of a table that have the values of these parameters.
Handler rowsOf(Table Company::*table, const QString &parameters = {});

// Commits the Draft rows whose id is in the list "Ids" and that have the value of the parameter `owner`.
Handler commitOf(Table Company::*table, const QString &owner, const QString &idField, const QString &statusField);

// Whether an id is one that a device made up for a record that it has yet to send.
bool isLocalId(const QString &id);

} // namespace demo
