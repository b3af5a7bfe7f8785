#include "PersistedKeys.h"

#include "Session.h"
#include "platform/SecretStore.h"

#include <array>

namespace {

struct UserKey
{
    const char *key;
    QString GlobalLoginUser::*field;
};

// "IPAdress" is spelt so in the stores of devices in use.
constexpr auto userKeys = std::to_array<UserKey>({
    {"UserID", &GlobalLoginUser::UserID},
    {"LastName", &GlobalLoginUser::LastName},
    {"FirstName", &GlobalLoginUser::FirstName},
    {"EntityName", &GlobalLoginUser::EntityName},
    {"RolesID", &GlobalLoginUser::RolesID},
    {"RolesType", &GlobalLoginUser::RolesType},
    {"CompanyLogin", &GlobalLoginUser::CompanyLogin},
    {"IPAdress", &GlobalLoginUser::IPAdress},
    {"UserAgentDevice", &GlobalLoginUser::UserAgentDevice},
    {"OS", &GlobalLoginUser::OS},
    {"manufacturer", &GlobalLoginUser::manufacturer},
    {"LanguageCode", &GlobalLoginUser::LanguageCode},
    {"DatePattern", &GlobalLoginUser::DatePattern},
    {"CurrencySymbol", &GlobalLoginUser::CurrencySymbol},
    {"WeatherUM", &GlobalLoginUser::WeatherUM},
    {"UserLoginEntityID", &GlobalLoginUser::UserLoginEntityID},
});

constexpr std::array loadedKeys{"GeneralObsRolesID", "CensusWorkerOwnStatus", "GeneralWOisTeam",
                                "EnableAddObservations", "AccountingSystem"};

constexpr auto anyNetwork = "wifi,network";

} // namespace

PersistedKeys::PersistedKeys(const QString &fileName, SecretStore &secrets, Session &session)
    : m_keys(fileName)
    , m_secrets(secrets)
    , m_session(session)
{
}

bool PersistedKeys::restoreSession()
{
    const bool loaded = m_keys.load();
    setConnectionDataType(anyNetwork);
    if (m_keys.value("connectionUploadType").isEmpty())
        m_keys.setValue("connectionUploadType", anyNetwork);

    if (!loaded || !isRemembered() || m_keys.value("CompanyLogin").isEmpty() || m_keys.value("UserID").isEmpty())
        return false;

    for (const auto &[key, field] : userKeys)
        restore(key, m_session.user.*field);
    // The report and contact rights and the report context come back together, and only when the first of them
    // holds a value; the punch and expense rights come back whatever it holds.
    const bool withReportRights = !m_keys.value(rights::nameOf(Right::ShowServiceProviders)).isEmpty();
    for (const Right right : rights::all()) {
        const QString name = rights::nameOf(right);
        // A sign-in removes the keys, so that a right whose call failed since is not taken for one refused.
        if (!m_keys.contains(name))
            continue;
        if (withReportRights || !rights::ofWorkorder.members().contains(right) || right == Right::CommitPunchLists)
            m_session.permissions.setGranted(right, m_keys.value(name) == name);
    }
    restore("softKeyboardType", m_session.styles.softKeyboardType);
    restore("MessageVisible", m_session.user.MessageVisible);
    restore("AccountingSystem", m_session.permissions.AccountingSystem);
    if (withReportRights)
        restoreReportContext();
    return true;
}

void PersistedKeys::clearSession()
{
    for (const auto &[key, field] : userKeys) {
        if (field != &GlobalLoginUser::manufacturer)
            m_keys.setValue(key, {});
    }
    // Removed rather than emptied: they read as "" all the same, and say that they have not been loaded.
    for (const Right right : rights::all())
        m_keys.remove(rights::nameOf(right));
    for (const char *key : loadedKeys)
        m_keys.setValue(key, {});
    m_keys.remove("MessageVisible");
    m_keys.setValue("softKeyboardType", m_session.styles.softKeyboardType);
}

void PersistedKeys::saveUser()
{
    for (const auto &[key, field] : userKeys)
        m_keys.setValue(key, m_session.user.*field);
}

bool PersistedKeys::isRemembered() const
{
    return m_keys.value("chkRemember") == "true";
}

void PersistedKeys::readCredentials(QObject *receiver, std::function<void(const Credentials &)> handler) const
{
    m_secrets.read("txtPassword", receiver, [this, handler = std::move(handler)](const QString &password) {
        handler({m_keys.value("txtUsername"), password, m_keys.value("txtCompany")});
    });
}

void PersistedKeys::remember(const Credentials &credentials)
{
    writeCredentials("true", credentials);
}

void PersistedKeys::dropCredentials()
{
    writeCredentials("false", {});
}

void PersistedKeys::forgetMe()
{
    writeCredentials({}, {});
    m_keys.remove("MessageVisible");
}

void PersistedKeys::markMessageShown()
{
    store("MessageVisible", m_session.user.MessageVisible, "false");
}

void PersistedKeys::setRights(const rights::Group &group, const Rows &permissions)
{
    for (const Right right : group.members()) {
        const QString name = rights::nameOf(right);
        const bool granted = containsRow(permissions, {{"FunctionName", name}});
        m_session.permissions.setGranted(right, granted);
        m_keys.setValue(name, granted ? name : QString());
    }
}

void PersistedKeys::setAccountingSystem(const Rows &preferences)
{
    const Rows rows = rowsMatching(preferences, {{"PreferenceName", "AccountingSystem"}});
    store("AccountingSystem", m_session.permissions.AccountingSystem,
          rows.isEmpty() ? QString() : rows.last()["CompanyPreferenceValue"]);
}

void PersistedKeys::setReportContext(const Row &context)
{
    GlobalWorkorderDetail &workorder = m_session.workorder;
    workorder.DailyProgressID = context["ProgressReportID"] == "0" ? QString() : context["ProgressReportID"];
    store("GeneralObsRolesID", workorder.GeneralObsRolesID, context["ObsRolesID"]);
    store("CensusWorkerOwnStatus", workorder.CensusWorkerOwnStatus, context["DialogStatus"]);
    store("GeneralWOisTeam", workorder.GeneralWOisTeam, context["WoTeam"]);
    store("EnableAddObservations", m_session.permissions.EnableAddObservations,
          rights::shareRole(m_session.user.RolesID, workorder.GeneralObsRolesID) ? "true" : "false");
}

void PersistedKeys::restoreReportContext()
{
    restore("GeneralObsRolesID", m_session.workorder.GeneralObsRolesID);
    restore("CensusWorkerOwnStatus", m_session.workorder.CensusWorkerOwnStatus);
    restore("GeneralWOisTeam", m_session.workorder.GeneralWOisTeam);
    restore("EnableAddObservations", m_session.permissions.EnableAddObservations);
}

QString PersistedKeys::connectionDataType() const
{
    return m_keys.value("connectionDataType");
}

void PersistedKeys::setConnectionDataType(const QString &type)
{
    m_keys.setValue("connectionDataType", type);
}

void PersistedKeys::restore(const QString &key, QString &field) const
{
    if (const QString stored = m_keys.value(key); !stored.isEmpty())
        field = stored;
}

void PersistedKeys::store(const QString &key, QString &field, const QString &value)
{
    field = value;
    m_keys.setValue(key, value);
}

void PersistedKeys::writeCredentials(const QString &remembered, const Credentials &credentials)
{
    m_keys.setValue("chkRemember", remembered);
    m_keys.setValue("txtUsername", credentials.userName);
    m_keys.setValue("txtCompany", credentials.company);
    m_secrets.write("txtPassword", credentials.password);
}
