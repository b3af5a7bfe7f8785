#pragma once

#include "valueObjects/Row.h"

#include <QObject>
#include <QStringList>

namespace rights {
Q_NAMESPACE

// Each name is the service's function name and the persisted key.
enum class Right {
    AuthorProgressReport,
    AddProgressReport,
    EditProgressReport,
    ViewDraftProgressReport,
    ViewCommittedProgressReport,
    ViewConfProgRptSection,
    ShowServiceProviders,
    ShowCustomers,
    ShowOthers,
    ShowVendors,
    ShowThirdParty,
    AddEditWorkonSite,
    AddEditObservations,
    AddEditPhotos,
    CommitPunchLists,
    TabExpenses,
    AddEditMyExpenses,
    CommitExpenses,
};
Q_ENUM_NS(Right)

QString nameOf(Right right);

// Rights that are asked for in one call.
struct Group
{
    const char *modules;
    Right first;
    Right last;

    QList<Right> members() const;
    QString functionNames() const;
};

inline constexpr Group ofWorkorder{"Dialog,Schedule,Team,ManageDates,ManageDailyProgress", Right::AuthorProgressReport,
                                   Right::CommitPunchLists};
inline constexpr Group ofExpenses{"Tab,Expenses", Right::TabExpenses, Right::CommitExpenses};

QList<Right> all();

// Whether two lists of role ids, parted by ",", have an element in common. Nothing is trimmed.
bool shareRole(const QString &roles, const QString &otherRoles);

} // namespace rights

using rights::Right;

// What the signed-in user may do. A right is refused until it has been loaded or restored.
class GlobalPermissions
{
public:
    bool granted(Right right) const { return m_granted.contains(right); }
    // Whether the right has been loaded or restored since the sign-in: one that is not was never refused.
    bool known(Right right) const { return m_known.contains(right); }
    void setGranted(Right right, bool granted);

    // "true" or "false" once a work order has been opened online; only "false" turns the observation tile off.
    QString EnableAddObservations;
    QString AccountingSystem;

    bool usesQbo() const { return AccountingSystem == "QBO"; }

private:
    QList<Right> m_granted;
    QList<Right> m_known;
};
