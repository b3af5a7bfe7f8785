#include "RecordFile.h"

#include "TWUtils.h"
#include "valueObjects/XmlText.h"

#include <QXmlStreamReader>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The bytes are UTF-8 whatever this line says. Files on devices in use begin with it, so it stays.
constexpr auto declaration = R"(<?xml version="1.0" encoding="iso-8859-1" ?>)";

// The service says "none" for no value, but in these fields a user may mean the word.
constexpr std::array freeTextFields{u"PunchDescription", u"PunchRemarks",    u"ContentDesc",
                                    u"WorkersActivity",  u"FileDescription", u"ExpenseDescription"};

bool spells(QStringView text, QStringView word)
{
    return text.size() == word.size() && text.compare(word, Qt::CaseInsensitive) == 0;
}

QStringView valueText(const Row &row, const Row::Field &field)
{
    if (!field.isSet)
        return u"null";
    if (spells(field.value, u"none")) {
        const bool typed = row.origin() == Row::Origin::Device
                           && std::ranges::any_of(freeTextFields, [&](QStringView name) { return field.name == name; });
        return typed ? field.value : QStringView();
    }
    return spells(field.value, u"nan") ? QStringView() : field.value;
}

// Reads the fields of one record. Rows nearly always repeat the names of the row before, so those are shared: a new
// string for every name would cost as much as the parsing.
Row xml2obj(QXmlStreamReader &xml, const QList<Row::Field> &previous)
{
    QList<Row::Field> fields;
    fields.reserve(previous.size());
    bool likePrevious = true;

    while (xml.readNextStartElement()) {
        const qsizetype index = fields.size();
        likePrevious = likePrevious && index < previous.size() && xml.name() == previous[index].name;
        QString name = likePrevious ? previous[index].name : xml.name().toString();
        QString value =
            TWUtils::fixStringValue(TWUtils::trim(xml.readElementText(QXmlStreamReader::SkipChildElements)));
        if (!likePrevious)
            fields.removeIf([&](const Row::Field &earlier) { return earlier.name == name; });
        fields.append({std::move(name), std::move(value)});
    }
    return {std::move(fields), Row::Origin::Device};
}

RecordFile::Content parseDocument(const QByteArray &bytes)
{
    // Given a string, the reader disregards the declared encoding.
    QXmlStreamReader xml(QString::fromUtf8(bytes));
    xml.setNamespaceProcessing(false);
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
        if (xml.isDTD())
            return {.damaged = true};
    }

    RecordFile::Content content;
    const QList<Row::Field> none;
    while (xml.readNextStartElement()) {
        Row row = xml2obj(xml, content.rows.isEmpty() ? none : content.rows.constLast().fields());
        if (!xml.hasError() && !row.isEmpty())
            content.rows.append(std::move(row));
    }
    while (!xml.atEnd())
        xml.readNext();
    content.damaged = xml.hasError();
    return content;
}

// Takes each record by itself. The rows behind the damage matter most: those made on the device stand last.
Rows salvage(const QByteArray &bytes)
{
    const QByteArray startTag = '<' + QByteArray(RecordFile::RECORD_NODE_LABEL) + '>';
    const QByteArray endTag = "</" + startTag.mid(1);

    Rows rows;
    for (qsizetype from = 0, end = 0; (end = bytes.indexOf(endTag, from)) >= 0; from = end + endTag.size()) {
        const QByteArray piece = bytes.mid(from, end + endTag.size() - from);
        if (const qsizetype start = piece.lastIndexOf(startTag); start >= 0)
            rows += parseDocument("<root>" + piece.mid(start) + "</root>").rows;
    }
    return rows;
}

} // namespace

RecordFile::Content RecordFile::parse(const QByteArray &bytes)
{
    Content content = parseDocument(bytes);
    if (content.damaged)
        content.rows =
            std::max(content.rows, salvage(bytes), [](const Rows &a, const Rows &b) { return a.size() < b.size(); });
    return content;
}

QByteArray RecordFile::format(const Rows &rows)
{
    const QString rowStart = u"\t<%1>\n"_s.arg(RECORD_NODE_LABEL);
    const QString rowEnd = u"\t</%1>\n"_s.arg(RECORD_NODE_LABEL);

    QByteArray bytes = u"%1\n<%2>\n"_s.arg(declaration, ROOT_NODE_LABEL).toUtf8();
    QString xml;
    for (const Row &row : rows) {
        xml.append(rowStart);
        for (const Row::Field &field : row.fields()) {
            xml.append(QStringView(u"\t\t<")).append(field.name).append(u'>');
            appendEscaped(xml, valueText(row, field));
            xml.append(QStringView(u"</")).append(field.name).append(QStringView(u">\n"));
        }
        bytes.append(xml.append(rowEnd).toUtf8());
        xml.resize(0);
    }
    return bytes.append(u"</%1>\n"_s.arg(ROOT_NODE_LABEL).toUtf8());
}
