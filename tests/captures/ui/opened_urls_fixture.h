#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Records what the desktop's opener would have opened (local files, web addresses) instead of
// starting a browser, for as long as it lives.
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
