#pragma once

#include "Report.h"
#include "views/common/ModuleView.h"

// The census lines of one report. States: "loading", "normal".
class ProgressReportCensus : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(RowListModel *lines MEMBER m_lines CONSTANT)
    Q_PROPERTY(QString author READ author NOTIFY dateChanged)
    Q_PROPERTY(QString dateText MEMBER m_dateText NOTIFY dateChanged)

public:
    ProgressReportCensus(MainContainer &hub, const ViewData &data);

    void open() override;

    QString author() const { return workorder().AuthorSelected; }

public slots:
    void showLine(int index);

signals:
    void dateChanged();

protected:
    // Where the lines come from: here the work order's file, downloaded when it is missing or forced.
    virtual void getDataView(bool force);
    void showLines(const Rows &lines);
    // Where a tap on a line leads.
    virtual Screen detail() const { return Screen::PrgsRprtCensusCompany; }

private:
    RowListModel *const m_lines;
    QString m_dateText;
};

// One census line, from the list: its company, crew and work, and the way to its editor.
// States: "loading", "normal".
class PrgsRprtCensusCompany : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(QVariantMap line READ line CONSTANT)
    Q_PROPERTY(QString author READ author CONSTANT)
    Q_PROPERTY(QString dateText READ dateText CONSTANT)
    Q_PROPERTY(bool editable MEMBER m_editable NOTIFY editableChanged)

public:
    using ModuleView::ModuleView;

    void open() override;

    QVariantMap line() const;
    QString author() const { return workorder().AuthorSelected; }
    QString dateText() const;

public slots:
    void edit();

signals:
    void editableChanged();

protected:
    // Shows the line once the pause of its opening is over.
    void present();
    virtual Screen editor() const { return Screen::AddEditCensusDetail; }

private:
    bool m_editable = false;
};
