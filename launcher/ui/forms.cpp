#include "launcher/ui/forms.h"

Forms& forms()
{
    static Forms s_forms;
    return s_forms;
}
