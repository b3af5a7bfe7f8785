#pragma once

#include "backoffice/http/Message.h"
#include "backoffice/soap/Service.h"

#include <optional>

namespace demo {

// A SOAP 1.1 request, read and checked against the service's description.
struct Envelope
{
    QString operationName; // empty when the request does not get as far as naming one
    QStringList arguments;

    std::optional<Fault> refusal; // when there is none, the two below are set
    const Operation *operation = nullptr;
    Record values;
};

Envelope readEnvelope(const Service &service, const HttpRequest &request);

// A field that a row does not have is left out.
HttpResponse replyResponse(const Service &service, const Operation &operation, const Reply &reply);
HttpResponse faultResponse(const Fault &fault);

} // namespace demo
