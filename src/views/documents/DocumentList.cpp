#include "DocumentList.h"

DocumentList::DocumentList(MainContainer &hub, const ViewData &data, const QString &name, const Shape &shape)
    : ModuleView(hub, data, "loading" + name)
    , m_rows(new RowListModel(shape, this))
    , m_name(name)
{
}

void DocumentList::open()
{
    // A reply without a list leaves the stored one.
    const Download list = download().onlyReplacedByLists();
    const bool forced = workorder().Refresh == "true";
    // Asked once: a refresh that could not be sent stays asked for until the module menu is shown again.
    if (isOnline() && (forced || !list.isStored(store())))
        workorder().Refresh.clear();
    load(list, forced, [this](const LoadedList &loaded) {
        // A download that could not be sent or failed leaves the stored copy, if there is one, to be shown.
        if (!loaded.onDevice && (loaded.end == LoadedList::Offline || loaded.end == LoadedList::Failed))
            return showLoadFailure();
        m_source = loaded.rows;
        m_rows->setRows(arranged(loaded.rows));
        setState(m_name);
        hub().refresh()->endRefresh();
    });
    // A refresh ends once its download is asked for; the button acts again when the list is drawn.
    if (isOnline()) {
        hub().refresh()->showSync();
        hub().refresh()->showbtnSync();
    }
}
