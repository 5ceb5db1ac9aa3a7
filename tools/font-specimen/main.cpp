// Renders every code of every music font in a labelled grid, one PNG per font and one PDF with a
// page per font, for a person to look at.
#include "platform/gui/desktop/OffscreenPlatform.h"
#include "platform/services/ProgramMessages.h"
#include "platform/gui/fonts/MusicFontManifest.h"
#include "platform/gui/fonts/MusicFonts.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>

namespace {

constexpr int kColumns = 10;
constexpr qreal kCellWidthEm = 2.4;
constexpr qreal kLabelLinesEm = 0.75;  // room above the glyphs for the code, below for the meaning
constexpr qreal kTitleHeightEm = 0.8;
constexpr qreal kLabelSize = 0.16;  // of the em

struct Options
{
    qreal em = 60;
    QString family;
    int firstCode = 0;
    int lastCode = 255;
};

// One font's page: its glyphs in code order, each centred on its x like the drawing does, in rows
// as tall as their glyphs.
class SpecimenPage
{
public:
    // MusicFont() reads family_ and em_ to make the raw font, so both must stay declared before
    // raw_: members are initialised in the order of their declaration, not of this list.
    SpecimenPage(QString family, QList<MusicFontGlyph> glyphs, qreal em)
        : family_(std::move(family)), glyphs_(std::move(glyphs)), em_(em), raw_(QRawFont::fromFont(MusicFont()))
    {
        for (qsizetype first = 0; first < glyphs_.size(); first += kColumns) {
            Row row;
            for (qsizetype i = first; i < qMin(first + kColumns, glyphs_.size()); ++i) {
                // The ink is measured from the baseline with y growing downwards, so what rises
                // above it has a negative top. With an em of 60, a highest top of -50 and a lowest
                // bottom of 10 give 50 + 45 = 95 above and 10 + 45 = 55 below.
                const QRectF ink = Ink(glyphs_[i].code);
                row.above = qMax(row.above, -ink.top());
                row.below = qMax(row.below, ink.bottom());
            }
            row.above += kLabelLinesEm * em_;
            row.below += kLabelLinesEm * em_;
            rows_.append(row);
        }
    }

    // The width is that of full rows even when there are fewer glyphs: 10 * 2.4 * 60 = 1440 for an
    // em of 60. Without glyphs only the title strip is left.
    QSizeF Size() const
    {
        qreal height = kTitleHeightEm * em_;
        for (const Row& row : rows_)
            height += row.above + row.below;
        return {kColumns * kCellWidthEm * em_, height};
    }

    // Draws from the origin in the units of Size(), so a caller may scale the painter first, as
    // WritePdf does. The rows must be walked in the same groups of kColumns from which the
    // constructor measured them.
    void Paint(QPainter& painter) const
    {
        QFont label(QStringLiteral("Liberation Sans"));
        // An em of 60 gives 9.6, cut to 9; the floor of 6 takes over for a small em, where 10 *
        // 0.16 would leave 1.
        label.setPixelSize(qMax(6, int(em_ * kLabelSize)));
        QFont title = label;
        title.setPixelSize(int(em_ * 0.4));
        painter.setFont(title);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, 0, Size().width(), kTitleHeightEm * em_), Qt::AlignCenter,
                         QStringLiteral("%1 (%2)").arg(family_, MusicFonts::FullName(raw_)));
        qreal top = kTitleHeightEm * em_;
        for (qsizetype r = 0; r < rows_.size(); ++r) {
            const Row& row = rows_[r];
            for (qsizetype i = r * kColumns; i < qMin((r + 1) * kColumns, glyphs_.size()); ++i) {
                // The column follows from the glyph's place in the list, not from its code, so
                // codes left out make no gaps: index 13 stands in column 3, at x = 3 * 2.4 * 60 =
                // 432.
                const QRectF cell(i % kColumns * kCellWidthEm * em_, top, kCellWidthEm * em_, row.above + row.below);
                PaintCell(painter, cell, top + row.above, glyphs_[i], label);
            }
            top += row.above + row.below;
        }
    }

private:
    struct Row
    {
        qreal above = 0;
        qreal below = 0;
    };

    // A pixel size, unlike a point size, does not depend on the device's resolution, so glyphs
    // measure the same for the image and the PDF. Without NoFontMerging a character absent from
    // this font could be drawn from another one.
    QFont MusicFont() const
    {
        QFont font(family_);
        font.setPixelSize(int(em_));
        font.setStyleStrategy(QFont::NoFontMerging);
        font.setKerning(false);
        return font;
    }

    QRectF Ink(quint8 code) const
    {
        const QList<quint32> indexes = raw_.glyphIndexesForString(QString(MusicFonts::GlyphChar(code)));
        // An empty rectangle adds nothing to the height of its row.
        return indexes.isEmpty() ? QRectF() : raw_.boundingRect(indexes.first());
    }

    void PaintCell(QPainter& painter, const QRectF& cell, qreal baseline, const MusicFontGlyph& glyph,
                   const QFont& label) const
    {
        // A pen of width 0 is cosmetic: it stays one device pixel wide whatever the painter's
        // scale.
        painter.setPen(QPen(QColor(200, 200, 200), 0));
        painter.drawRect(cell);
        const qreal centre = cell.center().x();
        painter.setPen(QPen(QColor(240, 150, 150), 0));
        painter.drawLine(QPointF(cell.left(), baseline), QPointF(cell.right(), baseline));

        const QString text(MusicFonts::GlyphChar(glyph.code));
        const QFont font = MusicFont();
        // The glyph is centred by its advance, not by its ink, and two ticks mark where the
        // advance begins and ends: an advance of 30 around a centre of 72 puts them at 57 and 87,
        // and the glyph is drawn from 57.
        const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
        painter.setPen(QPen(QColor(120, 150, 240), 0));
        for (const qreal x : {centre - advance / 2, centre + advance / 2})
            painter.drawLine(QPointF(x, baseline - em_ * 0.1), QPointF(x, baseline + em_ * 0.1));
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(centre - advance / 2, baseline), text);

        painter.setFont(label);
        painter.setPen(QColor(0, 0, 160));
        // Codes 33 to 126 are the visible ASCII characters, so 65 is labelled 65 "A"; the others
        // get their number alone.
        const QString code = glyph.code >= 33 && glyph.code < 127
                                 ? QStringLiteral("%1 \"%2\"").arg(glyph.code).arg(QChar(glyph.code))
                                 : QString::number(glyph.code);
        const qreal margin = em_ * 0.05;
        painter.drawText(cell.adjusted(margin, margin, -margin, -margin), Qt::AlignLeft | Qt::AlignTop, code);
        painter.setPen(QColor(60, 60, 60));
        painter.drawText(cell.adjusted(margin, 0, -margin, -margin), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap,
                         glyph.meaning);
    }

    QString family_;
    QList<MusicFontGlyph> glyphs_;
    qreal em_;
    QRawFont raw_;
    QList<Row> rows_;
};

bool WritePng(const SpecimenPage& page, const QString& path)
{
    QImage image(page.Size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    page.Paint(painter);
    // The drawing has to be finished before the image is saved.
    painter.end();
    return image.save(path);
}

bool WritePdf(const QList<SpecimenPage>& pages, const QString& path)
{
    QPdfWriter pdf(path);
    pdf.setTitle(QStringLiteral("Music fonts"));
    pdf.setCreator(QStringLiteral("font-specimen"));
    pdf.setResolution(300);
    QPainter painter;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QSizeF size = pages[i].Size();
        // Size() is taken as pixels at the writer's 300 dpi and turned into points of 1/72 inch:
        // 1440 becomes 345.6. This must come before begin() or newPage(), because a page size
        // holds from the next page started.
        pdf.setPageSize(QPageSize(size * 72 / 300, QPageSize::Point));
        pdf.setPageMargins(QMarginsF());
        if (i == 0 ? !painter.begin(&pdf) : !pdf.newPage())
            return false;
        // The page measures whole device pixels and may differ slightly from Size(); the smaller
        // ratio fits the drawing in both directions.
        const qreal scale = qMin(pdf.width() / size.width(), pdf.height() / size.height());
        // One painter serves all pages, so without the reset each page's scale would multiply the
        // one before.
        painter.resetTransform();
        painter.scale(scale, scale);
        pages[i].Paint(painter);
    }
    return painter.end();
}

}  // namespace

int main(int argc, char* argv[])
{
    InstallProgramMessageHandler(argv[0]);
    // QGuiApplication picks its platform when it is constructed, so this has to run first.
    UseOffscreenPlatformWithoutDisplay(argc, argv);
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders every code of the music fonts to PNG and PDF."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("where the pictures are written"));
    const QCommandLineOption familyOption(QStringLiteral("family"), QStringLiteral("only this family"),
                                          QStringLiteral("name"));
    const QCommandLineOption codesOption(QStringLiteral("codes"), QStringLiteral("only codes FIRST-LAST"),
                                         QStringLiteral("range"));
    const QCommandLineOption emOption(QStringLiteral("em"), QStringLiteral("glyph size in pixels"),
                                      QStringLiteral("pixels"), QStringLiteral("60"));
    parser.addOptions({familyOption, codesOption, emOption});
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    Options options;
    // Text that is not a number converts to 0 and is raised to 10, which keeps the font sizes
    // derived from the em above zero.
    options.em = qBound(10.0, parser.value(emOption).toDouble(), 400.0);
    options.family = parser.value(familyOption);
    if (parser.isSet(codesOption)) {
        const QStringList range = parser.value(codesOption).split(QLatin1Char('-'));
        options.firstCode = range.value(0).toInt();
        // A single code stands for a range of one: "65" gives 65 to 65, while "33-126" gives both
        // ends, which are included.
        options.lastCode = range.value(1, range.value(0)).toInt();
    }

    if (!MusicFonts::Load()) {
        PrintProgramMessage(QStringLiteral("the music fonts could not be loaded"));
        return 1;
    }
    QString error;
    const QList<MusicFontGlyph> manifest = MusicFontManifest::Read(&error);
    if (manifest.isEmpty()) {
        PrintProgramMessage(error);
        return 1;
    }
    const QDir folder(parser.positionalArguments().first());
    if (!folder.mkpath(QStringLiteral("."))) {
        PrintProgramMessage(QStringLiteral("cannot create %1").arg(folder.path()));
        return 1;
    }

    QList<SpecimenPage> pages;
    for (const QString& family : MusicFonts::Families()) {
        if (!options.family.isEmpty() && family != options.family)
            continue;
        QList<MusicFontGlyph> glyphs;
        for (const MusicFontGlyph& glyph : manifest) {
            if (glyph.family == family && glyph.code >= options.firstCode && glyph.code <= options.lastCode)
                glyphs.append(glyph);
        }
        // The page is made even when no glyph passed the filter; it then shows only its title.
        pages.append(SpecimenPage(family, glyphs, options.em));
        const QString png = folder.filePath(QString(family).remove(QLatin1Char(' ')) + QStringLiteral(".png"));
        if (!WritePng(pages.last(), png)) {
            PrintProgramMessage(QStringLiteral("cannot write %1").arg(png));
            return 1;
        }
    }
    const QString pdf = folder.filePath(QStringLiteral("music-fonts.pdf"));
    // A family name that matches none leaves no pages, so the run ends here with 1 and writes no
    // PDF.
    if (pages.isEmpty() || !WritePdf(pages, pdf)) {
        PrintProgramMessage(QStringLiteral("cannot write %1").arg(pdf));
        return 1;
    }
    return 0;
}
