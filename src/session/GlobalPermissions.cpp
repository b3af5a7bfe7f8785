/*
 * Lists rights by group, turns them into names, compares role lists and records what has been
 * granted.
 */
#include "GlobalPermissions.h"

#include <QMetaEnum>

namespace rights {

QString nameOf(Right right)
{
    return QMetaEnum::fromType<Right>().valueToKey(int(right));
}

QList<Right> Group::members() const
{
    // A group is a run of consecutive enum values with both ends included, so a right's place in
    // the enum decides its group.
    QList<Right> members;
    for (int right = int(first); right <= int(last); ++right)
        members.append(Right(right));
    return members;
}

QString Group::functionNames() const
{
    QStringList names;
    for (const Right right : members())
        names.append(nameOf(right));
    return names.join(u',');
}

QList<Right> all()
{
    return ofWorkorder.members() + ofExpenses.members();
}

bool shareRole(const QString &roles, const QString &otherRoles)
{
    // Pieces are compared as they are: untrimmed, and empty ones included.
    const QStringList others = otherRoles.split(u',');
    // "1,2" and "2,3" share "2", but "1, 2" and "2" share nothing, as the blank counts.
    return std::ranges::any_of(roles.split(u','), [&](const QString &role) { return others.contains(role); });
}

} // namespace rights

void GlobalPermissions::setGranted(Right right, bool granted)
{
    // Removed first, so that a right granted twice is listed once. A refused right still becomes
    // known.
    m_granted.removeAll(right);
    if (granted)
        m_granted.append(right);
    if (!m_known.contains(right))
        m_known.append(right);
}
