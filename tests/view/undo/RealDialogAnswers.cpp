/*
 * Builds a table that lets tests answer the application's dialogs as a user would. For a dialog it
 * holds a count of the times it was asked, an answer that leaves the shown values alone, a list of
 * labelled changes and, where possible, an answer that hands back the values shown earlier. The
 * first part describes single changes as Field records, page by page; ValuesDialog and
 * ChoiceDialog then turn them into callbacks that queue replies in a dialog's script. Replies that
 * depend on the shown values are computed when the dialog asks, so one table serves differing
 * documents. As-shown answers go to the back of a queue, and changes and earlier values to the
 * front, ahead of anything already waiting.
 */
#include "RealDialogAnswers.h"

#include "dialogs/midi/BeatUnits.h"
#include "model/sections/StaffAttributes.h"
#include "model/sections/StaffGroup.h"
#include "model/tablature/StaffLinesOption.h"
#include "model/tablature/TabFormat.h"
#include "platform/services/PaperCodes.h"

#include <QColor>
#include <QMargins>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The values a change moves to, where the shown one is taken already: another of a field's values.
constexpr int kLetterPaper = 1;
// This is a count of values handed to Next, so with a first value of 1 the styles run from 1 to 8
// and 8 is followed by 1.
constexpr int kTabStyles = 8;
constexpr int kMensStyles = 3;
constexpr int kTitleAlignments = 3;
// This is the highest value, not a count. The range starts at 0, so callers pass kMostBlankPages +
// 1 to Next, which gives the eight values 0 to 7.
constexpr int kMostBlankPages = 7;
// The range starts at 1, so here the highest value is also the count, and Next takes it without
// adding one.
constexpr int kMostEndingsHeight = 20;
constexpr int kSlurThicknesses = 5;
// The highest base, counted from 0: Next gets 256 values, and 255 is followed by 0.
constexpr int kMostBarNumberBase = 255;
constexpr int kSmallerFontSize = 10;
constexpr int kLargerFontSize = 12;
constexpr int kBoldWeight = 700;
constexpr int kNormalWeight = 400;
constexpr int kMostSystemsPerPage = 16;
constexpr int kMostPageBlankPercent = 50;
constexpr int kPageBlankStep = 10;
// The modulus that keeps volume, pan, program and bank within 0 to 127.
constexpr int kMidiDataValues = 128;
// Used for the volume as well as the pan. Because 20 is no multiple of 128, one step always ends
// on a different value, also after wrapping: 120 becomes 140 % 128 = 12.
constexpr int kMidiPanStep = 20;
constexpr int kMidiTranspositionStep = 12;
constexpr int kTempoStep = 12;
constexpr int kMarginStep = 500;       // hundredths of a millimetre
constexpr int kHorizontalStepStep = 50; // hundredths of a millimetre
// Unsigned like the step it bounds, since std::max needs both its arguments to have one type.
constexpr unsigned kLeastHorizontalStep = 10;
constexpr unsigned kMostHorizontalStep = 1200;
constexpr int kGapStep = 50;            // tenths of a millimetre
constexpr float kMostIndent = 5.0f;     // centimetres
constexpr float kSpacingFactor = 1.5f;
constexpr int kWholeStep = 2;
constexpr int kTransposeUp = 2;
constexpr int kTransposeDown = -3;

// Changes the values in place. It is given a copy of what the dialog showed, so it may read the
// old value to choose one that differs from it.
template <class T>
using Edit = std::function<void(T&)>;

// Whether the values a dialog showed, answered again after a change, take the change back: not
// where the dialog adds (a new section) or sets what is in force at the caret (a tempo change, a
// meter to check against), nor where the change reaches beyond what the dialog shows (every
// section, chord displacements deleted, notes moved to another tuning, a tempo set in the first
// measure).
enum class WayBack { ShownValues, None };

// One change of one value among those a dialog shows, with what a test needs to know about it: its
// label, what it stores and whether it can be taken back.
template <class T>
struct Field {
    // The defaults let a table entry be a bare name and edit in braces. The way back is no
    // parameter, so a field that cannot be taken back has to go through OneWay.
    Field(std::string name, Edit<T> edit, Stores stores = Stores::Document,
          std::function<bool(const CPiece&)> offered = {})
        : name(std::move(name)), edit(std::move(edit)), stores(stores), offered(std::move(offered))
    {
    }

    std::string name;
    Edit<T> edit;
    // What the change is expected to store. MaybeDocument is for changes whose effect depends on
    // the document, for instance one that finds nothing to alter there.
    Stores stores;
    // Whether the dialog offers the change on the section; always when empty.
    std::function<bool(const CPiece&)> offered;
    WayBack back = WayBack::ShownValues;
};

// The field, whose change the values shown before do not take back.
template <class T>
Field<T> OneWay(Field<T> field)
{
    // The field came in by value, so a braced temporary can be passed directly and the caller's
    // own field, if there is one, keeps its setting.
    field.back = WayBack::None;
    return field;
}

// Gives exactly 0 or 1: any flag that is not zero, such as 2, turns into 0. Toggling twice
// therefore restores only flags that were 0 or 1 before.
int Toggled(int flag) { return flag ? 0 : 1; }
// The next of `count` values counted from `first`.
int Next(int value, int first, int count) { return first + (value - first + 1) % count; }

// Makes a reply that waits for the dialog's values and answers with an edited copy of them. The
// optional it returns always holds a value, also when the edit changed nothing.
template <class T>
typename DialogScript<T>::Reply Changed(Edit<T> edit)
{
    return typename DialogScript<T>::Reply::Make([edit = std::move(edit)](const T& shown) {
        // The edit works on a copy because the shown values are const. What the dialog showed
        // stays as it was and can be handed back later as the way back.
        T chosen = shown;
        edit(chosen);
        return std::optional<T>(std::move(chosen));
    });
}

// A dialog opened on values that it hands back after OK.
template <class T>
DialogAnswers ValuesDialog(const std::string& name, DialogScript<T> ScriptedViewDialogs::*script,
                           const std::vector<Field<T>>& fields, WayBack back = WayBack::ShownValues)
{
    // The pointer to member picks the dialog's script out of the ScriptedViewDialogs that a test
    // passes in. The callbacks capture that pointer and no object, so they work on whichever
    // dialogs they are called with.
    DialogAnswers answers;
    answers.name = name;
    // The count also serves as a bookmark: the values of the next time the dialog opens will stand
    // in `asked` at the index that equals the count now.
    answers.opened = [script](const AnsweredDialogs& d) { return (d.view.*script).asked.size(); };
    // An edit that does nothing returns the shown values unchanged, whatever they are. It goes to
    // the back of the queue, so a change added to the front comes before it.
    answers.asShown = [script](AnsweredDialogs& d) { (d.view.*script).answers.push_back(Changed<T>([](T&) {})); };
    // For WayBack::None shownBefore stays unset for the whole dialog, even where a single field
    // still says ShownValues. A caller has to look at both before it tries to take a change back.
    if (back == WayBack::ShownValues) {
        // Takes the n-th values the dialog showed, counted from 0, as the answer itself. This
        // works because such a dialog is asked and answered with the same type. `at` throws when
        // the dialog was not opened that often.
        answers.shownBefore = [script](AnsweredDialogs& d, std::size_t n) {
            (d.view.*script).answers.push_front(typename DialogScript<T>::Reply((d.view.*script).asked.at(n)));
        };
    }
    // Each field becomes a change labelled with the dialog and the field, as in "Page Setup:
    // paper". Edit and condition are copied into the callback, so the list of fields need not
    // outlive this function.
    for (const Field<T>& field : fields) {
        answers.changes.push_back(
            {name + ": " + field.name, field.stores,
             [script, edit = field.edit, offered = field.offered](AnsweredDialogs& d) {
                 // A field with a condition needs a section to check it on, so without a section
                 // it counts as not offered. Returning false before anything is queued matters: a
                 // reply left in the queue would answer some later opening of the dialog.
                 if (offered && !(d.section && offered(*d.section)))
                     return false;
                 (d.view.*script).answers.push_front(Changed<T>(edit));
                 // True tells the caller that a reply is now queued and that the dialog has to be
                 // opened to use it up.
                 return true;
             },
             field.back == WayBack::ShownValues});
    }
    return answers;
}

// A dialog opened without values: the answer taken as it shows, and the other answers a user gives.
template <class In, class Out>
DialogAnswers ChoiceDialog(const std::string& name, DialogScript<In, Out> ScriptedViewDialogs::*script,
                           std::function<typename DialogScript<In, Out>::Reply()> asShown,
                           const std::vector<std::pair<std::string, Out>>& choices, Stores stores)
{
    // Nothing was shown that could be handed back, so shownBefore stays unset. The choices share
    // one Stores value, as they differ only in the answer given.
    DialogAnswers answers;
    answers.name = name;
    answers.opened = [script](const AnsweredDialogs& d) { return (d.view.*script).asked.size(); };
    // The reply is made afresh by a function each time, so the same table entry can be queued
    // again and again.
    answers.asShown = [script, asShown](AnsweredDialogs& d) { (d.view.*script).answers.push_back(asShown()); };
    for (const auto& choice : choices) {
        // The chosen value is fixed when the table is built and does not depend on the document.
        // The change has no condition and so always queues its reply.
        answers.changes.push_back({name + ": " + choice.first, stores, [script, value = choice.second](AnsweredDialogs& d) {
                                       (d.view.*script).answers.push_front(typename DialogScript<In, Out>::Reply(value));
                                       return true;
                                   }});
    }
    return answers;
}

// The formats a section can take, each German variant one of them.
const std::pair<const char*, int> kFormats[] = {
    {"Italian tablature", TabFormat::Italian},
    {"French tablature", TabFormat::French},
    {"Spanish tablature", TabFormat::Spanish},
    {"Neapolitan tablature", TabFormat::Neapolitan},
    {"German tablature", TabFormat::GermanWithVariant(0)},
    {"German tablature, second variant", TabFormat::GermanWithVariant(1)},
    {"German tablature, third variant", TabFormat::GermanWithVariant(2)},
};

// The format, or French (Italian for a French section) where the section has it already.
void TakeFormat(StyleOptions& styles, int format)
{
    // The result always differs from the format the section had. Asked for Spanish, a French
    // section becomes Spanish and a Spanish one becomes French; asked for French, a French section
    // becomes Italian.
    styles.tabFormat = styles.tabFormat != format ? format
                       : format != TabFormat::French ? TabFormat::French
                                                      : TabFormat::Italian;
}

// Whether the Styles page of a section offers German tablature: on one tablature staff, or where the
// section has it already.
bool OffersGerman(const CPiece& section)
{
    // Counts the staves that are not in staff notation. A section of one tablature staff and two
    // staves in notation counts 1 and is offered German tablature; one with two tablature staves
    // counts 2 and is not, unless it is German already.
    int tablatureStaves = 0;
    for (int staff = 0; staff < section.GetStaffCount(); ++staff)
        tablatureStaves += StaffAttributes::IsStaffNotation(section.Staff(staff).attributes) ? 0 : 1;
    // A section without any tablature staff passes too, since the count is then 0.
    return tablatureStaves < 2 || TabFormat::IsGerman(section.tabFormat);
}

// The Styles page's fields; `bound` to a section, German tablature only where OffersGerman.
std::vector<Field<StyleOptions>> StyleFields(bool bound)
{
    std::vector<Field<StyleOptions>> fields;
    // The format is copied under its own name into the edit, because capturing a structured
    // binding directly is not portable before C++20.
    for (const auto& [name, format] : kFormats) {
        // Only a German format on a bound page carries the condition. The others get an empty
        // function, which ValuesDialog reads as always offered.
        fields.push_back({name, [format = format](StyleOptions& s) { TakeFormat(s, format); }, Stores::Document,
                          bound && TabFormat::IsGerman(format) ? OffersGerman : std::function<bool(const CPiece&)>()});
    }
    fields.push_back({"rhythmic relation", [](StyleOptions& s) { s.rhythmicRelation = Toggled(s.rhythmicRelation); }});
    // Both styles count from 1, so the last wraps to 1 and not to 0: for tablature style 8, Next
    // gives 1 + (8 - 1 + 1) % 8 = 1.
    fields.push_back({"tablature style", [](StyleOptions& s) { s.tabStyle = Next(s.tabStyle, 1, kTabStyles); }});
    fields.push_back({"mensural style", [](StyleOptions& s) { s.mensStyle = Next(s.mensStyle, 1, kMensStyles); }});
    fields.push_back({"letters on spaces", [](StyleOptions& s) { s.lettersOnSpaces = Toggled(s.lettersOnSpaces); }});
    fields.push_back({"custom stems", [](StyleOptions& s) { s.customStemStyle = Toggled(s.customStemStyle); }});
    fields.push_back({"direct sign", [](StyleOptions& s) { s.directSign = Toggled(s.directSign); }});
    fields.push_back({"fermata over the rhythm sign",
                      [](StyleOptions& s) { s.fermataOverRhythm = Toggled(s.fermataOverRhythm); }});
    fields.push_back({"tempo markings", [](StyleOptions& s) { s.tempoMarkings = Toggled(s.tempoMarkings); }});
    // The format is changed before the flag is set, so there is something new to carry over to the
    // other sections. In a section that is Spanish already TakeFormat picks French, and French is
    // then what goes to every section.
    fields.push_back(OneWay<StyleOptions>({"Spanish tablature in every section", [](StyleOptions& s) {
                                               TakeFormat(s, TabFormat::Spanish);
                                               s.applyToAllSections = 1;
                                           }}));
    return fields;
}

// The fields of one page of a record, as fields of the record.
template <class Page, class Record>
void AddPage(std::vector<Field<Record>>& fields, const std::string& page, Page Record::*member,
             const std::vector<Field<Page>>& pageFields)
{
    // A page's edit knows only its own page. The wrapper reaches that page through the member
    // pointer, which lets StyleFields serve both the style dialog of its own and the Styles page
    // within the section options.
    for (const Field<Page>& field : pageFields) {
        Field<Record> whole{page + ", " + field.name, [member, edit = field.edit](Record& record) { edit(record.*member); },
                            field.stores, field.offered};
        // The constructor does not take the way back, so it has to be copied by hand. Without this
        // line a one-way field would come out as one that the shown values take back.
        whole.back = field.back;
        fields.push_back(std::move(whole));
    }
}

// A heading in RTF, as the title, subtitle and composer fields take it. Each of them swaps between
// this text and an empty one, so any other heading is replaced by this one first.
const QString kRichHeading = QStringLiteral("{\\rtf1\\ansi Fantasia\\par}");

// `bound` affects only the Styles page. The condition on justified bars holds either way, so that
// change is never queued while the dialogs have no section.
std::vector<Field<SectionOptions>> SectionOptionsFields(bool bound)
{
    std::vector<Field<SectionOptions>> fields;
    // The page type is spelled out because it cannot be deduced from a list in braces; the record
    // type follows from `fields`.
    AddPage<SectionPageOptions>(
        fields, "Section", &SectionOptions::section,
        {
            {"title", [](SectionPageOptions& p) { p.title = p.title == kRichHeading ? QString() : kRichHeading; }},
            {"subtitle", [](SectionPageOptions& p) { p.subtitle = p.subtitle == kRichHeading ? QString() : kRichHeading; }},
            {"composer", [](SectionPageOptions& p) { p.composer = p.composer == kRichHeading ? QString() : kRichHeading; }},
            {"start on a new page", [](SectionPageOptions& p) { p.startOnNewPage = Toggled(p.startOnNewPage); }},
            {"title alignment", [](SectionPageOptions& p) { p.titleAlignment = Next(p.titleAlignment, 0, kTitleAlignments); }},
            {"page number hidden", [](SectionPageOptions& p) { p.hidePageNumber = Toggled(p.hidePageNumber); }},
            {"left out of the contents", [](SectionPageOptions& p) { p.leaveOutOfContents = Toggled(p.leaveOutOfContents); }},
            {"blank pages before", [](SectionPageOptions& p) { p.blankPagesBefore = Next(p.blankPagesBefore, 0, kMostBlankPages + 1); }},
            {"blank pages after", [](SectionPageOptions& p) { p.blankPagesAfter = Next(p.blankPagesAfter, 0, kMostBlankPages + 1); }},
        });
    AddPage<StyleOptions>(fields, "Styles", &SectionOptions::styles, StyleFields(bound));
    AddPage<SpacingOptions>(
        fields, "Note Spacing", &SectionOptions::spacing,
        {
            {"a note value's factor", [](SpacingOptions& p) { p.factors[2] = p.factors[2] == kSpacingFactor ? 1.0f : kSpacingFactor; }},
            {"horizontal step", [](SpacingOptions& p) {
                 // Goes up by 50 while the result stays within 1200, and otherwise starts again at
                 // 10: 1150 becomes 1200, and 1200 becomes 10. A step below the least value is
                 // raised to it first, so 0 becomes 10 + 50 = 60.
                 p.horizontalStep = p.horizontalStep + kHorizontalStepStep <= kMostHorizontalStep
                                        ? std::max(p.horizontalStep, kLeastHorizontalStep) + kHorizontalStepStep
                                        : kLeastHorizontalStep;
             }},
            {"bars per system", [](SpacingOptions& p) { p.barsPerSystem = p.barsPerSystem == 2 ? 3 : 2; }},
            OneWay<SpacingOptions>({"chord displacements deleted", [](SpacingOptions& p) { p.deleteChordDisplacements = 1; },
                                    Stores::MaybeDocument}),
            OneWay<SpacingOptions>({"bars per system of every section", [](SpacingOptions& p) {
                                        // The number is changed along with the flag, so that the
                                        // section at the caret changes as well: 2 becomes 3, and
                                        // any other number becomes 2.
                                        p.barsPerSystem = p.barsPerSystem == 2 ? 3 : 2;
                                        p.applyToAllSections = 1;
                                    }}),
        });
    // The edits of this page use the first and the last staff and the first staff's first layer
    // without a check, so the dialog must show at least one staff, and that staff at least one
    // layer.
    AddPage<StaffOptions>(
        fields, "Staves", &SectionOptions::staves,
        {
            {"bar lines broken", [](StaffOptions& p) { p.breakBarLines = Toggled(p.breakBarLines); }},
            {"last bar justified", [](StaffOptions& p) { p.justifyLastBar = Toggled(p.justifyLastBar); }},
            // Greyed, and always on, where the section has more than one staff.
            {"bars justified", [](StaffOptions& p) { p.justifiedBars = Toggled(p.justifiedBars); }, Stores::Document,
             [](const CPiece& section) { return section.GetStaffCount() < 2; }},
            {"first system's indent", [](StaffOptions& p) { p.firstSystemIndent = p.firstSystemIndent >= 1.0f ? 0.0f : kMostIndent / 2; }},
            {"endings' height", [](StaffOptions& p) { p.endingsLineHeight = Next(p.endingsLineHeight, 1, kMostEndingsHeight); }},
            {"slur thickness", [](StaffOptions& p) { p.slurThickness = quint8(Next(p.slurThickness, 0, kSlurThicknesses)); }},
            {"first staff's lines", [](StaffOptions& p) {
                 // Moves through the three values that start at StaffLinesOption::Six. Next works
                 // in int, hence the cast back to the narrow field.
                 p.staves.front().linesOption = quint8(Next(p.staves.front().linesOption, StaffLinesOption::Six, 3));
             }},
            {"first staff's gap", [](StaffOptions& p) { p.staves.front().gapBelow += kGapStep; }},
            {"first staff's fatter slurs", [](StaffOptions& p) { p.staves.front().attributes ^= StaffAttributes::FatterSlurs; }},
            {"first staff's words over notes", [](StaffOptions& p) { p.staves.front().type ^= 1; }},
            {"first layer's stems", [](StaffOptions& p) {
                 // Held by reference, so that the new stem mode, one of 0 to 2, lands in the
                 // options and not in a copy.
                 StaffOptions::Layer& layer = p.staves.front().layers.front();
                 layer.stemMode = Next(layer.stemMode, 0, 3);
             }},
            // A staff that becomes a continuo staff gives up its words for the figures.
            OneWay<StaffOptions>({"last staff a continuo staff", [](StaffOptions& p) {
                                      // The last staff may be a tablature staff. It is then left
                                      // alone and the dialog answers with the values it showed,
                                      // which is why this change may store nothing.
                                      StaffOptions::Staff& staff = p.staves.back();
                                      if (staff.IsStaffNotation())
                                          staff.type ^= 0x10;
                                  }, Stores::MaybeDocument}),
        });
    AddPage<BarNumberOptions>(
        fields, "Bar Numbers", &SectionOptions::barNumbers,
        {
            {"numbering base", [](BarNumberOptions& p) { p.base = Next(p.base, 0, kMostBarNumberBase + 1); }},
            {"offset", [](BarNumberOptions& p) { p.offset += 1; }},
            {"first bar numbered", [](BarNumberOptions& p) { p.firstBarMarked = Toggled(p.firstBarMarked); }},
            {"every staff numbered", [](BarNumberOptions& p) { p.numberEveryStaff = Toggled(p.numberEveryStaff); }},
            {"every group numbered", [](BarNumberOptions& p) { p.numberEveryGroup = Toggled(p.numberEveryGroup); }},
            {"numbers in a box", [](BarNumberOptions& p) { p.numberInBox = Toggled(p.numberInBox); }},
            OneWay<BarNumberOptions>({"numbering of every section", [](BarNumberOptions& p) {
                                          // Next gets 256 values counted from 0, so the new base
                                          // always differs from the old one before it is applied
                                          // to every section.
                                          p.base = Next(p.base, 0, kMostBarNumberBase + 1);
                                          p.applyToAllSections = 1;
                                      }}),
        });
    // A transcription moves the notes to the new tuning, which the old tuning does not move back.
    // Where the notes do not fit it, the tunings asked for again are answered with the same tuning
    // and then cancelled: the transcription gives up and stores nothing.
    const auto tuning = [](const std::string& name, std::function<void(StaffTuning&)> change,
                           std::function<void(InstrumentPageValues&)> boxes = {}) {
        // Built without AddPage because the instrument page may be absent, and a plain member
        // pointer cannot express that. The prefix is therefore added to the name here.
        Field<SectionOptions> field{"Instrument, " + name,
                                    [change, boxes](SectionOptions& o) {
                                        // Without an instrument page or without tunings the values
                                        // go back as they were shown, and the edits below can rely
                                        // on a first tuning.
                                        if (!o.instrument || o.instrument->tunings.empty())
                                            return;
                                        // The tuning is changed before a box is ticked, so both
                                        // reach the document in a single answer, and only the
                                        // first of the tunings is touched.
                                        change(o.instrument->tunings.front());
                                        if (boxes)
                                            boxes(*o.instrument);
                                    },
                                    boxes ? Stores::MaybeDocument : Stores::Document};
        // `boxes` decides two things at once: with a box ticked the change may store nothing and
        // cannot be taken back, while a plain change of tuning is stored and is undone by the
        // values shown before.
        return boxes ? OneWay(std::move(field)) : field;
    };
    fields.push_back(tuning("first course a whole step lower", [](StaffTuning& t) { t.pitch[0] -= kWholeStep; }));
    // Changes the number of courses by one. With six courses in use the seventh is added two below
    // the sixth; once all StaffTuning::kCourses are in use, the last one is removed instead.
    fields.push_back(tuning("a course more or less", [](StaffTuning& t) {
        // A pitch of 0 marks a course that is not there. Counting gives the right index only if
        // the courses in use stand together at the start, and there has to be at least one of
        // them.
        const auto courses = std::count_if(t.pitch.begin(), t.pitch.end(), [](quint8 p) { return p != 0; });
        const size_t last = size_t(courses) - 1;
        if (courses < StaffTuning::kCourses)
            t.pitch[last + 1] = quint8(t.pitch[last] - kWholeStep);
        else
            t.pitch[last] = 0;
    }));
    fields.push_back(tuning("first course lower, transcribed", [](StaffTuning& t) { t.pitch[0] -= kWholeStep; },
                            [](InstrumentPageValues& v) { v.transcribe = 1; }));
    fields.push_back(tuning("first course lower, transposed and transcribed",
                            [](StaffTuning& t) { t.pitch[0] -= kWholeStep; },
                            [](InstrumentPageValues& v) { v.transposeAndTranscribe = 1; }));
    return fields;
}

// The size of a font changed, its height with it.
void Resize(DocumentFont& font)
{
    // Size 12 becomes 10 and every other size becomes 12, so the size always changes, but a second
    // run restores only a font that had one of these two sizes.
    font.size = font.size == kLargerFontSize ? kSmallerFontSize : kLargerFontSize;
    // Has to come after the new size is set, since the height is derived from it.
    font.FitHeightToSize();
}

// Serves two dialogs: Fonts on its own, and Page & Layout Options, where PageLayoutFields adds
// these fields to its list.
std::vector<Field<PageLayoutOptions>> FontFields()
{
    std::vector<Field<PageLayoutOptions>> fields;
    // A table of member pointers, so that one loop makes the same change of size for each of the
    // seven fonts.
    const std::pair<const char*, DocumentFont PageLayoutOptions::*> fonts[] = {
        {"tablature font", &PageLayoutOptions::tablatureFont}, {"title font", &PageLayoutOptions::titleFont},
        {"subtitle font", &PageLayoutOptions::subtitleFont},   {"bar number font", &PageLayoutOptions::barFont},
        {"lyrics font", &PageLayoutOptions::lyricsFont},       {"notes font", &PageLayoutOptions::notesFont},
        {"staff name font", &PageLayoutOptions::staffFont},
    };
    for (const auto& [name, font] : fonts)
        fields.push_back({std::string(name) + "'s size", [font = font](PageLayoutOptions& o) { Resize(o.*font); }});
    // Two faces take turns, and a document with any other face gets DejaVu Serif first. The face
    // is set through SetFaceName rather than by writing to faceName.
    fields.push_back({"title font's face", [](PageLayoutOptions& o) {
                          o.titleFont.SetFaceName(o.titleFont.faceName == QStringLiteral("DejaVu Serif")
                                                      ? QStringLiteral("DejaVu Sans")
                                                      : QStringLiteral("DejaVu Serif"));
                      }});
    fields.push_back({"title font bold", [](PageLayoutOptions& o) {
                          // Any weight from 700 up counts as bold and drops to 400; anything
                          // lighter, 600 included, goes up to 700.
                          o.titleFont.weight = o.titleFont.weight >= kBoldWeight ? kNormalWeight : kBoldWeight;
                      }});
    fields.push_back({"lyrics font italic", [](PageLayoutOptions& o) { o.lyricsFont.italic = quint8(Toggled(o.lyricsFont.italic)); }});
    fields.push_back({"staff-notation size", [](PageLayoutOptions& o) {
                          // Tries one size larger. Where ClampNotationSize would alter that, the
                          // size is at its limit for this tablature font, and one smaller is taken
                          // instead, so the dialog never answers with a size beyond the limit.
                          const int wanted = o.notationFontSize + 1;
                          o.notationFontSize = ClampNotationSize(wanted, o.tablatureFont.size) == wanted
                                                   ? wanted
                                                   : o.notationFontSize - 1;
                      }});
    fields.push_back({"staff notation bold", [](PageLayoutOptions& o) { o.notationBold = Toggled(o.notationBold); }});
    // Flips two bits of the value, so the colour differs whatever it was, and a second flip brings
    // it back.
    fields.push_back({"tablature colour", [](PageLayoutOptions& o) { o.tablatureColor ^= 0xC0; }});
    return fields;
}

std::vector<Field<PageLayoutOptions>> PageLayoutFields()
{
    // The gaps jump across a threshold instead of growing: a gap between systems of 1.0 or more
    // becomes 0.5, a smaller one 1.5. The new value lies on the other side and so always differs,
    // and repeated changes stay in range.
    std::vector<Field<PageLayoutOptions>> fields = {
        {"gap between systems", [](PageLayoutOptions& o) { o.gapBetweenSystems = o.gapBetweenSystems >= 1.0f ? 0.5f : 1.5f; }},
        {"gap from staff to lyrics", [](PageLayoutOptions& o) { o.gapStaffToLyrics = o.gapStaffToLyrics >= 2.0f ? 1.0f : 3.0f; }},
        {"gap from title to staff", [](PageLayoutOptions& o) { o.gapTitleToStaff = o.gapTitleToStaff >= 10.0f ? 5.0f : 15.0f; }},
        {"gap from title to subtitle", [](PageLayoutOptions& o) { o.gapTitleToSubtitle = quint8(o.gapTitleToSubtitle >= 50 ? 20 : 80); }},
        {"gap from text to footnotes", [](PageLayoutOptions& o) { o.gapTextToFootnotes = o.gapTextToFootnotes >= 5.0f ? 2.0f : 8.0f; }},
        {"note spacing", [](PageLayoutOptions& o) { o.noteSpacing = o.noteSpacing == 120 ? 90 : 120; }},
        {"systems per page", [](PageLayoutOptions& o) { o.systemsPerPage = Next(o.systemsPerPage, 1, kMostSystemsPerPage); }},
        {"page left blank", [](PageLayoutOptions& o) {
             // The modulus is 51, so the result stays within 0 to 50 and 50 itself can be reached:
             // 40 becomes 50, while 50 becomes 60 % 51 = 9.
             o.pageBlankPercent = (o.pageBlankPercent + kPageBlankStep) % (kMostPageBlankPercent + 1);
         }},
        {"notes' size", [](PageLayoutOptions& o) { o.notesFontSize = o.notesFontSize == kLargerFontSize ? kSmallerFontSize : kLargerFontSize; }},
        {"first page number", [](PageLayoutOptions& o) { o.firstPageNumber += 1; }},
        {"page numbers' size", [](PageLayoutOptions& o) { o.pageNumberSize = o.pageNumberSize == kLargerFontSize ? kSmallerFontSize : kLargerFontSize; }},
        {"page numbers' place", [](PageLayoutOptions& o) { o.pageNumberPosition = Next(o.pageNumberPosition, -1, 3); }},
        {"page numbers on top", [](PageLayoutOptions& o) { o.pageNumberOnTop = Toggled(o.pageNumberOnTop); }},
        {"staves broken at a section's last bar", [](PageLayoutOptions& o) { o.breakStavesAtLastBar = Toggled(o.breakStavesAtLastBar); }},
        {"systems aligned", [](PageLayoutOptions& o) { o.systemsAligned = Toggled(o.systemsAligned); }},
        {"systems equally spaced", [](PageLayoutOptions& o) { o.equalSpacing = Toggled(o.equalSpacing); }},
        {"footnote on the first page only", [](PageLayoutOptions& o) { o.footnoteFirstPageOnly = Toggled(o.footnoteFirstPageOnly); }},
        {"footnote on the left", [](PageLayoutOptions& o) { o.footnoteLeft = Toggled(o.footnoteLeft); }},
        {"editorial letters", [](PageLayoutOptions& o) { o.editorialLetters = Toggled(o.editorialLetters); }},
        {"editorial notes at the end", [](PageLayoutOptions& o) { o.editorialNotesAtEnd = Toggled(o.editorialNotesAtEnd); }},
        {"page number text", [](PageLayoutOptions& o) {
             // Every text other than "- # -" is replaced by it, and "- # -" by a bare "#", so the
             // text never ends up empty.
             o.pageNumberString = o.pageNumberString == QStringLiteral("- # -") ? QStringLiteral("#") : QStringLiteral("- # -");
         }},
        {"footnote text", [](PageLayoutOptions& o) {
             o.footnoteText = o.footnoteText == QStringLiteral("Edition") ? QString() : QStringLiteral("Edition");
         }},
    };
    // The list returned by FontFields lives until the loop ends, and nobody else uses it, so its
    // fields can be moved out.
    for (Field<PageLayoutOptions>& font : FontFields())
        fields.push_back(std::move(font));
    return fields;
}

std::vector<Field<PageSetupValues>> PageSetupFields()
{
    std::vector<Field<PageSetupValues>> fields = {
        {"paper", [](PageSetupValues& v) {
             // Letter becomes A4, and any other paper becomes Letter, so the code always changes.
             const quint16 code = v.paperCode == kLetterPaper ? PaperCode::kA4 : quint16(kLetterPaper);
             // The result is used without a check, which requires that PaperCode::SizeOf knows
             // both of these papers.
             const PaperCode::Size size = *PaperCode::SizeOf(code);
             // Code and size have to change together, or the answer would name one paper with the
             // measurements of another. A4's width of 210 mm is 2100 tenths and thus 21000
             // hundredths.
             v.paperCode = code;
             // Tenths of a millimetre to hundredths.
             v.paperSize = QSize(size.width * 10, size.length * 10);
         }},
        {"orientation", [](PageSetupValues& v) { v.orientation = Toggled(v.orientation); }},
        {"lateral margins switched", [](PageSetupValues& v) { v.switchLateralMargins = Toggled(v.switchLateralMargins); }},
    };
    // Each entry widens a single side by 5 mm and holds 0 for the other three, so adding it leaves
    // them as they are.
    const std::pair<const char*, QMargins> margins[] = {
        {"left margin", QMargins(kMarginStep, 0, 0, 0)},
        {"top margin", QMargins(0, kMarginStep, 0, 0)},
        {"right margin", QMargins(0, 0, kMarginStep, 0)},
        {"bottom margin", QMargins(0, 0, 0, kMarginStep)},
    };
    // Adds to the margins the dialog showed and does not replace them. Running it twice therefore
    // widens the side by 10 mm.
    for (const auto& [name, wider] : margins)
        fields.push_back({name, [wider = wider](PageSetupValues& v) { v.margins += wider; }});
    return fields;
}

std::vector<Field<MidiOptionsValues>> MidiOptionsFields()
{
    // Fields marked Stores::Nothing are playback settings that do not go into the document. The
    // fields for a single staff act on the one selected in `v.staff`, which has to be a valid
    // index, as `at` throws otherwise.
    return {
        {"playback animated", [](MidiOptionsValues& v) { v.animatePlayback = !v.animatePlayback; }, Stores::Nothing},
        {"course octaves played", [](MidiOptionsValues& v) { v.playCourseOctaves = !v.playCourseOctaves; }, Stores::Nothing},
        {"volume", [](MidiOptionsValues& v) { v.volume = (v.volume + kMidiPanStep) % kMidiDataValues; }, Stores::Nothing},
        OneWay<MidiOptionsValues>({"tempo", [](MidiOptionsValues& v) { v.tempo += kTempoStep; }}),
        OneWay<MidiOptionsValues>({"beat unit", [](MidiOptionsValues& v) { v.beatCode = v.beatCode == 4 ? 2 : 4; }}),
        {"channel", [](MidiOptionsValues& v) {
             // Channels count from 1, and 0 means that the staff is not played. Such a staff gets
             // channel 1, as 1 + (0 - 1 + 1) % n is 1 for every n; the highest channel also wraps
             // to 1.
             v.SetChannel(v.staff, Next(v.staves.at(size_t(v.staff)).channel, 1, MidiOptionsValues::kMaxChannel));
         }},
        {"staff not played", [](MidiOptionsValues& v) { v.SetChannel(v.staff, 0); }, Stores::MaybeDocument},
        {"program", [](MidiOptionsValues& v) {
             // Program 127 is followed by 0, so the value stays within the range of a MIDI data
             // byte.
             v.SetProgram(v.staff, (v.staves.at(size_t(v.staff)).program + 1) % kMidiDataValues);
         }},
        {"bank", [](MidiOptionsValues& v) { v.SetBank(v.staff, (v.staves.at(size_t(v.staff)).bank + 1) % kMidiDataValues); }},
        {"transposition", [](MidiOptionsValues& v) {
             // A reference into the staff's record, so the assignment below changes the values
             // themselves. 12 goes back to 0, and any other transposition becomes 12.
             int& transposition = v.staves.at(size_t(v.staff)).transposition;
             transposition = transposition == kMidiTranspositionStep ? 0 : kMidiTranspositionStep;
         }},
        {"pan", [](MidiOptionsValues& v) {
             // Wraps like the volume: a pan of 110 becomes 130 % 128 = 2.
             v.SetPan(v.staff, (v.staves.at(size_t(v.staff)).pan + kMidiPanStep) % kMidiDataValues);
         }},
    };
}

std::vector<Field<MidiTempoValues>> MidiTempoFields()
{
    // The tempo starts again at the lowest value when twelve more would go beyond
    // BeatUnits::kMaxTempo, so the answer stays within the limits. MakeDialogAnswers gives the
    // whole dialog no way back.
    return {
        {"tempo", [](MidiTempoValues& v) { v.tempo = v.tempo + kTempoStep <= BeatUnits::kMaxTempo ? v.tempo + kTempoStep : BeatUnits::kMinTempo; }},
        {"beat unit", [](MidiTempoValues& v) { v.beatCode = v.beatCode == 4 ? 2 : 4; }},
    };
}

std::vector<Field<CAltLetters::Flags>> AlternativeLetterFields()
{
    std::vector<Field<CAltLetters::Flags>> fields;
    // The number of letters comes from the type itself, so the list follows if that changes. The
    // labels count from 1 and the flags from 0: "letter 1" toggles f[0].
    for (size_t i = 0; i < std::tuple_size_v<CAltLetters::Flags>; ++i)
        fields.push_back({"letter " + std::to_string(i + 1), [i](CAltLetters::Flags& f) { f[i] = Toggled(f[i]); }});
    return fields;
}

// A group over every staff, or the first group taken away.
void ChangeGroups(CPiece& section)
{
    // Groups count staves from 1, so a group from 1 to the staff count covers the whole section.
    // Either branch changes the number of groups by one.
    if (section.staffGroups.empty())
        section.staffGroups.push_back(StaffGroup::Make(1, section.GetStaffCount(), 1));
    else
        section.staffGroups.erase(0);
}

// The groups' kind changed, or a group over every staff added.
void ChangeGroupKind(CPiece& section)
{
    // With no group there is no kind to change, so one is added instead. Both paths alter the
    // section, which the entry's Stores::Document relies on.
    if (section.staffGroups.empty()) {
        section.staffGroups.push_back(StaffGroup::Make(1, section.GetStaffCount(), 2));
        return;
    }
    // A group is packed into one number. It is taken apart and made again with the same first and
    // last staff, and only the kind differs: 1 becomes 2, anything else 1. Groups after the first
    // are left alone.
    const quint32 group = section.staffGroups[0];
    section.staffGroups[0] = StaffGroup::Make(StaffGroup::FirstStaff(group), StaffGroup::LastStaff(group),
                                              StaffGroup::Kind(group) == 1 ? 2 : 1);
}

// Does for the tuning sheet what Changed does for the other dialogs. It is separate because this
// sheet is shown a list of tunings but answers with a Choice.
TuningScript::Reply TuningsAnswer(std::function<void(InstrumentTuningSheet::Choice&)> change)
{
    return TuningScript::Reply::Make([change](const std::vector<StaffTuning>& shown) {
        InstrumentTuningSheet::Choice choice{shown, false};
        // An empty `change` stands for the answer as shown. With no tunings the change is skipped
        // as well, so a change may use the first tuning without checking.
        if (change && !choice.tunings.empty())
            change(choice);
        return std::optional(choice);
    });
}

// Put together by hand because the sheet has a script of its own, outside ScriptedViewDialogs,
// which ValuesDialog cannot reach.
DialogAnswers TuningSheet()
{
    DialogAnswers answers;
    answers.name = "Instrument Tuning";
    answers.opened = [](const AnsweredDialogs& d) { return d.tunings.asked.size(); };
    answers.asShown = [](AnsweredDialogs& d) { d.tunings.answers.push_back(TuningsAnswer({})); };
    answers.shownBefore = [](AnsweredDialogs& d, std::size_t n) {
        // What was asked is only the list of tunings, so it is wrapped in a Choice, with false so
        // that the old tunings return without transposing or transcribing.
        d.tunings.answers.push_front(InstrumentTuningSheet::Choice{d.tunings.asked.at(n), false});
    };
    const std::pair<const char*, std::function<void(InstrumentTuningSheet::Choice&)>> changes[] = {
        {"first course a whole step lower", [](InstrumentTuningSheet::Choice& c) { c.tunings.front().pitch[0] -= kWholeStep; }},
        {"first course lower, transposed and transcribed", [](InstrumentTuningSheet::Choice& c) {
             c.tunings.front().pitch[0] -= kWholeStep;
             c.transposeAndTranscribe = true;
         }},
    };
    // Both changes are queued the same way and marked as not taken back by the shown values.
    for (const auto& [name, change] : changes) {
        // The notes that do not fit the new tuning move to other courses, and stay there.
        answers.changes.push_back({answers.name + ": " + name, Stores::MaybeDocument,
                                   [change = change](AnsweredDialogs& d) {
                                       d.tunings.answers.push_front(TuningsAnswer(change));
                                       return true;
                                   },
                                   false});
    }
    return answers;
}

template <class T>
using Choices = std::vector<std::pair<std::string, T>>;

// Puts the descriptions together, one for each dialog. A new dialog needs an entry here to be
// answered by whoever goes through AllDialogAnswers.
std::vector<DialogAnswers> MakeDialogAnswers()
{
    using D = ScriptedViewDialogs;
    // Wraps a fixed reply in a function that hands out a copy at each call, the form ChoiceDialog
    // expects for its answer as shown.
    const auto anything = [](auto value) { return [value] { return value; }; };
    // The new section's options use the same fields as Section Options, but unbound and without a
    // way back, since that dialog adds a section. Entries whose result depends on the document,
    // such as the two meters, are marked MaybeDocument.
    std::vector<DialogAnswers> all = {
        ValuesDialog<SectionOptions>("Section Options", &D::sectionOptions, SectionOptionsFields(true)),
        ValuesDialog<SectionOptions>("the new section's Section Options", &D::newSection, SectionOptionsFields(false),
                                     WayBack::None),
        ValuesDialog<StyleOptions>("Tablature & Notation Style", &D::notationStyles, StyleFields(true)),
        ValuesDialog<PageLayoutOptions>("Page & Layout Options", &D::pageLayout, PageLayoutFields()),
        ValuesDialog<PageLayoutOptions>("Fonts", &D::fonts, FontFields()),
        ValuesDialog<CAltLetters::Flags>("Alternative Tablature symbols", &D::alternativeLetters, AlternativeLetterFields()),
        ValuesDialog<PageSetupValues>("Page Setup", &D::pageSetup, PageSetupFields()),
        ValuesDialog<PrinterSettings>(
            "Printer Setup", &D::printerSetup,
            {{"orientation", [](PrinterSettings& p) {
                  // Whatever is not landscape becomes landscape, so the orientation always
                  // changes.
                  p.orientation = p.orientation == PrinterSettings::kLandscape ? PrinterSettings::kPortrait
                                                                               : PrinterSettings::kLandscape;
              }, Stores::MaybeDocument}}),
        ValuesDialog<MidiOptionsValues>("MIDI Options", &D::midiOptions, MidiOptionsFields()),
        ValuesDialog<MidiTempoValues>("MIDI Tempo", &D::midiTempo, MidiTempoFields(), WayBack::None),
        ValuesDialog<MidiDeviceValues>("MIDI Device", &D::midiDevice,
                                       {{"device", [](MidiDeviceValues& v) {
                                             // Switches between the synthesizer and device 0;
                                             // every other device changes to the synthesizer
                                             // first.
                                             v.deviceId = v.deviceId == MidiOutputDevices::kSynthesizerId
                                                              ? 0
                                                              : MidiOutputDevices::kSynthesizerId;
                                         }, Stores::Nothing}}),
        ValuesDialog<NumericMeterValues>(
            "Meter of Verify Measure Length", &D::verificationMeter,
            {{"three four", [](NumericMeterValues& v) { v = {3, 4}; }, Stores::MaybeDocument},
             {"six eight", [](NumericMeterValues& v) { v = {6, 8}; }, Stores::MaybeDocument}},
            WayBack::None),
        ValuesDialog<QString>("Section Annotations", &D::sectionAnnotations,
                              {{"text", [](QString& t) { t = t == QStringLiteral("Twice") ? QString() : QStringLiteral("Twice"); }}}),
        ValuesDialog<BarSelectionValues>("Set Selection", &D::barSelection,
                                         {{"another measure", [](BarSelectionValues& v) { v.rightBar = v.leftBar + 1; }, Stores::Nothing}}),
        ValuesDialog<PaperBackgroundValues>("Paper Background", &D::paperBackground,
                                            {{"paper", [](PaperBackgroundValues& v) { v.paperBack = Next(v.paperBack, 0, 5); }, Stores::Nothing}}),
        ValuesDialog<DisplayColours>("Edit Window Colours", &D::editWindowColours,
                                     {{"background", [](DisplayColours& c) {
                                           // Yellow becomes white and any other background becomes
                                           // yellow, so the answer always differs from what was
                                           // shown.
                                           c.background = c.background == QColor(Qt::yellow) ? QColor(Qt::white) : QColor(Qt::yellow);
                                       }, Stores::Nothing}}),
        ChoiceDialog<std::monostate, int>("Transpose", &D::transposeSteps, anything(DialogScript<std::monostate, int>::Reply(0)),
                                          {{"up", kTransposeUp}, {"down", kTransposeDown}}, Stores::MaybeDocument),
        ChoiceDialog<std::monostate, TranscriptionOptionValues>(
            "Transcription Options", &D::transcriptionOptions,
            anything(DialogScript<std::monostate, TranscriptionOptionValues>::Reply(TranscriptionOptionValues{})),
            Choices<TranscriptionOptionValues>{{"polyphonic", {true, false, false, 0}},
                                               {"two layers at most", {false, true, false, 0}},
                                               {"a grand staff", {false, false, true, 0}},
                                               {"a grand staff split lower", {true, false, true, -5}}},
            // Nothing to transcribe where the staff has no notes at the caret's section.
            Stores::MaybeDocument),
        ChoiceDialog<std::monostate, std::function<void(CPiece&)>>(
            "Staff Groups", &D::groupStaves,
            anything(DialogScript<std::monostate, std::function<void(CPiece&)>>::Reply(std::function<void(CPiece&)>([](CPiece&) {}))),
            Choices<std::function<void(CPiece&)>>{{"a group added or taken away", ChangeGroups},
                                                  {"a group's kind", ChangeGroupKind}},
            Stores::Document),
        ChoiceDialog<std::monostate, std::function<void(CVelmaroDoc&)>>(
            "Reorder Sections", &D::reorderSections,
            anything(DialogScript<std::monostate, std::function<void(CVelmaroDoc&)>>::Reply(std::function<void(CVelmaroDoc&)>([](CVelmaroDoc&) {}))),
            Choices<std::function<void(CVelmaroDoc&)>>{
                {"the last section moved up", [](CVelmaroDoc& doc) { doc.MoveSection(doc.GetLastSectionIndex(), true); }},
                {"the first section moved down", [](CVelmaroDoc& doc) { doc.MoveSection(0, false); }}},
            Stores::Document),
        ChoiceDialog<std::monostate, int>("Go To Measure", &D::goToMeasure, anything(DialogScript<std::monostate, int>::Reply(1)),
                                          {{"the second measure", 2}}, Stores::Nothing),
        ChoiceDialog<std::monostate, int>("Go To Section", &D::goToSection, anything(DialogScript<std::monostate, int>::Reply(0)),
                                          {{"the second section", 1}}, Stores::Nothing),
        TuningSheet(),
    };
    // A user who sets more than one copy prints them.
    DialogAnswers print;
    // Print gets no shownBefore, and its only change differs from the plain answer in more than
    // one value, so it is written out here instead of going through ChoiceDialog.
    print.name = "Print";
    print.opened = [](const AnsweredDialogs& d) { return d.view.print.asked.size(); };
    print.asShown = [](AnsweredDialogs& d) { d.view.print.answers.push_back(PrintChoice{1, 1, 1, true, {}}); };
    print.changes.push_back({"Print: two copies", Stores::Nothing, [](AnsweredDialogs& d) {
                                 // The third value is the number of copies, 2 here against 1 in
                                 // the answer as shown.
                                 d.view.print.answers.push_front(PrintChoice{1, 1, 2, false, {}});
                                 return true;
                             }});
    all.push_back(std::move(print));
    // The sections to copy start unticked; the copy is a document of its own. Ticked from `first`
    // on (none for -1).
    using Sections = DialogScript<int, std::vector<int>>::Reply;
    // The flags depend on how many sections the dialog shows, so they are made when it asks. For
    // four sections, 0 gives 1, 1, 1, 1 and 2 gives 0, 0, 1, 1; -1, or a start beyond the last
    // section, leaves all four at 0.
    const auto ticked = [](int first) {
        return Sections::Make([first](const int& count) {
            std::vector<int> flags(size_t(count), 0);
            if (first >= 0 && first < count)
                std::fill(flags.begin() + first, flags.end(), 1);
            return std::optional(flags);
        });
    };
    DialogAnswers select;
    select.name = "Section Selection";
    select.opened = [](const AnsweredDialogs& d) { return d.view.selectSections.asked.size(); };
    // -1 ticks nothing, which is how the dialog opens.
    select.asShown = [ticked](AnsweredDialogs& d) { d.view.selectSections.answers.push_back(ticked(-1)); };
    select.changes.push_back({"Section Selection: every section", Stores::Nothing, [ticked](AnsweredDialogs& d) {
                                  // Starting at 0 ticks every section, however many the document
                                  // has.
                                  d.view.selectSections.answers.push_front(ticked(0));
                                  return true;
                              }});
    all.push_back(std::move(select));
    return all;
}

} // namespace

// The way into the table from outside. The callbacks keep their data by value, so the entries can
// be used for any number of documents, one after another.
const std::vector<DialogAnswers>& AllDialogAnswers()
{
    // Built at the first call and kept until the program ends, so the reference stays valid and
    // later calls cost nothing. Callers share this one const table.
    static const std::vector<DialogAnswers> all = MakeDialogAnswers();
    return all;
}
