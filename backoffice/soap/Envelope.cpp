/*
 * Reads a SOAP call out of an HTTP request and writes a reply or a fault back as an HTTP response.
 * One stream reader moves forward through the whole request: enterBody stops it on the call's
 * element, readArguments takes that element's children and the rest of the document, and the HTTP
 * headers are compared last. The helpers throw a Fault at the first mismatch; readEnvelope catches
 * it and keeps it in the envelope beside whatever had been read by then. Both kinds of response go
 * through respond, which supplies the envelope around their body.
 */
#include "backoffice/soap/Envelope.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace demo {
namespace {

constexpr char soapNamespace[] = "http://schemas.xmlsoap.org/soap/envelope/";

bool isAt(const QXmlStreamReader &xml, const QString &namespaceUri, const QString &name)
{
    return xml.isStartElement() && xml.namespaceUri() == namespaceUri && xml.name() == name;
}

// Leaves the reader on the first child of Body, which is the call's element. An empty Body is
// refused.
void enterBody(QXmlStreamReader &xml)
{
    if (!xml.readNextStartElement() || !isAt(xml, soapNamespace, "Envelope"))
        throw Fault{"The request is not a SOAP 1.1 envelope.", "VersionMismatch"};
    // The loop stops on the first element that is not a Header, or at the end of the envelope. The
    // check below then accepts nothing but a Body in that place.
    while (xml.readNextStartElement() && isAt(xml, soapNamespace, "Header"))
        xml.skipCurrentElement();
    if (!isAt(xml, soapNamespace, "Body") || !xml.readNextStartElement())
        throw Fault{"The envelope holds no call."};
}

// The texts "a" and "b" become "a,b", and a list without elements becomes an empty string.
QString readList(QXmlStreamReader &xml, const Service &service)
{
    QStringList items;
    while (xml.readNextStartElement()) {
        if (!isAt(xml, service.targetNamespace, "string"))
            throw Fault{"A list holds nothing but 'string' elements."};
        // A nested element makes readElementText raise an error on the reader, which ends the
        // loop; readArguments reports it from hasError.
        items.append(xml.readElementText());
    }
    return items.join(',');
}

// Stricter than an .asmx service, which takes a misnamed or missing argument for null: a caller's mistake must show.
void readArguments(QXmlStreamReader &xml, const Service &service, Envelope &envelope)
{
    const QList<Operation::Parameter> parameters = envelope.operation->parameterList();
    while (xml.readNextStartElement()) {
        // The count of arguments read so far is the index of the next parameter, so the order is
        // binding. Past the last one, value() gives a parameter without a name, which matches no
        // element, and a surplus argument is refused.
        const Operation::Parameter parameter = parameters.value(envelope.arguments.size());
        if (!isAt(xml, service.targetNamespace, parameter.name))
            throw Fault{"The argument '" + xml.name().toString() + "' is not expected here."};
        envelope.arguments.append(parameter.isList ? readList(xml, service) : xml.readElementText());
        envelope.values.insert(parameter.name, envelope.arguments.constLast());
    }

    // Reading on to the end finds malformed XML after the call as well. An error also makes atEnd
    // true, so the loop ends.
    while (!xml.atEnd())
        xml.readNext();
    // This has to precede the count: a parse error cuts the loop over the arguments short and
    // would otherwise be reported as missing arguments.
    if (xml.hasError())
        throw Fault{"Server was unable to read request: " + xml.errorString()};

    const qsizetype missing = parameters.size() - envelope.arguments.size();
    // With five parameters of which two are optional, five or three arguments pass and four are
    // refused. Those left out have no entry in the values.
    if (missing != 0 && missing != envelope.operation->optional) {
        throw Fault{QString("%1 takes %2 arguments, not %3.")
                        .arg(envelope.operationName)
                        .arg(parameters.size())
                        .arg(envelope.arguments.size())};
    }
}

// The status and the content type are fixed before writeBody runs; it only adds what stands inside
// Body.
HttpResponse respond(int status, const std::function<void(QXmlStreamWriter &)> &writeBody)
{
    HttpResponse response{.status = status, .contentType = "text/xml; charset=utf-8"};
    QXmlStreamWriter xml(&response.body);
    xml.writeStartDocument();
    // Namespaces written before the first element are declared on that element, here Envelope. The
    // prefix "soap" must keep this name, since faultResponse spells it out in the text of
    // faultcode.
    xml.writeNamespace(soapNamespace, "soap");
    xml.writeNamespace("http://www.w3.org/2001/XMLSchema-instance", "xsi");
    xml.writeNamespace("http://www.w3.org/2001/XMLSchema", "xsd");
    xml.writeStartElement(soapNamespace, "Envelope");
    xml.writeStartElement(soapNamespace, "Body");
    writeBody(xml);
    // This closes every element still open, so writeBody may return without closing its own.
    xml.writeEndDocument();
    return response;
}

void writeRows(QXmlStreamWriter &xml, const RecordType &type, const Table &rows)
{
    const QStringList fields = type.fieldNames();
    for (const Record &row : rows) {
        xml.writeStartElement(type.name);
        for (const QString &field : fields) {
            // An empty value becomes "0" in an integer field and an empty element in the others.
            if (const auto value = row.find(field); value != row.end())
                xml.writeTextElement(field, value->isEmpty() && type.isInteger(field) ? "0" : *value);
        }
        xml.writeEndElement();
    }
}

} // namespace

Envelope readEnvelope(const Service &service, const HttpRequest &request)
{
    Envelope envelope;
    try {
        QXmlStreamReader xml(request.body);
        enterBody(xml);

        // The name is stored before anything about it is checked, so that a refused call can still
        // be told by its name.
        envelope.operationName = xml.name().toString();
        envelope.operation = service.operation(envelope.operationName);
        if (!envelope.operation || xml.namespaceUri() != service.targetNamespace)
            throw Fault{"There is no operation '" + envelope.operationName + "' in that namespace."};
        readArguments(xml, service, envelope);

        // The header's value may stand in quotation marks, which are dropped before the
        // comparison. The expected action depends on the operation, which is known only once the
        // body has been read.
        const QString action = QString::fromUtf8(request.headers["soapaction"]).remove('"');
        if (action != service.action(*envelope.operation))
            throw Fault{"Server did not recognize the value of HTTP Header SOAPAction: " + action + '.'};
        if (!request.headers["content-type"].startsWith("text/xml"))
            throw Fault{"A SOAP 1.1 request is sent as text/xml."};
    } catch (const Fault &fault) {
        envelope.refusal = fault;
    }
    return envelope;
}

HttpResponse replyResponse(const Service &service, const Operation &operation, const Reply &reply)
{
    return respond(200, [&](QXmlStreamWriter &xml) {
        xml.writeStartElement(operation.name + "Response");
        // The elements are written without a prefix, so this default namespace covers the response
        // element and all within it.
        xml.writeDefaultNamespace(service.targetNamespace);
        // Without a result the response element stays empty and has no Result child.
        if (std::holds_alternative<NoResult>(reply))
            return;
        xml.writeStartElement(operation.name + "Result");
        if (const auto *text = std::get_if<QString>(&reply))
            xml.writeCharacters(*text);
        else if (operation.result)
            writeRows(xml, *operation.result, std::get<Table>(reply));
    });
}

HttpResponse faultResponse(const Fault &fault)
{
    return respond(500, [&](QXmlStreamWriter &xml) {
        xml.writeStartElement(soapNamespace, "Fault");
        xml.writeTextElement("faultcode", "soap:" + fault.code);
        xml.writeTextElement("faultstring", fault.text);
        xml.writeEmptyElement("detail");
    });
}

} // namespace demo
