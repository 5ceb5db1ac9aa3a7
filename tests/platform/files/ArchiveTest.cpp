/*
 * Checks the archive's binary format in both directions, comparing exact bytes built by hand as
 * well as the values read back. Store runs a writing callback over an empty memory file and hands
 * out the bytes; Load runs a reading callback over given bytes and hands out its result, so a test
 * can feed one into the other. Two small classes provide the object records, in which classes and
 * objects are numbered together in the order they appear. Further tests give the archive cut or
 * contradictory input, or use it in the wrong direction, and expect an ArchiveException.
 */
#include "platform/files/Archive.h"
#include "platform/files/MemoryFile.h"
#include "support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// A small serialisable class with a child pointer, to exercise object records.
class TestNode : public SerialObject {
    // Together with the implementing macro below this supplies classInfo, which the tests use to
    // name the class they expect and to recognise the class they got.
    VELMARO_DECLARE_SERIAL(TestNode)
public:
    quint16 value = 0;
    std::unique_ptr<TestNode> child;

    // Both branches must handle the value first and the child second, as nothing in the bytes says
    // which field comes next. Storing a child runs this method again for that child, one level
    // deeper, until a null child ends the chain with a zero tag.
    void Serialize(Archive& ar) override
    {
        if (ar.IsStoring()) {
            ar << value;
            ar.WriteObject(child.get());
        } else {
            ar >> value;
            child = ar.ReadObject<TestNode>();
        }
    }
};
// The number is the schema, written with the class name in a new class record. A record of
// TestNode with schema 2 is refused on loading.
VELMARO_IMPLEMENT_SERIAL(TestNode, 1)

class TestLeaf : public SerialObject {
    // An object without data: after the class has appeared once, a further leaf is nothing but its
    // two-byte tag, which keeps the index arithmetic in the tests easy to follow.
    VELMARO_DECLARE_SERIAL(TestLeaf)
public:
    void Serialize(Archive&) override {}
};
// A schema other than TestNode's, so that a mix-up of the two shows in the bytes.
VELMARO_IMPLEMENT_SERIAL(TestLeaf, 3)

QByteArray Store(const std::function<void(Archive&)>& write)
{
    MemoryFile file;
    Archive ar(file, Archive::Mode::Store);
    write(ar);
    // The result is made before the archive is destroyed, so bytes held back until its destructor
    // would be missing here.
    return file.Data();
}

// The result is returned by value and so outlives the file and the archive, which end with this
// call. An exception from the callback passes through to the test, as the tests of damaged input
// need.
template <typename F>
auto Load(const QByteArray& bytes, F read)
{
    MemoryFile file(bytes);
    Archive ar(file, Archive::Mode::Load);
    return read(ar);
}

TEST(Archive, PrimitivesAreLittleEndian)
{
    const QByteArray bytes = Store([](Archive& ar) {
        // These take 1, 2, 2, 4 and 4 bytes, 13 in all. The -2 becomes 0xFFFE in two's complement.
        ar << quint8(0xAB) << quint16(0x1234) << qint16(-2) << quint32(0xDEADBEEF) << 1.5f;
    });
    EXPECT_EQ(bytes, QByteArray(ByteBuilder().u8(0xAB).u16(0x1234).u16(0xFFFE).u32(0xDEADBEEF).f32(1.5f)));
    Load(bytes, [](Archive& ar) {
        EXPECT_EQ(ar.ReadByte(), 0xAB);
        EXPECT_EQ(ar.ReadWord(), 0x1234);
        EXPECT_EQ(ar.ReadShort(), -2);
        EXPECT_EQ(ar.ReadDWord(), 0xDEADBEEFu);
        // An exact comparison is right here, since 1.5 has an exact binary form and its bits are
        // only copied.
        EXPECT_EQ(ar.ReadFloat(), 1.5f);
        return 0;
    });
}

TEST(Archive, CountsUseTheEscapeFrom0xFFFF)
{
    struct Case {
        quint32 count;
        QByteArray bytes;
    };
    // 0xFFFE is the last count that fits in two bytes. 0xFFFF can't stand for itself, because it
    // announces a 32-bit count, so it is written as the escape followed by 0x0000FFFF, six bytes
    // in all.
    const Case cases[] = {
        {0, ByteBuilder().u16(0)},
        {0xFFFE, ByteBuilder().u16(0xFFFE)},
        {0xFFFF, ByteBuilder().u16(0xFFFF).u32(0xFFFF)},
        {0x12345, ByteBuilder().u16(0xFFFF).u32(0x12345)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Store([&](Archive& ar) { ar.WriteCount(c.count); }), c.bytes) << c.count;
        EXPECT_EQ(Load(c.bytes, [](Archive& ar) { return ar.ReadCount(); }), c.count);
    }
}

TEST(Archive, StringLengthPrefixesAtTheirBoundaries)
{
    struct Case {
        int length;
        QByteArray prefix;
    };
    // A length takes one byte up to 254, then 0xFF and 16 bits, then 0xFF, 0xFFFF and 32 bits. The
    // 16-bit form ends at 0xFFFD, one earlier than might be expected, because 0xFFFE in that place
    // marks a Unicode string; a length of 0xFFFE therefore already needs the 32-bit form.
    const Case cases[] = {
        {0, ByteBuilder().u8(0)},
        {254, ByteBuilder().u8(254)},
        {255, ByteBuilder().u8(0xFF).u16(255)},
        {0xFFFD, ByteBuilder().u8(0xFF).u16(0xFFFD)},
        {0xFFFE, ByteBuilder().u8(0xFF).u16(0xFFFF).u32(0xFFFE)},
        {0xFFFF, ByteBuilder().u8(0xFF).u16(0xFFFF).u32(0xFFFF)},
        {0x10000, ByteBuilder().u8(0xFF).u16(0xFFFF).u32(0x10000)},
    };
    for (const Case& c : cases) {
        const QString text(c.length, QChar(u'x'));
        const QByteArray bytes = Store([&](Archive& ar) { ar << text; });
        EXPECT_EQ(bytes, c.prefix + QByteArray(c.length, 'x')) << c.length;
        EXPECT_EQ(Load(bytes, [](Archive& ar) { return ar.ReadString(); }), text) << c.length;
    }
}

TEST(Archive, Cp1252TextSurvivesAndOtherTextUsesTheUnicodeForm)
{
    const QString accented = QStringLiteral("Fantasía à l’épée – œuvre €");
    const QByteArray bytes = Store([&](Archive& ar) { ar << accented; });
    // One byte per character in code page 1252: ’ is 0x92, – 0x96, œ 0x9C, € 0x80.
    ASSERT_EQ(bytes.size(), 1 + accented.size());
    // The 1 skips the length byte. Position in the text and position in the bytes agree only
    // because each character takes one byte, which the size check has just established.
    EXPECT_EQ(quint8(bytes[1 + accented.indexOf(u'’')]), 0x92);
    EXPECT_EQ(quint8(bytes[1 + accented.indexOf(u'€')]), 0x80);
    EXPECT_EQ(Load(bytes, [](Archive& ar) { return ar.ReadString(); }), accented);

    const QString greek = QStringLiteral("Ωδή");
    const QByteArray unicodeBytes = Store([&](Archive& ar) { ar << greek; });
    // Code page 1252 has no Greek letters, so the whole string goes out in 16-bit units. After
    // 0xFF and the mark 0xFFFE comes an ordinary length prefix, and its 3 counts characters, not
    // the six bytes that follow.
    EXPECT_EQ(unicodeBytes, QByteArray(ByteBuilder().u8(0xFF).u16(0xFFFE).u8(3).u16(0x03A9).u16(0x03B4).u16(0x03AE)));
    EXPECT_EQ(Load(unicodeBytes, [](Archive& ar) { return ar.ReadString(); }), greek);
}

TEST(Archive, UnicodeMarkedStringIsAcceptedWithLongLength)
{
    ByteBuilder b;
    // The length after the mark starts afresh with its own escape: 300 is above 254, so it takes
    // another 0xFF and 16 bits. The é used here would fit code page 1252, yet the reader has to
    // accept it in the wide form too.
    b.u8(0xFF).u16(0xFFFE).u8(0xFF).u16(300);
    for (int i = 0; i < 300; ++i)
        b.u16(0x00E9);
    EXPECT_EQ(Load(b, [](Archive& ar) { return ar.ReadString(); }), QString(300, QChar(0xE9)));
}

TEST(Archive, ArraysRoundTripAtCountBoundaries)
{
    // The count's form changes between 0xFFFE and 0xFFFF. The pair 254 and 255 matters for strings
    // only and must make no difference to an array.
    for (const int n : {0, 1, 254, 255, 0xFFFE, 0xFFFF, 0x10001}) {
        std::vector<quint8> bytes(static_cast<size_t>(n));
        std::vector<quint16> words(static_cast<size_t>(n));
        std::vector<qint32> dwords(static_cast<size_t>(n));
        std::vector<float> floats(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            // The narrowing keeps the low bits, so the bytes and words wrap round and still differ
            // from their neighbours, which would reveal shifted elements.
            bytes[size_t(i)] = quint8(i * 7);
            words[size_t(i)] = quint16(i * 13);
            // The largest index is 0x10000, giving -1966800896, which still fits 32 bits. An array
            // of more than 71557 elements would overflow here.
            dwords[size_t(i)] = -i * 30011;
            floats[size_t(i)] = float(i) / 3.0f;
        }
        const QByteArray stored = Store([&](Archive& ar) {
            ar.WriteArray(bytes);
            ar.WriteArray(words);
            ar.WriteArray(dwords);
            ar.WriteArray(floats);
        });
        // One element gives 4 * 2 + 11 = 19 bytes; 0xFFFF elements give 4 * 6 + 720885 = 720909.
        const int countBytes = n < 0xFFFF ? 2 : 6;
        EXPECT_EQ(stored.size(), 4 * countBytes + n * (1 + 2 + 4 + 4)) << n;
        Load(stored, [&](Archive& ar) {
            EXPECT_EQ(ar.ReadArray<quint8>(), bytes) << n;
            EXPECT_EQ(ar.ReadArray<quint16>(), words) << n;
            EXPECT_EQ(ar.ReadArray<qint32>(), dwords) << n;
            EXPECT_EQ(ar.ReadArray<float>(), floats) << n;
            return 0;
        });
    }
}

TEST(Archive, StringArrayRoundTrip)
{
    // The null string comes back as an empty one, which Qt counts as equal. The 300 accented
    // letters make one entry use the longer length prefix.
    const QStringList texts = {QString(), QStringLiteral("Recercar"), QString(300, u'é')};
    const QByteArray bytes = Store([&](Archive& ar) { ar.WriteStringArray(texts); });
    EXPECT_EQ(bytes.left(3), QByteArray(ByteBuilder().u16(3).u8(0)));
    EXPECT_EQ(Load(bytes, [](Archive& ar) { return ar.ReadStringArray(); }), texts);
}

TEST(Archive, HandBuiltObjectRecordsWithClassBackReferences)
{
    // Two nodes in an object array; the first carries a child. Index space: 1 class TestNode,
    // 2 first node, 3 its child, 4 second node.
    const QByteArray fixture = ByteBuilder()
                                   .u16(2)                               // element count
                                   .u16(0xFFFF).u16(1).u16(8).raw("TestNode") // new class, schema 1
                                   .u16(11)                              // first node's value
                                   .u16(0x8001)                          // child: class back-reference 1
                                   .u16(22)                              // child's value
                                   .u16(0)                               // child's child: null
                                   .u16(0x8001)                          // second node
                                   .u16(33)
                                   .u16(0);
    auto nodes = Load(fixture, [](Archive& ar) { return ar.ReadObjectArray<TestNode>(); });
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0]->value, 11);
    ASSERT_TRUE(nodes[0]->child);
    EXPECT_EQ(nodes[0]->child->value, 22);
    EXPECT_FALSE(nodes[0]->child->child);
    // The second node is read correctly only if the first one and its child took exactly their own
    // bytes.
    EXPECT_EQ(nodes[1]->value, 33);
    EXPECT_FALSE(nodes[1]->child);

    // Our writer produces the same bytes.
    EXPECT_EQ(Store([&](Archive& ar) { ar.WriteObjectArray(nodes); }), fixture);
}

TEST(Archive, MixedClassesShareOneIndexSpace)
{
    std::vector<std::unique_ptr<SerialObject>> objects;
    objects.push_back(std::make_unique<TestLeaf>());
    objects.push_back(std::make_unique<TestNode>());
    objects.push_back(std::make_unique<TestLeaf>());
    objects.push_back(std::make_unique<TestNode>());
    const QByteArray bytes = Store([&](Archive& ar) { ar.WriteObjectArray(objects); });
    // Leaf class 1, leaf 2, node class 3, node 4, leaf 5 -> 0x8001, node class back-reference 0x8003.
    const QByteArray expected = ByteBuilder()
                                    .u16(4)
                                    .u16(0xFFFF).u16(3).u16(8).raw("TestLeaf")
                                    .u16(0xFFFF).u16(1).u16(8).raw("TestNode").u16(0).u16(0)
                                    .u16(0x8001)
                                    .u16(0x8003).u16(0).u16(0);
    EXPECT_EQ(bytes, expected);
    // Reading through the base class leaves the choice of class to each record.
    auto loaded = Load(bytes, [](Archive& ar) { return ar.ReadObjectArray<SerialObject>(); });
    ASSERT_EQ(loaded.size(), 4u);
    // The third record holds only the tag 0x8001: the high bit says class and the rest is index 1,
    // TestLeaf. Classes are compared by the address of their classInfo.
    EXPECT_EQ(loaded[2]->GetRuntimeClass(), &TestLeaf::classInfo);
    EXPECT_EQ(loaded[3]->GetRuntimeClass(), &TestNode::classInfo);
}

TEST(Archive, BigIndexesUseThe0x7FFFEscape)
{
    // Class TestLeaf is index 1 and 0x8000 leaves take 2..0x8001, so the TestNode class gets
    // 0x8002 and the second node must refer to it through the escape.
    std::vector<std::unique_ptr<SerialObject>> objects;
    for (int i = 0; i < 0x8000; ++i)
        objects.push_back(std::make_unique<TestLeaf>());
    objects.push_back(std::make_unique<TestNode>());
    objects.push_back(std::make_unique<TestNode>());
    const QByteArray bytes = Store([&](Archive& ar) { ar.WriteObjectArray(objects); });
    // The high bit of a 16-bit tag marks a class, which leaves 15 bits for the index, too few for
    // 0x8002. So 0x7FFF announces a 32-bit tag, where the top bit marks the class instead:
    // 0x80000000 + 0x8002. The two zero words are the node's value and its null child.
    const QByteArray tail = ByteBuilder().u16(0x7FFF).u32(0x80008002).u16(0).u16(0);
    EXPECT_TRUE(bytes.endsWith(tail));
    auto loaded = Load(bytes, [](Archive& ar) { return ar.ReadObjectArray<SerialObject>(); });
    ASSERT_EQ(loaded.size(), objects.size());
    EXPECT_EQ(loaded.back()->GetRuntimeClass(), &TestNode::classInfo);
}

TEST(Archive, DamagedInputRaisesTheArchiveException)
{
    using Cause = ArchiveException::Cause;
    struct Case {
        const char* what;
        QByteArray bytes;
        Cause cause;
        // Null accepts an object of any class.
        const RuntimeClass* expected = nullptr;
    };
    // A single leaf record fills index 1 with its class and index 2 with the object. The tag 2
    // then points back to an object and 0x8002 uses that object as a class; both are bad indexes.
    // The name length of 5000 has no bytes behind it, yet the cause is a bad class and not the end
    // of the file, so the length must be refused before the name is read.
    const Case cases[] = {
        {"unknown class", ByteBuilder().u16(0xFFFF).u16(1).u16(4).raw("CFoo"), Cause::BadClass},
        {"wrong schema", ByteBuilder().u16(0xFFFF).u16(2).u16(8).raw("TestNode"), Cause::BadSchema},
        {"huge class name", ByteBuilder().u16(0xFFFF).u16(1).u16(5000), Cause::BadClass},
        {"class reference to nothing", ByteBuilder().u16(0x8005), Cause::BadIndex},
        {"object back-reference", ByteBuilder().u16(0xFFFF).u16(3).u16(8).raw("TestLeaf").u16(2), Cause::BadIndex},
        {"class reference to an object",
         ByteBuilder().u16(0xFFFF).u16(3).u16(8).raw("TestLeaf").u16(0x8002), Cause::BadIndex},
        {"wrong class", ByteBuilder().u16(0xFFFF).u16(3).u16(8).raw("TestLeaf"), Cause::BadClass,
         &TestNode::classInfo},
        {"truncated tag", ByteBuilder().u8(0xFF), Cause::EndOfFile},
        {"truncated name", ByteBuilder().u16(0xFFFF).u16(1).u16(8).raw("Test"), Cause::EndOfFile},
    };
    for (const Case& c : cases) {
        try {
            Load(c.bytes, [&](Archive& ar) {
                // One read isn't enough for each case: in the two with a leaf in front, the first
                // succeeds and the second meets the damage.
                for (int i = 0; i < 3; ++i)
                    ar.ReadObject(c.expected);
                return 0;
            });
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const ArchiveException& e) {
            EXPECT_EQ(e.GetCause(), c.cause) << c.what;
        }
    }
}

TEST(Archive, ReadingPastTheEndRaisesInsteadOfReturningZero)
{
    const std::vector<std::function<void(Archive&)>> reads = {
        [](Archive& ar) { ar.ReadWord(); },
        [](Archive& ar) { ar.ReadDWord(); },
        [](Archive& ar) { ar.ReadString(); },
        [](Archive& ar) { ar.ReadArray<quint16>(); },
        [](Archive& ar) { ar.ReadStringArray(); },
    };
    // Each input is cut inside the value the read needs.
    const QByteArray inputs[] = {
        ByteBuilder().u8(1),
        ByteBuilder().u16(1),
        ByteBuilder().u8(5).raw("abc"),
        ByteBuilder().u16(3).u16(1),
        ByteBuilder().u16(2).u8(0),
    };
    // Reads and inputs are paired by position. The third input, for example, promises 5 characters
    // and holds 3, and the fourth promises 3 words and holds 1.
    for (size_t i = 0; i < reads.size(); ++i) {
        EXPECT_THROW(Load(inputs[i], [&](Archive& ar) { reads[i](ar); return 0; }), ArchiveException) << i;
    }
    // A count that claims billions of elements fails at the end of the data without a huge allocation.
    EXPECT_THROW(Load(ByteBuilder().u16(0xFFFF).u32(0xFFFFFFF0).u8(1),
                      [](Archive& ar) { return ar.ReadArray<quint32>(); }),
                 ArchiveException);
    // The same for a string: both escapes lead to a length of 4294967280, and no character
    // follows.
    EXPECT_THROW(Load(ByteBuilder().u8(0xFF).u16(0xFFFF).u32(0xFFFFFFF0),
                      [](Archive& ar) { return ar.ReadString(); }),
                 ArchiveException);
}

TEST(Archive, WrongDirectionRaises)
{
    MemoryFile file;
    Archive store(file, Archive::Mode::Store);
    EXPECT_THROW(store.ReadWord(), ArchiveException);
    Archive load(file, Archive::Mode::Load);
    // The mode given at construction decides which calls are allowed, so storing through a loading
    // archive raises.
    EXPECT_THROW(load << quint16(1), ArchiveException);
}

} // namespace
