/*
 * Turns the fields of submittals, RFIs, plans and specifications into the texts of their lists,
 * picks a submittal's file, and trims a company login. The functions depend on their arguments
 * alone.
 */
#include "DocumentRules.h"

namespace documents {

// Any WorkorderMod but "00" counts as a change, an empty one included.
QString submittalHeading(const Row &submittal)
{
    // No blank between "Order" and the number: the heading has always read so.
    if (submittal["WorkorderMod"] != "00")
        return "Potential Change Order" + submittal["WorkorderMod"] + " - " + submittal["ProjectTitle"];
    return submittal["WorkorderID"] + " - " + submittal["ProjectTitle"];
}

Attachment submittalDocument(const Row &submittal)
{
    // Folder and file name are chosen as a pair, since each attachment has its own folder.
    if (!submittal["DeliverableAttachment2"].isEmpty())
        return {submittal["UploadsFolder2"], submittal["DeliverableAttachment2"]};
    return {submittal["UploadsFolder"], submittal["DeliverableAttachment1"]};
}

QString rfiLine(const Row &rfi)
{
    return rfi["DialogID"] + ": " + rfi["DialogSubject"];
}

bool isPlansHeading(const Row &row)
{
    return row["header"] == "1";
}

QString plansHeading(const Row &heading)
{
    const QString start =
        heading["WorkorderMod"] != "00" ? "Potential Change " + heading["WorkorderMod"] : heading["WorkorderID"];
    return start + " - " + heading["ProjectTitle"];
}

QString specTitle(const Row &spec)
{
    return spec["SpecName"] + " v" + spec["SpecVersion"];
}

// A ModSpec of "02" adds " Change 02" after the date, while "00" leaves the date alone.
QString specDetail(const Row &spec)
{
    if (spec["ModSpec"] == "00")
        return spec["SpecDate"];
    return spec["SpecDate"] + " Change " + spec["ModSpec"];
}

QString trimmedLogin(const QString &companyLogin)
{
    const auto isBlank = [](QChar character) {
        return character == u' ' || character == u'\t' || character == u'\n' || character == u'\r';
    };
    qsizetype start = 0;
    qsizetype end = companyLogin.size();
    // For a login of blanks only, start reaches end here, the second loop does not run, and the
    // result is empty.
    while (start < end && isBlank(companyLogin[start]))
        ++start;
    while (end > start && isBlank(companyLogin[end - 1]))
        --end;
    return companyLogin.mid(start, end - start);
}

} // namespace documents
