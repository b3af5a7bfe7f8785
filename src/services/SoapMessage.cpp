/*
 * Writes the request envelope for an operation and reads a reply back as a text, records, null or
 * a failure. The request is built from the inside out: items go into parameters, parameters into
 * the request element, and that into the body. Decoding goes the other way, from the envelope
 * through the body and the response element to its first child, the result. Nothing is kept
 * between calls.
 */
#include "SoapMessage.h"

#include "XmlElement.h"
#include "valueObjects/RecordType.h"
#include "valueObjects/XmlText.h"

namespace {

using Name = ServiceDescription::Name;

constexpr auto envelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";

QString element(const Name &name, const QString &outerNamespace, const QString &content)
{
    // Declares a namespace only where it differs from the parent's. An unqualified parameter
    // inside a qualified request gets an empty xmlns, without which it would inherit the request's
    // namespace. The content goes in as it is, so callers escape texts first.
    const QString declaration =
        name.namespaceUri == outerNamespace ? QString() : " xmlns=\"" + htmlEscape(name.namespaceUri) + '"';
    return '<' + name.local + declaration + '>' + content + "</" + name.local + '>';
}

bool isNil(const XmlElement &element)
{
    const QStringView nil = element.attributes.value("http://www.w3.org/2001/XMLSchema-instance", "nil");
    // XML Schema allows both spellings of a true boolean.
    return nil == u"true" || nil == u"1";
}

Reply decodeRecords(const XmlElement &result, const RecordType &type)
{
    // Records hold their texts one level deeper, in their fields. Text in the result itself or
    // directly in an item means a plain text or a list of texts, which would otherwise pass for
    // empty records.
    const auto holdsText = [](const XmlElement &element) { return !element.text.trimmed().isEmpty(); };
    if (holdsText(result) || std::ranges::any_of(result.children, holdsText))
        return Reply::failure("The reply is not a list of records");

    Reply reply;
    const Row unset = type.unsetRecord();
    for (const XmlElement &item : result.children) {
        if (isNil(item))
            continue;
        // Each record starts from the unset one, so a field that is absent or nil keeps its unset
        // value.
        Row record = unset;
        for (const XmlElement &field : item.children) {
            if (!isNil(field))
                type.setField(record, field.name, field.text);
        }
        reply.rows.append(record);
    }
    return reply;
}

} // namespace

std::optional<QByteArray> SoapMessage::request(const ServiceDescription::Operation &operation,
                                               const Arguments &arguments)
{
    // Trailing parameters without an argument are left out of the message, not sent empty.
    if (arguments.size() > operation.parameters.size())
        return std::nullopt;

    QString parameters;
    for (qsizetype index = 0; index < arguments.size(); ++index) {
        const ServiceDescription::Parameter &parameter = operation.parameters[index];
        QString content;
        if (const auto *text = std::get_if<QString>(&arguments[index])) {
            content = htmlEscape(*text);
        } else if (parameter.item) {
            // The list "a", "b" becomes two item elements inside the parameter; an empty list
            // leaves the parameter empty. The get cannot throw, as the variant has no third
            // alternative.
            for (const QString &item : std::get<QStringList>(arguments[index]))
                content += element(*parameter.item, parameter.element.namespaceUri, htmlEscape(item));
        } else {
            return std::nullopt;
        }
        parameters += element(parameter.element, operation.request.namespaceUri, content);
    }

    // Both places are filled by one arg() call. Two calls in a row would also replace a "%2" that
    // a user typed into an argument.
    return QString(R"(<?xml version="1.0" encoding="utf-8"?>)"
                   R"(<soap:Envelope xmlns:soap="%1"><soap:Body>%2</soap:Body></soap:Envelope>)")
        .arg(envelopeNamespace, element(operation.request, {}, parameters))
        .toUtf8();
}

Reply SoapMessage::decode(const QByteArray &body, const QString &responseElement, const RecordType *type)
{
    const std::optional<XmlElement> envelope = XmlElement::parse(body);
    if (!envelope || envelope->name != u"Envelope" || envelope->namespaceUri != envelopeNamespace)
        return Reply::failure("The reply is not a SOAP message");

    const XmlElement &soapBody = envelope->child("Body");
    // Looked for first, so that the service's own message is reported and not a mere mismatch of
    // names.
    if (const XmlElement &fault = soapBody.child("Fault"); fault.exists())
        return Reply::failure("SOAP fault: " + fault.child("faultstring").text);
    if (soapBody.children.empty() || soapBody.children.front().name != responseElement)
        return Reply::failure("The reply does not answer the call");

    // A service leaves the result out when it is null.
    const std::vector<XmlElement> &results = soapBody.children.front().children;
    if (results.empty())
        return {.isNull = true};
    return type ? decodeRecords(results.front(), *type) : Reply{.text = results.front().text};
}
