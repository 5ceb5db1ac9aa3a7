#include "render/BarDrawParams.h"

#include "model/Bar.h"
#include "platform/gui/MusicFonts.h"

LogFont BarDrawParams::MusicFontDescription(const QString& face, int height) const
{
    LogFont lf;
    lf.faceName = face;
    lf.height = height;
    lf.weight = kMusicFontWeight;
    lf.charSet = musicCharSet;
    return lf;
}

QString BarDrawParams::StaffFaceOf(const CBar& bar) const
{
    return bar.StaffFontName().isEmpty() ? staffFontFace : bar.StaffFontName();
}

bool IsLuteTablatureFont(const Font& tabFont)
{
    return tabFont.OutlineFaceName().contains(QLatin1String(MusicFonts::kLuteTablatureMark));
}

int StemHeight(const Font& musicFont)
{
    const QChar glyph{char16_t(kStemHeightGlyph)};
    return musicFont.Extent(QStringView(&glyph, 1)).cy;
}
