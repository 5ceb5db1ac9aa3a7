/*
 * Fills in a font description for continuo figures; the height is passed through with its sign,
 * and no font is created here.
 */
#include "render/layout/ContinuoFont.h"

#include "model/document/MusicFontCharset.h"
#include "platform/strings/StringTable.h"
#include "render/BarDrawParams.h"

LogFont ContinuoFontDescription(int height)
{
    LogFont continuo;
    continuo.faceName = LoadString(IDS_CONTINUO_FONT);
    continuo.height = height;
    continuo.weight = kMusicFontWeight;
    continuo.charSet = MusicFontCharset();
    return continuo;
}
