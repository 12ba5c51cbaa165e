import QtQuick
import QtQuick.Dialogs
// Where the platform has no file dialog of its own, Qt draws one that is built on the folder model.
import Qt.labs.folderlistmodel

// Saving a collection to a file ("Ekspor" / "Export") or reading one ("Impor" / "Import").
FileDialog {
    id: dialog

    // The collection to export; empty when importing.
    property string collectionId

    signal exportChosen(string collectionId, url file)
    signal importChosen(url file)

    // documentsFolder: where to start when the dialog has not been used yet in this run.
    function openExport(id, suggestedName, documentsFolder) {
        collectionId = id;
        fileMode = FileDialog.SaveFile;
        const folder = currentFolder.toString() !== "" ? currentFolder.toString() : documentsFolder.toString();
        currentFolder = folder;
        selectedFile = folder + "/" + suggestedName;
        open();
    }
    function openImport() {
        collectionId = "";
        fileMode = FileDialog.OpenFile;
        open();
    }

    objectName: "collectionFileDialog"
    nameFilters: ["Numbara (*.numbara.json *.json)", "* (*)"]
    onAccepted: {
        if (fileMode === FileDialog.SaveFile)
            exportChosen(collectionId, selectedFile);
        else
            importChosen(selectedFile);
    }
}
