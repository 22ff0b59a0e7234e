#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

// A tiny HTTP server on 127.0.0.1 for the update check's tests. It answers in the thread of the
// caller's event loop (the download runs a local QEventLoop), so nothing else is needed.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT

public:
    LoopbackHttpServer();
    ~LoopbackHttpServer() override;

    quint16 Port() const;
    QString BaseUrl() const; // "http://127.0.0.1:<port>"

    // The answer for a path: a status line's code and reason, extra header lines, and a body.
    void Serve(const QString& path, int status, const QByteArray& body,
               const QStringList& headers = {});
    // Requests for this path are read and never answered (a server that hangs).
    void Hang(const QString& path);

    QStringList RequestedPaths() const { return m_requested; }

private:
    void OnConnection();

    struct Answer
    {
        int status = 200;
        QByteArray body;
        QStringList headers;
        bool hang = false;
    };

    QTcpServer m_server;
    QHash<QString, Answer> m_answers;
    QStringList m_requested;
};

// A free loopback port: one that was just bound and closed again (connections are refused).
quint16 ClosedLoopbackPort();
