#include "teacher_mode_manager.h"

#include "library_store.h"

using namespace Qt::Literals::StringLiterals;

namespace {

bool readFlag(const QString &key)
{
    const Preferences &store = LibraryStore::preferences();
    try {
        return store.getBool(key).value_or(false);
    } catch (const TypeError &) {
        // No behaviour depends on these flags, so a value of another type counts as off.
        return false;
    }
}

} // namespace

bool TeacherModeManager::isTeacherModeEnabled()
{
    return readFlag(u"is_teacher_mode_enabled"_s);
}

bool TeacherModeManager::isFloatingCameraEnabled()
{
    return readFlag(u"is_floating_camera_enabled"_s);
}
