#pragma once

#include "CallToken.h"
#include "ServiceDescription.h"

#include <variant>

struct RecordType;

using Argument = std::variant<QString, QStringList>;
using Arguments = QList<Argument>;

namespace SoapMessage {

// Binds the arguments to the parameters by position; there may be fewer than declared. None when they do not fit.
std::optional<QByteArray> request(const ServiceDescription::Operation &operation, const Arguments &arguments);

// Decodes records of the type, or a text without one. Whatever is not the operation's own response is a fault, never
// an empty list.
Reply decode(const QByteArray &body, const QString &responseElement, const RecordType *type);

} // namespace SoapMessage
