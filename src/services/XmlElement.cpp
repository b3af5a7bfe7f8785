/*
 * Reads XML into a tree of elements and finds children by their names without prefixes. The parser
 * keeps the open elements on a stack of its own, and each one moves into its parent when it
 * closes.
 */
#include "XmlElement.h"

#include <QXmlStreamReader>

namespace {

// Far beyond any real document; it keeps a hostile one from exhausting the stack.
constexpr size_t deepestNesting = 64;

const XmlElement &firstOrNothing(const std::vector<XmlElement> &elements, const auto &matches)
{
    // Static because a reference to it is returned. Having no children, it also answers any
    // further look-up with itself.
    static const XmlElement nothing;
    const auto found = std::ranges::find_if(elements, matches);
    return found == elements.end() ? nothing : *found;
}

} // namespace

std::optional<XmlElement> XmlElement::parse(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    std::vector<XmlElement> open(1); // The document itself stands at the bottom.
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            return std::nullopt;
        case QXmlStreamReader::StartElement:
            // The document takes one place on the stack, so 64 nested elements pass and the 65th
            // is refused. Destroying the tree recurses once per level.
            if (open.size() > deepestNesting)
                return std::nullopt;
            open.push_back({xml.namespaceUri().toString(), xml.name().toString(), xml.attributes()});
            break;
        case QXmlStreamReader::Characters:
            // The reader may deliver one text in several pieces, so they are appended.
            open.back().text += xml.text();
            break;
        case QXmlStreamReader::EndElement: {
            XmlElement closed = std::move(open.back());
            open.pop_back();
            open.back().children.push_back(std::move(closed));
            break;
        }
        default:
            break;
        }
    }
    // A document that breaks off is reported as an error, so a partly built tree is never
    // returned.
    if (xml.hasError() || open.front().children.empty())
        return std::nullopt;
    return std::move(open.front().children.front());
}

const XmlElement &XmlElement::child(const char *childName) const
{
    return firstOrNothing(children,
                          [&](const XmlElement &element) { return element.name == QLatin1String(childName); });
}

const XmlElement &XmlElement::child(const char *childName, const QString &nameAttribute) const
{
    return firstOrNothing(children, [&](const XmlElement &element) {
        return element.name == QLatin1String(childName) && element.attributes.value("name") == nameAttribute;
    });
}
