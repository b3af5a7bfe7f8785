#pragma once

#include "valueObjects/Row.h"

#include <span>

// The back office's name for a field in the list of what an edit has changed.
struct FieldTag
{
    const char *field;
    const char *tag = field;
};

// "|" and the tag of each field, in the table's order, that the edit holds with a value other than the stored one.
QString changedFields(std::span<const FieldTag> tags, const Row &stored, const Row &edit);
