#pragma once

#include <QByteArray>
#include <QUrl>

namespace demo {

struct Service;

// The service's WSDL, laid out as an .asmx service publishes it.
QByteArray describe(const Service &service, const QUrl &site);

} // namespace demo
