// The dialogs that the text editors open for their objects (the framework's Insert Object, Paste
// Special and Object Properties). Plain Qt dialogs serve until others are installed; the tests
// install answers by script.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QWidget;

class TextEditorDialogs {
public:
    static constexpr int kMinScale = 10;
    static constexpr int kMaxScale = 500;

    virtual ~TextEditorDialogs() = default;

    // Insert Object: a picture file, or an empty path after Cancel.
    virtual QString InsertObject(QWidget* parent) = 0;
    // Paste Special: the entry chosen (an index into `entries`, each a name, a line break and what
    // the paste gives), or none after Cancel.
    virtual std::optional<int> PasteSpecial(QWidget* parent, const QStringList& entries) = 0;
    // Object Properties: the scale in per cent (kMinScale to kMaxScale) for a picture shown at
    // `scale` per cent of its own size, or none after Cancel.
    virtual std::optional<int> ObjectProperties(QWidget* parent, int scale) = 0;

    // The dialogs in use: Qt's until others are installed.
    static TextEditorDialogs& Instance();
    // Installs dialogs (nullptr restores Qt's) and returns the previous ones.
    static std::unique_ptr<TextEditorDialogs> Install(std::unique_ptr<TextEditorDialogs> dialogs);
};
