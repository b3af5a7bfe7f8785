/*
 * Lists what an edit changes; a field that the edit lacks counts as unchanged.
 */
#include "ChangedFields.h"

QString changedFields(std::span<const FieldTag> tags, const Row &stored, const Row &edit)
{
    QString list;
    for (const auto &[field, tag] : tags) {
        if (edit.contains(field) && edit[field] != stored[field])
            list += u'|' + QString(tag);
    }
    return list;
}
