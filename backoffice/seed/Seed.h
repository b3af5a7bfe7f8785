#pragma once

#include "backoffice/Company.h"

namespace demo {

// The invented companies, with their days counted from today.
Companies seedCompanies(QDate today);

// Fills a company's tables.
struct Seeder
{
    Company &company;
    QDate today;

    // Reads a table whose first line names the fields, with "|" between the cells. A cell "@-2" is the day before
    // yesterday. Every row also gets the common values.
    Table table(QStringView text, const Record &common = {}) const;
};

// In this order: each builds on those before it.
void seedPeople(const Seeder &seed);
void seedWorkorders(const Seeder &seed);
void seedDocuments(const Seeder &seed);
void seedPunchList(const Seeder &seed);
void seedReports(const Seeder &seed);
void seedExpenses(const Seeder &seed);

// The work order that has something of everything, and the one that has a little.
inline Record clinic()
{
    return {{"WorkorderID", "2400117"}};
}

inline Record library()
{
    return {{"WorkorderID", "2400152"}};
}

} // namespace demo
