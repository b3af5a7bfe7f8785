#include "Scope.h"

#include "Catalogue.h"
#include "session/Session.h"

Scope Scope::of(const Session &session)
{
    return {session.user.CompanyLogin, session.user.UserID, session.workorder.WorkorderID};
}

StorePath Scope::DataSourcePath() const
{
    return StorePath("TarnwellDB") / companyLogin / userId;
}

StorePath Scope::workorderFolder() const
{
    // A work order's folder gets deleted, so an id must not be able to name what else lies in the user's folder.
    const bool taken = workorderId == files::generalFolder || workorderId == files::setAsideFolder
                       || workorderId == kinds::expenses.pictureFolder || workorderId == userId
                       || workorderId.contains(".xml");
    return taken ? StorePath() : DataSourcePath() / workorderId;
}
