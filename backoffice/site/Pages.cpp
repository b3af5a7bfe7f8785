/*
 * Answers the plain web requests: a start page, pictures, the PDF files of documents and an RFI's
 * report page. Documents are looked up in the company's tables and their PDFs made anew for each
 * request, while a painted picture is kept among the company's attachments. What cannot be found
 * gives a 404.
 */
#include "backoffice/site/Pages.h"

#include "backoffice/seed/Pictures.h"
#include "backoffice/site/Pdf.h"

#include <array>

namespace demo {
namespace {

// Ties a file field to its table: a row matches when its folder and file fields both equal those
// in the address, and its title field then heads the PDF.
struct DocumentKind
{
    Table Company::*table;
    const char *folder;
    const char *file;
    const char *title;
};

// Submittals are listed twice because a row has two attachments, each with its own folder and file
// field.
constexpr std::array documentKinds{
    DocumentKind{&Company::submittals, "UploadsFolder", "DeliverableAttachment1", "Subject"},
    DocumentKind{&Company::submittals, "UploadsFolder2", "DeliverableAttachment2", "Subject"},
    DocumentKind{&Company::plans, "UploadsFolder", "FileName", "SpecName"},
    DocumentKind{&Company::schedules, "UploadsFolder", "Attachment", "ScheduleName"},
};

HttpResponse page(const QString &title, const QStringList &paragraphs)
{
    QString html = QString("<!DOCTYPE html><meta charset=\"utf-8\"><title>%1</title>"
                           "<body style=\"font-family: sans-serif; margin: 2em\"><h1>%1</h1>")
                       .arg(title.toHtmlEscaped());
    for (const QString &paragraph : paragraphs)
        html += "<p>" + paragraph.toHtmlEscaped() + "</p>";
    return {.contentType = "text/html; charset=utf-8", .body = html.toUtf8()};
}

HttpResponse rfiReport(Companies &companies, const HttpRequest &request)
{
    const Company *company = findCompany(companies, request.queryValue("Client"));
    const Record rfi = company ? lookUp(company->rfis, {{"UniqueDialogID", request.queryValue("DocID")}}) : Record();
    if (!company || rfi.isEmpty())
        return HttpResponse::error(404);

    return page(rfi["DialogDocumentName"] + ' ' + rfi["DialogID"],
                {company->name + ", work order " + rfi["WorkorderID"], rfi["DialogSubject"],
                 "Submitted " + rfi["DateSubmitted"], "Status: " + rfi["DialogStatus"]});
}

} // namespace

HttpResponse homePage()
{
    return page("Tarnwell demo back office", {"The service is running."});
}

HttpResponse attachment(Companies &companies, const HttpRequest &request)
{
    // "ridgeline.localhost:8080" is cut before ".localhost" and leaves "ridgeline"; the port goes
    // with the rest.
    Company *company = findCompany(companies, QString::fromUtf8(request.headers["host"]).section(".localhost", 0, 0));
    if (!company)
        return HttpResponse::error(404);

    // "/Uploads/ProgressRep/site-7501.jpg" gives "ProgressRep/site-7501.jpg", the form of key that
    // seedPhotos and storeUpload use.
    const QString name = request.path().section('/', 2);
    // An uploaded picture wins over a seeded one of the same name. A seeded one is painted at its
    // first request and then kept.
    if (!company->attachments.contains(name)) {
        if (!company->seedPictures.contains(name))
            return HttpResponse::error(404);
        company->attachments.insert(name, paintPicture(name));
    }
    return {.contentType = "image/jpeg", .body = company->attachments[name]};
}

HttpResponse document(Companies &companies, const HttpRequest &request)
{
    const QString path = request.path();
    if (path == "/VQ/html/ReportsLetterheadEncrypt.asp")
        return rfiReport(companies, request);

    // "/VQ/CompaniesVQ/<company>/Uploads/<folder>/<file>"
    const Company *company = findCompany(companies, path.section('/', 3, 3));
    const QString file = path.section('/', 6);
    // An empty file name is refused here, since it would match a row whose file field is empty.
    if (!company || file.isEmpty() || path.section('/', 2, 2) != "CompaniesVQ" || path.section('/', 4, 4) != "Uploads")
        return HttpResponse::error(404);

    for (const DocumentKind &kind : documentKinds) {
        const Record row = lookUp(company->*kind.table, {{kind.folder, path.section('/', 5, 5)}, {kind.file, file}});
        if (!row.isEmpty()) {
            return {.contentType = "application/pdf",
                    .body = onePagePdf(row[kind.title], {company->name, "Work order " + row["WorkorderID"], file})};
        }
    }
    return HttpResponse::error(404);
}

} // namespace demo
