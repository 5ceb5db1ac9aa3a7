// A picture of music signs drawn from a music font, as the option pages show the styles they
// offer: the signs side by side, each a sequence of glyph codes drawn at one point (a note head
// and its stem), scaled to fill the picture whatever its size.
#pragma once

#include <QFrame>

#include <vector>

class MusicSignPicture : public QFrame {
    Q_OBJECT
public:
    using Sign = std::vector<int>;

    MusicSignPicture(const QString& family, QSize size, QWidget* parent = nullptr);

    // No signs: an empty picture.
    void SetSigns(std::vector<Sign> signs);
    const std::vector<Sign>& Signs() const { return m_signs; }
    const QString& Family() const { return m_family; }

    QSize sizeHint() const override { return m_size; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_family;
    QSize m_size;
    std::vector<Sign> m_signs;
};
