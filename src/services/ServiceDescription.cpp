/*
 * Turns the bytes of a WSDL into the endpoint and the operations that SOAP calls are built from.
 * The element tree is walked by name: the port leads to its binding, the binding to its port type,
 * an operation's input to a message, the message's part to a schema element, and that element's
 * type to the parameters. A look-up that finds nothing yields an empty element, so a broken link
 * shows up as a missing operation, parameter or response name. Reader and Declaration hold
 * references into the tree, which must outlive them.
 */
#include "ServiceDescription.h"

#include "XmlElement.h"

namespace {

using Name = ServiceDescription::Name;
using Parameter = ServiceDescription::Parameter;

constexpr auto soap11 = "http://schemas.xmlsoap.org/wsdl/soap/";

// A declaration, with the schema that gives it its namespace.
struct Declaration
{
    const XmlElement &schema;
    const XmlElement &element;

    Name globalName() const { return {schema.attribute("targetNamespace"), element.attribute("name")}; }
    Name localName() const
    {
        const QString form = element.attribute("form");
        // The element's own form wins over the schema's default: form "unqualified" under
        // elementFormDefault "qualified" gives an empty namespace. With neither attribute the name
        // is unqualified too.
        const bool qualified = (form.isEmpty() ? schema.attribute("elementFormDefault") : form) == "qualified";
        return qualified ? globalName() : Name{{}, element.attribute("name")};
    }
};

class Reader
{
public:
    explicit Reader(const XmlElement &definitions)
        : m_definitions(definitions)
    {
    }

    const XmlElement *port(const QString &serviceName, const QString &portName) const
    {
        const XmlElement *first = nullptr;
        for (const XmlElement &service : m_definitions.children) {
            for (const XmlElement &port : service.children) {
                // Names are kept without prefixes, so only the namespace of the address tells a
                // SOAP 1.1 port from a SOAP 1.2 or plain HTTP one.
                if (port.name != u"port" || port.child("address").namespaceUri != soap11)
                    continue;
                if (service.attribute("name") == serviceName && port.attribute("name") == portName)
                    return &port;
                // Remembered as the fallback only; the search goes on, since an exact match may
                // still follow.
                first = first ? first : &port;
            }
        }
        return first;
    }

    QHash<QString, ServiceDescription::Operation> operations(const XmlElement &port) const
    {
        // Both references drop their prefix before the look-up: "tns:OrdersSoap" finds the binding
        // whose name is "OrdersSoap".
        const XmlElement &binding = m_definitions.child("binding", port.reference("binding"));
        const XmlElement &portType = m_definitions.child("portType", binding.reference("type"));

        QHash<QString, ServiceDescription::Operation> operations;
        for (const XmlElement &bound : binding.children) {
            const XmlElement &declared = portType.child("operation", bound.attribute("name"));
            // The input must lead to a global schema element. A part that names a type instead of
            // an element gives an empty name here, and its operation is left out.
            const auto request = find("element", elementOf(declared.child("input")));
            if (bound.name != u"operation" || !request)
                continue;
            // The inner "operation" is the binding's SOAP extension, which carries the action. If
            // a name occurs twice, the later entry replaces the earlier one.
            operations.insert(bound.attribute("name"),
                              {bound.child("operation").attribute("soapAction"), request->globalName(),
                               parametersOf(*request), elementOf(declared.child("output"))});
        }
        return operations;
    }

private:
    QString elementOf(const XmlElement &inputOrOutput) const
    {
        return m_definitions.child("message", inputOrOutput.reference("message")).child("part").reference("element");
    }

    std::optional<Declaration> find(const char *kind, const QString &name) const
    {
        for (const XmlElement &schema : m_definitions.child("types").children) {
            // A missing "name" attribute compares equal to an empty string, so without the second
            // check an empty reference could match a nameless declaration.
            if (const XmlElement &found = schema.child(kind, name); found.exists() && !name.isEmpty())
                return Declaration{schema, found};
        }
        return std::nullopt;
    }

    // The elements inside an element, whether its type stands in place or is named.
    std::vector<Declaration> membersOf(const Declaration &owner) const
    {
        // A named type may stand in another schema than its owner. Its members must go with that
        // schema, which decides their namespace. A simple type such as "xs:string" is not found
        // here and ends up without members.
        const auto named = find("complexType", owner.element.reference("type"));
        const Declaration type = named ? *named : Declaration{owner.schema, owner.element.child("complexType")};

        std::vector<Declaration> members;
        for (const XmlElement &member : type.element.child("sequence").children) {
            if (member.name == u"element")
                members.push_back({type.schema, member});
        }
        return members;
    }

    QList<Parameter> parametersOf(const Declaration &request) const
    {
        QList<Parameter> parameters;
        for (const Declaration &parameter : membersOf(request)) {
            // One level deeper tells lists from texts: a parameter whose type has a sequence of
            // "string" elements gets "string" as its item, while a plain text has no members and
            // gets none.
            const std::vector<Declaration> items = membersOf(parameter);
            parameters.append(
                {parameter.localName(), items.empty() ? std::nullopt : std::optional(items[0].localName())});
        }
        return parameters;
    }

    const XmlElement &m_definitions;
};

} // namespace

std::optional<ServiceDescription> ServiceDescription::parse(const QByteArray &wsdl, const QString &service,
                                                            const QString &port)
{
    const std::optional<XmlElement> definitions = XmlElement::parse(wsdl);
    if (!definitions || definitions->name != u"definitions")
        return std::nullopt;

    const Reader reader(*definitions);
    const XmlElement *found = reader.port(service, port);
    if (!found)
        return std::nullopt;

    ServiceDescription description{QUrl(found->child("address").attribute("location")), reader.operations(*found)};
    const QString scheme = description.endpoint.scheme();
    // A missing or relative location has an empty scheme and is refused here as well.
    if ((scheme != "http" && scheme != "https") || description.operations.isEmpty())
        return std::nullopt;
    return description;
}
