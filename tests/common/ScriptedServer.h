#pragma once
// A loopback HTTP peer that misbehaves on purpose, for what the reference
// services never do: answer a path with fixed bytes (a captive portal's page,
// a content document of the wrong shape), accept and never answer, cut the
// body off mid-way, or send it in three parts or byte by byte when the test
// says so. Runs on the test's event loop, on a free port.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

class ScriptedServer {
public:
    enum class Mode { Answer, Silent, CutOff, InParts, Trickle };
    struct Script {
        Mode mode = Mode::Answer;
        int status = 200;
        QByteArray contentType = "application/json";
        QByteArray body;
    };
    static Script silent() { return {Mode::Silent, 0, {}, {}}; }

    ScriptedServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                m_sockets << socket;
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
            }
        });
    }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    // Requests for `path` (the part before "?") get `script`; others get 404.
    void on(const QByteArray &path, const Script &script) { m_scripts[path] = script; }
    int requests(const QByteArray &path) const { return m_count.value(path); }
    // The request target ("/json/?key=...") and the body of the last request for `path`.
    QByteArray lastTarget(const QByteArray &path) const { return m_lastTarget.value(path); }
    QByteArray lastBody(const QByteArray &path) const { return m_lastBody.value(path); }
    // CutOff: the bytes of the body sent before the connection drops (half of it unless set).
    void cutOffAfter(qsizetype bytes) { m_cutOffAfter = bytes; }
    // InParts: the headers and the first third go at once, each call sends the
    // next third. Trickle: the headers go at once, each call sends one byte.
    // After the last part the connection closes.
    void sendNextPart()
    {
        if (!m_parted || m_parts.isEmpty())
            return;
        m_parted->write(m_parts.takeFirst());
        m_parted->flush();
        ++m_partsSent;
        if (m_parts.isEmpty())
            m_parted->disconnectFromHost();
    }
    int partsSent() const { return m_partsSent; }

private:
    void serve(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // The request line and, for a form post, the whole body (by Content-Length).
        const QByteArray head = buffer.left(end);
        qsizetype length = 0;
        for (const QByteArray &line : head.split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        if (buffer.size() < end + 4 + length)
            return;
        const QByteArray body = buffer.mid(end + 4, length);
        buffer.clear();
        const QByteArray target = head.split(' ').value(1);
        const QByteArray path = target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?'));
        ++m_count[path];
        m_lastTarget[path] = target;
        m_lastBody[path] = body;
        const auto it = m_scripts.constFind(path);
        if (it == m_scripts.constEnd()) {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
            return;
        }
        const Script &s = *it;
        if (s.mode == Mode::Silent)
            return;
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(s.status) + " Status\r\nContent-Type: " + s.contentType
                           + "\r\nContent-Length: " + QByteArray::number(s.body.size()) + "\r\nConnection: close\r\n\r\n";
        if (s.mode == Mode::Trickle) {
            m_parts.clear();
            for (const char byte : s.body)
                m_parts << QByteArray(1, byte);
            m_parted = socket;
            // Each byte goes out at once, not held back to join the next.
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            socket->write(reply);
            socket->flush();
            return;
        }
        if (s.mode == Mode::InParts) {
            const qsizetype third = s.body.size() / 3;
            m_parts = {s.body.mid(third, third), s.body.mid(2 * third)};
            m_parted = socket;
            socket->write(reply + s.body.left(third));
            socket->flush();
            return;
        }
        if (s.mode == Mode::CutOff) {
            socket->write(reply + s.body.left(m_cutOffAfter >= 0 ? m_cutOffAfter : s.body.size() / 2));
            socket->flush();
            socket->disconnectFromHost();
            return;
        }
        socket->write(reply + s.body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QByteArray, Script> m_scripts;
    QHash<QByteArray, int> m_count;
    QHash<QByteArray, QByteArray> m_lastTarget;
    QHash<QByteArray, QByteArray> m_lastBody;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QPointer<QTcpSocket>> m_sockets;
    QPointer<QTcpSocket> m_parted;
    QList<QByteArray> m_parts;
    int m_partsSent = 0;
    qsizetype m_cutOffAfter = -1;
};
