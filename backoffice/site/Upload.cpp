/*
 * Recognises a posted picture, reads it out of its form and files it with the company. isUpload
 * tells whether a request is one, readUpload turns it into an Upload, and storeUpload keeps the
 * picture under its folder and name and updates the punch item or expense it belongs to.
 */
#include "backoffice/site/Upload.h"

#include "backoffice/http/Message.h"
#include "backoffice/operations/Operations.h"

#include <QUrl>

namespace demo {
namespace {

constexpr char scriptPath[] = "/Orvanet/tws_ws/fileupload.php";
constexpr QByteArrayView descriptionQuery = "WSDL";

// The parts of a multipart/form-data body, by name.
QHash<QByteArray, QByteArray> formParts(const HttpRequest &request)
{
    const QByteArray type = request.headers["content-type"];
    if (!type.startsWith("multipart/form-data"))
        return {};
    const QByteArray delimiter = "\r\n--" + type.mid(type.indexOf('=') + 1);
    // The first delimiter has no line break before it, so one is added to let the same search find
    // it.
    const QByteArray body = "\r\n" + request.body;

    QHash<QByteArray, QByteArray> parts;
    for (qsizetype start = body.indexOf(delimiter), end = 0; start >= 0; start = end) {
        end = body.indexOf(delimiter, start + delimiter.size());
        const qsizetype gap = body.indexOf("\r\n\r\n", start);
        // After the last delimiter end is -1, so this test also ends the loop.
        if (gap < 0 || gap + 4 > end)
            break;
        // The text in the first pair of quotes is the name: name="Filedata"; filename="a.jpg"
        // gives Filedata.
        const QByteArray name = body.mid(start, gap - start).split('"').value(1);
        parts.insert(name, body.mid(gap + 4, end - gap - 4));
    }
    return parts;
}

} // namespace

// A picture may also be posted to the description's address with the company login appended.
bool isUpload(const HttpRequest &request)
{
    if (request.method != "POST")
        return false;
    return request.path() == scriptPath
           || (request.path() == fieldService().path && request.headers["content-type"].startsWith("multipart/"));
}

std::optional<Upload> readUpload(const HttpRequest &request)
{
    const QHash<QByteArray, QByteArray> parts = formParts(request);
    if (!parts.contains("Filedata") || parts["Filename"].isEmpty())
        return std::nullopt;

    const QString status = request.queryValue("imgstat");
    // The script gets the company in "bdname"; the other address has it straight after the four
    // letters of WSDL, so "WSDLridgeline" gives "ridgeline".
    Upload upload{
        .company = request.path() == scriptPath
                       ? request.queryValue("bdname")
                       : QUrl::fromPercentEncoding(request.query().mid(descriptionQuery.size())),
        .type = request.queryValue("type"),
        .fileName = QString::fromUtf8(parts["Filename"]),
        .status = status.isEmpty() ? QStringList() : status.split('|'),
        .picture = parts["Filedata"],
        .target = request.target,
    };

    // The application ends the file's part with one line break more than the others.
    if (upload.picture.endsWith("\r\n"))
        upload.picture.chop(2);
    return upload;
}

void storeUpload(Company &company, const Upload &upload)
{
    // For a punch item, the second part of "x|b|8001" picks PunchBeforeImage and
    // BeforeImageStatus, and the third the item 8001. value() gives an empty string when parts are
    // missing.
    const QString id = upload.status.value(2);
    QString folder = "ProgressRep";

    if (upload.type == "punchlist") {
        folder = "PunchList";
        const QString instance = upload.status.value(1) == "b" ? "Before" : "After";
        if (Record *item = find(company.punchItems, {{"WorkorderPunchID", id}}))
            item->insert({{"Punch" + instance + "Image", upload.fileName}, {instance + "ImageStatus", "done"}});
    } else if (upload.type == "expenses") {
        folder = "ExpReimb";
        if (Record *expense = find(company.expenses, {{"ExpenseUniqueID", id}}))
            expense->insert({{"ExpenseAttachment", upload.fileName}, {"AttachmentStatus", "ready"}});
    }
    // The picture is kept even when no record matched, and replaces one already stored under the
    // same name.
    company.attachments.insert(folder + '/' + upload.fileName, upload.picture);
}

} // namespace demo
