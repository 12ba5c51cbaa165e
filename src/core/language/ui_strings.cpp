/*
 * Supplies the fixed interface texts in Indonesian and English, looked up first by language code
 * and then by text key. The texts are written as rows of a constant array, each holding a key and
 * its two wordings. The first request for the table walks those rows once, copies them into one
 * hash per language and joins the two under "id" and "en". Later requests get the same finished
 * table, which does not change while the program runs, so a new text needs only a new row.
 */
#include "ui_strings.h"

#include <QStringView>

using namespace Qt::Literals::StringLiterals;

namespace {

// Holds views rather than QString so that the array can be constexpr: a QStringView over a
// char16_t literal is a constant expression, its length included. The views own nothing and stay
// valid because string literals live as long as the program. A view made from a runtime QString
// would dangle once that string was gone. Rows are filled by position, so the order of these three
// members is the order of the strings in each row, and swapping two members would swap texts
// without a compile error.
struct Entry {
    // Matched exactly and case-sensitively by the hashes, so "phase" is found and "Phase" is not.
    // It has to be unique among the rows: QHash::insert replaces an existing value, so of two rows
    // with one key the later would win in both languages, with no message.
    QStringView key;
    // Goes into the hash filed under "id". Markers such as %1 are stored as written and are left
    // for the caller to fill.
    QStringView id;
    // Goes into the hash filed under "en", and needs the same % markers as the Indonesian wording.
    // For progress_line both carry %1, %2 and %3; if one lacked %3, a caller filling the text with
    // QString::arg would lose the third value in that language only. A row that stops after two
    // strings still compiles: its key then exists in English with an empty text, so a check for
    // the key alone does not notice the gap.
    QStringView en;
};

// One row per key, so that both languages always hold the same keys.
constexpr Entry entries[] = {
    {u"desc_fase_a", u"Fondasi numerasi, pola, dan pemecahan masalah sederhana.",
     u"Numeracy foundation, patterns, and simple problem solving."},
    {u"desc_fase_b", u"Operasi bilangan, geometri dasar, dan interpretasi data.",
     u"Number operations, basic geometry, and data interpretation."},
    {u"desc_fase_c", u"Penalaran matematika lanjutan dan aplikasi kontekstual.",
     u"Advanced mathematical reasoning and contextual applications."},
    {u"kelas_1_2", u"Kelas 1 dan 2", u"Grades 1 and 2"},
    {u"kelas_3_4", u"Kelas 3 dan 4", u"Grades 3 and 4"},
    {u"kelas_5_6", u"Kelas 5 dan 6", u"Grades 5 and 6"},
    {u"phase", u"Fase", u"Phase"},
    {u"math", u"Matematika", u"Math"},
    {u"activities_found", u"aktivitas ditemukan", u"activities found"},
    {u"search_hint", u"Cari aktivitas...", u"Search activities..."},
    {u"no_activities_found", u"Aktivitas tidak ditemukan", u"No activities found"},
    {u"no_materials_available", u"Belum ada materi untuk fase ini.", u"No materials available"},
    {u"activity_detail", u"Detail Aktivitas", u"Activity Detail"},
    {u"class", u"Kelas", u"Class"},
    {u"chapter", u"Bab", u"Chapter"},
    {u"sub_chapter", u"Sub-Bab", u"Sub Chapter"},
    {u"title", u"Judul", u"Title"},
    {u"start_activity", u"Mulai Aktivitas", u"Start Activity"},
    {u"element", u"Elemen", u"Element"},
    {u"menu_home", u"Beranda", u"Home"},
    {u"menu_collections", u"Koleksi Saya", u"My Collections"},
    {u"menu_external", u"Konten Saya", u"My Content"},
    {u"menu_favorites", u"Favorit Saya", u"My Favorites"},
    {u"menu_archive", u"Arsip", u"Archive"},
    {u"translation_unavailable", u"Terjemahan tidak tersedia: periksa koneksi internet.",
     u"Translation unavailable: check the internet connection."},
    {u"translation_unreachable_status",
     u"Layanan terjemahan tidak dapat dihubungi. Teks tampil dalam bahasa Indonesia atau dari terjemahan tersimpan.",
     u"The translation service cannot be reached. Texts show in Indonesian or from kept translations."},
    {u"kept_translations_count", u"%1 teks tersimpan", u"%1 texts kept"},
    {u"clear_kept_translations", u"Hapus terjemahan tersimpan", u"Clear kept translations"},
    {u"progress_line", u"Skor terbaik: %1/%2 \u00b7 terakhir dimainkan %3", u"Best score: %1/%2 \u00b7 last played %3"},
    {u"reset_progress", u"Hapus progres", u"Reset progress"},
    {u"reset_progress_question",
     u"Hapus progres semua aktivitas? Skor terbaik dan tanggal terakhir dimainkan akan hilang.",
     u"Reset the progress of every activity? Best scores and last-played dates will be lost."},
    {u"menu_settings", u"Pengaturan", u"Settings"},
    {u"cancel", u"Batal", u"Cancel"},
    {u"save", u"Simpan", u"Save"},
    {u"create", u"Buat", u"Create"},
    {u"rename", u"Ubah Nama", u"Rename"},
    {u"delete", u"Hapus", u"Delete"},
    {u"create_collection_title", u"Buat Koleksi Baru", u"Create New Collection"},
    {u"collection_name_label", u"Nama Koleksi", u"Collection Name"},
    {u"rename_collection_title", u"Ubah Nama Koleksi", u"Rename Collection"},
    {u"delete_collection_title", u"Hapus Koleksi", u"Delete Collection"},
    {u"no_external_content", u"Belum ada Konten Eksternal", u"No External Content Yet"},
    {u"add_external_desc",
     u"Tambahkan URL website atau file lokal (HTML, PDF, Video, dll.) menggunakan tombol + di bawah.",
     u"Add a website URL or local file (HTML, PDF, Video, etc.) using the + button below."},
    {u"external_content_count", u"Konten Eksternal", u"External Content"},
    {u"add_external_title", u"Tambah Konten Eksternal", u"Add External Content"},
    {u"edit_external_title", u"Edit Konten Eksternal", u"Edit External Content"},
    {u"content_type", u"Tipe Konten", u"Content Type"},
    {u"url_address", u"Alamat URL (http/https)", u"URL Address (http/https)"},
    {u"choose_file", u"Pilih", u"Choose"},
    {u"content_title_label", u"Judul Konten", u"Content Title"},
    {u"web_url_type", u"Tautan Web / URL", u"Web Link / URL"},
    {u"local_file_type", u"File Lokal", u"Local File"},
    {u"no_favorites", u"Belum ada Favorit", u"No Favorites Yet"},
    {u"favorites_desc", u"Gunakan tombol \"Favorit\" (Love) pada aktivitas untuk menambahkan ke favorit.",
     u"Use the \"Favorite\" (Love) button on activities to add to favorites."},
    {u"favorites_count_label", u"Item Favorit Saya", u"My Favorite Items"},
    {u"no_archived_activities", u"Belum ada aktivitas diarsip", u"No archived activities yet"},
    {u"archived_desc", u"Gunakan menu \"Arsipkan\" pada detail aktivitas untuk menyembunyikan dari Beranda.",
     u"Use the \"Archive\" menu in activity details to hide it from Home."},
    {u"archived_activities_count", u"Aktivitas Diarsipkan", u"Archived Activities"},
    {u"lang_and_translation", u"Bahasa & Terjemahan", u"Language & Translation"},
    {u"app_lang", u"Bahasa Aplikasi (UI)", u"App Language (UI)"},
    {u"subtitle", u"Aktivitas Interaktif\nKurikulum Merdeka", u"Interactive Activities\nKurikulum Merdeka"},
    {u"select_phase", u"Pilih fase untuk melihat aktivitas interaktif.",
     u"Select a phase to view interactive activities."},
    {u"bookmark_added", u"Bookmark ditambahkan.", u"Bookmark added."},
    {u"bookmark_removed", u"Bookmark dihapus.", u"Bookmark removed."},
    {u"no_bookmarks", u"Belum ada bookmark.", u"No bookmarks yet."},
    {u"bookmark_list", u"Daftar Bookmark", u"Bookmark List"},
    {u"back", u"Kembali", u"Back"},
    {u"next", u"Lanjut", u"Next"},
    {u"reload", u"Muat Ulang", u"Reload"},
    {u"bookmark", u"Bookmark", u"Bookmark"},
    {u"lang_settings", u"Pengaturan Bahasa", u"Language Settings"},
    {u"interactive_lang", u"Bahasa Konten Interaktif", u"Interactive Content Language"},
    {u"note_interactive_lang",
     u"Konten interaktif akan diterjemahkan secara otomatis menggunakan Google Translate (memerlukan koneksi "
     u"internet).",
     u"Interactive content will be automatically translated using Google Translate (requires internet "
     u"connection)."},
    {u"delete_collection_confirm", u"Apakah Anda yakin ingin menghapus koleksi ini?",
     u"Are you sure you want to delete this collection?"},
    {u"teacher_mode", u"Mode Guru", u"Teacher Mode"},
    {u"enable_teacher_mode", u"Aktifkan Mode Guru", u"Enable Teacher Mode"},
    {u"enable_teacher_mode_desc", u"Aktifkan fitur khusus mengajar kelas interaktif.",
     u"Enable special features for teaching interactive classes."},
    {u"floating_camera", u"Kamera Melayang", u"Floating Camera"},
    {u"floating_camera_desc", u"Tampilkan kamera depan saat memutar aktivitas interaktif (khusus Android).",
     u"Display front camera when running interactive activities (Android only)."},
    // Texts of this program beyond the original table.
    {u"activity_page_missing", u"Halaman aktivitas tidak ditemukan", u"Activity page not found"},
    {u"data_not_saved",
     u"Perubahan tidak dapat disimpan: folder data tidak dapat ditulis atau dibaca (%1).",
     u"Changes cannot be saved: the data folder cannot be written or read (%1)."},
    {u"file_picker_unavailable", u"Pemilih file tidak tersedia. Ketik jalur lengkap file di kolom ini.",
     u"The file picker is not available. Type the file's full path in this field."},
    // Library: playlists, sharing, recently opened, addresses
    {u"undo", u"Urungkan", u"Undo"},
    {u"restore", u"Pulihkan", u"Restore"},
    {u"menu_recent", u"Terakhir dibuka", u"Recently opened"},
    {u"no_recent", u"Belum ada yang dibuka", u"Nothing opened yet"},
    {u"recent_desc", u"Aktivitas dan konten yang Anda buka akan muncul di sini, yang terbaru di atas.",
     u"Activities and contents you open show here, newest first."},
    {u"recent_count_label", u"Terakhir dibuka", u"Recently opened"},
    {u"clear_history", u"Hapus riwayat", u"Clear history"},
    {u"clear_history_question", u"Hapus daftar yang terakhir dibuka? Favorit dan koleksi tidak berubah.",
     u"Clear the list of recently opened items? Favourites and collections stay as they are."},
    {u"move_up", u"Naikkan", u"Move up"},
    {u"move_down", u"Turunkan", u"Move down"},
    {u"export", u"Ekspor", u"Export"},
    {u"import", u"Impor", u"Import"},
    {u"collection_exported", u"Koleksi diekspor ke %1", u"Collection exported to %1"},
    {u"collection_export_failed", u"Koleksi tidak dapat diekspor: %1", u"The collection could not be exported: %1"},
    {u"collection_imported", u"Koleksi \"%1\" diimpor dengan %2 aktivitas.",
     u"Collection \"%1\" imported with %2 activities."},
    {u"collection_imported_unknown",
     u"Koleksi \"%1\" diimpor dengan %2 aktivitas; %3 aktivitas tidak dikenal dan dilewati.",
     u"Collection \"%1\" imported with %2 activities; %3 unknown activities were left out."},
    {u"import_all_unknown",
     u"Tidak ada aktivitas dalam file ini yang dikenal oleh katalog (%1 tidak dikenal). Tidak ada yang diimpor.",
     u"None of the activities in this file are in the catalogue (%1 unknown). Nothing was imported."},
    {u"import_unreadable", u"File ini tidak dapat dibaca sebagai koleksi Numbara (rusak atau terpotong).",
     u"This file cannot be read as a Numbara collection (damaged or cut short)."},
    {u"import_foreign", u"File ini bukan koleksi Numbara.", u"This file is not a Numbara collection."},
    {u"import_newer", u"File ini dibuat oleh versi Numbara yang lebih baru.",
     u"This file was made by a newer version of Numbara."},
    {u"address_not_web",
     u"\"%1\" bukan alamat web. Masukkan alamat seperti https://contoh.sch.id/materi.",
     u"\"%1\" is not a web address. Enter an address such as https://example.org/lesson."},
    {u"page_load_failed_title", u"Halaman tidak dapat dibuka", u"The page cannot be opened"},
    {u"page_load_failed_desc",
     u"Periksa koneksi internet dan alamatnya, lalu coba lagi.",
     u"Check the internet connection and the address, then try again."},
    {u"try_again", u"Coba lagi", u"Try again"},
};

} // namespace

// Returns a reference to the one shared table, so a call after the first costs no copying, and
// callers may keep the reference until static objects are destroyed at program exit. A language
// other than the two held has no inner hash: find() gives end(), and value() gives an empty hash,
// so the caller has to choose its own fallback. The same goes for an unknown key within a
// language. Iteration order is that of QHash, not that of the rows.
const QHash<QString, QHash<QString, QString>> &uiStringTable()
{
    // Built by a lambda called on the spot, since a const object has to receive its whole content
    // in its initializer. A function-local static is initialized on the first call, and the
    // language makes other threads wait for that to finish. Static initializers elsewhere may call
    // this too, because the array it reads is constant-initialized.
    static const QHash<QString, QHash<QString, QString>> table = [] {
        QHash<QString, QString> id;
        QHash<QString, QString> en;
        // Both hashes are filled in the same pass, which is what carries the equal key sets over
        // from the rows. For the row phase, Fase, Phase, the finished table gives "Fase" for id
        // and phase, and "Phase" for en and phase.
        for (const Entry &row : entries) {
            // toString() makes an owning copy of the characters, so the table's strings do not
            // depend on the views.
            id.insert(row.key.toString(), row.id.toString());
            en.insert(row.key.toString(), row.en.toString());
        }
        // The codes are the outer keys and have to match exactly what callers pass as the
        // language. Putting the hashes in here copies no texts, as QHash is implicitly shared and
        // only its reference count goes up.
        return QHash<QString, QHash<QString, QString>>{{u"id"_s, id}, {u"en"_s, en}};
    }();
    return table;
}
