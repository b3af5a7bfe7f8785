#pragma once

#include "views/common/ModuleView.h"

// A frame around one of the work order's document lists: it names the list in the header, and passes a refresh on to
// it. States: "loading", then the list's own.
class DocumentFrame : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(ViewNavigator *navigator READ navigator CONSTANT)
    Q_PROPERTY(QString navigatorName READ navigatorName CONSTANT)

public:
    struct Kind
    {
        Screen self;
        Screen list;
        const char *navigatorName;
        const char *listState;
        const char *title;
    };

    DocumentFrame(MainContainer &hub, const ViewData &data, const Kind &kind);

    void open() override;

    ViewNavigator *navigator() { return &m_list; }
    QString navigatorName() const { return m_kind.navigatorName; }

private:
    const Kind &m_kind;
    ViewNavigator m_list{hub().screenFactory(), this};
};

namespace frames {
extern const DocumentFrame::Kind submittals;
extern const DocumentFrame::Kind rfi;
extern const DocumentFrame::Kind plansSpecs;
} // namespace frames

template <const DocumentFrame::Kind &kind>
class FrameOf final : public DocumentFrame
{
public:
    FrameOf(MainContainer &hub, const ViewData &data)
        : DocumentFrame(hub, data, kind)
    {
    }
};

using Submittals = FrameOf<frames::submittals>;
using RFI = FrameOf<frames::rfi>;
using PlansSpecs = FrameOf<frames::plansSpecs>;
