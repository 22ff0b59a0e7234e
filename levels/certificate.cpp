#include "levels/certificate.h"

#include "levels/certificate_page.h"
#include "levels/outside_program.h"
#include "levels/text_page_pdf.h"
#include "platform/current_dir_guard.h"
#include "platform/display_path.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/process.h"
#include "platform/text_file.h"
#include "state/shared_state.h"

namespace levels {

namespace {

// The converter's options: text colour 0 (black), font size 8, margins left 48, right, top and
// bottom 32.
const QStringList kConverterOptions = {"-ptc0", "-pfs8", "-plm48", "-prm32", "-ptm32", "-pbm32"};

// Makes certi.pdf from certi.txt in folder; the failure's message when there is none afterwards.
platform::Result ConvertToPdf(const QString& folder, const QString& text, const QString& pdf)
{
    const QString converter = folder + "txt2pdf.exe";
    const platform::process::ProgramLookup lookup = platform::process::LookUpProgram(converter);
    if (!lookup.program)
    {
        // No native converter and no Wine to run the Windows one: the page is rendered here.
        if (!WriteTextPagePdf(platform::ReadTextLines(text), pdf))
            return platform::Result::Failure(platform::fs::WithReason(
                "Cannot write \"" + platform::fs::DisplayPath(pdf) + "\"."));
        return {};
    }
    platform::fs::CurrentDirGuard back(state::shared().LauncherDir);
    platform::fs::SetCurrentDir(folder);
    const platform::process::RunResult run = platform::process::RunAndWait(
        converter, ArgumentsFor(*lookup.program, {text, pdf}, kConverterOptions));
    if (!run.started)
        return platform::Result::Failure(run.message);
    if (!platform::fs::FileExists(pdf))
        return platform::Result::Failure(
            "The certificate converter \"" + platform::fs::DisplayPath(converter) +
            "\" made no PDF file \"" + platform::fs::DisplayPath(pdf) + "\".");
    return {};
}

QString CertificateFolder()
{
    return state::shared().LauncherDir + "certi\\";
}

QString CertificateTextFile()
{
    return CertificateFolder() + "certi.txt";
}

// A step before the PDF that failed: its message and what was not done.
platform::Result NoCertificate(const QString& message)
{
    return platform::Result::Failure(message + "\rNo certificate was made.");
}

// The page goes to the converter as Windows-1252 text: a line it cannot hold (a name in Greek)
// is refused with the text, never printed as question marks.
platform::Result CheckPageCharset(const QStringList& page, const QString& text_file)
{
    for (const QString& line : page)
    {
        if (!platform::FitsCp1252(line))
            return platform::Result::Failure(
                "\"" + line.trimmed() + "\" cannot be written into the certificate's text page \"" +
                platform::fs::Resolve(text_file) +
                "\": its converter reads Windows-1252 text, which has no letters for it. No "
                "certificate was made.");
    }
    return {};
}

bool SameFile(const QString& a, const QString& b)
{
    return platform::fs::Resolve(a) == platform::fs::Resolve(b);
}

} // namespace

platform::Result CheckCertificateName(const TCertificateOptions& options)
{
    return CheckPageCharset({CertificateNameLine(options.CertName, options.CertUpperCase == 1)},
                            CertificateTextFile());
}

QString CertificateTextCopyPath(const QString& pdf_path)
{
    QString base = pdf_path;
    if (base.endsWith(".pdf", Qt::CaseInsensitive))
        base.chop(4);
    return base + ".txt";
}

platform::Result CreateCertificate(const TCertificateOptions& options, const QDate& today)
{
    const QString folder = CertificateFolder();
    const QString text = CertificateTextFile();
    const QString pdf = folder + "certi.pdf";
    QStringList page;
    try
    {
        // The statistics files of a game never run are made here; that can fail as well.
        page =
            CertificatePage(BuildCertiItems(), options.CertName, options.CertUpperCase == 1, today);
    }
    catch (const platform::EInOutError& error)
    {
        return NoCertificate(error.Message());
    }
    if (const platform::Result fits = CheckPageCharset(page, text); !fits.Ok)
        return fits;
    try
    {
        platform::fs::MakePath(folder);
        platform::WriteTextLines(text, page);
    }
    catch (const platform::EInOutError& error)
    {
        return NoCertificate(error.Message());
    }

    // A PDF left by an earlier certificate must never pass for this one.
    platform::Result result;
    if (platform::fs::FileExists(pdf) && !platform::fs::DeleteFile(pdf))
        result = platform::Result::Failure(
            platform::fs::WithReason("Cannot delete \"" + platform::fs::DisplayPath(pdf) + "\"."));
    if (result.Ok)
        result = ConvertToPdf(folder, text, pdf);

    QStringList failures;
    const QString text_copy = CertificateTextCopyPath(options.CertPdfPath);
    if (result.Ok && options.CertWriteTxt == 1 && !platform::fs::CopyFile(text, text_copy))
        failures << platform::fs::WithReason("Cannot write \"" +
                                             platform::fs::DisplayPath(text_copy) + "\".");
    if (!(options.CertWriteTxt == 1 && SameFile(text, text_copy)))
        platform::fs::DeleteFile(text);
    if (!result.Ok)
        return NoCertificate(result.Message);

    if (!platform::fs::CopyFile(pdf, options.CertPdfPath))
        failures << platform::fs::WithReason(
            "Cannot write \"" + platform::fs::DisplayPath(options.CertPdfPath) + "\".");
    else if (options.CertOpenPdf == 1)
    {
        // A document whatever its name: a certificate saved as "x.exe" is still shown, not run.
        const platform::Result opened = platform::process::OpenDocument(options.CertPdfPath);
        if (!opened.Ok)
            failures << opened.Message;
    }
    if (!failures.isEmpty())
        return platform::Result::Failure(failures.join('\r'));
    return {};
}

} // namespace levels
