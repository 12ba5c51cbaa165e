import QtQuick
import QtQuick.Dialogs
// Where the platform has no file dialog of its own, Qt draws one that is built on the folder model.
// Importing it here makes a missing module fail the loading of this file, which the caller handles,
// instead of crashing the dialog when it opens.
import Qt.labs.folderlistmodel

// The file picker of the external-content dialog: one local file.
FileDialog {
    objectName: "filePicker"
    fileMode: FileDialog.OpenFile
}
