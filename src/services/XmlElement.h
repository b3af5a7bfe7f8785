#pragma once

#include <QXmlStreamAttributes>

#include <optional>
#include <vector>

// Just enough of a document tree for service descriptions and replies.
struct XmlElement
{
    QString namespaceUri;
    QString name;
    QXmlStreamAttributes attributes;
    QString text;
    std::vector<XmlElement> children;

    // None for anything but a complete, well-formed document without a DTD.
    static std::optional<XmlElement> parse(const QByteArray &bytes);

    QString attribute(const char *attributeName) const { return attributes.value(attributeName).toString(); }
    // An attribute that names something else, without its namespace prefix.
    QString reference(const char *attributeName) const { return attribute(attributeName).section(u':', -1); }

    // The first child of that name; an element without a name when there is none, so that look-ups can be chained.
    const XmlElement &child(const char *childName) const;
    // Likewise, the first whose "name" attribute has the value.
    const XmlElement &child(const char *childName, const QString &nameAttribute) const;
    bool exists() const { return !name.isEmpty(); }
};
