#pragma once

#include "backoffice/Company.h"
#include "backoffice/http/Message.h"

namespace demo {

HttpResponse homePage();

// "/Uploads/<folder>/<file>" on the host "<company>.localhost".
HttpResponse attachment(Companies &companies, const HttpRequest &request);

// What lies under "/VQ/": the files of submittals, plans and schedules, and the report page of an RFI.
HttpResponse document(Companies &companies, const HttpRequest &request);

} // namespace demo
