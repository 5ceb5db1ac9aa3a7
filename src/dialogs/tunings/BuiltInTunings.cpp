/*
 * Expands a compact constant table into list entries with a display name, pitches and octave
 * flags. The table's order is part of the interface, because the row constants in the header are
 * positions in it. Names are looked up on each call, so a new call picks up the texts then in
 * effect.
 */
#include "dialogs/tunings/BuiltInTunings.h"

#include "platform/strings/StringTable.h"

#include <QCoreApplication>

#include <array>

namespace {

// One tuning in compact form. Its octave strings lie on one unbroken run of courses, so two bounds
// replace a flag per course. A pitch list shorter than the array is filled up with zeros by the
// language, which gives the end mark: six pitches leave courses 7 to 16 at 0. The table must have
// exactly kCount rows, since a surplus row does not compile but a missing one leaves a blank entry
// at the end.
struct BuiltInTuning {
    // Used as the lookup key when stringId is 0; otherwise the string table supplies the shown
    // name and this text is not read.
    const char* name;
    // The translated name in the string table; 0: the name as the catalogues translate it.
    int stringId;
    // Course 1 first; 0 ends the courses.
    std::array<quint8, StaffTuning::kCourses> pitches;
    // The courses with an octave string, first to last counted from 1; 0: none.
    int firstOctaveCourse;
    // Inclusive, so a single course has equal bounds, as in 4, 4.
    int lastOctaveCourse;
};

// The names without a string number are translated in the catalogues' context "BuiltInTunings".
constexpr std::array<BuiltInTuning, BuiltInTunings::kCount> kTable = {{
    {"Renaissance 6 courses", 37711, {67, 62, 57, 53, 48, 43}, 5, 6},
    {"Renaissance 7 courses", 37712, {67, 62, 57, 53, 48, 43, 38}, 6, 7},
    {"Renaissance 8 courses", 37713, {67, 62, 57, 53, 48, 43, 41, 38}, 6, 8},
    {"Archlute", 37715, {67, 62, 57, 53, 48, 43, 41, 39, 38, 36, 34, 33, 31, 29}, 6, 14},
    {QT_TRANSLATE_NOOP("BuiltInTunings", "Chitarrone"), 0,
     {57, 52, 59, 55, 50, 45, 43, 41, 40, 38, 36, 35, 33, 31, 29, 28}, 0, 0},
    {QT_TRANSLATE_NOOP("BuiltInTunings", "Old tuning (9 c.), Vieil ton"), 0,
     {67, 62, 57, 53, 48, 43, 41, 40, 36}, 6, 8},
    {QT_TRANSLATE_NOOP("BuiltInTunings", "Cordes avalée (9 c.) - Brunelleto"), 0,
     {67, 62, 58, 53, 46, 43, 41, 39, 38}, 6, 9},
    {QT_TRANSLATE_NOOP("BuiltInTunings", "Cordes avalée (9 c.) - Corvan"), 0,
     {67, 62, 58, 53, 46, 41, 39, 38, 36}, 6, 9},
    {QT_TRANSLATE_NOOP("BuiltInTunings", "Old tuning (10 c.), Vieil ton"), 0,
     {67, 62, 57, 53, 48, 43, 41, 40, 38, 36}, 6, 10},
    {QT_TRANSLATE_NOOP("BuiltInTunings", "Harp-way, Harpe bécarre"), 0,
     {65, 60, 57, 53, 48, 43, 41, 40, 38, 36}, 6, 10},
    {QT_TRANSLATE_NOOP("BuiltInTunings", "Tamberly, Harpe"), 0, {65, 60, 56, 53, 48, 43, 41, 39, 37, 36}, 6, 10},
    {QT_TRANSLATE_NOOP("BuiltInTunings", "English Fenwarde, Tierce bécarre"), 0,
     {64, 60, 57, 53, 48, 43, 41, 40, 38, 36}, 6, 10},
    {QT_TRANSLATE_NOOP("BuiltInTunings", "Pellavine, Tierce bemol"), 0,
     {63, 60, 57, 53, 48, 43, 41, 39, 38, 36}, 6, 10},
    {QT_TRANSLATE_NOOP("BuiltInTunings", "French Flat, Ton ravissant"), 0,
     {63, 60, 56, 53, 48, 43, 41, 39, 37, 36}, 6, 10},
    {QT_TRANSLATE_NOOP("BuiltInTunings", "D major, Bécarre enrhumé"), 0,
     {66, 62, 57, 54, 50, 45, 43, 42, 40, 38, 36, 35, 33, 31}, 6, 14},
    {QT_TRANSLATE_NOOP("BuiltInTunings", "D minor (13 c.), Ton enrhumé"), 0,
     {65, 62, 57, 53, 50, 45, 43, 41, 40, 38, 36, 35, 33, 31}, 6, 14},
    {"Renaissance guitar (temple viejo)", 37726, {69, 64, 60, 53}, 4, 4},
    {"Renaissance guitar (temple nuevo)", 37727, {69, 64, 60, 55}, 4, 4},
    {"Baroque guitar", 37718, {64, 59, 55, 50, 57}, 4, 5},
    {"Cittern 4c (Italian)", 37728, {64, 62, 55, 59}, 3, 3},
    {"Cittern 4c (French)", 37729, {64, 62, 55, 57}, 3, 4},
    {"Cittern 6c (Dorastino)", 37730, {64, 62, 55, 59, 60, 57}, 0, 0},
    {"Cittern 6c (Talmer)", 37731, {64, 62, 55, 59, 53, 50}, 0, 0},
    {"Cittern 6c (Hostov)", 37732, {64, 62, 55, 50, 43, 59}, 0, 0},
    {"Cittern 6c (Quilbertus)", 37733, {64, 62, 55, 59, 50, 43}, 0, 0},
    {QT_TRANSLATE_NOOP("BuiltInTunings", "Mandolino"), 0, {76, 69, 62, 55}, 0, 0},
    {QT_TRANSLATE_NOOP("BuiltInTunings", "Mandolino milanese"), 0, {79, 74, 69, 64, 59, 55}, 0, 0},
    {QT_TRANSLATE_NOOP("BuiltInTunings", "Mandora"), 0, {72, 67, 60, 55, 48}, 0, 0},
    {QT_TRANSLATE_NOOP("BuiltInTunings", "Bandora"), 0, {57, 52, 48, 43, 38, 36, 31}, 0, 0},
    {"Classical Guitar", 37719, {64, 59, 55, 50, 45, 40}, 0, 0},
}};

} // namespace

// Copies the rows in table order without sorting or skipping, so an index such as kChitarrone is
// valid for the result too.
std::vector<TuningListEntry> BuiltInTunings::Rows()
{
    std::vector<TuningListEntry> rows;
    rows.reserve(kTable.size());
    for (const BuiltInTuning& row : kTable) {
        TuningListEntry entry;
        // The catalogue lookup returns the key itself when it has no translation, so such a row
        // still gets a name.
        const QString name = row.stringId ? LoadString(row.stringId) : QCoreApplication::translate("BuiltInTunings", row.name);
        // Cuts longer names, translated ones included, to the entry's limit; shorter ones pass
        // unchanged.
        entry.name = name.left(TuningListEntry::kMaxNameLength);
        entry.tuning.pitch = row.pitches;
        // The bounds count from 1 and the flags from 0: bounds 6 and 8 set elements 5, 6 and 7.
        // The test for course >= 1 ends the loop at once for the pair 0, 0, which would otherwise
        // index before the first element. Courses outside the run keep the entry's default.
        for (int course = row.firstOctaveCourse; course >= 1 && course <= row.lastOctaveCourse; ++course)
            entry.tuning.octave[size_t(course - 1)] = 1;
        rows.push_back(entry);
    }
    return rows;
}
