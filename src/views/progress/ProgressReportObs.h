#pragma once

#include "Report.h"
#include "views/common/ModuleView.h"

// The observations of one report: its sections in the inner navigator, and the panel that writes the first text of a
// section. States: "loading", "normal", and the panel's "addObs".
class ProgressReportObs : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(ViewNavigator *vnPrgsRptObsChild READ vnPrgsRptObsChild CONSTANT)
    Q_PROPERTY(QString author MEMBER m_author CONSTANT)
    Q_PROPERTY(QString dateText MEMBER m_dateText CONSTANT)

public:
    ProgressReportObs(MainContainer &hub, const ViewData &data);

    void open() override;

    ViewNavigator *vnPrgsRptObsChild() { return &m_sections; }

    // Opens the panel for the section in CensusWorkerObsShortDesc.
    void ActiveAddObs(const QString &sectionTitle);

protected:
    // Writes the text into the section's row of the report's day; false when it could not.
    virtual bool writeText(const QString &text);
    // Writes the panel's text and, once it is written, leaves.
    virtual void save(const QString &text);
    virtual Screen self() const { return Screen::ProgressReportObs; }
    // The list of sections inside.
    virtual Screen sectionList() const { return Screen::PrgsRptObsChild; }
    // Whether a forced opening asks the list inside for a download through the work order's Refresh, which stays set
    // until the work-order menu clears it.
    virtual bool passesRefreshDown() const { return true; }
    // Whether the box of a first text takes the focus as its panel opens.
    virtual bool focusesEntry() const { return true; }

private:
    QString m_author;
    QString m_dateText;
    ViewNavigator m_sections{hub().screenFactory(), this};
};

// The sections of a report's observations, with whether each has a text. States: "loading", "normal".
class PrgsRptObsChild : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(RowListModel *sections MEMBER m_sections CONSTANT)
    Q_PROPERTY(bool empty MEMBER m_empty NOTIFY emptyChanged)

public:
    PrgsRptObsChild(MainContainer &hub, const ViewData &data);

    void open() override;

public slots:
    void showSection(int index);

signals:
    void emptyChanged();

protected:
    // Where the sections come from: here the work order's file, downloaded when it lacks the report's rows.
    virtual void loadSections();
    void showSections(const Rows &rows);
    // The sections of the report shown, among these.
    virtual Rows ofReport(const Rows &rows) const;
    // Why the user may not write the first text of a section; Allowed when he may.
    virtual ReportRules::Refusal toWrite(const Row &section) const;
    virtual Screen detail() const { return Screen::PrgsRprtObsDetail; }
    ReportRef report() const;

private:
    void download();

    RowListModel *const m_sections;
    bool m_empty = false;
};

// One section's text, and its change in place. States: "loading", "normal", and the panel's "updateObs".
class PrgsRprtObsDetail : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString author READ author CONSTANT)
    Q_PROPERTY(QString dateText MEMBER m_dateText NOTIFY contentChanged)
    Q_PROPERTY(QString content MEMBER m_content NOTIFY contentChanged)
    Q_PROPERTY(bool editable MEMBER m_editable NOTIFY contentChanged)
    // From the press on the edit control until the entry panel closes.
    Q_PROPERTY(bool editPressed MEMBER m_editPressed NOTIFY editPressedChanged)

public:
    PrgsRprtObsDetail(MainContainer &hub, const ViewData &data);

    void open() override;

    QString title() const { return data()["ObsDescription"]; }
    QString author() const;

public slots:
    void edit();

signals:
    void contentChanged();
    void editPressedChanged();

protected:
    // Writes the changed text; false when it could not.
    virtual bool writeText(const QString &text);
    // Writes the panel's text, when it differs from the shown one, and shows it.
    virtual void save(const QString &text);
    // Shows the section once the pause of its opening is over.
    void present();
    const QString &content() const { return m_content; }
    void showWritten(const QString &text);

private:
    void showAgain();
    void showStored(const QString &text);
    void openEntry();
    void markEditPressed(bool pressed);

    QString m_dateText;
    QString m_content;
    const bool m_shownAgain; // Pushed without a section, as after the settings.
    bool m_editable = false;
    bool m_editPressed = false;
};

// The header's day of an observation screen: the chosen report's, or today's, which the report frame then shows.
QString observationDayText(ModuleView &view);
