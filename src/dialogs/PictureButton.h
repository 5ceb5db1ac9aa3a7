// The picture buttons of the attribute boxes: a flat button 22 x 22 device-independent pixels
// large (sharp at any screen resolution) showing a sign, either drawn from a music font's glyphs
// or an SVG picture, with a tooltip that names it. Its object name is its control id.
#pragma once

#include <QToolButton>

#include <vector>

class PictureButton : public QToolButton {
    Q_OBJECT
public:
    static constexpr int kSize = 22;

    // A picture drawn from glyph codes of a music font, laid over each other at one point.
    PictureButton(int id, const QString& family, std::vector<int> codes, const QString& tooltip,
                  QWidget* parent = nullptr);
    // A picture from an SVG file (a resource path such as ":/icons/bar-double.svg").
    PictureButton(int id, const QString& svg, const QString& tooltip, QWidget* parent = nullptr);

    // The picture, at the given device pixel ratio.
    QPixmap Picture(qreal pixelRatio) const;

    const QString& Family() const { return m_family; }
    const std::vector<int>& Codes() const { return m_codes; }
    const QString& SvgPath() const { return m_svg; }

private:
    void Init(int id, const QString& tooltip);

    QString m_family;
    std::vector<int> m_codes;
    QString m_svg;
};
