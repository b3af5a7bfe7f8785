/*
 * Escapes text in one pass, copying the stretches between replaced characters whole. For each
 * character, replacement answers with a null view to keep it, an empty one to drop it, or the text
 * to write instead.
 */
#include "XmlText.h"

namespace {

// What stands in the place of the character at the index, or a null view when it stands as it is.
QStringView replacement(QStringView text, qsizetype index)
{
    // Empty but not null: the caller tests isNull, so this drops a character where a null view
    // would keep it.
    constexpr QStringView nothing = u"";
    const QChar character = text[index];
    switch (character.unicode()) {
    case u'&':
        return u"&amp;";
    case u'<':
        return u"&lt;";
    case u'>':
        return u"&gt;";
    case u'"':
        return u"&quot;";
    case u'\'':
        return u"&apos;";
    case u'\t':
    case u'\n':
    case u'\r':
        return {};
    case 0xFFFE:
    case 0xFFFF:
        return nothing;
    default:
        break;
    }
    // A character beyond the first 65536 takes two units, and each half stays only beside its
    // partner; a lone half is dropped.
    if (character.isHighSurrogate())
        return index + 1 < text.size() && text[index + 1].isLowSurrogate() ? QStringView() : nothing;
    if (character.isLowSurrogate())
        return index > 0 && text[index - 1].isHighSurrogate() ? QStringView() : nothing;
    return character < u' ' ? nothing : QStringView();
}

} // namespace

QString htmlEscape(const QString &text)
{
    QString escaped;
    appendEscaped(escaped, text);
    return escaped;
}

void appendEscaped(QString &xml, QStringView text)
{
    // Everything before this index is already written. For "a<b", index 1 appends "a" and "&lt;"
    // and moves this to 2, and the "b" follows after the loop.
    qsizetype copied = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (const QStringView instead = replacement(text, index); !instead.isNull()) {
            xml.append(text.sliced(copied, index - copied)).append(instead);
            copied = index + 1;
        }
    }
    xml.append(text.sliced(copied));
}
