#pragma once

#include "DownloadChain.h"

// Prepares the open work order for offline work: the pick lists and the punch list where they are missing, the report
// context and the rights every time, and the files of today's report where they hold nothing of today.
class WorkorderChain : public DownloadChain
{
    Q_OBJECT

public:
    using DownloadChain::DownloadChain;

    void start() { downloadlocationsxml(); }

private:
    void downloadlocationsxml();
    void downloadcompaniesxml();
    void getScopeData();
    void downloadmilestonesxml();
    void downloadresponsiblesxml();
    void downloadpunchlistxml();
    void DownloadProgressData();
    void loadPermissions();
    void loadDailyReports();
    void loadPeogressObs();
    void loadJustPeogressObs();
    void loadWeather();
    void loadCensus();
    void loadPhotos();

    void fetchUnlessHolding(const Row &values, const Download &download, const QString &marker, const Step &next);
    Row ownOfToday(const char *dateField) const;
    Rows read(const DataFile &file) const;
    QString today() const;
    StorePath folder() const { return m_scope.workorderFolder(); }
};
