// The dialogs that the text editors open for their objects (the framework's Insert Object, Paste
// Special and Object Properties). Plain Qt dialogs serve until others are installed; the tests
// install answers by script.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

class TextEditorDialogs {
public:
    static constexpr int kMinScale = 10;
    static constexpr int kMaxScale = 500;

    virtual ~TextEditorDialogs() = default;

    // Insert Object: a picture file (a page of a PDF document), linked to the text or embedded in
    // it, shown as its content or as an icon.
    struct InsertChoice {
        QString path;
        bool link = false;
        bool asIcon = false;
        // From 0.
        int page = 0;
    };
    // The choice, or none after Cancel.
    virtual std::optional<InsertChoice> InsertObject(QWidget* parent) = 0;
    // Paste Special: the entry chosen (an index into `entries`, each a name, a line break and what
    // the paste gives), or none after Cancel.
    virtual std::optional<int> PasteSpecial(QWidget* parent, const QStringList& entries) = 0;
    // Object Properties of an object shown at a scale (per cent of its own size), as its content
    // or as an icon, and linked to a file (empty for none).
    struct Properties {
        int scale = 100;
        bool asIcon = false;
        // Whether the object can be shown as an icon and, when linked, worked on by the link
        // commands: a picture of this program.
        bool picture = false;
        QString linkSource;
    };
    // What the link commands that close the box do: link the picture to another file, or keep the
    // picture and forget the file. (Update Now acts while the box stays open.)
    enum class LinkCommand { None, ChangeSource, BreakLink };
    struct PropertiesChoice {
        int scale = 100;
        bool asIcon = false;
        LinkCommand link = LinkCommand::None;
        // The file of ChangeSource.
        QString newSource;
    };
    // The scale (kMinScale to kMaxScale), the look and a link command chosen, or none after
    // Cancel. Update Now of a linked picture calls `updateNow`, which makes the picture again
    // from its file, and leaves the box open.
    virtual std::optional<PropertiesChoice> ObjectProperties(QWidget* parent, const Properties& properties,
                                                             const std::function<void()>& updateNow) = 0;

    // The dialogs in use: Qt's until others are installed.
    static TextEditorDialogs& Instance();
    // Installs dialogs (nullptr restores Qt's) and returns the previous ones.
    static std::unique_ptr<TextEditorDialogs> Install(std::unique_ptr<TextEditorDialogs> dialogs);
};
