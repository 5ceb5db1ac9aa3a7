/*
 * Describes the continuo font at the caller's height, with its face name from the string table.
 */
#include "render/ContinuoFont.h"

#include "model/MusicFontCharset.h"
#include "platform/StringTable.h"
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
