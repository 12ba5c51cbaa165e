#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <future>
#include <list>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// Machine translations kept between runs: for each target language, the text as it was sent to the
// service and the service's answer, in "<folder>/<code>.json". A language is read at its first use in
// a run (or ahead of it, on a worker thread, after preload), bounded to a number of texts per language
// (the least recently used go first), and written whole and atomically a moment after answers arrive,
// so that a batch of answers costs one write. A file that cannot be parsed is set aside
// (".damaged-<time>") and the language starts empty; one that cannot be read is left alone and not
// written in this run. Only codes of the target-language list name files. Lives on the UI thread.
class TranslationCache : public QObject {
    Q_OBJECT
public:
    // Texts kept per language: a few hundred make up the dashboard and a grade's activities, so this
    // holds many languages' worth of use while each file stays around a megabyte at most.
    static constexpr qsizetype kDefaultLimit = 20000;
    // A kept file larger than this is set aside like a damaged one, unread: the limit's texts take a
    // few megabytes.
    static constexpr qint64 kMaxFileBytes = 32 * 1024 * 1024;
    // The pause between the first answer of a batch and the write of the batch.
    static constexpr int kDefaultWriteDelayMs = 2000;

    explicit TranslationCache(QString folder, qsizetype limitPerLanguage = kDefaultLimit,
                              QObject *parent = nullptr);
    // Writes what is waiting.
    ~TranslationCache() override;

    const QString &folder() const { return _folder; }
    qsizetype limitPerLanguage() const { return _limit; }
    // The file of lang, or an empty text for a code outside the target-language list.
    QString fileFor(const QString &lang) const;

    // Starts reading lang's file on a worker thread, so that its first use does not wait for the disk.
    void preload(const QString &lang);

    // The kept translation of text (exactly as it was sent) in lang; a hit makes it the most recently used.
    std::optional<QString> lookup(const QString &lang, const QString &text);
    // Keeps an answer of the service; written with the next batch.
    void insert(const QString &lang, const QString &text, const QString &translation);
    qsizetype count(const QString &lang);
    // Forgets every translation of lang, in memory and on disk. False when the file could not be removed.
    bool clear(const QString &lang);
    // Writes every language with changes now. False when a write failed (the changes stay in memory and
    // are tried again with the next batch).
    bool flush();

    void setWriteDelay(int ms) { _writeTimer.setInterval(ms); }

signals:
    void countChanged(const QString &lang);

private:
    using Entry = std::pair<QString, QString>; // sent text, translation
    struct Language {
        std::list<Entry> order; // least recently used first
        QHash<QString, std::list<Entry>::iterator> index;
        bool changed = false;   // texts added or removed: a write is scheduled
        bool reordered = false; // only uses: written with the next write, or at the end
        bool readOnly = false;  // the file exists but could not be read: never written over
        bool writeFailed = false;
    };
    struct Loaded {
        enum class State { Missing, Ok, Damaged, Unreadable } state = State::Missing;
        std::vector<Entry> entries; // least recently used first
        QString reason;
    };

    static Loaded readFile(const QString &path);
    // The loaded language, or null for a code outside the list.
    Language *language(const QString &lang);
    void touch(Language &language, std::list<Entry>::iterator it);
    void trim(Language &language);
    bool writeLanguage(const QString &lang, Language &language);

    QString _folder;
    qsizetype _limit;
    std::map<QString, Language> _languages;
    std::map<QString, std::future<Loaded>> _pending;
    QTimer _writeTimer;
};
