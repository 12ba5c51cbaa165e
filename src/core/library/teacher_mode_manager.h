#pragma once

// Reads the two teacher-mode flags. Nothing in the program writes them; an absent flag, or one stored
// with another type than a boolean, reads as false. Throws NumbaraError when no preferences store is open.
class TeacherModeManager {
public:
    TeacherModeManager() = delete;

    // The preference "is_teacher_mode_enabled".
    static bool isTeacherModeEnabled();
    // The preference "is_floating_camera_enabled".
    static bool isFloatingCameraEnabled();
};
