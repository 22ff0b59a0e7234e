/*
 * Reads the installed version and the pack's update server, then downloads the server's version
 * description, checks it and decides whether to offer the updater. It also holds the texts of the
 * check's boxes. ReadUpdateServer builds the address that DownloadFile fetches, and
 * IsAcceptedUpdateUrl and IsSafeRedirect gate that address and every redirect. ReadUpdateInfo
 * parses the saved file through ParseUpdateInfo for DecideUpdate. Nothing here shows a window.
 */
#include "launcher/update_check.h"

#include "platform/fs.h"
#include "platform/text.h"
#include "platform/text_file.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>

namespace launcher {

namespace {

// The description is four short lines; anything much larger is not one.
constexpr qint64 kMaxDescriptionBytes = 64 * 1024;
constexpr int kMaxInfoLength = 256;
constexpr int kMaxRedirects = 5;

bool IsLoopbackHost(const QString& host)
{
    // Only literal addresses: a name could resolve anywhere.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// More than 256 characters, or any control or format character such as a tab, a carriage return or
// an invisible direction mark, rejects the whole description.
bool IsPlainTextLine(const QString& text)
{
    if (text.size() > kMaxInfoLength)
        return false;
    for (const QChar c : text)
    {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return false;
    }
    return true;
}

} // namespace

QString ReadCurrentVersion(const QString& root_dir)
{
    platform::TextFileReader reader(root_dir + "updater\\current_ver_2.ini");
    return platform::TrimBlanksAndControls(reader.ReadLine());
}

QString UpdateTitle(const QString& current_version)
{
    return "PC VEZE-Zelvatine " + current_version;
}

UpdateServer ReadUpdateServer(const QString& root_dir)
{
    UpdateServer server;
    const QString file = root_dir + "updater\\update_server.ini";
    if (!platform::fs::FileExists(file))
        return server;
    QStringList lines;
    try
    {
        lines = platform::ReadTextLines(file);
    }
    catch (const platform::EInOutError&)
    {
        // Present but unreadable: the pack means to have a server, so the check reports failure.
        server.configured = true;
        return server;
    }
    const QString base =
        lines.isEmpty() ? QString() : platform::TrimBlanksAndControls(lines.first());
    if (base.isEmpty())
        return server;
    server.configured = true;
    QUrl url(base, QUrl::StrictMode);
    // A base with a query or a fragment is configured but keeps an empty url, because the update
    // path could not simply be appended after it.
    if (!url.isValid() || !url.query().isEmpty() || !url.fragment().isEmpty())
        return server;
    QString path = url.path();
    // Trailing slashes are dropped so the path joins once: a base path "/files//" becomes
    // "/files", which is then followed by kUpdatePath.
    while (path.endsWith('/'))
        path.chop(1);
    url.setPath(path + QString::fromLatin1(kUpdatePath));
    server.host = url.host();
    if (IsAcceptedUpdateUrl(url))
        server.url = url;
    return server;
}

bool IsAcceptedUpdateUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == "https")
        return true;
    return scheme == "http" && IsLoopbackHost(url.host());
}

bool IsSafeRedirect(const QUrl& from, const QUrl& to)
{
    const QUrl target = from.resolved(to);
    if (!IsAcceptedUpdateUrl(target))
        return false;
    // Resolving first lets a relative redirect inherit the current scheme and host. The downgrade
    // test then keeps an https download from moving even to a loopback http address.
    const bool downgrade =
        from.scheme().toLower() == "https" && target.scheme().toLower() != "https";
    return !downgrade;
}

bool DownloadFile(const QUrl& url, const QString& file, int timeout_ms)
{
    if (!IsAcceptedUpdateUrl(url))
        return false;

    QNetworkAccessManager manager;
    // A loopback address is reached directly rather than through any system proxy.
    if (IsLoopbackHost(url.host()))
        manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(url);
    // Every redirect is checked by IsSafeRedirect before it is followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    QNetworkReply* reply = manager.get(request);

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool refused = false;
    QUrl current = url;
    // current follows each accepted hop, so the next redirect is resolved and judged against the
    // address it came from, not the first one. A refused hop aborts the reply.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [&](const QUrl& to) {
        if (IsSafeRedirect(current, to))
        {
            current = current.resolved(to);
            emit reply->redirectAllowed();
        }
        else
        {
            refused = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        if (reply->bytesAvailable() > kMaxDescriptionBytes)
        {
            refused = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A timeout aborts the reply, which then finishes and ends the loop. refused marks it so the
    // result is false whatever error the abort leaves.
    QObject::connect(&timer, &QTimer::timeout, reply, [&] {
        refused = true;
        reply->abort();
    });
    timer.start(timeout_ms);
    // The reply may have finished before the loop starts, and a quit() before exec() would not end
    // the loop. User input is held back while waiting.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    if (refused || reply->error() != QNetworkReply::NoError)
        return false;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An error page such as a 404 arrives without a network error, so only a status from 200 to
    // 299 is accepted.
    if (status < 200 || status > 299)
        return false;
    const QByteArray body = reply->readAll();
    if (body.size() > kMaxDescriptionBytes)
        return false;
    return platform::fs::WriteFileAtomically(file, body);
}

bool IsUpdateToken(const QString& text)
{
    // The pattern is anchored at both ends: "2.1" matches, but "2.1 beta" (it has a space) or an
    // empty line does not.
    static const QRegularExpression s_token(QStringLiteral("^[A-Za-z0-9._-]{1,64}$"));
    return s_token.match(text).hasMatch();
}

std::optional<TUpdateInfo> ParseUpdateInfo(const QStringList& lines)
{
    // Lines after the fourth are ignored; fewer than four lines is no description.
    if (lines.size() < 4)
        return std::nullopt;
    TUpdateInfo info;
    info.NewVersion = platform::TrimBlanksAndControls(lines[0]);
    info.UpdaterArg1 = platform::TrimBlanksAndControls(lines[1]);
    info.UpdaterArg2 = platform::TrimBlanksAndControls(lines[2]);
    info.UpdateInfo = platform::TrimBlanksAndControls(lines[3]);
    if (!IsUpdateToken(info.NewVersion) || !IsUpdateToken(info.UpdaterArg1) ||
        !IsUpdateToken(info.UpdaterArg2) || !IsPlainTextLine(info.UpdateInfo))
    {
        return std::nullopt;
    }
    return info;
}

std::optional<TUpdateInfo> ReadUpdateInfo(const QString& file)
{
    if (!platform::fs::FileExists(file))
        return std::nullopt;
    try
    {
        return ParseUpdateInfo(platform::ReadTextLines(file));
    }
    catch (const platform::EInOutError&)
    {
        return std::nullopt;
    }
}

UpdateVerdict DecideUpdate(const QString& current_version, const std::optional<TUpdateInfo>& info)
{
    if (!info)
        return UpdateVerdict::Failed;
    // No ordering of versions: any difference is offered, older or newer.
    if (info->NewVersion == current_version)
        return UpdateVerdict::UpToDate;
    return UpdateVerdict::Offer;
}

QString UpdateCaption()
{
    return "Check new version";
}

QString UpdateFailedText()
{
    return "Checking new version failed.\rNo internet connection or update server error.";
}

QString UpdateOfferText(const TUpdateInfo& info)
{
    return "New update found: " + info.NewVersion + "\rUpdate Info: " + info.UpdateInfo +
           "\r\rAre you sure to download and install this version?";
}

QString UpdateWaitCaption()
{
    return "Checking version of PC VEZE-Zelvatine...";
}

QString UpdateWaitText(const QString& host)
{
    return "Checking version via " + host + "...";
}

QStringList UpdaterArguments(const TUpdateInfo& info, const QString& launcher_dir)
{
    return {info.UpdaterArg1, info.UpdaterArg2, launcher_dir};
}

} // namespace launcher
