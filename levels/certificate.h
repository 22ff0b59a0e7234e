#pragma once

#include "platform/result.h"

#include <QDate>
#include <QString>

namespace levels {

// What the certificate dialog asks for.
struct TCertificateOptions
{
    QString CertName;      // trimmed; "Noname" when empty
    int CertOpenPdf = 1;   // 1: open the PDF afterwards
    int CertUpperCase = 1; // 1: the name upper-cased on the page
    int CertWriteTxt = 0;  // 1: a copy of the text page beside the PDF
    QString CertPdfPath;   // the PDF the user chose
};

// Whether the name, as the page prints it (options.CertName, options.CertUpperCase), can go to
// the converter: the refusal CreateCertificate gives for it otherwise. The dialog asks this before
// the file to save is chosen; CreateCertificate checks the whole page again.
platform::Result CheckCertificateName(const TCertificateOptions& options);

// The text copy of a certificate saved as pdf_path: the path less a final ".pdf" (any case), plus
// ".txt" (my.pdf gives my.txt, cert.v2 gives cert.v2.txt).
QString CertificateTextCopyPath(const QString& pdf_path);

// Writes the page to LauncherDir + "certi\certi.txt", turns it into "certi\certi.pdf" (an old one
// is deleted first) with the pack's "certi\txt2pdf.exe", or, when no runnable converter of that
// name exists, renders the same page itself; then copies the text when asked, deletes it, copies
// the PDF to CertPdfPath and opens it when asked. When the converter could not start or made no
// PDF, nothing is copied or opened and CertPdfPath stays as it was (the failure's message comes
// back). A page with text that Windows-1252 cannot hold (the converter's code page) is refused
// before anything is written, with a message naming the text. A statistics file or the text page
// that cannot be written fails the same way. Each failure that leaves no new PDF says that no
// certificate was made.
platform::Result CreateCertificate(const TCertificateOptions& options,
                                   const QDate& today = QDate::currentDate());

} // namespace levels
