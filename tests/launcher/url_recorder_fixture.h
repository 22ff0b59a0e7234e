#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Records what QDesktopServices would have opened (web addresses and local files) instead of
// starting a browser or the desktop's opener, for as long as it lives.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    OpenedUrls();
    ~OpenedUrls() override;

    QList<QUrl> urls;

public slots:
    void Open(const QUrl& url);
};
