/*
 * Steps through the user's lists in a fixed order, from conditions to credit cards, each step
 * naming the next as its continuation. A list already stored passes control straight on, so with
 * everything on the device the only request is the last one, for the preferences.
 */
#include "UserChain.h"

void UserChain::downloadconditionsxml()
{
    fetchIfMissing(downloads::conditions(m_scope), general(), "conditions", [this] { downloadExpenses(); });
}

void UserChain::downloadExpenses()
{
    fetchIfMissing(downloads::expenses(m_scope), m_scope.DataSourcePath() / m_scope.userId, "expenses",
                   [this] { downloadEA(); });
}

void UserChain::downloadEA()
{
    fetchIfMissing(downloads::eAuthorizations(m_scope), general(), "eauthorizations", [this] {
        // The accounts step starts before the signal goes out, but listeners don't wait for its
        // reply.
        downloadAccounts();
        emit expensesReady();
    });
}

void UserChain::downloadAccounts()
{
    fetchIfMissing(downloads::accounts(m_scope), general(), "paycode", [this] { downloadCreditsCards(); });
}

void UserChain::downloadCreditsCards()
{
    fetchIfMissing(downloads::creditCards(m_scope), general(), "creditcards", [this] { downloadCompanyPreferences(); });
}

void UserChain::downloadCompanyPreferences()
{
    ask(m_context.service.GetCompanyPreferences(m_scope.companyLogin, "AccountingSystem"),
        [this](const Rows &preferences) {
            m_context.keys.setAccountingSystem(preferences);
            finish();
        });
}
