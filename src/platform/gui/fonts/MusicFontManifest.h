// Reads the glyph manifest the music fonts are built from (res/fonts/manifest.tsv, a resource).
#pragma once

#include <QList>
#include <QString>

struct MusicFontGlyph
{
    QString family;
    quint8 code = 0;
    QString meaning;
};

// What the manifest promises: every code of every music font and the sign it shows. The font tests
// check the built fonts against it and the specimen labels its grid with it; drawing never reads it.
class MusicFontManifest
{
public:
    // The glyphs by family (in the order of MusicFonts::Families()) and code. Rows of the shared
    // tablature set "Tab" belong to every tablature family unless the family lists the code itself.
    // Returns an empty list and sets `error` when the manifest cannot be read.
    static QList<MusicFontGlyph> Read(QString* error = nullptr);
};
