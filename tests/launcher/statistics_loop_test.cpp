/*
 * Drives launcher::RunStatisticsLoop with a scripted window to check how often it plays.
 * ScriptedStatistics shares the loop's result and index variables by reference. Each
 * ShowStatistics logs what was preset, then writes the next scripted answer into them; once the
 * script runs out, it leaves them as the loop set them. The expected logs show that the loop
 * presets CANCEL and -1 before every showing, selects a game for indexes 0 to 2 but not for -1,
 * plays on RUN, and stops after SELECT or CANCEL.
 */
#include "launcher/statistics_loop.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The statistics window answers from a script, one answer per showing (then "CANCEL"); every
// call is noted, with what the window found preset when it showed.
class ScriptedStatistics : public launcher::StatisticsWindows
{
public:
    ScriptedStatistics(QString& result, int& index, std::vector<std::pair<QString, int>> answers)
        : m_result(result), m_index(index), m_answers(std::move(answers))
    {
    }

    void ShowStatistics() override
    {
        calls << QString("Show(%1 %2)").arg(m_result).arg(m_index);
        // Past the script's end the preset CANCEL stays, so the loop stops after this showing.
        if (m_next < m_answers.size())
        {
            m_result = m_answers[m_next].first;
            m_index = m_answers[m_next].second;
            ++m_next;
        }
    }
    void SelectGame(int game) override { calls << QString("Select %1").arg(game); }
    void Play() override
    {
        calls << "Play";
        // Play leaves its own answers behind; the loop presets them again.
        m_result = "OK";
        m_index = 7;
    }

    QStringList calls;

private:
    QString& m_result;
    int& m_index;
    std::vector<std::pair<QString, int>> m_answers;
    // Index of the next scripted answer; it advances once per showing.
    size_t m_next = 0;
};

TEST(StatisticsLoop, PlaysAsOftenAsTheWindowAnswersRun)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<QString, int>> answers;
        QStringList calls;
    };
    const Case cases[] = {
        {"closed", {}, {"Show(CANCEL -1)"}},
        {"a game selected", {{"SELECT", 2}}, {"Show(CANCEL -1)", "Select 2"}},
        {"two games played",
         {{"RUN", 1}, {"RUN", 0}},
         {"Show(CANCEL -1)", "Select 1", "Play", "Show(CANCEL -1)", "Select 0", "Play",
          "Show(CANCEL -1)"}},
        {"run without a row", {{"RUN", -1}}, {"Show(CANCEL -1)", "Play", "Show(CANCEL -1)"}},
    };
    for (const Case& c : cases)
    {
        // The start values are neither CANCEL nor -1, so each logged Show(CANCEL -1) proves the
        // loop preset them itself.
        QString result = "OK";
        int index = 3;
        ScriptedStatistics windows(result, index, c.answers);
        launcher::RunStatisticsLoop(result, index, windows);
        EXPECT_EQ(windows.calls, c.calls)
            << c.name << ": " << windows.calls.join(", ").toStdString();
    }
}

} // namespace
