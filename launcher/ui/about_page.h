#pragma once

#include <QWidget>

namespace launcher {

// The About page (tabAbout): the program's name, its version and a short release note, read-only.
class TAboutPage : public QWidget
{
    Q_OBJECT

public:
    explicit TAboutPage(QWidget* parent = nullptr);
};

} // namespace launcher
