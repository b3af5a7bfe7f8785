#include "StorePath.h"

#include <algorithm>

namespace {

constexpr qsizetype longestFileName = 255;

bool isSegment(const QString &text)
{
    const auto isForbidden = [](QChar c) { return c == u'/' || c == u'\\' || c < u' '; };
    return !text.isEmpty() && text != u"." && text != u".." && std::ranges::none_of(text, isForbidden)
           && text.toUtf8().size() <= longestFileName;
}

} // namespace

StorePath::StorePath(const QString &segment)
    : m_path(isSegment(segment) ? segment : QString())
{
}

StorePath StorePath::operator/(const QString &segment) const
{
    StorePath child;
    if (isValid() && isSegment(segment))
        child.m_path = m_path + u'/' + segment;
    return child;
}

StorePath StorePath::parent() const
{
    StorePath parent;
    parent.m_path = m_path.section(u'/', 0, -2);
    return parent;
}
