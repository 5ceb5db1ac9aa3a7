// Every face that the program names by default and that the test documents draw with resolves, as
// the drawing resolves it, to a face that a package of scripts/packages.txt brings. Where such a
// package is missing, fontconfig gives another face without a word, and what the program measures
// and draws, and what the tests expect of it, changes with it; this check names the package.
#include "support/ScratchProfile.h"

#include "model/document/DocumentDefaults.h"
#include "pages/SystemPageFixtures.h"
#include "pages/text-editor/CText.h"
#include "platform/gui/fonts/DrawingFont.h"
#include "platform/gui/fonts/MusicFonts.h"
#include "platform/gui/rich-text/RichTextFormats.h"
#include "platform/gui/rich-text/RtfDocument.h"
#include "platform/services/PrinterSettings.h"
#include "render/bar-signs/SpanGlyphs.h"
#include "render/layout/ContinuoFont.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>

namespace {

// The text faces drawn with, by the Debian package that brings each (the music faces are the
// program's own).
struct PackagedFace {
    const char* family;
    const char* package;
};
constexpr PackagedFace kPackagedFaces[] = {
    // The desktop's faces, where a text names no face or a generic family ("Sans Serif", "serif",
    // "monospace"), and the faces the tests draw with.
    {"DejaVu Sans", "fonts-dejavu-core"},
    {"DejaVu Serif", "fonts-dejavu-core"},
    {"DejaVu Sans Mono", "fonts-dejavu-core"},
    // The faces of new documents and of the help pages; "Times New Roman", "Arial" and "Courier New"
    // draw as these.
    {"Liberation Serif", "fonts-liberation2"},
    {"Liberation Sans", "fonts-liberation2"},
    {"Liberation Mono", "fonts-liberation2"},
    // What fontconfig draws for faces of other systems that the documents name and that no Debian
    // package brings: "Palatino Linotype", "Arial Narrow", "Symbol".
    {"P052", "fonts-urw-base35"},
    {"Nimbus Sans Narrow", "fonts-urw-base35"},
    {"Standard Symbols PS", "fonts-urw-base35"},
};

const PackagedFace* PackagedFaceOf(const QString& family)
{
    for (const PackagedFace& face : kPackagedFaces) {
        if (family == QLatin1String(face.family))
            return &face;
    }
    return nullptr;
}

// The face the drawing gets for a family: the program's own substitutions first, then what
// fontconfig gives. Its name without the foundry that tells apart faces of one name.
QString Resolved(const QString& family)
{
    static const QRegularExpression foundry(QStringLiteral(" \\[[^]]*\\]$"));
    return QFontInfo(Font(LogFont{.height = -100, .faceName = family}).QtFont()).family().remove(foundry);
}

// The families named, each with the first place that names it.
class NamedFaces {
public:
    void Add(const QString& family, const QString& source)
    {
        if (!family.isEmpty())
            m_faces.emplace(family, source);
    }
    // The faces of a laid-out text: of its fragments, and its default one.
    void AddDocument(const QTextDocument& document, const QString& source)
    {
        Add(document.defaultFont().family(), source);
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                for (const QString& family : fragment.fragment().charFormat().fontFamilies().toStringList())
                    Add(family, source);
            }
        }
    }
    // The faces of every text of every page of a document as printed.
    void AddPrinted(CVelmaroDoc& doc, const QString& source)
    {
        const PrinterSettings printer = ApplicationPrinter();
        {
            SystemPageContent systems;
            DocumentPageContent content(doc, systems);
            PageEngine engine(doc, content);
            const int pages = engine.Repaginate();
            for (int page = 1; page <= pages; ++page) {
                RecordingDeviceContext dc(engine.PrinterDevice());
                page_test::DrawPageOn(dc, engine, page, nullptr);
                for (const DcCall& call : dc.Calls()) {
                    if (call.op != DcOp::TextOut && call.op != DcOp::DrawText && call.op != DcOp::DrawTextRange)
                        continue;
                    // A font naming no face draws in the desktop's.
                    Add(call.font.faceName.isEmpty() ? QApplication::font().family() : call.font.faceName, source);
                    if (call.document)
                        AddDocument(*call.document, source);
                }
            }
        }
        ApplicationPrinter() = printer;
    }
    const std::map<QString, QString>& Faces() const { return m_faces; }

private:
    std::map<QString, QString> m_faces;
};

QString SourceFile(const QString& path)
{
    QFile file(QStringLiteral(VELMARO_SOURCE_DIR "/") + path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// The faces the program names of itself: those of new documents, the desktop's, the figures',
// the barré signs', the bullets', the text editor's where a face is missing, the help pages' and
// the splash window's.
void AddDefaults(NamedFaces& faces)
{
    const ScratchProfile profile;
    const FontDefaults defaults = FontDefaults::Read();
    for (const DocumentFont* font : {&defaults.title, &defaults.subtitle, &defaults.composer, &defaults.tablature,
                                     &defaults.lyrics, &defaults.bar, &defaults.staff})
        faces.Add(font->faceName, QStringLiteral("the fonts of a new document"));
    faces.Add(QApplication::font().family(), QStringLiteral("the desktop's font"));
    faces.Add(ContinuoFontDescription(-100).faceName, QStringLiteral("the continuo figures"));
    faces.Add(QLatin1String(SpanGlyphs::kBarreFace), QStringLiteral("the barre signs"));
    using namespace RichTextFormats;
    faces.Add(MakeNumbering(NumberingKind::Bullet, NumberingStyle::Plain, 1).font.family,
              QStringLiteral("the bullets of rich texts"));
    faces.Add(CText::kFallbackFace, QStringLiteral("the text editor"));
    for (const QString& page : QDir(QStringLiteral(VELMARO_SOURCE_DIR "/res/help")).entryList({QStringLiteral("*.html")})) {
        QTextDocument help;
        help.setHtml(SourceFile(QStringLiteral("res/help/") + page));
        faces.AddDocument(help, QStringLiteral("res/help/") + page);
    }
    QXmlStreamReader splash(SourceFile(QStringLiteral("res/icons/splash.svg")));
    while (!splash.atEnd()) {
        if (splash.readNext() == QXmlStreamReader::StartElement)
            faces.Add(splash.attributes().value(QLatin1String("font-family")).toString(), QStringLiteral("the splash window"));
    }
}

// The faces the test documents draw with: every document printed, every RTF text read.
void AddTestDocuments(NamedFaces& faces)
{
    const QDir data(QStringLiteral(VELMARO_TEST_DATA));
    for (const QString& name : data.entryList({QStringLiteral("*.qv3")})) {
        const ScratchProfile profile;
        CVelmaroDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(data.filePath(name))) << name.toStdString();
        faces.AddPrinted(doc, name);
    }
    for (const QString& name : data.entryList({QStringLiteral("*.rtf")})) {
        QFile file(data.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QTextDocument text;
        RtfDocument::Read(QString::fromLatin1(file.readAll()), text);
        faces.AddDocument(text, name);
    }
}

QStringList ListedPackages()
{
    QStringList packages;
    for (const QString& line : SourceFile(QStringLiteral("scripts/packages.txt")).split(u'\n')) {
        const QString package = line.trimmed();
        if (!package.isEmpty() && !package.startsWith(u'#'))
            packages << package;
    }
    return packages;
}

TEST(InstalledFonts, ThePackagesOfTheFacesAreListed)
{
    const QStringList listed = ListedPackages();
    for (const PackagedFace& face : kPackagedFaces)
        EXPECT_TRUE(listed.contains(QLatin1String(face.package)))
            << face.package << ", which brings " << face.family << ", is missing from scripts/packages.txt";
}

TEST(InstalledFonts, EveryFaceTheProgramAndTheTestDocumentsNameDrawsAsAPackagedFace)
{
    ASSERT_TRUE(MusicFonts::Load());
    NamedFaces faces;
    AddDefaults(faces);
    AddTestDocuments(faces);
    for (const PackagedFace& face : kPackagedFaces)
        faces.Add(QLatin1String(face.family), QStringLiteral("the faces of the packages"));
    for (const QString& family : MusicFonts::Families())
        faces.Add(family, QStringLiteral("the music fonts"));

    for (const auto& [family, source] : faces.Faces()) {
        const QString resolved = Resolved(family);
        SCOPED_TRACE(QStringLiteral("\"%1\", named by %2, draws as \"%3\"").arg(family, source, resolved).toStdString());
        if (MusicFonts::IsMusicFamily(family)) {
            EXPECT_EQ(resolved, family) << "the program's own music font is not registered";
            continue;
        }
        // The face itself, or the one the program draws in its place.
        const QString wanted = QFont::substitute(family);
        if (const PackagedFace* packaged = PackagedFaceOf(wanted)) {
            EXPECT_EQ(resolved, wanted) << "\"" << packaged->family << "\" is not installed: install the package "
                                        << packaged->package << " (scripts/ensure-packages.sh does)";
            continue;
        }
        // A generic family, or a face of another system that no Debian package brings: fontconfig's
        // choice stands in for it.
        EXPECT_TRUE(PackagedFaceOf(resolved) || MusicFonts::IsMusicFamily(resolved))
            << "fontconfig draws it in a face that no package of this test's table brings: one of their packages "
               "is missing, or the package of \"" << resolved.toStdString()
            << "\" belongs in scripts/packages.txt and in the table";
    }
}

} // namespace
