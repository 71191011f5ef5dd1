/*
 * Lists the fields that graphics and sorting groups add to their description.
 */
#include "engine/graphics/visual.h"

#include "engine/core/fields.h"

namespace Engine {

void Graphic::Describe(Fields& fields) { VX_FIELDS(fields, Color); }

void SortingGroup::Describe(Fields& fields) { VX_FIELDS(fields, Order, SortAtRoot); }

}  // namespace Engine
