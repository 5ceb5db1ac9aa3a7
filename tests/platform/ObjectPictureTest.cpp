// The pictures other programs' objects keep of themselves, read from storages built by hand: a
// bitmap, Windows and enhanced metafiles played through the recording device context, the aspect
// asked for, the frame with the kind's name of an object without a picture, and damaged storages.
#include "platform/ObjectStorage.h"
#include "platform/gui/ObjectPicture.h"
#include "platform/gui/RecordingDeviceContext.h"
#include "support/ObjectStorageFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ObjectStorageFixtures;

// The name starts with the control character 2. The hex escape stops there because the O after it
// is no hex digit.
const QString kPresentation1 = QStringLiteral("\x02OlePres001");

constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);

// The storage of an object whose only picture is a presentation of a format.
QByteArray StorageWith(uint32_t format, const QByteArray& data, uint32_t aspect = 1)
{
    // The presentation always claims a size of 1000 by 500, whatever its data says, so a test that
    // finds this size knows it was read from the presentation. Format 3 goes with a Windows
    // metafile, 8 with a bitmap and 14 with an enhanced metafile, as in the Windows clipboard
    // numbers.
    return CompoundFile({{kCompObj, CompObjStream("Drawing")},
                         {kPresentation0, PresentationStream(format, aspect, {1000, 500}, data)}});
}

struct MetafileCase {
    const char* name;
    ObjectPicture picture;
};

TEST(ObjectPictures, AMetafileDrawsItsRecordsStretchedIntoTheRectangle)
{
    // The order matters: the size checks after the loop pick the placeable metafile as entry 1 and
    // the metafile presentation as entry 3.
    const MetafileCase cases[] = {
        {"Windows metafile", ObjectPicture::FromMetafile(SmallWmf())},
        {"placeable Windows metafile", ObjectPicture::FromMetafile(PlaceableSmallWmf())},
        {"enhanced metafile", ObjectPicture::FromMetafile(SmallEmf())},
        {"metafile presentation", ObjectPicture::FromStorage(StorageWith(3, SmallWmf()))},
        {"enhanced presentation", ObjectPicture::FromStorage(StorageWith(14, SmallEmf()))},
    };
    for (const MetafileCase& c : cases) {
        ASSERT_TRUE(c.picture.IsMetafile()) << c.name;
        // A fresh context for each case, so that the calls counted below come from one picture.
        RecordingDeviceContext dc;
        // Twice the metafile's window: every coordinate and the pen's width double.
        c.picture.Draw(dc, {0, 0, 200, 100});
        const std::vector<DcCall> polygons = dc.CallsOf(DcOp::Polygon);
        ASSERT_EQ(polygons.size(), 1u) << c.name;
        // The metafile's window is 100 by 50, so its corner (90, 40) lands on (180, 80) and its
        // pen of width 2 becomes 4.
        EXPECT_EQ(polygons[0].args, (std::vector<int>{20, 20, 180, 20, 180, 80, 20, 80})) << c.name;
        EXPECT_EQ(polygons[0].pen.color, kRed) << c.name;
        EXPECT_EQ(polygons[0].pen.width, 4) << c.name;
        EXPECT_EQ(polygons[0].brush, Brush::Solid(kBlue)) << c.name;
        const std::vector<DrawnLine> lines = dc.Lines();
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0].from, QPoint(0, 0)) << c.name;
        EXPECT_EQ(lines[0].to, QPoint(200, 100)) << c.name;
        EXPECT_EQ(lines[0].pen.color, kRed) << c.name;
        EXPECT_EQ(dc.GetMapMode(), MapMode::Text) << c.name << ": the context's state comes back";
        EXPECT_EQ(dc.CurrentPen(), Pen::Black()) << c.name;
    }
    // The size comes from a different place in each of these three. A plain Windows metafile is
    // left out, since its header holds no size.
    EXPECT_EQ(ObjectPicture::FromMetafile(SmallEmf()).SizeHundredths(), QSize(1000, 500)) << "the frame";
    // In hundredths of a millimetre 2540 is one inch, so the box measures one inch by half an
    // inch.
    EXPECT_EQ(cases[1].picture.SizeHundredths(), QSize(2540, 1270)) << "the placeable box";
    EXPECT_EQ(cases[3].picture.SizeHundredths(), QSize(1000, 500)) << "the presentation's size";
}

TEST(ObjectPictures, ABitmapPresentationIsDrawnAsItsImage)
{
    const ObjectPicture picture = ObjectPicture::FromStorage(StorageWith(8, SmallDib()));
    const QImage image = picture.Image();
    // The test stops here on a wrong size, because the pixel reads below need all four positions
    // to exist.
    ASSERT_EQ(image.size(), QSize(2, 2));
    // Four different colours tell the possible mistakes apart: rows read upside down would put
    // white at (1, 0), while exchanged red and blue channels would leave green and white in place.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(1, 0), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(0, 1), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(picture.SizeHundredths(), QSize(1000, 500));
    EXPECT_EQ(picture.ClassName(), QStringLiteral("Drawing"));

    RecordingDeviceContext dc;
    picture.Draw(dc, {10, 20, 110, 70});
    const std::vector<DcCall> pictures = dc.CallsOf(DcOp::StretchPicture);
    ASSERT_EQ(pictures.size(), 1u);
    // The target rectangle arrives unchanged, followed by the image's own size of 2 by 2 pixels;
    // the stretching is left to the context.
    EXPECT_EQ(pictures[0].args, (std::vector<int>{10, 20, 110, 70, 2, 2}));
}

TEST(ObjectPictures, TheAspectAskedForIsPreferred)
{
    // The icon, aspect 4, is stored first, so a reader that simply took the first presentation
    // would fail the check for the content.
    const QByteArray storage = CompoundFile({{kPresentation0, PresentationStream(8, 4, {500, 500}, SmallDib())},
                                             {kPresentation1, PresentationStream(3, 1, {1000, 500}, SmallWmf())}});
    EXPECT_TRUE(ObjectPicture::FromStorage(storage, 1).IsMetafile()) << "the content";
    EXPECT_FALSE(ObjectPicture::FromStorage(storage, 4).Image().isNull()) << "the icon";
    EXPECT_TRUE(ObjectPicture::FromStorage(CompoundFile({{kPresentation0, PresentationStream(8, 4, {500, 500}, SmallDib())}}), 1)
                    .HasPicture())
        << "another aspect rather than none";
}

struct FrameCase {
    const char* name;
    QByteArray storage;
    // Empty where the kind can't be read, in which case no name is expected in the frame.
    const char* kind;
};

// An object without a picture that can be drawn, or a damaged one, shows a frame with its kind.
TEST(ObjectPictures, AnObjectWithoutAUsablePictureDrawsAFrameWithItsKind)
{
    QByteArray badRecord = SmallWmf();
    // A Windows metafile header takes 18 bytes, so this is the low byte of the first record's
    // size. The size counts 16-bit words: 0xFF claims at least 255 words, or 510 bytes.
    badRecord[18] = char(0xFF);  // the first record's size runs past the end
    QByteArray truncated = StorageWith(8, SmallDib());
    // The header of a compound file fills the first 512 bytes, so it survives and the cut falls in
    // what follows. The kind "Drawing" is lost along with the picture.
    truncated.truncate(700);
    // The first 40 bytes are kept and the data's size after them becomes 0x7FFFFFFF, stored low
    // byte first, with no data behind it.
    const QByteArray presentationTooLong =
        PresentationStream(8, 1, {10, 10}, SmallDib()).left(40) + QByteArray::fromHex("ffffff7f");
    const FrameCase cases[] = {
        {"no presentation", CompoundFile({{kCompObj, CompObjStream("Equation")}}), "Equation"},
        {"size beyond the stream", CompoundFile({{kCompObj, CompObjStream("Equation")}, {kPresentation0, presentationTooLong}}),
         "Equation"},
        {"unknown format", CompoundFile({{kCompObj, CompObjStream("Chart")}, {kPresentation0, PresentationStream(49, 1, {10, 10}, "xyz")}}),
         "Chart"},
        {"truncated compound file", truncated, ""},
        {"not a storage", QByteArray("no picture at all"), ""},
    };
    for (const FrameCase& c : cases) {
        const ObjectPicture picture = ObjectPicture::FromStorage(c.storage);
        EXPECT_FALSE(picture.HasPicture()) << c.name;
        RecordingDeviceContext dc;
        picture.Draw(dc, {0, 0, 300, 200});
        const std::vector<DcCall> frames = dc.CallsOf(DcOp::Rectangle);
        ASSERT_EQ(frames.size(), 1u) << c.name;
        EXPECT_EQ(frames[0].args, (std::vector<int>{0, 0, 300, 200})) << c.name;
        EXPECT_TRUE(frames[0].brush.hollow) << c.name;
        const std::vector<DcCall> names = dc.CallsOf(DcOp::DrawText);
        // Without any text call an empty string is compared, which matches the cases whose kind is
        // empty.
        EXPECT_EQ(names.empty() ? QString() : names[0].text, QString::fromLatin1(c.kind)) << c.name;
    }

    // A damaged metafile draws what comes before the damage, and nothing wrong.
    RecordingDeviceContext dc;
    // The damage doesn't change what the data is taken for; it only ends the playing. Here the
    // very first record is damaged, so nothing comes before it and no polygon may appear.
    EXPECT_TRUE(ObjectPicture::FromMetafile(badRecord).IsMetafile());
    ObjectPicture::FromMetafile(badRecord).Draw(dc, {0, 0, 200, 100});
    EXPECT_TRUE(dc.CallsOf(DcOp::Polygon).empty());
}

} // namespace
