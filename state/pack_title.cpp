#include "state/pack_title.h"

#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/text_file.h"
#include "state/shared_state.h"

namespace state {

bool TitleHas(QStringView word)
{
    return shared().LIni.PackTitle.contains(word, Qt::CaseSensitive);
}

bool IsFixedScreenPack()
{
    // The pack declares the property in its own file instead of a word the program would have to
    // know: line 1 of "fixed_screen.ini" names the word its title carries.
    const QString path = shared().LauncherDir + "fixed_screen.ini";
    if (!platform::fs::FileExists(path))
        return false;
    QString word;
    try
    {
        platform::TextFileReader reader(path);
        word = platform::TrimBlanksAndControls(reader.ReadLine());
    }
    catch (const platform::EInOutError&)
    {
        return false;
    }
    return !word.isEmpty() && TitleHas(word);
}

} // namespace state
