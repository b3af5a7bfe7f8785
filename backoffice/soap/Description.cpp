/*
 * Writes the WSDL of a service as XML from its list of operations. The parts are linked only by
 * name: a binding points to the port type, that to the messages, and they to the wrapper elements
 * in the schema. The same names are put together in several methods, so a suffix such as Response
 * or SoapIn has to be changed in all of them. Elements are opened and closed by hand, so the
 * counts given to close() must match.
 */
#include "backoffice/soap/Description.h"

#include "backoffice/soap/Service.h"

#include <QXmlStreamWriter>

#include <array>

namespace demo {
namespace {

struct Binding
{
    const char *prefix;
    const char *suffix;
};
// For a service named Demo these give the ports and bindings DemoSoap and DemoSoap12. The prefixes
// must match the xmlns declarations in write().
constexpr std::array bindings{Binding{"soap", "Soap"}, Binding{"soap12", "Soap12"}};

class DescriptionWriter
{
public:
    // Keeps a reference to the service and writes straight to the output, so both must outlive the
    // writer.
    DescriptionWriter(const Service &service, QByteArray *output)
        : m_service(service)
        , m_xml(output)
    {
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(2);
    }

    void write(const QUrl &site)
    {
        m_xml.writeStartDocument();
        // The prefixes are plain text within the element names, so the writer does not declare
        // them; the root has to declare each one used further down.
        open("wsdl:definitions", {{"xmlns:s", "http://www.w3.org/2001/XMLSchema"},
                                  {"xmlns:soap12", "http://schemas.xmlsoap.org/wsdl/soap12/"},
                                  {"xmlns:soap", "http://schemas.xmlsoap.org/wsdl/soap/"},
                                  {"xmlns:tns", m_service.targetNamespace},
                                  {"targetNamespace", m_service.targetNamespace},
                                  {"xmlns:wsdl", "http://schemas.xmlsoap.org/wsdl/"}});
        writeTypes();
        writeMessages();
        writePortType();
        for (const Binding &binding : bindings)
            writeBinding(binding.prefix, m_service.name + binding.suffix);

        open("wsdl:service", {{"name", m_service.name}});
        for (const Binding &binding : bindings) {
            const QString port = m_service.name + binding.suffix;
            open("wsdl:port", {{"name", port}, {"binding", "tns:" + port}});
            // Site and path are joined with nothing between them, so exactly one of them has to
            // bring the slash.
            leaf(QString(binding.prefix) + ":address", {{"location", site.toString() + m_service.path}});
            close();
        }
        // Also closes the service and the definitions, which are still open here.
        m_xml.writeEndDocument();
    }

private:
    using Attributes = std::initializer_list<std::pair<const char *, QString>>;

    void writeTypes()
    {
        open("wsdl:types");
        open("s:schema", {{"elementFormDefault", "qualified"}, {"targetNamespace", m_service.targetNamespace}});
        writeArray("ArrayOfString", "string", "s:string");

        // Operations may share a result type, but a schema may define a type name only once. Types
        // are told apart by address, so operations must point to the same RecordType object to
        // count as sharing.
        QSet<const RecordType *> written;
        for (const Operation &operation : m_service.operations) {
            writeWrappers(operation);
            if (operation.result && !written.contains(operation.result)) {
                written.insert(operation.result);
                writeRecordType(*operation.result);
            }
        }
        close(2);
    }

    // Each operation gets two elements: its parameters under its own name, and its result under
    // that name with Response added. For an operation List with records of type Item, ListResponse
    // holds ListResult of type tns:ArrayOfItem; without a record type the result is a string.
    void writeWrappers(const Operation &operation)
    {
        openWrapper(operation.name);
        for (const Operation::Parameter &parameter : operation.parameterList())
            writeMember(parameter.name, parameter.isList ? "tns:ArrayOfString" : "s:string");
        close(3);

        openWrapper(operation.name + "Response");
        writeMember(operation.name + "Result",
                    operation.result ? QString("tns:ArrayOf") + operation.result->name : "s:string");
        close(3);
    }

    void writeRecordType(const RecordType &type)
    {
        const QString name = type.name;
        writeArray("ArrayOf" + name, name, "tns:" + name);

        open("s:complexType", {{"name", name}});
        open("s:sequence");
        for (const QString &field : type.fieldNames())
            writeMember(field, type.isInteger(field) ? "s:int" : "s:string");
        close(2);
    }

    void writeArray(const QString &name, const QString &item, const QString &itemType)
    {
        open("s:complexType", {{"name", name}});
        open("s:sequence");
        leaf(
            "s:element",
            {{"minOccurs", "0"}, {"maxOccurs", "unbounded"}, {"name", item}, {"nillable", "true"}, {"type", itemType}});
        close(2);
    }

    void writeMember(const QString &name, const QString &type)
    {
        // An integer has no empty form, so it must be present; a string or list may be left out.
        leaf("s:element",
             {{"minOccurs", type == "s:int" ? "1" : "0"}, {"maxOccurs", "1"}, {"name", name}, {"type", type}});
    }

    void writeMessages()
    {
        const auto message = [this](const QString &name, const QString &element) {
            open("wsdl:message", {{"name", name}});
            leaf("wsdl:part", {{"name", "parameters"}, {"element", "tns:" + element}});
            close();
        };
        for (const Operation &operation : m_service.operations) {
            message(operation.name + "SoapIn", operation.name);
            message(operation.name + "SoapOut", operation.name + "Response");
        }
    }

    void writePortType()
    {
        // Both bindings share this one port type, whose name ends in Soap for either. The first
        // binding has the same name, which WSDL allows because the two kinds are named separately.
        open("wsdl:portType", {{"name", m_service.name + "Soap"}});
        for (const Operation &operation : m_service.operations) {
            open("wsdl:operation", {{"name", operation.name}});
            leaf("wsdl:input", {{"message", "tns:" + operation.name + "SoapIn"}});
            leaf("wsdl:output", {{"message", "tns:" + operation.name + "SoapOut"}});
            close();
        }
        close();
    }

    void writeBinding(const QString &prefix, const QString &name)
    {
        open("wsdl:binding", {{"name", name}, {"type", "tns:" + m_service.name + "Soap"}});
        leaf(prefix + ":binding", {{"transport", "http://schemas.xmlsoap.org/soap/http"}});
        for (const Operation &operation : m_service.operations) {
            open("wsdl:operation", {{"name", operation.name}});
            leaf(prefix + ":operation", {{"soapAction", m_service.action(operation)}, {"style", "document"}});
            for (const char *direction : {"wsdl:input", "wsdl:output"}) {
                open(direction);
                leaf(prefix + ":body", {{"use", "literal"}});
                close();
            }
            close();
        }
        close();
    }

    // Leaves three elements open, which the caller ends with close(3) after writing the members.
    void openWrapper(const QString &name)
    {
        open("s:element", {{"name", name}});
        open("s:complexType");
        open("s:sequence");
    }

    void open(const QString &element, Attributes attributes = {})
    {
        // The attributes have to follow directly, before a child element is written.
        m_xml.writeStartElement(element);
        for (const auto &[name, value] : attributes)
            m_xml.writeAttribute(name, value);
    }

    void close(int elements = 1)
    {
        while (elements-- > 0)
            m_xml.writeEndElement();
    }

    void leaf(const QString &element, Attributes attributes)
    {
        open(element, attributes);
        close();
    }

    const Service &m_service;
    QXmlStreamWriter m_xml;
};

} // namespace

QByteArray describe(const Service &service, const QUrl &site)
{
    QByteArray description;
    DescriptionWriter(service, &description).write(site);
    return description;
}

} // namespace demo
