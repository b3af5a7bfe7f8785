#pragma once

#include "DownloadChain.h"

// Fetches the user's own lists where they are missing, and every time the company's accounting system.
class UserChain : public DownloadChain
{
    Q_OBJECT

public:
    using DownloadChain::DownloadChain;

    void start() { downloadconditionsxml(); }

signals:
    // The user's expenses and their authorisations are on the device.
    void expensesReady();

private:
    void downloadconditionsxml();
    void downloadExpenses();
    void downloadEA();
    void downloadAccounts();
    void downloadCreditsCards();
    void downloadCompanyPreferences();

    StorePath general() const { return m_scope.DataSourcePath() / files::generalFolder; }
};
