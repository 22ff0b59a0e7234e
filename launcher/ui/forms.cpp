/*
 * Holds the single window registry, made on the first call and kept until exit.
 */
#include "launcher/ui/forms.h"

namespace launcher {

Forms& forms()
{
    static Forms s_forms;
    return s_forms;
}

} // namespace launcher
