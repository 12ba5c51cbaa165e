#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct RuzarMateri;

// Where an activity's start page lies among the assets, the file URI it is opened under, and the key
// that identifies it in history and bookmarks. All are pure functions of the entry, except that the
// URI (and so the key) contains the working directory at the time of the call.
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

// The asset path segments (decoded) that an activity key's file URI holds after its base, whatever
// working directory that base was; nothing when the key is no activity key of a file URI whose path
// ends in the eight segments of an activity asset path.
std::optional<QStringList> activityKeyAssetPathSegments(const QString &key);

// The key with its base replaced by the current working directory: the key this run gives the same
// activity. A key that holds no activity asset path is returned as it is.
QString activityKeyInThisRun(const QString &key);

} // namespace ActivityLocation
