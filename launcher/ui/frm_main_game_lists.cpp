#include "launcher/ui/frm_main.h"

#include <QComboBox>

namespace launcher {

// The game lists of the S'Shots, Help and Videos pages; each page adds the rest of its controls.
void TfrmMain::BuildGameListPages()
{
    auto make_list = [](QWidget* page, const char* name) {
        auto* list = new QComboBox(page);
        list->setObjectName(name);
        list->setGeometry(8, 8, 355, 24);
        return list;
    };
    cmbName2 = make_list(tabScreenshot, "cmbName2");
    cmbName3 = make_list(TabSheet7, "cmbName3");
    cmbName4 = make_list(tabVideo, "cmbName4");
}

} // namespace launcher
