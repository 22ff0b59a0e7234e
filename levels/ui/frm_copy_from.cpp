/*
 * Sets up the Copy from picker over CopyFromGames, binding lstList to its list.
 */
#include "levels/ui/frm_copy_from.h"

#include "levels/custom_levels.h"

namespace levels {

TfrmCopyFrom::TfrmCopyFrom(QWidget* parent)
    : TListPicker({"frmCopyFrom", "Copy from ...", "lstList", CopyFromGames, "Game"}, parent),
      lstList(list)
{
}

} // namespace levels
