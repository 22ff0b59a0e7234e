#pragma once

#include "state/capture_page.h"

#include <QWidget>

class QComboBox;

namespace launcher {

// What the S'Shots and Videos tabs hold until the captures library's pages take their place: the
// page's game list alone, filled with the pack's games and reset to the first one.
class TGameListPage : public QWidget, public state::CapturePage
{
    Q_OBJECT

public:
    // list_name is the game list's name ("cmbName2", "cmbName4").
    explicit TGameListPage(const char* list_name);

    QWidget* Widget() override { return this; }
    void SetGames(const QStringList& texts) override;
    void ResetSelection() override;
    void Reload() override {}
    void TabShow() override {}

private:
    QComboBox* m_list = nullptr;
};

} // namespace launcher
