#include "FuzzTarget.h"
#include "services/ServiceDescription.h"
#include "services/SoapMessage.h"

// A description as any server may send it, read for the named port and for the first one, and a call to each of its
// operations.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray wsdl = fuzz::bytes(data, size);
    for (const QString &port : {QStringLiteral("ServTarnwellSoap"), QString()}) {
        const std::optional<ServiceDescription> description = ServiceDescription::parse(wsdl, "ServTarnwell", port);
        if (!description)
            continue;
        for (const ServiceDescription::Operation &operation : description->operations) {
            Arguments arguments;
            for (const ServiceDescription::Parameter &parameter : operation.parameters)
                arguments.append(parameter.item ? Argument(QStringList{"1", "<2>"}) : Argument(QString("a & b")));
            fuzz::require(SoapMessage::request(operation, arguments).has_value(), "a described call cannot be made");
        }
    }
    return 0;
}
