/*
 * Registers the embedded music fonts with Qt and answers questions about them from one table of
 * families and resource paths. Load fills the application's font database, while FontData and
 * HasCode read the embedded files directly and do not depend on it. File bytes and raw fonts are
 * kept after first use. The name functions read the OpenType name table of whatever raw font they
 * are given.
 */
#include "platform/gui/fonts/MusicFonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <QtEndian>
#include <array>

namespace {

// The family must equal the name Qt reports for the resource, since Load compares the two. The
// order of the entries is the order in which Families() lists them.
struct MusicFontFile
{
    const char* family;
    const char* resource;
    bool tablature;
};

constexpr std::array kMusicFontFiles{
    MusicFontFile{"Velmaro Lumastrel", ":/fonts/VelmaroLumastrel.ttf", true},
    MusicFontFile{"Velmaro Tobri", ":/fonts/VelmaroTobri.ttf", true},
    MusicFontFile{"Velmaro Quenzel", ":/fonts/VelmaroQuenzel.ttf", true},
    MusicFontFile{"Velmaro Morvale", ":/fonts/VelmaroMorvale.ttf", true},
    MusicFontFile{"Velmaro Sethun", ":/fonts/VelmaroSethun.ttf", true},
    MusicFontFile{"Pelagrino", ":/fonts/Pelagrino.ttf", false},
    MusicFontFile{"Continuo", ":/fonts/Continuo.ttf", false},
};

// Text fonts the documents name, and the free fonts with the same metrics (fonts-liberation2).
constexpr std::array<std::pair<const char*, const char*>, 3> kTextFontSubstitutes{{
    {"Times New Roman", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
}};

// Layout of the OpenType name table: a header of three 16-bit words, then records of six.
constexpr int kNameHeaderSize = 6;
constexpr int kNameRecordSize = 12;
constexpr quint16 kPlatformUnicode = 0;
constexpr quint16 kPlatformMacintosh = 1;
constexpr quint16 kPlatformWindows = 3;
constexpr quint16 kWindowsUnicodeBmp = 1;
constexpr quint16 kWindowsEnglishUs = 0x409;
// Any pixel size serves to ask a raw font which characters it has.
constexpr qreal kProbePixelSize = 64;

// The match is exact and minds case. The pointer leads into a constant table, so it stays valid
// and nobody frees it.
const MusicFontFile* FindFile(const QString& family)
{
    for (const auto& file : kMusicFontFiles) {
        if (family == QLatin1String(file.family))
            return &file;
    }
    return nullptr;
}

// OpenType stores its words high byte first: bytes 04 09 give 0x0409. The caller makes sure that
// two bytes exist at the offset.
quint16 Word(const QByteArray& data, qsizetype offset)
{
    return qFromBigEndian<quint16>(data.constData() + offset);
}

QString DecodeName(const QByteArray& bytes, quint16 platform)
{
    if (platform == kPlatformMacintosh)
        return QString::fromLatin1(bytes);
    QString text;
    // Each pair of bytes is one UTF-16 unit, so surrogate pairs carry over as they are; an odd
    // last byte is dropped.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(Word(bytes, i)));
    return text;
}

// Preference of a name record's encoding: Windows US English first, then any Unicode, then Mac.
int NameRank(quint16 platform, quint16 encoding, quint16 language)
{
    // Rank 0 means the encoding is not read at all: NameRecord starts its best rank at 0 and takes
    // only a higher one.
    if (platform == kPlatformWindows && encoding == kWindowsUnicodeBmp)
        return language == kWindowsEnglishUs ? 3 : 2;
    if (platform == kPlatformUnicode)
        return 2;
    if (platform == kPlatformMacintosh && encoding == 0)
        return 1;
    return 0;
}

}  // namespace

bool MusicFonts::Load()
{
    // A static local is initialised once, even with several threads calling, so later calls return
    // the first result. One font's failure does not keep the others from being registered.
    static const bool loaded = [] {
        bool all = true;
        for (const auto& file : kMusicFontFiles) {
            const int id = QFontDatabase::addApplicationFont(QLatin1String(file.resource));
            // A failed registration gives an id without families, so this one test catches both an
            // unreadable file and a font with another family name.
            if (!QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(file.family))) {
                qWarning("Music font %s could not be registered from %s", file.family, file.resource);
                all = false;
            }
        }
        for (const auto& [name, substitute] : kTextFontSubstitutes)
            QFont::insertSubstitution(QLatin1String(name), QLatin1String(substitute));
        return all;
    }();
    return loaded;
}

QStringList MusicFonts::Families()
{
    QStringList families;
    for (const auto& file : kMusicFontFiles)
        families.append(QLatin1String(file.family));
    return families;
}

QStringList MusicFonts::TablatureFamilies()
{
    QStringList families;
    for (const auto& file : kMusicFontFiles) {
        if (file.tablature)
            families.append(QLatin1String(file.family));
    }
    return families;
}

bool MusicFonts::IsMusicFamily(const QString& family)
{
    return FindFile(family) != nullptr;
}

QString MusicFonts::GlyphText(const QByteArray& codes)
{
    QString text;
    text.reserve(codes.size());
    for (const char code : codes)
        text.append(GlyphChar(quint8(code)));
    return text;
}

bool MusicFonts::HasCode(const QString& family, quint8 code)
{
    static QHash<QString, QRawFont> fonts;
    auto font = fonts.find(family);
    if (font == fonts.end()) {
        const QByteArray data = FontData(family);
        // An unknown family leaves before the insert, so names from callers do not pile up in the
        // cache.
        if (data.isEmpty())
            return false;
        font = fonts.insert(family, QRawFont(data, kProbePixelSize));
    }
    // A file that Qt cannot parse stays cached as an invalid raw font and answers false for every
    // code.
    return font->isValid() && font->supportsCharacter(uint(kCodeBase + code));
}

QByteArray MusicFonts::FontData(const QString& family)
{
    static QHash<QString, QByteArray> data;
    const MusicFontFile* file = FindFile(family);
    if (file == nullptr)
        return {};
    auto cached = data.find(family);
    if (cached == data.end()) {
        QFile resource(QLatin1String(file->resource));
        // A resource that does not open is cached as empty bytes, which callers see just as they
        // see an unknown family.
        cached = data.insert(family, resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray());
    }
    return *cached;
}

// Walks all the records for the wanted id and keeps the one of highest rank; among equals the
// first wins, because a later one must be strictly better.
QString MusicFonts::NameRecord(const QRawFont& font, quint16 nameId)
{
    const QByteArray table = font.fontTable("name");
    if (table.size() < kNameHeaderSize)
        return {};
    const quint16 count = Word(table, 2);
    const quint16 storage = Word(table, 4);
    QString best;
    int bestRank = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype record = kNameHeaderSize + qsizetype(i) * kNameRecordSize;
        // The count comes from the font and may promise more than the table holds. Record 2 takes
        // bytes 30 to 41, so it needs a table of at least 42.
        if (record + kNameRecordSize > table.size())
            break;
        const quint16 platform = Word(table, record);
        const quint16 encoding = Word(table, record + 2);
        const quint16 language = Word(table, record + 4);
        const quint16 id = Word(table, record + 6);
        const quint16 length = Word(table, record + 8);
        // String offsets count from the storage area, not from the table's start. The sum is made
        // in qsizetype, and a string that would run past the table is skipped below.
        const qsizetype offset = qsizetype(storage) + Word(table, record + 10);
        const int rank = NameRank(platform, encoding, language);
        if (id != nameId || rank <= bestRank || offset + length > table.size())
            continue;
        best = DecodeName(table.mid(offset, length), platform);
        bestRank = rank;
    }
    return best;
}

bool MusicFonts::IsLuteTablatureFont(const QFont& font)
{
    // Judges the face Qt resolves the font to, so a missing family is judged by whatever replaces
    // it.
    return FullName(QRawFont::fromFont(font)).contains(QLatin1String(kLuteTablatureMark));
}
