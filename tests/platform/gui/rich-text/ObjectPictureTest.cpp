// The pictures other programs' objects keep of themselves, read from storages built by hand: a
// bitmap, Windows and enhanced metafiles played through the recording device context, the aspect
// asked for, the frame with the kind's name of an object without a picture, and damaged storages.
#include "platform/files/ObjectStorage.h"
#include "platform/gui/rich-text/ObjectPicture.h"
#include "platform/gui/device-context/RecordingDeviceContext.h"
#include "support/ObjectStorageFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

using namespace ObjectStorageFixtures;

const QString kPresentation1 = QStringLiteral("\x02OlePres001");

constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);

// The storage of an object whose only picture is a presentation of a format.
QByteArray StorageWith(uint32_t format, const QByteArray& data, uint32_t aspect = 1)
{
    return CompoundFile({{kCompObj, CompObjStream("Drawing")},
                         {kPresentation0, PresentationStream(format, aspect, {1000, 500}, data)}});
}

struct MetafileCase {
    const char* name;
    ObjectPicture picture;
};

TEST(ObjectPictures, AMetafileDrawsItsRecordsStretchedIntoTheRectangle)
{
    const MetafileCase cases[] = {
        {"Windows metafile", ObjectPicture::FromMetafile(SmallWmf())},
        {"placeable Windows metafile", ObjectPicture::FromMetafile(PlaceableSmallWmf())},
        {"enhanced metafile", ObjectPicture::FromMetafile(SmallEmf())},
        {"metafile presentation", ObjectPicture::FromStorage(StorageWith(3, SmallWmf()))},
        {"enhanced presentation", ObjectPicture::FromStorage(StorageWith(14, SmallEmf()))},
    };
    for (const MetafileCase& c : cases) {
        ASSERT_TRUE(c.picture.IsMetafile()) << c.name;
        RecordingDeviceContext dc;
        // Twice the metafile's window: every coordinate and the pen's width double.
        c.picture.Draw(dc, {0, 0, 200, 100});
        const std::vector<DcCall> polygons = dc.CallsOf(DcOp::Polygon);
        ASSERT_EQ(polygons.size(), 1u) << c.name;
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
    EXPECT_EQ(ObjectPicture::FromMetafile(SmallEmf()).SizeHundredths(), QSize(1000, 500)) << "the frame";
    EXPECT_EQ(cases[1].picture.SizeHundredths(), QSize(2540, 1270)) << "the placeable box";
    EXPECT_EQ(cases[3].picture.SizeHundredths(), QSize(1000, 500)) << "the presentation's size";
}

TEST(ObjectPictures, ABitmapPresentationIsDrawnAsItsImage)
{
    const ObjectPicture picture = ObjectPicture::FromStorage(StorageWith(8, SmallDib()));
    const QImage image = picture.Image();
    ASSERT_EQ(image.size(), QSize(2, 2));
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
    EXPECT_EQ(pictures[0].args, (std::vector<int>{10, 20, 110, 70, 2, 2}));
}

TEST(ObjectPictures, TheAspectAskedForIsPreferred)
{
    const QByteArray storage = CompoundFile({{kPresentation0, PresentationStream(8, 4, {500, 500}, SmallDib())},
                                             {kPresentation1, PresentationStream(3, 1, {1000, 500}, SmallWmf())}});
    EXPECT_TRUE(ObjectPicture::FromStorage(storage, 1).IsMetafile()) << "the content";
    EXPECT_FALSE(ObjectPicture::FromStorage(storage, 4).Image().isNull()) << "the icon";
    EXPECT_TRUE(ObjectPicture::FromStorage(CompoundFile({{kPresentation0, PresentationStream(8, 4, {500, 500}, SmallDib())}}), 1)
                    .HasPicture())
        << "another aspect rather than none";
}

// SmallWmf and SmallEmf with a last record that stretches the square of SmallDib from its pixel
// (0, 0), `sourceSide` pixels wide, into the box from (30, 10) to (70, 30).
QByteArray WmfWithBitmap(uint16_t sourceSide)
{
    const QByteArray wmf = SmallWmf();
    ByteBuilder stretch;
    stretch.u32(uint32_t(3 + 11 + SmallDib().size() / 2)).u16(0x0F43);
    stretch.u32(0x00CC0020).u16(0);                               // raster operation, colour use
    stretch.u16(sourceSide).u16(sourceSide).u16(0).u16(0);        // source height, width, y, x
    stretch.u16(20).u16(40).u16(10).u16(30);                      // height, width, y, x
    stretch.raw(SmallDib());
    return wmf.first(wmf.size() - 6) + stretch.data() + wmf.last(6);
}

QByteArray EmfWithBitmap(uint32_t sourceSide)
{
    const QByteArray emf = SmallEmf();
    const auto dib = uint32_t(SmallDib().size());
    ByteBuilder stretch;
    stretch.u32(81).u32(80 + dib);
    stretch.u32(0).u32(0).u32(0).u32(0);                          // bounds
    stretch.u32(30).u32(10).u32(0).u32(0).u32(sourceSide).u32(sourceSide);
    stretch.u32(80).u32(40).u32(120).u32(dib - 40);               // the DIB's header and bits
    stretch.u32(0).u32(0x00CC0020).u32(40).u32(20);               // colour use, raster operation, size
    stretch.raw(SmallDib());
    return emf.first(emf.size() - 20) + stretch.data() + emf.last(20);
}

// The bitmaps of a metafile are decoded once; every drawing after the first draws what it drew.
TEST(ObjectPictures, AMetafileDrawsItsBitmapsTheSameEveryTime)
{
    const struct {
        const char* name;
        ObjectPicture picture;
        int side;
    } cases[] = {
        {"Windows metafile", ObjectPicture::FromMetafile(WmfWithBitmap(2)), 2},
        {"part of a Windows metafile's bitmap", ObjectPicture::FromMetafile(WmfWithBitmap(1)), 1},
        {"enhanced metafile", ObjectPicture::FromMetafile(EmfWithBitmap(2)), 2},
        {"part of an enhanced metafile's bitmap", ObjectPicture::FromMetafile(EmfWithBitmap(1)), 1},
    };
    const auto drawn = [](const ObjectPicture& picture) {
        RecordingDeviceContext dc;
        picture.Draw(dc, {0, 0, 200, 100});
        std::vector<std::pair<DcOp, std::vector<int>>> calls;
        for (const DcCall& call : dc.Calls())
            calls.emplace_back(call.op, call.args);
        return calls;
    };
    for (const auto& c : cases) {
        const auto first = drawn(c.picture);
        const auto picture =
            std::find_if(first.begin(), first.end(), [](const auto& call) { return call.first == DcOp::StretchPicture; });
        ASSERT_NE(picture, first.end()) << c.name;
        EXPECT_EQ(picture->second, (std::vector<int>{60, 20, 140, 60, c.side, c.side})) << c.name;
        EXPECT_EQ(drawn(c.picture), first) << c.name << ": drawn again";
    }
}

struct FrameCase {
    const char* name;
    QByteArray storage;
    const char* kind;
};

// An object without a picture that can be drawn, or a damaged one, shows a frame with its kind.
TEST(ObjectPictures, AnObjectWithoutAUsablePictureDrawsAFrameWithItsKind)
{
    QByteArray badRecord = SmallWmf();
    badRecord[18] = char(0xFF);  // the first record's size runs past the end
    QByteArray truncated = StorageWith(8, SmallDib());
    truncated.truncate(700);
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
        EXPECT_EQ(names.empty() ? QString() : names[0].text, QString::fromLatin1(c.kind)) << c.name;
    }

    // A damaged metafile draws what comes before the damage, and nothing wrong.
    RecordingDeviceContext dc;
    EXPECT_TRUE(ObjectPicture::FromMetafile(badRecord).IsMetafile());
    ObjectPicture::FromMetafile(badRecord).Draw(dc, {0, 0, 200, 100});
    EXPECT_TRUE(dc.CallsOf(DcOp::Polygon).empty());
}

} // namespace
