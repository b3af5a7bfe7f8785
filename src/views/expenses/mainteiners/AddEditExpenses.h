#pragma once

#include "views/common/AttachedPicture.h"
#include "views/common/FormView.h"

// Adds one of the user's expenses, or shows one to change it. Only a draft changes, and only by a user who may change
// expenses; any other opens read-only. Each pick is a whole row (id and texts together), so that an expense is always
// charged to what the form shows.
//
// States: "loading", "normal", "noedit", and one for each panel: "selectEA", "selectEAnoedit", "selectAccount",
// "selectAccountnoedit", "selectPaidby", "selectnoPaidby", "Date", "updateDescription", "updateDescriptionnoedit",
// "Attachment", "photozoom".
class AddEditExpenses : public FormView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(FormLine *charge MEMBER m_chargeLine CONSTANT)
    Q_PROPERTY(FormLine *description MEMBER m_descriptionLine CONSTANT)
    Q_PROPERTY(FormLine *date MEMBER m_dateLine CONSTANT)
    Q_PROPERTY(FormLine *paidBy MEMBER m_paidByLine CONSTANT)
    Q_PROPERTY(FormLine *receiptLine MEMBER m_receiptLine CONSTANT)
    Q_PROPERTY(AttachedPicture *receipt MEMBER m_receipt CONSTANT)
    Q_PROPERTY(bool overhead READ isOverhead WRITE setOverhead NOTIFY changed)
    Q_PROPERTY(QString chargeCaption READ chargeCaption NOTIFY changed)
    Q_PROPERTY(QString amount READ amount WRITE setAmount NOTIFY changed)
    Q_PROPERTY(QString status READ status CONSTANT)
    Q_PROPERTY(bool isNew READ isNew CONSTANT)
    Q_PROPERTY(bool readOnly READ isReadOnly NOTIFY changed)
    Q_PROPERTY(bool pictureOffered MEMBER m_pictureOffered NOTIFY changed)
    Q_PROPERTY(bool storedPicture READ hasStoredPicture CONSTANT)
    Q_PROPERTY(QString pictureCaption READ pictureCaption NOTIFY changed)
    Q_PROPERTY(bool tabletLayout READ hasTabletLayout CONSTANT)
    Q_PROPERTY(bool punctuationKeyboard READ hasPunctuationKeyboard NOTIFY changed)

public:
    AddEditExpenses(MainContainer &hub, const ViewData &data);

    void open() override;

    bool isOverhead() const { return m_overhead; }
    void setOverhead(bool overhead);
    QString chargeCaption() const { return m_overhead ? tr("Category") : tr("Expense Authorization"); }
    const QString &amount() const { return m_amount; }
    void setAmount(const QString &amount);
    QString status() const { return data()["ExpenseStatus"]; }
    bool isNew() const { return data()["band"] != "Edit"; }
    bool isReadOnly() const { return m_readOnly; }
    bool hasStoredPicture() const { return !isNew() && !data()["ExpenseAttachment"].isEmpty(); }
    QString pictureCaption() const;
    bool hasPunctuationKeyboard() const;

public slots:
    void save() override;
    void cancel() override;

    void chooseCharge();
    void choosePaidBy();
    void chooseDate();
    void editDescription();
    void attachReceipt();
    void zoomReceipt(const QUrl &picture);
    void uploadPending();

signals:
    void changed();

private:
    void loadAuthorizations();
    void loadAccounts();
    void loadCards();
    // Goes on with the next list when this one is there, or could not be had offline.
    void loadList(const Download &download, std::function<void(const Rows &)> next);
    void showEA();
    void fillFromExpense();
    void fillNew();
    qsizetype openingRow(qsizetype tapped, qsizetype &remembered, const Rows &rows, const Row &own);
    void showCharge();
    void showPaidBy();
    void showDate(QDate date, bool chosen);
    void prepareReceipt();
    bool isComplete();
    Row chargedFields() const;
    void saveNew();
    void saveEdit();
    void leave(const Row &handOff);

    bool m_overhead = false;
    bool m_readOnly = true;
    bool m_pictureOffered = false;
    Row m_authorization; // BuyoutID, EA_Reference (what the form shows) and Workorder (what the expense stores)
    Row m_account;       // PayCodeID, PayCodeDescription
    Row m_paidBy;        // ID, Description
    QString m_description;
    QString m_amount;
    QDate m_date;
    QString m_storedDate; // An edit keeps the stored text unless a date is selected.
    bool m_dateSelected = false;
    QByteArray m_picture; // Taken or picked in this visit.
    // The row tapped in each panel in this form, which the panel keeps; -1 until one is.
    qsizetype m_tappedAuthorization = -1;
    qsizetype m_tappedAccount = -1;
    qsizetype m_tappedPaidBy = -1;

    Rows m_authorizations;
    Rows m_accounts;       // Those that may be charged.
    Rows m_accountsOnFile; // Also those that may not, to name what an expense was charged to.
    Rows m_cards;

    FormLine *const m_chargeLine = new FormLine(this);
    FormLine *const m_descriptionLine = new FormLine(this);
    FormLine *const m_dateLine = new FormLine(this);
    FormLine *const m_paidByLine = new FormLine(this);
    FormLine *const m_receiptLine = new FormLine(this);
    AttachedPicture *const m_receipt = new AttachedPicture(context(), this);
};
