#pragma once

#include "ruzar_models.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

class AssetBundle;

// Finds and decodes the catalogue script. Every call reads and decodes the script anew and keeps
// nothing, so one instance may serve several threads at once.
class RuzarRepository {
public:
    explicit RuzarRepository(const AssetBundle &assets) : _assets(&assets) {}

    // The text of the catalogue script, from the first of its two asset paths that reads; throws
    // FileSystemError naming both paths and the last read error when neither does.
    QString _loadItemsSource() const;

    // The array literal between the first "[" and the last "]" of text, decoded as strict JSON: objects
    // as QVariantMap, arrays as QVariantList, null as std::nullptr_t, integers as qint64 (quint64 beyond),
    // fractions and integers beyond 64 bits as double (an infinity beyond its range, as for 1e400), a
    // lone surrogate escape as that one UTF-16 code unit. Every valid JSON text decodes. Not QJsonArray:
    // QJsonValue stores 3.0 as the integer 3, and fromMap must not.
    // Throws FormatError for a missing cut or a non-array, JsonError with the decoder's message.
    static QVariantList _decodeJsArray(const QString &text);

    // The entries of one phase (letters compared upper-cased), in catalogue order. Every object of
    // the catalogue is converted, so a malformed entry of any phase fails the call.
    QList<RuzarMateri> loadMateriByPhase(const QString &phaseCode) const;

    // The entries of phases A, B and C, in that order, from one read and one decode; equal to the
    // three loadMateriByPhase results joined, and failing exactly when they fail.
    QList<RuzarMateri> loadAllMateri() const;

    // loadAllMateri on text already read: the decoding half alone.
    static QList<RuzarMateri> decodeAllMateri(const QString &text);

    // The dashboard's catalogue load: all three phases, or nothing after printing
    // "Error loading combined materi: " and the error's text. The first load of an asset set after
    // prefetchCombinedMateri takes the prefetched outcome (waiting for it while it runs) instead of
    // reading and decoding again; any thread.
    static std::optional<QList<RuzarMateri>> loadCombinedMateri(const RuzarRepository &repository);

    // Reads and decodes the catalogue of the asset set at rootDir on a worker thread, for the next
    // loadCombinedMateri of that set: the start begins it before the window is made, so that the
    // dashboard's load finds the work done. A failure is told by that load, as its own would be. A
    // later prefetch replaces one not yet taken.
    static void prefetchCombinedMateri(const QString &rootDir);

    // The bytes of another asset that must hold UTF-8, read and checked as the catalogue script is:
    // throws the bundle's FileSystemError, or its FormatError for malformed UTF-8.
    static QByteArray readUtf8Asset(const AssetBundle &assets, const QString &key);

    // Another script of the same form as the catalogue's, decoded by the same decoder: for each object
    // of the array between the first "[" and the last "]" of utf8 (valid UTF-8), in order, visit gets
    // the texts of the members named in members, in that order, as valid UTF-8 (valid during the call
    // only), and the number of the array's elements. A member's text: a string as it is, an integer in
    // decimal, another number as QVariant writes a double, "true" or "false", an array or object as
    // compact JSON; nothing when missing or null; of duplicate keys the last counts. Elements that are
    // no object are skipped. False, visiting nothing, when the cut is missing or the cut is no array.
    // Throws JsonError with the decoder's message, before anything is visited. Any thread.
    using MemberTextsVisitor =
        std::function<void(const QList<std::optional<QByteArrayView>> &texts, qsizetype elements)>;
    static bool forEachMemberTexts(QByteArray utf8, const QList<QByteArrayView> &members,
                                   const MemberTextsVisitor &visit);

private:
    // What _loadItemsSource reads, as UTF-8 bytes: the same paths, checks and errors, without the
    // round trip through UTF-16.
    QByteArray loadItemsUtf8() const;

    const AssetBundle *_assets;
};
