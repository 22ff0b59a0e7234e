// The statistics of a Prince of Persia pack, read as the statistics window, the certificate and
// the booking after a run read them. The first input byte picks the file, the rest is its content:
//   0  "launcher\stat\alpha.run", the run count of the first game
//   1  "launcher\stat\alpha.tim", its playing time in seconds
//   2  "launcher\done.dat", the games ticked as done
// A number that does not read must end in EInOutError with a message and leave the file as it
// was; what reads is shown, booked and written back, and must read back as written.
#include "fuzz/program_files.h"
#include "levels/certificate_page.h"
#include "levels/done_marks.h"
#include "levels/game_statistics.h"
#include "levels/pop_booking.h"
#include "platform/errors.h"
#include "state/formatting.h"
#include "state/settings_files.h"

#include <QDate>

#include <limits>

namespace {

std::optional<QByteArray> Read(const std::string& relative)
{
    return platform::fs::ReadFile(QString::fromStdString(fuzz::PackRoot() + "/" + relative));
}

void RunStatistics(const std::string& file, const QByteArray& input)
{
    state::SharedState& st = state::shared();
    levels::TStatRow row;
    try
    {
        // The statistics window's row, then the certificate's page of every game.
        row = levels::StatisticsRow(0);
        state::DurationText(row.PlaySeconds);
        levels::CertificatePage(levels::BuildCertiItems(), "Fuzz", true, QDate(2024, 5, 1));
    }
    catch (const platform::EInOutError& error)
    {
        if (error.Message().isEmpty())
            fuzz::Fault("a statistics file was refused without a message");
        if (Read(file) != input)
            fuzz::Fault("a statistics file that did not read was changed");
        return;
    }
    // After a run: one run and an hour more, never wrapping.
    const int runs = row.RunCount;
    const qint64 seconds = row.PlaySeconds;
    st.GameIndex = 0;
    levels::BookPrinceOfPersiaRun(3600);
    state::LoadRunCount(0);
    state::LoadPlayTime(0);
    if (st.RunCount != (runs == std::numeric_limits<int>::max() ? runs : runs + 1) ||
        st.PlayTimeSeconds < seconds)
        fuzz::Fault("the booked run does not read back");
}

void DoneMarks()
{
    const QString path = levels::DoneMarksPath();
    const std::vector<bool> marks = levels::LoadDoneMarks(path, 2);
    if (marks.size() != 2)
        fuzz::Fault("the done marks do not match the rows");
    levels::SaveDoneMarks(path, marks);
    if (levels::LoadDoneMarks(path, 2) != marks)
        fuzz::Fault("the done marks do not read back as written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int kind = data[0] % 3;
    fuzz::StartScratchPack({"launcher/stat", "run/alpha", "run/beta"});
    const char* const files[] = {"launcher/stat/alpha.run", "launcher/stat/alpha.tim",
                                 "launcher/done.dat"};
    fuzz::WriteScratchFile(files[kind], data + 1, size - 1);
    const QByteArray input(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));
    if (kind < 2)
        RunStatistics(files[kind], input);
    else
        DoneMarks();
    return 0;
}
