/*
 * Sets up the Browse Custom Games picker over ListCustomLevels, binding fileCustomLevel to the
 * picker's list.
 */
#include "levels/ui/frm_custom_list.h"

#include "levels/custom_levels.h"

namespace levels {

TfrmCustomList::TfrmCustomList(QWidget* parent)
    : TListPicker({"frmCustomList", "Browse Custom Games", "fileCustomLevel", ListCustomLevels,
                   "Custom Level"},
                  parent),
      fileCustomLevel(list)
{
}

} // namespace levels
