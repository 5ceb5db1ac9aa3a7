// Where the attribute boxes' button pictures come from: our music fonts, which must have every
// code drawn, or the boxes' SVG pictures, which must exist; never a system font's character.
#pragma once

#include "dialogs/controls/ButtonPicture.h"
#include "platform/gui/fonts/MusicFonts.h"

#include <QFile>
#include <QStringList>
#include <QSvgRenderer>

// What a picture lacks, one line each; none when everything it draws is ours.
inline QStringList MissingPictureParts(const ButtonPicture& picture)
{
    if (!picture.SvgPath().isEmpty()) {
        if (!QFile::exists(picture.SvgPath()) || !QSvgRenderer(picture.SvgPath()).isValid())
            return {picture.SvgPath() + " is no picture of ours"};
        return {};
    }
    QStringList missing;
    if (!MusicFonts::IsMusicFamily(picture.FamilyName()))
        missing << picture.FamilyName() + " is no music font of ours";
    if (picture.Text().isEmpty())
        missing << "no glyph";
    for (const QChar c : picture.Text()) {
        const int code = c.unicode() - MusicFonts::kCodeBase;
        if (code < 0 || code > 0xFF || !MusicFonts::HasCode(picture.FamilyName(), quint8(code)))
            missing << QStringLiteral("%1 has no code %2").arg(picture.FamilyName()).arg(code);
    }
    return missing;
}
