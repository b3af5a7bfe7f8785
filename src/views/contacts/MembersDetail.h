#pragma once

#include "sync/ContactEvents.h"
#include "views/common/ModuleView.h"

// The contact card of a team member or of a company's contact person. Each of its rows hands a link to the device and
// logs a contact event. State: "normal".
class MembersDetail : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
    // The row whose highlight shows, for a moment after it acted.
    Q_PROPERTY(QString marked MEMBER m_marked NOTIFY markedChanged)

public:
    enum Action { Office, Fax, MobileCall, TextMessage, Email, Address };
    Q_ENUM(Action)

    MembersDetail(MainContainer &hub, const ViewData &data);

    void open() override;

    QVariantMap texts() const;

public slots:
    // A row acts as the finger comes down, once it is clear that the finger is not scrolling or swiping: when it is
    // lifted, or has rested on the row for a moment. A cancelled press does nothing.
    void press(MembersDetail::Action action);
    // Whether the finger that pressed is on its row: one that slides off it acts only when it comes back.
    void follow(bool onRow);
    void release();
    void cancel();
    void swipeBack();

signals:
    void markedChanged();

private:
    void awaitRest();
    void use(Action action);
    void useAddress();
    void mark(const QString &row);
    ContactEvent eventOf(const QString &type, const QString &value) const;

    ContactEvent m_person; // The fields that are taken when the screen opens.
    std::optional<Action> m_pressed;
    int m_presses = 0;
    QString m_marked;
};
