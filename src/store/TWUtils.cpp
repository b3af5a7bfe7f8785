#include "TWUtils.h"

namespace TWUtils {

QString fixStringValue(QString text)
{
    const auto spells = [&](QStringView word) {
        return text.size() == word.size() && word.compare(text, Qt::CaseInsensitive) == 0;
    };
    if (spells(u"nan") || spells(u"null"))
        text.clear();
    return text;
}

QString trim(QString text)
{
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; };
    QStringView rest = text;
    while (!rest.isEmpty() && isBlank(rest.front()))
        rest = rest.sliced(1);
    while (!rest.isEmpty() && isBlank(rest.back()))
        rest.chop(1);
    if (rest.size() != text.size())
        text = rest.toString();
    return text;
}

QString generateFileName(const QString &prefix, const QString &extension, const QDateTime &now)
{
    return prefix + now.toString("MdyyyyHms") + u'.' + extension;
}

qint64 elapsedMinutes(const QDateTime &start, const QDateTime &now)
{
    // Counted round the clock face: an hour after the start it reads 0 again.
    return start.isValid() ? start.msecsTo(now) / 60000 % 60 : -1;
}

} // namespace TWUtils
