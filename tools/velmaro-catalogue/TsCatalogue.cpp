/*
 * Reads Qt translation files into one flat list of messages and writes such a list back, grouped
 * by context. It also compares a translation with its source, makes accented and lengthened
 * pseudo-translations, and turns the numbered string tables into macro lines from which lupdate
 * can collect their texts. In those lines a string's number becomes the message's comment, which
 * keeps equal texts with different numbers apart. The checks and the pseudo-translation share one
 * pattern for fields, so what the one copies unchanged the other finds again. No call leaves state
 * behind for the next.
 */
#include "TsCatalogue.h"

#include "platform/strings/StringTable.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

// "%1", "%L12", "%d", "%s", "%%" (which the caller turns into "%").
const QRegularExpression kField(QStringLiteral("%(L?[0-9]{1,2}|[a-z]|%)"));
// Markup and entities that a pseudo-translation copies unchanged.
const QRegularExpression kMarkup(QStringLiteral("<[^<>]*>|&[a-zA-Z]+;|&#[0-9]+;"));

// The growth a translation into another language may need: half as long again, at least two
// characters; the padding character shows where it is.
constexpr double kPseudoGrowth = 0.5;
constexpr int kPseudoMinimumGrowth = 2;
const QChar kPseudoPadding = QChar(0x00B7);

// The two strings pair up by position, so they must keep the same length and order. One character
// always replaces one, which leaves the lengthening to the padding alone.
QString AccentedVowel(QChar c)
{
    static const QString plain = QStringLiteral("aeiouyAEIOUY");
    static const QString accented = QStringLiteral("\u00e1\u00e9\u00ed\u00f3\u00fa\u00fd\u00c1\u00c9\u00cd\u00d3\u00da\u00dd");
    const qsizetype at = plain.indexOf(c);
    return at < 0 ? QString(c) : QString(accented[at]);
}

// Copies fields and markup as they are, accents the vowels of the rest and pads the end: "Page %1"
// has 4 letters outside its field and becomes "Págé %1··".
QString PseudoLine(const QString& line)
{
    QString out;
    int letters = 0;
    qsizetype i = 0;
    while (i < line.size()) {
        // Both patterns are tried at exactly this position. Without the anchor a match further on
        // would be found and copied here in place of the characters before it.
        const QRegularExpressionMatch markup = kMarkup.match(line, i, QRegularExpression::NormalMatch,
                                                             QRegularExpression::AnchorAtOffsetMatchOption);
        const QRegularExpressionMatch field = kField.match(line, i, QRegularExpression::NormalMatch,
                                                           QRegularExpression::AnchorAtOffsetMatchOption);
        // The two cannot both match here, since markup starts with < or & and a field with %. A
        // lone & or % matches neither and passes through below unchanged.
        const QRegularExpressionMatch& kept = markup.hasMatch() ? markup : field;
        if (kept.hasMatch()) {
            out += kept.captured();
            i += kept.capturedLength();
            continue;
        }
        if (line[i].isLetter())
            ++letters;
        out += AccentedVowel(line[i]);
        ++i;
    }
    // A file dialog's filter ends with its patterns in parentheses, which must stay last.
    if (letters == 0 || line.contains(QStringLiteral("(*")))
        return out;
    // Adding 0.5 before the cut rounds to the nearest whole number: 5 letters give 3 and 10 give
    // 5, while a single letter gives 1, raised to 2.
    const int growth = std::max(kPseudoMinimumGrowth, int(letters * kPseudoGrowth + 0.5));
    return out + QString(growth, kPseudoPadding);
}

// Prepares a text for a C++ string literal. Working character by character in one pass keeps the
// backslashes it adds from being escaped again.
QString Escaped(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'"': out += QStringLiteral("\\\""); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        default: out += c;
        }
    }
    return out;
}

// Expects the reader on the start of a message element and leaves it at that element's end, so the
// caller's loop goes on with the next sibling. Unknown children, such as source locations, are
// skipped whole.
void ReadMessage(QXmlStreamReader& xml, const QString& context, std::vector<CatalogueMessage>& messages)
{
    CatalogueMessage message;
    message.context = context;
    while (xml.readNextStartElement()) {
        const auto name = xml.name();
        if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"comment") {
            message.comment = xml.readElementText();
        } else if (name == u"extracomment") {
            message.note = xml.readElementText();
        } else if (name == u"translation") {
            const auto type = xml.attributes().value(QStringLiteral("type"));
            // The attributes belong to the start tag, so both flags are set before reading the
            // text moves the reader on. The two names for a dropped message become one flag, which
            // Write stores as "vanished".
            message.unfinished = type == u"unfinished";
            message.obsolete = type == u"obsolete" || type == u"vanished";
            // A translation may hold child elements, such as plural forms; their text is joined,
            // where the default behaviour would raise an error.
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else {
            xml.skipCurrentElement();
        }
    }
    messages.push_back(std::move(message));
}

} // namespace

std::optional<Catalogue> TsCatalogue::Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != u"TS")
        return std::nullopt;
    Catalogue catalogue;
    catalogue.language = xml.attributes().value(QStringLiteral("language")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() != u"context") {
            xml.skipCurrentElement();
            continue;
        }
        // Messages take the name read so far, so the name element has to come before them in its
        // context.
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"message")
                ReadMessage(xml, context, catalogue.messages);
            else
                xml.skipCurrentElement();
        }
    }
    // The loops above end the same way at the end of the file and at malformed XML; only this
    // check tells them apart, and a partly read catalogue is not returned.
    if (xml.hasError())
        return std::nullopt;
    return catalogue;
}

bool TsCatalogue::Write(const Catalogue& catalogue, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), catalogue.language);
    QString context;
    bool open = false;
    for (const CatalogueMessage& message : catalogue.messages) {
        // Only neighbouring messages share a context element; a context that returns later gets a
        // second one. The open flag is needed for a first message with an empty context, which
        // would equal the initial value and start no element.
        if (!open || message.context != context) {
            if (open)
                xml.writeEndElement();
            xml.writeStartElement(QStringLiteral("context"));
            xml.writeTextElement(QStringLiteral("name"), message.context);
            context = message.context;
            open = true;
        }
        xml.writeStartElement(QStringLiteral("message"));
        xml.writeTextElement(QStringLiteral("source"), message.source);
        if (!message.comment.isEmpty())
            xml.writeTextElement(QStringLiteral("comment"), message.comment);
        xml.writeStartElement(QStringLiteral("translation"));
        if (message.obsolete)
            xml.writeAttribute(QStringLiteral("type"), QStringLiteral("vanished"));
        else if (message.unfinished)
            xml.writeAttribute(QStringLiteral("type"), QStringLiteral("unfinished"));
        xml.writeCharacters(message.translation);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    if (open)
        xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // Flushing here brings a failed write to light while it can still be returned; the destructor
    // could not report it.
    return file.flush() && !xml.hasError();
}

// Sorting lets a translation move its numbered fields: "%2 of %1" and "%1: %2" both give %1, %2.
// Repeated fields stay in the list, so their number counts too.
QStringList TsCatalogue::Fields(const QString& text)
{
    QStringList fields;
    auto matches = kField.globalMatch(text);
    while (matches.hasNext()) {
        const QString field = matches.next().captured();
        if (field != QStringLiteral("%%"))
            fields << field;
    }
    fields.sort();
    return fields;
}

// A doubled && is a literal ampersand and is passed over as a pair: "Cut && &Paste" has one mark.
// An & at the very end marks nothing and is not counted.
int TsCatalogue::Mnemonics(const QString& text)
{
    int marks = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            ++marks;
        ++i;
    }
    return marks;
}

// Returns the first difference found, or an empty string when there is none. A translation still
// empty counts as having none.
QString TsCatalogue::Fault(const CatalogueMessage& message)
{
    if (message.translation.isEmpty())
        return QString();
    // Here and below, both lists go into one arg() call, which fills its places in a single pass;
    // in chained calls a "%2" inside the first list would be taken for a place to fill.
    if (Fields(message.translation) != Fields(message.source))
        return QStringLiteral("the fields %1 differ from the source's %2")
            .arg(Fields(message.translation).join(u' '), Fields(message.source).join(u' '));
    // The "%d" and "%s" fields are filled in their order, so they keep it.
    auto ordered = [](const QString& text) {
        QStringList fields;
        auto matches = QRegularExpression(QStringLiteral("%[a-z]")).globalMatch(text);
        while (matches.hasNext())
            fields << matches.next().captured();
        return fields;
    };
    if (ordered(message.translation) != ordered(message.source))
        return QStringLiteral("the %d and %s fields are not in the source's order");
    const int sourceMarks = Mnemonics(message.source);
    const int marks = Mnemonics(message.translation);
    if (sourceMarks != marks)
        return QStringLiteral("%1 mnemonic marks (&) where the source has %2").arg(marks).arg(sourceMarks);
    // Numbered strings split some texts at their line breaks: a prompt and its tooltip, the parts
    // of a document type.
    if (message.context.startsWith(StringTable::kContextPrefix)
        && message.source.count(u'\n') != message.translation.count(u'\n'))
        return QStringLiteral("%1 line breaks where the source has %2")
            .arg(message.translation.count(u'\n'))
            .arg(message.source.count(u'\n'));
    return QString();
}

QString TsCatalogue::Pseudo(const QString& source)
{
    // Each line is padded on its own and the number of line breaks stays the same, as Fault
    // demands for string tables.
    QStringList lines = source.split(u'\n');
    for (QString& line : lines)
        line = PseudoLine(line);
    return lines.join(u'\n');
}

QString TsCatalogue::StringTableSource(const QStringList& tablePaths)
{
    QString out = QStringLiteral("// Made by velmaro-catalogue from the numbered string tables, for lupdate only.\n");
    for (const QString& path : tablePaths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString context = StringTable::ContextOf(QFileInfo(path).completeBaseName());
        QString note;
        bool fixed = false;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (QString line : lines) {
            if (line.endsWith(u'\r'))
                line.chop(1);
            if (line.startsWith(u'#')) {
                const QString comment = line.mid(1).trimmed();
                // Each # line sets both values anew, so a note or a "fixed" mark holds for all
                // entries down to the next # line. Entries under "fixed" are left out, and the
                // "id" heading of the columns gives no note.
                fixed = comment.startsWith(QStringLiteral("fixed"));
                note = comment.startsWith(QStringLiteral("id\t")) ? QString() : comment;
                continue;
            }
            const QHash<int, QString> entry = StringTable::Parse(line);
            if (entry.isEmpty() || fixed)
                continue;
            if (!note.isEmpty())
                out += QStringLiteral("//: %1\n").arg(note);
            // The note line starting with //: is what lupdate stores as the extra comment that
            // ReadMessage reads into note. The single arg() call matters here as well, since the
            // table's text may itself contain "%1" or "%3".
            out += QStringLiteral("QT_TRANSLATE_NOOP3(\"%1\", \"%2\", \"%3\");\n")
                       .arg(context, Escaped(entry.begin().value()), QString::number(entry.begin().key()));
        }
    }
    return out;
}
