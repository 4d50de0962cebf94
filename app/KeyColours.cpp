#include "KeyColours.h"

#include <algorithm>
#include <cmath>

namespace cambist {

namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor shadedFace(const QColor& face) {
    // Fusion lightens a button's colour by more the darker it is, and draws
    // the top of its gradient lighter again.
    const int gray = qGray(face.rgb());
    return face.lighter(100 + std::max(1, (180 - gray) / 6)).lighter(124);
}

QColor readableBackground(const QColor& background, const QColor& text) {
    // A margin over the model of the shading: styles differ in detail.
    const double wanted = kKeyTextContrast * 1.15;
    const bool lightText = luminance(text) > 0.5;
    QColor face = background.toHsl();
    // Lightness moves away from the text's in small steps: the hue stays,
    // and the face changes no more than it must. Black or white ends it.
    for (int step = 0; step < 100 && contrastRatio(shadedFace(face), text) < wanted; ++step) {
        const float lightness = std::clamp(face.lightnessF() + (lightText ? -0.01F : 0.01F), 0.0F, 1.0F);
        face.setHslF(face.hslHueF(), face.hslSaturationF(), lightness, face.alphaF());
    }
    return face.toRgb();
}

QPalette keyPalette(const QPalette& application, KeyFace face) {
    QPalette palette = application;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        QColor background = application.color(group, QPalette::Button);
        QColor text = application.color(group, QPalette::ButtonText);
        if (face == KeyFace::Digit) background = application.color(group, QPalette::Base);
        if (face == KeyFace::Accent) {
            background = application.color(group, QPalette::Highlight);
            text = application.color(group, QPalette::HighlightedText);
        }
        palette.setColor(group, QPalette::Button, readableBackground(background, text));
        palette.setColor(group, QPalette::ButtonText, text);
    }
    return palette;
}

QPalette darkDesktopPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::PlaceholderText, QColor(170, 170, 170));
    dark.setColor(QPalette::ToolTipBase, QColor(35, 35, 35));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    return dark;
}

}  // namespace cambist
