#include "levels/certificate.h"
#include "levels/certificate_page.h"
#include "levels/text_page_pdf.h"
#include "platform/fs.h"
#include "platform/text_file.h"
#include "state/shared_state.h"
#include "tests/levels/certificate_fixture.h"
#include "tests/levels/pop_pack_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/opened_urls.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using testsupport::RunTool;

const QDate kDate(2024, 3, 7);

bool HaveTools(std::initializer_list<const char*> tools)
{
    for (const char* tool : tools)
    {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return false;
    }
    return true;
}

class Certificate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        poptest::WriteCertificateGames(pack);
        pack.Dir().MakeDir("out");
        options.CertName = "Ada";
        options.CertOpenPdf = 0;
        options.CertPdfPath = pack.Native("out/my.pdf");
    }

    QStringList Page() const
    {
        return levels::CertificatePage(levels::BuildCertiItems(), options.CertName,
                                       options.CertUpperCase == 1, kDate);
    }

    poptest::PopPack pack;
    levels::TCertificateOptions options;
};

// Without a runnable "txt2pdf.exe" the launcher writes the PDF itself: pdftotext gives back the
// text page line for line, qpdf finds the file sound, and the page is US Letter.
TEST_F(Certificate, WithoutAConverterThePageIsRenderedHere)
{
    if (!HaveTools({"pdftotext", "qpdf", "pdfinfo", "pdffonts"}))
        GTEST_SKIP() << "poppler-utils and qpdf are not installed";
    options.CertWriteTxt = 1;
    const platform::Result result = levels::CreateCertificate(options, kDate);
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();

    const QStringList page = Page();
    EXPECT_EQ(platform::ReadTextLines(pack.Native("out/my.txt")), page);
    poptest::ExpectSameLines(poptest::PdfTextLines(pack.Native("out/my.pdf")),
                             poptest::WithoutTrailingBlanks(page));
    int code = 0;
    const QString check = RunTool("qpdf", {"--check", pack.Native("out/my.pdf")}, &code);
    EXPECT_EQ(code, 0) << check.toStdString();
    // The font whose pitch the text is read back with.
    const QString fonts = RunTool("pdffonts", {pack.Native("out/my.pdf")}, &code);
    EXPECT_TRUE(fonts.contains("DejaVuSansMono")) << fonts.toStdString();
    const QString info = RunTool("pdfinfo", {pack.Native("out/my.pdf")}, &code);
    EXPECT_TRUE(info.contains("612 x 792 pts (letter)")) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Pages: +1\n"))) << info.toStdString();

    EXPECT_FALSE(pack.Exists("launcher\\certi\\certi.txt"));
    EXPECT_EQ(pack.Read("launcher\\certi\\certi.pdf"), pack.Read("out\\my.pdf"));
}

// A page that does not fit on the disk is refused and the PDF that was there stays as it was.
TEST(TextPagePdf, APageThatDoesNotFitOnTheDiskKeepsTheOldFile)
{
    testsupport::TempDir dir;
    dir.Write("certi.pdf", "the certificate before");
    {
        const testsupport::FileSizeLimit full_disk(1000);
        EXPECT_FALSE(levels::WriteTextPagePdf({"Certificate", "for Ada"}, dir.Native("certi.pdf")));
    }
    EXPECT_EQ(dir.Read("certi.pdf"), "the certificate before");
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{"certi.pdf"});
}

// The pack's converter gets the text page and the PDF to write, then the six options, in the
// certificate folder; an old PDF is gone before it starts.
TEST_F(Certificate, ThePacksConverterMakesThePdf)
{
    pack.Dir().WriteScript("launcher\\certi\\txt2pdf",
                           "printf '%s\\n' \"$PWD\" \"$@\" > args.txt\n"
                           "if [ -e \"$2\" ]; then echo old > found.txt; fi\n"
                           "cp \"$1\" seen.txt\n"
                           "printf '%%PDF-stand-in' > \"$2\"\n");
    pack.Write("launcher\\certi\\certi.pdf", "an old certificate");
    pack.Write("out\\my.txt", "an unrelated text");
    const platform::Result result = levels::CreateCertificate(options, kDate);
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();

    const QString certi = pack.Native("launcher/certi");
    EXPECT_EQ(platform::ReadTextLines(pack.Native("launcher/certi/args.txt")),
              QStringList({certi, certi + "/certi.txt", certi + "/certi.pdf", "-ptc0", "-pfs8",
                           "-plm48", "-prm32", "-ptm32", "-pbm32"}));
    EXPECT_FALSE(pack.Exists("launcher\\certi\\found.txt")) << "the old PDF was still there";
    EXPECT_EQ(platform::ReadTextLines(pack.Native("launcher/certi/seen.txt")), Page());
    EXPECT_EQ(pack.Read("out\\my.pdf"), "%PDF-stand-in");
    EXPECT_EQ(pack.Read("out\\my.txt"), "an unrelated text") << "no text copy was asked for";
    EXPECT_FALSE(pack.Exists("launcher\\certi\\certi.txt"));
    EXPECT_EQ(platform::fs::CurrentDir(), pack.Native("launcher"));
}

// A converter that made no PDF, or could not start, leaves the chosen files as they were and
// opens nothing; the old PDF is not passed off as the new one.
TEST_F(Certificate, NoNewPdfCopiesAndOpensNothing)
{
    const struct
    {
        const char* what;
        QByteArray script;
        QString message; // what the message starts with
    } cases[] = {
        {"no PDF made", "#!/bin/sh\nexit 0\n",
         "The certificate converter \"" + pack.Native("launcher/certi/txt2pdf.exe") +
             "\" made no PDF file \"" + pack.Native("launcher/certi/certi.pdf") + "\"."},
        {"no interpreter", "#!/nonexistent/sh\n",
         "\"" + pack.Native("launcher/certi/txt2pdf.exe") +
             "\" could not be started: the system refused to run the program"},
    };
    OpenedUrls opened;
    options.CertOpenPdf = 1;
    options.CertWriteTxt = 1;
    for (const auto& c : cases)
    {
        pack.Write("launcher\\certi\\txt2pdf", c.script);
        QFile::setPermissions(pack.Native("launcher/certi/txt2pdf"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        pack.Write("launcher\\certi\\certi.pdf", "an old certificate");
        pack.Write("out\\my.pdf", "mine");
        pack.Write("out\\my.txt", "my text");
        const platform::Result result = levels::CreateCertificate(options, kDate);
        EXPECT_FALSE(result.Ok) << c.what;
        EXPECT_TRUE(result.Message.startsWith(c.message) &&
                    result.Message.endsWith("\rNo certificate was made."))
            << c.what << ": " << result.Message.toStdString();
        EXPECT_EQ(pack.Read("out\\my.pdf"), "mine") << c.what;
        EXPECT_EQ(pack.Read("out\\my.txt"), "my text") << c.what;
        EXPECT_FALSE(pack.Exists("launcher\\certi\\certi.pdf")) << c.what;
        EXPECT_FALSE(pack.Exists("launcher\\certi\\certi.txt")) << c.what;
    }
    EXPECT_TRUE(opened.urls().isEmpty());
}

// The converter reads Windows-1252: a name it has no letters for is refused with the name, never
// printed as question marks; nothing is written, converted, copied or opened. A name the code page
// holds is taken as it is.
TEST_F(Certificate, ANameOutsideTheConvertersCodePageIsRefused)
{
    pack.Dir().WriteScript("launcher\\certi\\txt2pdf", "cp \"$1\" seen.txt\n"
                                                       "printf '%%PDF-stand-in' > \"$2\"\n");
    OpenedUrls opened;
    options.CertOpenPdf = 1;
    options.CertWriteTxt = 1;
    struct Case
    {
        const char* name;
        QString text;
        int upper_case;
        QString shown; // as the refusal quotes it; empty: taken
    };
    const Case cases[] = {
        {"greek", QString::fromUtf8("\u0394\u03B7\u03BC\u03AE\u03C4\u03C1\u03B7\u03C2"), 1,
         QString::fromUtf8("\u0394\u0397\u039C\u0389\u03A4\u03A1\u0397\u03A3")},
        {"czech", QString::fromUtf8("Anton\u00EDn Dvo\u0159\u00E1k"), 0,
         QString::fromUtf8("Anton\u00EDn Dvo\u0159\u00E1k")},
        {"code page", QString::fromUtf8("Zo\u00EB \u0160imek"), 1, {}},
    };
    for (const Case& c : cases)
    {
        pack.Write("out\\my.pdf", "mine");
        pack.Write("out\\my.txt", "my text");
        QFile::remove(pack.Native("launcher/certi/seen.txt"));
        options.CertName = c.text;
        options.CertUpperCase = c.upper_case;
        const platform::Result result = levels::CreateCertificate(options, kDate);
        if (c.shown.isEmpty())
        {
            ASSERT_TRUE(result.Ok) << c.name << ": " << result.Message.toStdString();
            EXPECT_EQ(platform::ReadTextLines(pack.Native("out/my.txt")), Page()) << c.name;
            EXPECT_TRUE(Page().join('\n').contains(c.text.toUpper())) << c.name;
            continue;
        }
        EXPECT_FALSE(result.Ok) << c.name;
        EXPECT_TRUE(result.Message.startsWith("\"" + c.shown +
                                              "\" cannot be written into the "
                                              "certificate's text page \"" +
                                              pack.Native("launcher/certi/certi.txt") + "\""))
            << c.name << ": " << result.Message.toStdString();
        EXPECT_EQ(pack.Read("out\\my.pdf"), "mine") << c.name;
        EXPECT_EQ(pack.Read("out\\my.txt"), "my text") << c.name;
        EXPECT_FALSE(pack.Exists("launcher\\certi\\certi.txt")) << c.name;
        EXPECT_FALSE(pack.Exists("launcher\\certi\\seen.txt")) << c.name << ": converter ran";
    }
    EXPECT_EQ(opened.urls(), QList<QUrl>({QUrl::fromLocalFile(pack.Native("out/my.pdf"))}));
}

// The certificate is a document whatever its name: the desktop's opener shows it, also when the
// name is one of a Windows program or command file.
TEST_F(Certificate, TheChosenPdfIsOpenedWhenAsked)
{
    pack.Dir().WriteScript("launcher\\certi\\txt2pdf", "printf '%%PDF-stand-in' > \"$2\"\n");
    OpenedUrls opened;
    options.CertOpenPdf = 1;
    options.CertWriteTxt = 1;
    for (const char* name : {"Cert.v2", "Cert.exe", "Cert.BAT"})
    {
        opened.clear();
        options.CertPdfPath = pack.Native("out/" + QString(name));
        const platform::Result result = levels::CreateCertificate(options, kDate);
        ASSERT_TRUE(result.Ok) << name << ": " << result.Message.toStdString();
        EXPECT_EQ(opened.urls(), QList<QUrl>({QUrl::fromLocalFile(options.CertPdfPath)})) << name;
        EXPECT_EQ(pack.Read("out\\" + QString(name)), "%PDF-stand-in") << name;
        EXPECT_EQ(platform::ReadTextLines(pack.Native("out/" + QString(name) + ".txt")), Page())
            << name;
    }
}

} // namespace
