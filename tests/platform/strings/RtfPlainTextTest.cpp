/*
 * Feeds small pieces of RTF to the converter and compares the plain text that comes out, for
 * well-formed, unusual and damaged input. Most cases go through Plain, while the last test covers
 * HeadingPlainText, which converts rich text and leaves other headings alone.
 */
#include "platform/strings/RtfPlainText.h"

#include <gtest/gtest.h>

namespace {

// Returns UTF-8, so expected characters outside ASCII are spelled as UTF-8 bytes.
std::string Plain(const char* rtf) { return RtfToPlainText(QString::fromUtf8(rtf)).toStdString(); }

TEST(RtfPlainText, TextWithoutFormattingTablesOrHiddenGroups)
{
    EXPECT_EQ(Plain(R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil\fcharset0 Times New Roman;}})"
                    R"({\colortbl ;\red255\green0\blue0;}{\*\generator Riched20 10.0;}\viewkind4\uc1)"
                    R"(\pard\qc\cf1\b\f0\fs28 Fantasia\b0  prima\cf0\par})"),
              "Fantasia prima");
}

TEST(RtfPlainText, CharactersEscapesAndBreaks)
{
    EXPECT_EQ(Plain(R"({\rtf1 Caf\'e9 \{a\} b\\c\par second\line third\tab x})"),
              "Caf\xC3\xA9 {a} b\\c\nsecond\nthird\tx");
    EXPECT_EQ(Plain(R"({\rtf1\uc1 Dowland\u8217?s {\*\bkmkstart x}Lachrimae\par\par})"),
              "Dowland\xE2\x80\x99s Lachrimae") << "the fallback of \\u is skipped; trailing breaks go";
    // The expected literal is split because "b" and "c" are hex digits and would otherwise join
    // the escape before them.
    EXPECT_EQ(Plain(R"({\rtf1 a\~b\emdash c{\field{\*\fldinst HYPERLINK x}{\fldrslt link}}})"),
              "a\xC2\xA0" "b\xE2\x80\x94" "clink");
    EXPECT_EQ(Plain(R"({\rtf1\uc2 x\u8217\'92\'92s {\uc0\u233 t}\u233?})"), "x\xE2\x80\x99s \xC3\xA9t\xC3\xA9")
        << "escaped bytes count as fallback characters; \\uc holds for its group";
    // The three bytes after \bin3 are picture data, so braces among them close no group.
    EXPECT_EQ(Plain(R"({\rtf1\pard{\pntext\f0 1)\tab}{\*\pn\pnlvlbody\pndec{\pntxta )}}one\par two{\pict\bin3 }}}\par})"),
              "one\ntwo") << "paragraph numbers and pictures are no text";
}

TEST(RtfPlainText, DamagedTextEndsQuietly)
{
    // A hex escape cut off after one digit yields no character.
    EXPECT_EQ(Plain(R"({\rtf1 open {group \'4)"), "open group ");
    EXPECT_EQ(Plain(R"({\rtf1 x\)"), "x");
    EXPECT_EQ(Plain(R"(}}}{\rtf1 y)"), "y");
    EXPECT_EQ(Plain(R"({\rtf1 a}b{c})"), "a") << "the text ends with its group";
}

TEST(RtfPlainText, HeadingsThatAreNotRichTextStayAsTheyAre)
{
    EXPECT_EQ(HeadingPlainText(QStringLiteral("Galliard {\\b x}")).toStdString(), "Galliard {\\b x}");
    EXPECT_EQ(HeadingPlainText(QStringLiteral("{\\rtf1 Galliard}")).toStdString(), "Galliard");
}

} // namespace
