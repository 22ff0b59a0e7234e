/*
 * Serves canned HTTP replies on a loopback port picked by the system. Serve and Hang fill a table
 * keyed by request path. Each accepted socket collects bytes until the header block ends, records
 * the path, and then either writes the stored reply and disconnects or stays silent. Paths with no
 * entry get status 404 with the body "missing".
 */
#include "tests/launcher/loopback_http_fixture.h"

#include <QHostAddress>
#include <QTcpSocket>

LoopbackHttpServer::LoopbackHttpServer()
{
    // Port 0 lets the system choose a free port, which Port() and BaseUrl() then report.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::OnConnection);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    m_server.close();
}

quint16 LoopbackHttpServer::Port() const
{
    return m_server.serverPort();
}

QString LoopbackHttpServer::BaseUrl() const
{
    return QString("http://127.0.0.1:%1").arg(Port());
}

void LoopbackHttpServer::Serve(const QString& path, int status, const QByteArray& body,
                               const QStringList& headers)
{
    // Inserting again for the same path replaces the earlier answer.
    m_answers.insert(path, Answer{status, body, headers, false});
}

void LoopbackHttpServer::Hang(const QString& path)
{
    Answer answer;
    answer.hang = true;
    m_answers.insert(path, answer);
}

void LoopbackHttpServer::OnConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection())
    {
        // Parenting each socket to the server object means sockets still open are deleted with it;
        // the per-socket buffer is freed on disconnect.
        socket->setParent(this);
        auto* buffer = new QByteArray;
        connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
            delete buffer;
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            // A request can arrive in several reads, so nothing is answered until the blank line
            // that ends the headers; any request body is ignored.
            if (!buffer->contains("\r\n\r\n"))
                return;
            // For "GET /v.txt HTTP/1.1" the split gives three parts and the path is "/v.txt",
            // query included; a malformed line gives an empty path.
            const QList<QByteArray> request_line = buffer->left(buffer->indexOf("\r\n")).split(' ');
            const QString path =
                request_line.size() > 1 ? QString::fromLatin1(request_line[1]) : "";
            buffer->clear();
            m_requested.append(path);
            const auto found = m_answers.constFind(path);
            // A hung path is still recorded in RequestedPaths before the silence.
            if (found != m_answers.constEnd() && found->hang)
                return;
            const Answer answer =
                found != m_answers.constEnd() ? *found : Answer{404, "missing", {}, false};
            QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " Status\r\n";
            for (const QString& header : answer.headers)
                reply += header.toLatin1() + "\r\n";
            // Content-Length with "Connection: close" and the disconnect after writing lets each
            // connection serve exactly one request.
            reply += "Content-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                     QByteArray::number(answer.body.size()) + "\r\n\r\n" + answer.body;
            socket->write(reply);
            socket->disconnectFromHost();
        });
    }
}

quint16 ClosedLoopbackPort()
{
    // The port was free a moment ago and nothing listens on it once closed, so connecting to it is
    // refused unless something binds it in between.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    const quint16 port = server.serverPort();
    server.close();
    return port;
}
