// A game's hall of fame ("run\<game>\prince.hof", 176 bytes as the game writes it), read as the
// statistics window and the certificate read it: the entries it holds (at most six, only those
// that lie wholly in the file), shown as rows of four cells and printed on the certificate's page.
#include "fuzz/program_files.h"
#include "levels/certificate_page.h"
#include "levels/hall_of_fame.h"
#include "platform/text_file.h"

#include <QDate>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::StartScratchPack({"run/alpha"});
    fuzz::WriteScratchFile("run/alpha/prince.hof", data, size);
    const auto entries = levels::ReadHallOfFame(levels::HallOfFamePathOf(0));
    if (!entries)
        fuzz::Fault("a hall of fame that exists was read as missing");
    if (entries->size() > static_cast<size_t>(levels::HallOfFameCapacity) ||
        (!entries->empty() && 2 + 29 * entries->size() > size))
        fuzz::Fault("more entries than the file holds");
    for (size_t k = 0; k < entries->size(); ++k)
    {
        const levels::THallOfFameEntry& entry = (*entries)[k];
        if (entry.Name.size() > 24)
            fuzz::Fault("a name longer than its field");
        // The window's list cuts its columns at ";".
        if (levels::HallOfFameLine(static_cast<int>(k), entry).split(u';').size() != 4)
            fuzz::Fault("a row that is not four cells");
    }
    // The certificate's row of the game and its page, written as the page is.
    std::vector<levels::TCertiItem> items = {
        levels::MakeCertiItem("Alpha", 3, 5000, entries),
        levels::MakeCertiItem("Beta", 1, 60, std::nullopt),
    };
    const QStringList page = levels::CertificatePage(items, "Fuzz", true, QDate(2024, 5, 1));
    platform::EncodeCp1252(page.join("\r\n"));
    return 0;
}
