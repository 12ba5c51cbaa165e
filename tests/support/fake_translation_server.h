#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <utility>

// A stand-in for the translation service on 127.0.0.1. It translates q into "<tl>:" + q (two segments),
// and answers a text listed in `answers` in the way given there. While `hold` is set, answers wait for
// release(); so do the answers to the texts in `holdTexts`.
class FakeTranslationServer : public QObject {
public:
    enum class Answer {
        Translate,
        Status404,
        Status500,
        Status429, // sends retryAfter as its Retry-After header, when set
        Status503, // likewise
        OtherShape,
        InvalidUtf8,
        InvalidJson,
        SegmentNotString,
        Huge,        // a well-formed translation of 64 MiB, its length given
        HugeUnsized, // the same without a length: the body ends when the connection closes
    };
    struct Request {
        QByteArray method;
        QByteArray target; // path and query, as sent
        QByteArray body;
        QString lang;
        QString text;
    };

    bool start()
    {
        connect(&_server, &QTcpServer::newConnection, this, &FakeTranslationServer::accept);
        // Port 0 lets the system choose a free port, so baseUrl() is useful only after this has
        // succeeded.
        return _server.listen(QHostAddress::LocalHost, 0);
    }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1/").arg(_server.serverPort()); }

    // Sends every held answer; later requests are answered at once.
    void release()
    {
        hold = false;
        holdTexts.clear();
        const auto held = std::exchange(_held, {});
        for (const auto &[socket, request] : held) {
            if (socket)
                respond(socket, request);
        }
    }

    QList<Request> requests;
    QHash<QString, Answer> answers;
    // The answer to a text not listed in answers.
    Answer fallback = Answer::Translate;
    bool hold = false;
    QSet<QString> holdTexts;
    QByteArray retryAfter;
    // Every connection gets a line of plain text and is closed: what a TLS client sees as a failed handshake.
    bool notTls = false;

private:
    void accept()
    {
        while (QTcpSocket *socket = _server.nextPendingConnection()) {
            if (notTls) {
                socket->write("not a TLS server\r\n");
                socket->disconnectFromHost();
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                continue;
            }
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        }
    }

    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = _buffers[socket];
        buffer += socket->readAll();
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;

        Request request;
        const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        request.body = buffer.mid(headerEnd + 4);
        _buffers.remove(socket);

        const QByteArray query = request.target.mid(request.target.indexOf('?') + 1);
        for (const QByteArray &pair : query.split('&')) {
            const qsizetype eq = pair.indexOf('=');
            const QByteArray name = pair.left(eq);
            const QString value = QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(eq + 1)));
            if (name == "tl")
                request.lang = value;
            else if (name == "q")
                request.text = value;
        }
        requests.append(request);

        if (hold || holdTexts.contains(request.text))
            _held.append({QPointer<QTcpSocket>(socket), request});
        else
            respond(socket, request);
    }

    void respond(QTcpSocket *socket, const Request &request)
    {
        const QJsonArray translated{
            QJsonArray{QJsonArray{request.lang + u':', request.text}, QJsonArray{request.text, request.text}},
            QJsonValue::Null, QStringLiteral("id")};
        QByteArray status = "200 OK";
        QByteArray extraHeaders;
        QByteArray body = QJsonDocument(translated).toJson(QJsonDocument::Compact);
        switch (answers.value(request.text, fallback)) {
        case Answer::Translate:
            break;
        // A well-formed translation with each of these: only the status may make it unused.
        case Answer::Status404:
            status = "404 Not Found";
            break;
        case Answer::Status500:
            status = "500 Internal Server Error";
            break;
        case Answer::Status429:
        case Answer::Status503:
            status = answers.value(request.text, fallback) == Answer::Status429 ? "429 Too Many Requests"
                                                                                : "503 Service Unavailable";
            if (!retryAfter.isEmpty())
                extraHeaders = "Retry-After: " + retryAfter + "\r\n";
            break;
        case Answer::OtherShape:
            body = R"({"sentences": [{"trans": "x"}]})";
            break;
        case Answer::InvalidUtf8:
            body = "[[[\"caf\xC3\"]]]";
            break;
        case Answer::InvalidJson:
            body = "[[[\"unfinished\"";
            break;
        case Answer::SegmentNotString:
            body = "[[[\"ok\"], [7]]]";
            break;
        case Answer::Huge:
        case Answer::HugeUnsized:
            body = "[[[\"" + QByteArray(64 * 1024 * 1024, 'x') + "\"]]]";
            break;
        }
        const bool sized = answers.value(request.text, fallback) != Answer::HugeUnsized;
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/json; charset=utf-8\r\n" +
                      extraHeaders +
                      (sized ? "Content-Length: " + QByteArray::number(body.size()) + "\r\n" : QByteArray()) +
                      "Connection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer _server;
    QHash<QTcpSocket *, QByteArray> _buffers;
    QList<std::pair<QPointer<QTcpSocket>, Request>> _held;
};
