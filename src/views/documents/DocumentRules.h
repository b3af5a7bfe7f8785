#pragma once

#include "valueObjects/Row.h"

// What the document lists show of their rows, and which file a row opens.
namespace documents {

// The longest heading of a group that shows whole.
inline constexpr int longestHeading = 35;

struct Attachment
{
    QString folder;
    QString fileName;
};

// The work order, or the potential change order that a submittal belongs to, and its project.
QString submittalHeading(const Row &submittal);
// The second attachment, when there is one, replaces the first.
Attachment submittalDocument(const Row &submittal);

// "<DialogID>: <DialogSubject>"
QString rfiLine(const Row &rfi);

// Plans and specifications: rows whose "header" is "1" name the work order or a change, the others a document.
bool isPlansHeading(const Row &row);
QString plansHeading(const Row &heading);
QString specTitle(const Row &spec);
QString specDetail(const Row &spec);

// The company login without the blanks, tabs and line breaks around it.
QString trimmedLogin(const QString &companyLogin);

} // namespace documents
