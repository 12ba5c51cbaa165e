#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct RuzarMateri;

// Where an activity's start page lies among the assets, the file URI it is opened under, and the key
// that identifies it in history and bookmarks. All are pure functions of the entry, except that the
// URI (and so the key) contains the working directory at the time of the call (or, through UriBase,
// at the time its base was taken).
namespace ActivityLocation {

// text without white space at its ends, every inner run of white space replaced by one space.
QString _normalizeText(const QString &text);

// The eight segments of the asset path: "assets", "ruzar", "content", "vodra_id", the normalised
// grade label, the chapter number in decimal, the normalised id and "index.html".
QStringList activityAssetPathSegments(const RuzarMateri &entry);

// The asset path: the eight segments joined with "/".
QString _buildActivityAssetPath(const RuzarMateri &entry);

// One URI path segment: UTF-8, every byte outside the unreserved characters, the sub-delimiters,
// ":" and "@" written as a percent escape with upper-case hex digits.
QString encodePathSegment(const QString &segment);

// The asset path as a relative URI resolved against the current working directory's file URI;
// begins with "file:///" for a local working directory.
QString _buildActivityUri(const RuzarMateri &entry);

// "activity:" followed by the activity URI.
QString _getActivityKey(const RuzarMateri &entry);

// The file URI of one working directory, made once, and the activity URIs and keys resolved against it:
// for the working directory at the time of ofWorkingDirectory(), the same texts as _buildActivityUri and
// _getActivityKey, without taking and encoding the directory again for every activity.
class UriBase {
public:
    // The current working directory's base.
    static UriBase ofWorkingDirectory();
    // The base of an absolute directory path ("/"-separated, as QDir gives it).
    explicit UriBase(const QString &directory);

    QString activityUri(const RuzarMateri &entry) const;
    QString activityKey(const RuzarMateri &entry) const;
    // Any relative path's segments (not yet encoded) resolved against the base.
    QString uriOfSegments(const QStringList &segments) const;

    // Whether key is an activity key that this base writes exactly as it stands: its catalogue folder,
    // then a grade, chapter and id segment as they encode and "index.html".
    bool writesKey(const QString &key) const;
    // The key with its base replaced by this one (activityKeyInThisRun against this base).
    QString keyOnThisBase(const QString &key) const;

private:
    // lead (nothing or the key's prefix) followed by the activity URI.
    QString activityText(QStringView lead, const RuzarMateri &entry) const;

    QString _directory;     // as given, for the cache of ofWorkingDirectory
    QString _origin;        // "file://" and the authority
    QString _basePath;      // the base's path up to and including its last "/"
    QString _catalogueRoot; // _basePath with "assets/ruzar/content/vodra_id" merged, dot segments removed
};

// The asset path segments (decoded) that an activity key's file URI holds after its base, whatever
// working directory that base was; nothing when the key is no activity key of a file URI whose path
// ends in the eight segments of an activity asset path.
std::optional<QStringList> activityKeyAssetPathSegments(const QString &key);

// The key with its base replaced by the current working directory: the key this run gives the same
// activity. A key that holds no activity asset path is returned as it is.
QString activityKeyInThisRun(const QString &key);

} // namespace ActivityLocation
