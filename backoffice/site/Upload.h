#pragma once

#include "backoffice/Company.h"

#include <optional>

namespace demo {

struct HttpRequest;

struct Upload
{
    QString company;
    QString type; // "punchlist", "expenses" or "progress"; empty from the screens of other days
    QString fileName;
    QStringList status; // the query's "imgstat", decoded and split at "|"
    QByteArray picture;
    QByteArray target; // the request target as it was sent
};

bool isUpload(const HttpRequest &request);

// Nothing when the body is not a form with a file.
std::optional<Upload> readUpload(const HttpRequest &request);

// Keeps the picture as an attachment, and marks the record that the status names.
void storeUpload(Company &company, const Upload &upload);

} // namespace demo
