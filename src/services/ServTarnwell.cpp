#include "ServTarnwell.h"

#include "session/GlobalLoginUser.h"

ServTarnwell::ServTarnwell(HttpClient &http, const GlobalLoginUser &user)
    : m_user(user)
    , m_wsTarnwell(http, QUrl(user.GeneralURL + Addresses::GeneralWebServiceURL), "ServTarnwell", "ServTarnwellSoap")
    , m_twsacctrx(http, QUrl(user.GeneralURLacctrx), {}, {})
{
}

CallToken ServTarnwell::QBO_Expenses_Multiple(const QStringList &expenseIds, const QString &userId,
                                              const QString &companyLogin)
{
    return m_twsacctrx.call("QBO_Expenses_Multiple", {expenseIds, "commit", userId, companyLogin});
}

CallToken ServTarnwell::call(const char *operation, const Arguments &arguments, const RecordType *reply)
{
    return m_user.isOnline ? m_wsTarnwell.call(operation, arguments, reply)
                           : m_wsTarnwell.refuse("The device is offline");
}
