// velmaro-catalogue: the language catalogues' helper.
//   velmaro-catalogue status FILE.ts          lists the texts still to translate and the
//                                             translations whose fields or mnemonics differ
//                                             from their source; exits 1 when there are any
//   velmaro-catalogue count FILE.ts           prints only the last line of status
//   velmaro-catalogue strings OUT.cpp TABLE.tsv...
//                                             writes the numbered strings as input for lupdate
//   velmaro-catalogue pseudo IN.ts OUT.ts     fills every text with a pseudo-translation
#include "TsCatalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

// Reached for an unknown command word as well as for a wrong number of arguments; its code 2 is
// also what Status returns for an unreadable catalogue.
int Usage()
{
    QTextStream(stderr) << "usage: velmaro-catalogue status|count FILE.ts\n"
                           "       velmaro-catalogue strings OUT.cpp TABLE.tsv...\n"
                           "       velmaro-catalogue pseudo IN.ts OUT.ts\n";
    return 2;
}

QString Quoted(const QString& text)
{
    // Replacing works in place, hence the copy. A line break becomes the two characters \n, so
    // each reported text stays on one line of output.
    QString shown = text;
    shown.replace(u'\n', QStringLiteral("\\n"));
    return u'"' + shown + u'"';
}

// The exit code depends on `listed`: without it a readable catalogue gives 0 whatever was found,
// with it anything open or faulty gives 1.
int Status(const QString& path, bool listed)
{
    const std::optional<Catalogue> catalogue = TsCatalogue::Read(path);
    if (!catalogue) {
        QTextStream(stderr) << "velmaro-catalogue: " << path << " is no catalogue\n";
        return 2;
    }
    QTextStream out(stdout);
    int open = 0;
    int faults = 0;
    int total = 0;
    for (const CatalogueMessage& message : catalogue->messages) {
        if (message.obsolete)
            continue;
        ++total;
        const QString where = message.comment.isEmpty() ? message.context : message.context + u' ' + message.comment;
        if (message.Open()) {
            ++open;
            if (listed)
                out << "to translate: " << where << ": " << Quoted(message.source) << '\n';
        }
        // Open messages are checked too, so one message can add to both counts.
        const QString fault = TsCatalogue::Fault(message);
        if (!fault.isEmpty()) {
            ++faults;
            if (listed)
                out << "fault: " << where << ": " << Quoted(message.source) << " -> "
                    << Quoted(message.translation) << ": " << fault << '\n';
        }
    }
    // A text that has a translation but is still marked unfinished counts as open: of 10 texts
    // with 3 open, the line says 7 of 10 translated, however many faults there are.
    out << path << ": " << total - open << " of " << total << " texts translated, " << open << " to translate, "
        << faults << " faults\n";
    if (!listed)
        return 0;
    return open == 0 && faults == 0 ? 0 : 1;
}

int Strings(const QString& output, const QStringList& tables)
{
    QFile file(output);
    // The output is emptied here, before the tables are read.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream(stderr) << "velmaro-catalogue: cannot write " << output << '\n';
        return 1;
    }
    file.write(TsCatalogue::StringTableSource(tables).toUtf8());
    return 0;
}

int Pseudo(const QString& input, const QString& output)
{
    std::optional<Catalogue> catalogue = TsCatalogue::Read(input);
    if (!catalogue) {
        QTextStream(stderr) << "velmaro-catalogue: " << input << " is no catalogue\n";
        return 1;
    }
    // Obsolete messages are filled as well, unlike in Status, which passes over them.
    for (CatalogueMessage& message : catalogue->messages) {
        message.translation = TsCatalogue::Pseudo(message.source);
        // Without this the message would still count as open, since Open() looks at the mark as
        // well as the text.
        message.unfinished = false;
    }
    return TsCatalogue::Write(*catalogue, output) ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    // The application object must exist before arguments() can be asked; mid(1) drops the
    // program's own name, so args[0] is the command word.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == QStringLiteral("status"))
        return Status(args[1], true);
    if (args.size() == 2 && args[0] == QStringLiteral("count"))
        return Status(args[1], false);
    // The size test guards args[1]; mid(2) is everything behind the output file, and an empty list
    // when no table is named.
    if (args.size() >= 2 && args[0] == QStringLiteral("strings"))
        return Strings(args[1], args.mid(2));
    if (args.size() == 3 && args[0] == QStringLiteral("pseudo"))
        return Pseudo(args[1], args[2]);
    return Usage();
}
