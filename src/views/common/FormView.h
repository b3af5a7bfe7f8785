#pragma once

#include "FormLine.h"
#include "ModuleView.h"

// A screen that holds the user's input until Save or Cancel.
class FormView : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(bool saving READ isSaving NOTIFY savingChanged)

public:
    using ModuleView::ModuleView;

    bool isInterruptible() const override { return false; }
    bool isSaving() const { return m_saving; }

public slots:
    virtual void save() = 0;
    virtual void cancel() = 0;

signals:
    void savingChanged();

protected:
    // Turns Save and Cancel off, so that one form writes at most one record.
    void setSaving(bool saving);

    // Writes the change. When that fails it says so and returns false, and the form is as it was.
    bool commit(Change &change);

    // The record as it is stored now: the synchronisation may have given it a new id since the form was opened. Says so
    // and returns an empty row when it is gone.
    Row storedRecord(Change &change, const RecordKind &kind, const QString &id);

private:
    bool m_saving = false;
};
