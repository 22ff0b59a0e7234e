/*
 * Holds only a game combo box at a fixed position. Setting the games and resetting both select the
 * first game, or none when the list is empty.
 */
#include "launcher/ui/game_list_page.h"

#include "state/ui/widget_factory.h"

#include <QComboBox>

namespace launcher {

TGameListPage::TGameListPage(const char* list_name)
{
    m_list = state::MakeComboBox(this, list_name, {}, {8, 8, 355, 24});
}

void TGameListPage::SetGames(const QStringList& texts)
{
    m_list->clear();
    m_list->addItems(texts);
    // An empty list gets -1, meaning no current game.
    m_list->setCurrentIndex(texts.isEmpty() ? -1 : 0);
}

void TGameListPage::ResetSelection()
{
    m_list->setCurrentIndex(m_list->count() > 0 ? 0 : -1);
}

} // namespace launcher
