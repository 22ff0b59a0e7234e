/*
 * Builds a dialog's controls once, on its first show, by checking a one-time flag inside
 * setVisible.
 */
#include "state/ui/lazy_dialog.h"

namespace state {

void LazyDialog::setVisible(bool visible)
{
    if (visible)
        EnsureControls();
    QDialog::setVisible(visible);
}

void LazyDialog::EnsureControls()
{
    if (m_controls_built)
        return;
    m_controls_built = true;
    BuildControls();
}

} // namespace state
